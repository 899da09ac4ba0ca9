// What the items about a given graph share: list parameters, drawing random graphs and
// reading them (degrees, neighbours, components, traversals, the edge list's text).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "lessons/exam_items/exam_item_making.h"
#include "lessons/seeded_draws.h"

// Reads the fixed parameter name as numbers separated by dots, so "3.3.2.2.2" gives five values.
// It returns false both when the parameter is absent and when it is malformed; only the second
// case calls failMaking, so callers tell the two apart by m.ok. An empty value gives count 0 and
// true. A trailing dot is accepted, because the scan stops at the terminator.
bool fixedList(Making& m, const char* name, int* values, int& count)
{
    int i = fixedIndex(m, name);
    if (i < 0)
        return false;
    count = 0;
    for (const char* at = m.fixed.values[i]; *at != '\0';) {
        char* end;
        long value = std::strtol(at, &end, 10);
        // Refused: no digits, a value outside 0 to 99, more than mostItemVertices values, or any
        // character but a dot after a number, as in "3,2".
        if (end == at || value < 0 || value > 99 || count == mostItemVertices ||
            (*end != '.' && *end != '\0')) {
            failMaking(m, "%s=%s: se scriu cel mult %d numere de la 0 la 99, despartite prin "
                          "puncte", name, m.fixed.values[i], mostItemVertices);
            return false;
        }
        values[count++] = (int)value;
        at = *end == '.' ? end + 1 : end;
    }
    return true;
}

ItemParameter& addList(ExamItem& item, const char* name, const int* values, int count)
{
    // Marks the new parameter as a list and copies count values into it. The returned reference
    // lets the caller set further fields.
    ItemParameter& p = addParameter(item, name);
    p.isList = true;
    p.listCount = count;
    std::memcpy(p.list, values, sizeof(int) * (size_t)count);
    return p;
}

// "(6,5,5,2,0,3,3,3)"-like texts of a list, with the given brackets and separator.
void listText(char* text, int size, const int* values, int count, const char* open,
              const char* separator, const char* close)
{
    // used adds what snprintf would have written. Once the text is truncated, used reaches size
    // and no later write starts past the buffer. Example: open "(", values 6 and 5, separator ","
    // and close ")" give "(6,5)".
    int used = std::snprintf(text, (size_t)size, "%s", open);
    for (int i = 0; i < count && used < size; i++)
        used += std::snprintf(text + used, (size_t)(size - used), "%s%d", i == 0 ? "" : separator,
                              values[i]);
    if (used < size)
        std::snprintf(text + used, (size_t)(size - used), "%s", close);
}

// Havel and Hakimi: whether the sequence is the degrees of a graph without loops or repeated
// edges.
bool isGraphical(const int* degrees, int n)
{
    // Works on a local copy, so the caller's order is kept. n may not exceed mostItemVertices.
    int d[mostItemVertices];
    std::memcpy(d, degrees, sizeof(int) * (size_t)n);
    // Each round sorts descending, zeroes the largest degree d and takes one from each of the next
    // d degrees. Example: 3,3,2,2,2 becomes 2,2,1,1, then 1,1, then all zero, so it is graphical.
    // For 1,1,1 a degree goes negative in the second round, so it is refused.
    for (int round = 0; round < n; round++) {
        for (int i = 1; i < n; i++) // largest first
            for (int j = i; j > 0 && d[j] > d[j - 1]; j--)
                std::swap(d[j], d[j - 1]);
        int first = d[0];
        if (first == 0)
            return true;
        // A degree at least the number of vertices still in play cannot be met by distinct
        // neighbours.
        if (first >= n - round)
            return false;
        d[0] = 0;
        for (int i = 1; i <= first; i++) {
            if (--d[i] < 0)
                return false;
        }
    }
    return true;
}

// A random graph of n vertices and m edges into the item.
void drawUndirected(Making& m, int n, int edges)
{
    // Every pair u < v is packed as u * 100 + v and shuffled, and the first edges pairs become the
    // graph. So edges may not exceed n(n - 1)/2.
    ExamItem& it = m.item;
    it.graph = itemUndirected;
    it.vertexCount = n;
    int pairs[mostItemVertices * mostItemVertices], count = 0;
    for (int u = 1; u <= n; u++)
        for (int v = u + 1; v <= n; v++)
            pairs[count++] = u * 100 + v;
    shuffleInts(m.random, pairs, count);
    // Listed in increasing order, as the exam lists edges.
    for (int i = 1; i < edges; i++)
        for (int j = i; j > 0 && pairs[j] < pairs[j - 1]; j--)
            std::swap(pairs[j], pairs[j - 1]);
    it.arcCount = edges;
    for (int i = 0; i < edges; i++)
        it.arcs[i] = {pairs[i] / 100, pairs[i] % 100, 0};
}

// A random connected graph: a random tree, then other edges until there are edges of them.
void drawConnected(Making& m, int n, int edges)
{
    // Joining each vertex of a shuffled order to one drawn before it gives a random tree on all n
    // vertices, so the graph is connected before any extra edge. With edges below n - 1 the tree
    // is kept as it is. With edges above n(n - 1)/2 the extra-edge loop would never end.
    ExamItem& it = m.item;
    it.graph = itemUndirected;
    it.vertexCount = n;
    int order[mostItemVertices];
    for (int i = 0; i < n; i++)
        order[i] = i + 1;
    shuffleInts(m.random, order, n);
    bool has[mostItemVertices + 1][mostItemVertices + 1] = {};
    for (int i = 1; i < n; i++) {
        // b comes from order[0..i-1], so each new vertex hangs on the part of the tree already
        // built.
        int a = order[i], b = order[drawBelow(m.random, i)];
        has[a][b] = has[b][a] = true;
    }
    // A draw with a == b or an existing pair is drawn again without being counted.
    for (int added = n - 1; added < edges;) {
        int a = 1 + drawBelow(m.random, n), b = 1 + drawBelow(m.random, n);
        if (a != b && !has[a][b]) {
            has[a][b] = has[b][a] = true;
            added++;
        }
    }
    // Edges are written by scanning the matrix, so they come out with u < v and in increasing
    // order.
    it.arcCount = 0;
    for (int u = 1; u <= n; u++)
        for (int v = u + 1; v <= n; v++)
            if (has[u][v])
                it.arcs[it.arcCount++] = {u, v, 0};
}

void degreesOf(const ExamItem& it, int* degree)
{
    // Clears mostItemVertices + 1 entries, so degree must have that size. Index 0 stays unused, as
    // vertices start at 1.
    std::memset(degree, 0, sizeof(int) * (mostItemVertices + 1));
    for (int i = 0; i < it.arcCount; i++) {
        degree[it.arcs[i].u]++;
        degree[it.arcs[i].v]++;
    }
}

bool adjacent(const ExamItem& it, int u, int v)
{
    // Checks every edge in both orientations, so an arc of a directed item also counts as
    // adjacency both ways.
    for (int i = 0; i < it.arcCount; i++) {
        const Edge& e = it.arcs[i];
        if ((e.u == u && e.v == v) || (e.u == v && e.v == u))
            return true;
    }
    return false;
}

int componentCount(const ExamItem& it)
{
    // Labels spread from each unlabelled vertex k. Each sweep gives count to the unlabelled end of
    // any edge with exactly one end labelled count, and sweeps repeat until one changes nothing.
    // Earlier components are already closed, so that end is always still 0. Example: edges (1,2)
    // and (3,4) on 5 vertices give 3.
    int label[mostItemVertices + 1] = {};
    int count = 0;
    for (int k = 1; k <= it.vertexCount; k++) {
        if (label[k] != 0)
            continue;
        label[k] = ++count;
        for (bool grew = true; grew;) {
            grew = false;
            for (int i = 0; i < it.arcCount; i++) {
                int a = it.arcs[i].u, b = it.arcs[i].v;
                if ((label[a] == count) != (label[b] == count)) {
                    label[a] = label[b] = count;
                    grew = true;
                }
            }
        }
    }
    return count;
}


void depthVisit(const ExamItem& it, int u, bool up, bool* seen, int* order, int& count)
{
    // Records vertices in preorder. With up set, neighbours are examined from 1 upward; otherwise
    // from vertexCount down.
    seen[u] = true;
    order[count++] = u;
    for (int i = 1; i <= it.vertexCount; i++) {
        int v = up ? i : it.vertexCount + 1 - i;
        if (!seen[v] && adjacent(it, u, v))
            depthVisit(it, v, up, seen, order, count);
    }
}

// Fills order with the vertices reached from start and returns how many. order must hold
// vertexCount entries.
int traversal(const ExamItem& it, int start, OrderWay way, int* order)
{
    bool seen[mostItemVertices + 1] = {};
    int count = 0;
    if (way == depthUp || way == depthDown) {
        depthVisit(it, start, way == depthUp, seen, order, count);
        return count;
    }
    // Pushing from vertexCount down leaves the smallest neighbour on top. Because a vertex is
    // marked when pushed, it stays with the vertex that first pushed it, which differs from
    // depthVisit. Example: edges 1-2, 1-3, 2-3 and 2-4 from 1 give 1,2,3,4 by depthVisit but
    // 1,2,4,3 here.
    if (way == stackDepth) { // a vertex marked when pushed, not when reached
        int stack[mostItemVertices * mostItemVertices], top = 0;
        stack[top++] = start;
        seen[start] = true;
        while (top > 0) {
            int u = stack[--top];
            order[count++] = u;
            for (int v = it.vertexCount; v >= 1; v--) { // the smallest ends on top
                if (!seen[v] && adjacent(it, u, v)) {
                    seen[v] = true;
                    stack[top++] = v;
                }
            }
        }
        return count;
    }
    // Breadth first, using order itself as the queue. level[v] is the number of edges from start
    // to v.
    order[count++] = start;
    seen[start] = true;
    int level[mostItemVertices + 1] = {};
    for (int head = 0; head < count; head++) {
        for (int i = 1; i <= it.vertexCount; i++) {
            int v = way == breadthDown ? it.vertexCount + 1 - i : i;
            if (!seen[v] && adjacent(it, order[head], v)) {
                seen[v] = true;
                level[v] = level[order[head]] + 1;
                order[count++] = v;
            }
        }
    }
    // A stable insertion sort by level, then by number. Example: edges 1-2, 1-3, 2-5 and 3-4 from
    // 1 give 1,2,3,5,4 in discovery order and 1,2,3,4,5 sorted.
    if (way == levelsSorted) // by level, then by number
        for (int i = 1; i < count; i++)
            for (int j = i; j > 0 && (level[order[j]] < level[order[j - 1]] ||
                                      (level[order[j]] == level[order[j - 1]] &&
                                       order[j] < order[j - 1])); j--)
                std::swap(order[j], order[j - 1]);
    return count;
}

// "[1,2], [1,4], [2,3]": the edges of a drawn graph, as the exam lists them.
void edgeListText(const ExamItem& it, char* text, int size, const char* open, const char* close)
{
    // Uses the same truncation guard as listText. open and close wrap each edge, so "(" and ")"
    // give "(1,2), (1,4)".
    int used = 0;
    text[0] = '\0';
    for (int i = 0; i < it.arcCount && used < size; i++)
        used += std::snprintf(text + used, (size_t)(size - used), "%s%s%d,%d%s",
                              i == 0 ? "" : ", ", open, it.arcs[i].u, it.arcs[i].v, close);
}


// Writes the opening of the question for the item's undirected graph and stores the drawn forma in
// it.form. A form of 1 refers to a matrix shown with the item, 2 spells out adjacency lists, and
// any other value lists the edges in square brackets.
void describeGraph(Making& m, char* question, int size)
{
    ExamItem& it = m.item;
    int n = it.vertexCount;
    it.form = (int)numberParameter(m, "forma", 0, 0, 0, 2);
    const char* opening = "Se consideră graful neorientat cu %d noduri, numerotate de la 1 la %d";
    int used = std::snprintf(question, (size_t)size, opening, n, n);
    // If the opening alone filled the buffer, there is no room for the rest.
    if (used >= size)
        return;
    if (it.form == 1) {
        std::snprintf(question + used, (size_t)(size - used),
                      ", dat prin matricea de adiacență de mai jos. ");
        return;
    }
    char text[itemTextSize / 2];
    if (it.form == 2) { // "1: 2, 3; 2: 1; 3: -"
        int written = 0;
        text[0] = '\0';
        // Every append first checks written, so a long list is cut short rather than overrunning
        // text. A vertex with no neighbours gets " -".
        for (int k = 1; k <= n && written < (int)sizeof text; k++) {
            written += std::snprintf(text + written, sizeof text - (size_t)written,
                                     k == 1 ? "%d:" : "; %d:", k);
            int neighbours = 0;
            for (int v = 1; v <= n && written < (int)sizeof text; v++)
                if (adjacent(it, k, v))
                    written += std::snprintf(text + written, sizeof text - (size_t)written,
                                             neighbours++ == 0 ? " %d" : ", %d", v);
            if (neighbours == 0 && written < (int)sizeof text)
                written += std::snprintf(text + written, sizeof text - (size_t)written, " -");
        }
        std::snprintf(question + used, (size_t)(size - used),
                      ", dat prin listele de adiacență (vecinii fiecărui nod): %s. ", text);
        return;
    }
    edgeListText(it, text, sizeof text, "[", "]");
    std::snprintf(question + used, (size_t)(size - used), ", și muchiile %s. ", text);
}
