// The exam items about a given graph: a degree sequence, a drawn undirected graph, a rooted
// tree given by its father vector, a directed graph given by its arcs.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "algorithms/exam_item_making.h"
#include "algorithms/seeded_draws.h"

namespace {

// A list parameter fixed as "6.5.5.2.0.3.3.3", or false with the reason.
bool fixedList(Making& m, const char* name, int* values, int& count)
{
    // fixedIndex gives a negative index when the parameter is not fixed. This returns false then
    // without calling failMaking, so callers read m.ok afterwards to tell an absent list from a
    // rejected one.
    int i = fixedIndex(m, name);
    if (i < 0)
        return false;
    count = 0;
    for (const char* at = m.fixed.values[i]; *at != '\0';) {
        char* end;
        long value = std::strtol(at, &end, 10);
        // A value is rejected when it has no digits, lies outside 0..99, would be past
        // mostItemVertices values, or is followed by anything but a dot or the end. "3.4x" fails
        // at the x. "3." stops after one value, because the dot is skipped onto the terminator. An
        // empty text gives count 0 and true.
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
    // Adds a new parameter of the item, marks it as a list and copies count values into it. The
    // reference is returned so that callers can set further fields.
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
    // snprintf returns the length it would have written, so used can pass size when the text is
    // cut. Every later write is guarded by used < size, so a long list stops at the end of the
    // buffer and the closing bracket is left out.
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
    // Havel and Hakimi on a copy, so the caller's order is kept; n must not exceed
    // mostItemVertices. Each round sorts the degrees from the largest down, spends the largest by
    // setting it to 0, and takes one from each of the next first degrees. For 3,3,1,1 the first
    // round leaves 0,2,0,0. The second round sorts this to 2,0,0,0 and takes one from a 0, so the
    // answer is false.
    int d[mostItemVertices];
    std::memcpy(d, degrees, sizeof(int) * (size_t)n);
    for (int round = 0; round < n; round++) {
        for (int i = 1; i < n; i++) // largest first
            for (int j = i; j > 0 && d[j] > d[j - 1]; j--)
                std::swap(d[j], d[j - 1]);
        int first = d[0];
        if (first == 0)
            return true;
        // After round rounds, round vertices have been spent and hold 0, so at most n - round - 1
        // others remain to join the largest. A degree of n - round or more cannot be met.
        if (first >= n - round)
            return false;
        d[0] = 0;
        for (int i = 1; i <= first; i++) {
            // A degree falling below 0 was already 0, a vertex with no edge left to give.
            if (--d[i] < 0)
                return false;
        }
    }
    return true;
}

// A random graph of n vertices and m edges into the item.
void drawUndirected(Making& m, int n, int edges)
{
    ExamItem& it = m.item;
    it.graph = itemUndirected;
    it.vertexCount = n;
    // Each pair u < v is coded as u * 100 + v, which needs n below 100, and the codes sort in the
    // order of (u, v). Shuffling all pairs and keeping the first edges of them draws a random set
    // of edges. edges must not exceed n(n - 1)/2.
    int pairs[mostItemVertices * mostItemVertices], count = 0;
    for (int u = 1; u <= n; u++)
        for (int v = u + 1; v <= n; v++)
            pairs[count++] = u * 100 + v;
    // Only the first edges codes are sorted afterwards. The rest of the array is never read.
    shuffleInts(m.random, pairs, count);
    // Listed in increasing order, as the exam lists edges.
    for (int i = 1; i < edges; i++)
        for (int j = i; j > 0 && pairs[j] < pairs[j - 1]; j--)
            std::swap(pairs[j], pairs[j - 1]);
    // Each edge gets cost 0 and is stored with u < v.
    it.arcCount = edges;
    for (int i = 0; i < edges; i++)
        it.arcs[i] = {pairs[i] / 100, pairs[i] % 100, 0};
}

// A random connected graph: a random tree, then other edges until there are edges of them.
void drawConnected(Making& m, int n, int edges)
{
    ExamItem& it = m.item;
    it.graph = itemUndirected;
    it.vertexCount = n;
    // A random spanning tree comes first. Each vertex after the first in a random order is joined
    // to one drawn from those before it, so the graph is connected whatever edges come later.
    int order[mostItemVertices];
    for (int i = 0; i < n; i++)
        order[i] = i + 1;
    shuffleInts(m.random, order, n);
    bool has[mostItemVertices + 1][mostItemVertices + 1] = {};
    for (int i = 1; i < n; i++) {
        int a = order[i], b = order[drawBelow(m.random, i)];
        has[a][b] = has[b][a] = true;
    }
    // The edges are added until the count reaches edges, which must lie between n - 1 and n(n -
    // 1)/2 for the loop to end. Drawn pairs that are loops or already present are redrawn.
    for (int added = n - 1; added < edges;) {
        int a = 1 + drawBelow(m.random, n), b = 1 + drawBelow(m.random, n);
        if (a != b && !has[a][b]) {
            has[a][b] = has[b][a] = true;
            added++;
        }
    }
    // The edges are written in increasing (u, v) order, as drawUndirected writes them.
    it.arcCount = 0;
    for (int u = 1; u <= n; u++)
        for (int v = u + 1; v <= n; v++)
            if (has[u][v])
                it.arcs[it.arcCount++] = {u, v, 0};
}

void degreesOf(const ExamItem& it, int* degree)
{
    // degree must hold mostItemVertices + 1 ints and is indexed by vertex number. Each edge adds
    // one to both of its ends.
    std::memset(degree, 0, sizeof(int) * (mostItemVertices + 1));
    for (int i = 0; i < it.arcCount; i++) {
        degree[it.arcs[i].u]++;
        degree[it.arcs[i].v]++;
    }
}

// The arcs are scanned in both directions, so a directed item's arcs are read here as undirected
// edges. Each call costs one pass over the arcs.
bool adjacent(const ExamItem& it, int u, int v)
{
    for (int i = 0; i < it.arcCount; i++) {
        const Edge& e = it.arcs[i];
        if ((e.u == u && e.v == v) || (e.u == v && e.v == u))
            return true;
    }
    return false;
}

// The components are labelled in the order of their smallest vertex. An unlabelled vertex opens a
// new label, and passes over the edges spread that label until a pass changes nothing. Isolated
// vertices count as components.
int componentCount(const ExamItem& it)
{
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
                // Exactly one end carries the current label. The other end cannot carry an earlier
                // one, because earlier components are closed, so the edge extends the current
                // component.
                if ((label[a] == count) != (label[b] == count)) {
                    label[a] = label[b] = count;
                    grew = true;
                }
            }
        }
    }
    return count;
}

// Breadth first (neighbours increasing, or decreasing, or each level's vertices sorted),
// depth first recursive, or the mistaken depth first that pushes every neighbour on a stack
// at once and marks it visited then, so that a deeper path cannot reach it first.
enum OrderWay { breadthUp, breadthDown, levelsSorted, depthUp, depthDown, stackDepth };

// Recursive depth first. Neighbours are tried from 1 up or from vertexCount down, and each test is
// a scan of the arcs through adjacent.
void depthVisit(const ExamItem& it, int u, bool up, bool* seen, int* order, int& count)
{
    seen[u] = true;
    order[count++] = u;
    for (int i = 1; i <= it.vertexCount; i++) {
        int v = up ? i : it.vertexCount + 1 - i;
        if (!seen[v] && adjacent(it, u, v))
            depthVisit(it, v, up, seen, order, count);
    }
}

// order receives the visited vertices and the count is returned. A start not joined to some vertex
// yields fewer than vertexCount entries.
int traversal(const ExamItem& it, int start, OrderWay way, int* order)
{
    bool seen[mostItemVertices + 1] = {};
    int count = 0;
    if (way == depthUp || way == depthDown) {
        depthVisit(it, start, way == depthUp, seen, order, count);
        return count;
    }
    // The mistaken search can differ from the recursive one. For edges 1-2, 1-4, 2-3, 3-4, 3-5
    // from 1, the recursive search gives 1,2,3,4,5. This one gives 1,2,3,5,4, because 4 is pushed
    // and marked while 1 is expanded, so 3 cannot take it. Each vertex is pushed once.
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
    order[count++] = start;
    seen[start] = true;
    // level holds the distance from start, which only levelsSorted reads.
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
    // Insertion sort by level, then by number. The order 1,3,2,… with 3 and 2 on level 1 becomes
    // 1,2,3,….
    if (way == levelsSorted) // by level, then by number
        for (int i = 1; i < count; i++)
            for (int j = i; j > 0 && (level[order[j]] < level[order[j - 1]] ||
                                      (level[order[j]] == level[order[j - 1]] &&
                                       order[j] < order[j - 1])); j--)
                std::swap(order[j], order[j - 1]);
    return count;
}

void makeDegreeSequence(Making& m)
{
    ExamItem& it = m.item;
    // n is the vertex count of the sequences. The item stops if the parameter was not accepted.
    int n = (int)numberParameter(m, "n", 5, 7, 4, 10);
    if (!m.ok)
        return;
    // The right one: the degrees of a random graph; the wrong ones, each broken one way.
    int right[mostItemVertices], wrong[3][mostItemVertices];
    // Up to 10000 graphs are drawn. Each gives the right sequence, its degrees sorted from the
    // largest down, and three broken copies. The loop keeps the first draw whose third copy and
    // second copy meet the checks below.
    for (int tries = 0; tries < 10000; tries++) {
        drawUndirected(m, n, n - 1 + drawBelow(m.random, n));
        int degree[mostItemVertices + 1];
        degreesOf(it, degree);
        for (int k = 0; k < n; k++)
            right[k] = degree[k + 1];
        for (int i = 1; i < n; i++)
            for (int j = i; j > 0 && right[j] > right[j - 1]; j--)
                std::swap(right[j], right[j - 1]);
        // An odd sum: one degree one larger. A degree of n: the largest raised to n, another
        // lowered to keep the sum even. Even, below n, yet no graph: changed until so.
        std::memcpy(wrong[0], right, sizeof right);
        // The smallest degree is raised by one. The right sum is even, so this sum is odd.
        wrong[0][n - 1]++;
        std::memcpy(wrong[1], right, sizeof right);
        // The largest degree d0 becomes n, and the second is raised by the same n - d0, so the sum
        // rises by 2(n - d0) and stays even. For 3,2,2,1,0 with n = 5 this gives 5,4,2,1,0.
        wrong[1][1] += n - wrong[1][0];
        wrong[1][0] = n;
        int sum = 0;
        for (int k = 0; k < n; k++)
            sum += wrong[1][k];
        if (sum % 2 != 0)
            wrong[1][1]--;
        std::memcpy(wrong[2], right, sizeof right);
        // One degree, at a random place, is set to n - 1, and another is lowered by one, or raised
        // when it is 0.
        int a = drawBelow(m.random, n), b = drawBelow(m.random, n);
        wrong[2][a] = n - 1;
        wrong[2][b] = wrong[2][b] > 0 ? wrong[2][b] - 1 : wrong[2][b] + 1;
        int evenSum = 0, largest = 0;
        for (int k = 0; k < n; k++) {
            evenSum += wrong[2][k];
            largest = wrong[2][k] > largest ? wrong[2][k] : largest;
        }
        // The draw is kept only when the third copy is not ruled out by parity or by size, so that
        // Havel-Hakimi alone rejects it. The raised second degree of the second copy must also
        // stay in 0..n - 1, which happens only when the largest right degree exceeds the second.
        if (evenSum % 2 == 0 && largest < n && !isGraphical(wrong[2], n) && wrong[1][1] >= 0 &&
            wrong[1][1] < n)
            break;
    }
    // The item shows no graph. The drawn edges only served to produce the right degrees.
    it.graph = itemNoGraph;
    it.arcCount = 0;
    // Every sequence written from the largest degree down, so that no order gives one away.
    for (int w = 0; w < 3; w++)
        for (int i = 1; i < n; i++)
            for (int j = i; j > 0 && wrong[w][j] > wrong[w][j - 1]; j--)
                std::swap(wrong[w][j], wrong[w][j - 1]);
    // texts[0] is the right sequence and texts[1..3] the wrong ones, in the order of names and
    // errors below.
    char texts[4][itemOptionSize];
    listText(texts[0], itemOptionSize, right, n, "", ", ", "");
    for (int w = 0; w < 3; w++)
        listText(texts[w + 1], itemOptionSize, wrong[w], n, "", ", ", "");
    setText(it.text, "Care dintre următoarele șiruri poate fi șirul gradelor nodurilor unui graf "
                     "neorientat cu %d noduri?", n);
    setText(it.explanation, "%s: suma gradelor este pară, niciun grad nu atinge %d și graful "
                            "se poate construi", texts[0], n);
    const char* const wrongTexts[] = {texts[1], texts[2], texts[3]};
    const char* const names[] = {"suma_impara", "grad_prea_mare", "nu_se_poate_construi"};
    const char* const errors[] = {
        "suma gradelor este impară, dar ea este de două ori numărul muchiilor",
        "un grad egal cu numărul nodurilor: un nod are cel mult n - 1 vecini",
        "suma este pară și gradele mai mici decât n, dar niciun graf nu le are (Havel-Hakimi)"};
    placeTextOptions(it, texts[0], wrongTexts, names, errors);
}

void makeEdgesFromDegrees(Making& m)
{
    ExamItem& it = m.item;
    // The degrees are fixed as "grade", or taken from a drawn graph of 5 to 7 vertices in vertex
    // order, unsorted.
    int degrees[mostItemVertices], n;
    if (!fixedList(m, "grade", degrees, n)) {
        if (!m.ok)
            return;
        n = 5 + drawBelow(m.random, 3);
        drawUndirected(m, n, n + drawBelow(m.random, n));
        int degree[mostItemVertices + 1];
        degreesOf(it, degree);
        for (int k = 0; k < n; k++)
            degrees[k] = degree[k + 1];
    }
    int sum = 0, largest = 0;
    for (int k = 0; k < n; k++) {
        sum += degrees[k];
        largest = degrees[k] > largest ? degrees[k] : largest;
    }
    // A fixed list may be any numbers, so it is checked for an even sum and for being graphical. A
    // drawn one passes both.
    if (sum % 2 != 0 || !isGraphical(degrees, n)) {
        failMaking(m, "grade: sirul nu este al gradelor unui graf neorientat");
        return;
    }
    addList(it, "grade", degrees, n);
    // The graph drawn for the degrees is dropped, since the question gives only the degrees.
    it.graph = itemNoGraph;
    it.arcCount = 0;
    char list[itemOptionSize];
    listText(list, itemOptionSize, degrees, n, "", ", ", "");
    setText(it.text, "Un graf neorientat are %d noduri, cu gradele %s. Câte muchii are graful?",
            n, list);
    setText(it.explanation, "suma gradelor este de două ori numărul muchiilor: %d/2 = %d", sum,
            sum / 2);
    const Candidate wrong[] = {
        {sum, "suma_gradelor", "suma gradelor, neîmpărțită la 2"},
        {n, "numarul_nodurilor", "numărul nodurilor"},
        {largest, "gradul_maxim", "cel mai mare grad"}};
    // The right answer is the number of edges, half the sum. The wrong ones are the sum itself, n
    // and the largest degree.
    placeOptions(it, {sum / 2, "", ""}, wrong, 3, false);
}

// "[1,2], [1,4], [2,3]": the edges of a drawn graph, as the exam lists them.
void edgeListText(const ExamItem& it, char* text, int size, const char* open, const char* close)
{
    // An empty edge list gives an empty text. The same used < size guard as in listText stops a
    // cut text.
    int used = 0;
    text[0] = '\0';
    for (int i = 0; i < it.arcCount && used < size; i++)
        used += std::snprintf(text + used, (size_t)(size - used), "%s%s%d,%d%s",
                              i == 0 ? "" : ", ", open, it.arcs[i].u, it.arcs[i].v, close);
}

// The edges of a shortest chain from x to y (-1 when none), breadth first.
int distance(const ExamItem& it, int x, int y)
{
    // Breadth first from x, with level -1 for vertices not reached. The queue needs only
    // mostItemVertices places, as each vertex enters it once. y unreached gives -1.
    int queue[mostItemVertices], level[mostItemVertices + 1];
    for (int k = 0; k <= mostItemVertices; k++)
        level[k] = -1;
    int count = 0;
    queue[count++] = x;
    level[x] = 0;
    for (int head = 0; head < count; head++) {
        for (int v = 1; v <= it.vertexCount; v++) {
            if (level[v] < 0 && adjacent(it, queue[head], v)) {
                level[v] = level[queue[head]] + 1;
                queue[count++] = v;
            }
        }
    }
    return level[y];
}

// The edges of the chain from x to y that the depth-first search finds: a vertex's father in
// the search is the deepest vertex of the current path adjacent to it, every deeper one being
// finished when it is reached.
int depthFirstChain(const ExamItem& it, int x, int y)
{
    // The vertex order of the recursive search from x is replayed with a stack of the current
    // path. For edges 1-2, 2-3, 1-3, the order 1,2,3 gives 3 the father 2, so the chain from 1 to
    // 3 counts 2 edges, where the shortest has 1.
    int order[mostItemVertices], parent[mostItemVertices + 1] = {};
    bool seen[mostItemVertices + 1] = {};
    int count = 0;
    depthVisit(it, x, true, seen, order, count);
    int path[mostItemVertices], top = 0;
    for (int i = 0; i < count; i++) {
        // A vertex on the stack that is not adjacent to the new one is finished: had it been
        // adjacent, it would have reached the new vertex itself. It is popped.
        while (top > 0 && !adjacent(it, path[top - 1], order[i]))
            top--;
        parent[order[i]] = top > 0 ? path[top - 1] : 0;
        path[top++] = order[i];
    }
    int length = 0;
    for (int k = y; k != x && k != 0; k = parent[k])
        length++;
    return length;
}

void makeChainOrTriangles(Making& m, int n, const char* intro)
{
    ExamItem& it = m.item;
    char edges[itemTextSize / 2], question[itemTextSize];
    if (it.kind == itemTriangleCount) {
        int triangles = 0;
        // triangles adds up over the tries, but a try is repeated only while it is still 0, so the
        // final value is the count of the last graph drawn. After 1000 empty tries it stays 0.
        for (int tries = 0; tries < 1000 && triangles == 0; tries++) {
            drawUndirected(m, n, n + 1 + drawBelow(m.random, 4));
            for (int a = 1; a <= n; a++)
                for (int b = a + 1; b <= n; b++)
                    for (int c = b + 1; c <= n; c++)
                        triangles += adjacent(it, a, b) && adjacent(it, b, c) && adjacent(it, a, c);
        }
        edgeListText(it, edges, sizeof edges, "[", "]");
        // The format intro takes n twice and then the edge list.
        std::snprintf(question, sizeof question, intro, n, n, edges);
        setText(it.text, "%sCâte cicluri elementare de lungime 3 are graful? Două cicluri cu "
                         "aceleași muchii sunt același ciclu.", question);
        setText(it.explanation, "tripletele de noduri legate două câte două: %d", triangles);
        // Each triangle is counted three times from its vertices, or six times counting both
        // directions as well.
        const Candidate wrong[] = {
            {3 * triangles, "din_fiecare_nod", "fiecare ciclu numărat din fiecare nod al lui"},
            {6 * triangles, "ordonate", "fiecare ciclu numărat din fiecare nod, în ambele sensuri"},
            {triangles + 1, "unu_in_plus", "un lanț de două muchii luat drept ciclu"}};
        placeOptions(it, {triangles, "", ""}, wrong, 3, false);
        return;
    }
    drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
    // y is drawn among n - 1 values and moved past x, so it is uniform over the other vertices.
    // With x = 3 a draw of 3 becomes 4, and a draw of 2 stays 2.
    int x = 1 + drawBelow(m.random, n), y = 1 + drawBelow(m.random, n - 1);
    y += y >= x;
    addParameter(it, "x").value = x;
    addParameter(it, "y").value = y;
    int right = distance(it, x, y);
    edgeListText(it, edges, sizeof edges, "[", "]");
    std::snprintf(question, sizeof question, intro, n, n, edges);
    setText(it.text, "%sCâte muchii are cel mai scurt lanț dintre nodurile %d și %d?", question,
            x, y);
    setText(it.explanation, "parcurgerea în lățime din %d ajunge în %d după %d muchii", x, y, right);
    // The wrong answers are the right one plus one, the chain that depth first finds (often
    // longer) and n - 1.
    const Candidate wrong[] = {
        {right + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"},
        {depthFirstChain(it, x, y), "lantul_din_df", "lanțul găsit de parcurgerea în adâncime"},
        {n - 1, "prin_toate_nodurile", "un lanț prin toate nodurile"}};
    placeOptions(it, {right, "", ""}, wrong, 3, false);
}

void makeDrawnGraphItem(Making& m)
{
    ExamItem& it = m.item;
    // Each drawn graph has 6 to 8 vertices.
    int n = 6 + drawBelow(m.random, 3);
    int degree[mostItemVertices + 1];
    char edges[itemTextSize / 2];
    const char* intro = "Se consideră graful neorientat cu %d noduri, numerotate de la 1 la %d, "
                        "și muchiile %s. ";
    if (it.kind == itemBfsOrder || it.kind == itemDfsOrder) {
        // Drawn until the right order and the three mistaken ones all differ.
        bool bfs = it.kind == itemBfsOrder;
        int start = 0;
        int orders[4][mostItemVertices];
        char texts[4][itemOptionSize];
        // A graph and a start are redrawn until all four orders reach every vertex and their texts
        // differ pairwise. After 10000 failures the item fails.
        for (int tries = 0; tries < 10000; tries++) {
            drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
            start = 1 + drawBelow(m.random, n);
            // ways[0] is the right traversal. The others are the other kind of traversal,
            // neighbours taken in decreasing order, and the mistaken order proper to each kind.
            const OrderWay ways[] = {bfs ? breadthUp : depthUp, bfs ? depthUp : breadthUp,
                                     bfs ? breadthDown : depthDown, bfs ? levelsSorted : stackDepth};
            bool complete = true, distinct = true;
            for (int w = 0; w < 4; w++) {
                int reached = traversal(it, start, ways[w], orders[w]);
                complete = complete && reached == n;
                listText(texts[w], itemOptionSize, orders[w], reached, "", ", ", "");
            }
            for (int a = 0; a < 4; a++)
                for (int b = a + 1; b < 4; b++)
                    distinct = distinct && std::strcmp(texts[a], texts[b]) != 0;
            if (complete && distinct)
                break;
            if (tries == 9999) {
                failMaking(m, "graful parcurgerii nu a putut fi ales");
                return;
            }
        }
        addParameter(it, "start").value = start;
        edgeListText(it, edges, sizeof edges, "[", "]");
        char question[itemTextSize];
        std::snprintf(question, sizeof question, intro, n, n, edges);
        setText(it.text, "%sCare este ordinea în care sunt vizitate nodurile la parcurgerea %s "
                         "din nodul %d? Vecinii unui nod se examinează în ordinea crescătoare a "
                         "numerelor lor.", question, bfs ? "în lățime (BF)" : "în adâncime (DF)",
                start);
        setText(it.explanation, "parcurgerea %s din %d: %s", bfs ? "BF" : "DF", start, texts[0]);
        const char* const wrong[] = {texts[1], texts[2], texts[3]};
        const char* const names[] = {bfs ? "df_in_loc_de_bf" : "bf_in_loc_de_df",
                                     "vecini_descrescator", bfs ? "nivel_sortat" : "df_cu_stiva"};
        const char* const errors[] = {
            bfs ? "parcurgerea în adâncime în locul celei în lățime"
                : "parcurgerea în lățime în locul celei în adâncime",
            "vecinii examinați în ordinea descrescătoare",
            bfs ? "nodurile fiecărui nivel scrise în ordine crescătoare, nu în ordinea descoperirii"
                : "toți vecinii puși pe stivă deodată și socotiți vizitați de atunci"};
        placeTextOptions(it, texts[0], wrong, names, errors);
        return;
    }
    if (it.kind == itemShortestChain || it.kind == itemTriangleCount) {
        makeChainOrTriangles(m, n, intro);
        return;
    }
    // Between n - 2 and n + 1 edges drawn at random, with no tree first, so the graph may be
    // disconnected and may have isolated vertices, which the component questions need.
    drawUndirected(m, n, n - 2 + drawBelow(m.random, 4));
    degreesOf(it, degree);
    edgeListText(it, edges, sizeof edges, "[", "]");
    char question[itemTextSize];
    std::snprintf(question, sizeof question, intro, n, n, edges);
    int isolated = 0, terminal = 0, components = componentCount(it);
    for (int k = 1; k <= n; k++) {
        isolated += degree[k] == 0;
        terminal += degree[k] == 1;
    }
    switch (it.kind) {
    case itemVertexDegree: {
        int k = (int)numberParameter(m, "nod", 1, n, 1, n);
        // The next vertex in numbering, wrapping around: k = n gives 1.
        int other = k % n + 1;
        setText(it.text, "%sCare este gradul nodului %d?", question, k);
        setText(it.explanation, "nodul %d are %d vecini", k, degree[k]);
        const Candidate wrong[] = {
            {degree[other], "alt_nod", "gradul altui nod, al următorului în numerotare"},
            {2 * degree[k], "muchii_de_doua_ori", "fiecare muchie a nodului numărată de două ori"},
            {degree[k] + 1, "numarat_si_nodul", "numărat și nodul însuși"}};
        placeOptions(it, {degree[k], "", ""}, wrong, 3, false);
        break;
    }
    case itemTerminalVertices:
        setText(it.text, "%sCâte noduri terminale are graful?", question);
        setText(it.explanation, "nodurile de grad 1: %d", terminal);
        {
            const Candidate wrong[] = {
                {terminal + isolated, "si_izolatele", "numărate și nodurile izolate (de grad 0)"},
                {isolated, "izolatele", "nodurile izolate în locul celor terminale"},
                {terminal + 1, "unu_in_plus", "un nod de grad 2 luat drept terminal"}};
            placeOptions(it, {terminal, "", ""}, wrong, 3, false);
        }
        break;
    case itemComponentCount:
        setText(it.text, "%sCâte componente conexe are graful?", question);
        setText(it.explanation, "componentele conexe sunt %d (un nod izolat este și el o componentă)",
                components);
        {
            // n - m is the component count only for a forest, so it is wrong as soon as the graph
            // has a cycle.
            const Candidate wrong[] = {
                {components - isolated, "fara_nodurile_izolate", "nodurile izolate nenumărate ca "
                                                                 "componente"},
                {components + 1, "unu_in_plus", "o componentă numărată de două ori"},
                {n - it.arcCount, "noduri_minus_muchii", "n - m, ca la o pădure"}};
            placeOptions(it, {components, "", ""}, wrong, 3, false);
        }
        break;
    default: // itemEdgesToConnect
        setText(it.text, "%sCare este numărul minim de muchii care trebuie adăugate pentru ca "
                         "graful să devină conex?", question);
        setText(it.explanation, "graful are c = %d componente conexe, legate în lanț de c - 1 = %d "
                                "muchii", components, components - 1);
        {
            const Candidate wrong[] = {
                {components, "numarul_componentelor", "numărul componentelor în locul muchiilor"},
                {isolated, "doar_nodurile_izolate", "legate numai nodurile izolate"},
                {components - isolated, "fara_nodurile_izolate", "nodurile izolate nenumărate ca "
                                                                 "componente"}};
            // Joining c components in a chain takes c - 1 edges.
            placeOptions(it, {components - 1, "", ""}, wrong, 3, false);
        }
    }
}

// A random father vector: a random root, every other vertex the son of one before it.
void drawFathers(Making& m, int n, int* father)
{
    // order[0] becomes the root. Each later vertex gets a father drawn among those before it in
    // the shuffled order, so every chain upwards reaches the root and no cycle forms. father is
    // indexed 1..n.
    int order[mostItemVertices];
    for (int i = 0; i < n; i++)
        order[i] = i + 1;
    shuffleInts(m.random, order, n);
    father[order[0]] = 0;
    for (int i = 1; i < n; i++)
        father[order[i]] = order[drawBelow(m.random, i)];
}

// Each vertex climbs at most n + 1 steps, and a climb that has not reached 0 by then must be going
// round a cycle. Exactly one 0 is required as well. For (0,1,1,2) each climb ends at 0, while
// (2,1,0) has 1 and 2 as each other's fathers.
bool isTree(const int* father, int n)
{
    int roots = 0;
    for (int k = 1; k <= n; k++) {
        roots += father[k] == 0;
        int up = k, steps = 0;
        while (up != 0 && steps <= n) {
            up = father[up];
            steps++;
        }
        if (up != 0)
            return false;
    }
    return roots == 1;
}

void makeTreeItem(Making& m)
{
    ExamItem& it = m.item;
    int given[mostItemVertices], n = 0;
    int* father = it.father;
    if (fixedList(m, "tati", given, n)) {
        for (int k = 1; k <= n; k++)
            father[k] = given[k - 1];
        // A fixed vector must describe a rooted tree of at least two vertices.
        if (n < 2 || !isTree(father, n)) {
            failMaking(m, "tati: vectorul nu este al unui arbore cu radacina");
            return;
        }
    } else if (!m.ok) {
        return;
    } else {
        n = 7 + drawBelow(m.random, 4);
        drawFathers(m, n, father);
    }
    it.graph = itemTree;
    it.vertexCount = n;
    // The vector is recorded as the "tati" parameter, starting at vertex 1.
    addList(it, "tati", father + 1, n);
    int sons[mostItemVertices + 1] = {}, level[mostItemVertices + 1] = {};
    int root = 0, leaves = 0, height = 0, fathersListed = 0;
    for (int k = 1; k <= n; k++) {
        if (father[k] == 0)
            root = k;
        else
            sons[father[k]]++;
        // level is the number of ancestors, counted by climbing to the root. height is the largest
        // level.
        for (int up = father[k]; up != 0; up = father[up])
            level[k]++;
        height = level[k] > height ? level[k] : height;
    }
    // A leaf has no sons. fathersListed counts the vertices that appear in the vector. Each
    // father-son pair becomes an arc from the father.
    for (int k = 1; k <= n; k++) {
        leaves += sons[k] == 0;
        fathersListed += sons[k] > 0;
        if (father[k] != 0)
            it.arcs[it.arcCount++] = {father[k], k, 0};
    }
    char vector[itemOptionSize], question[itemTextSize];
    listText(vector, itemOptionSize, father + 1, n, "(", ",", ")");
    std::snprintf(question, sizeof question, "Un arbore cu rădăcină cu %d noduri, numerotate de "
                                             "la 1 la %d, are vectorul de tați %s. ", n, n, vector);
    switch (it.kind) {
    case itemLeaves: {
        setText(it.text, "%sCâte frunze are arborele?", question);
        setText(it.explanation, "nodurile care nu apar în vectorul de tați: %d", leaves);
        const Candidate wrong[] = {
            {fathersListed, "nodurile_cu_fii", "nodurile care apar în vector (cele cu fii)"},
            {leaves + 1, "si_radacina", "numărată și rădăcina"},
            {n - leaves - 1, "fara_radacina", "nodurile interioare, fără rădăcină"}};
        placeOptions(it, {leaves, "", ""}, wrong, 3, false);
        break;
    }
    case itemHeight: {
        int most = 0;
        for (int k = 1; k <= n; k++)
            most = sons[k] > most ? sons[k] : most;
        setText(it.text, "%sCare este înălțimea arborelui?", question);
        setText(it.explanation, "cel mai lung lanț de la rădăcină la o frunză are %d muchii",
                height);
        const Candidate wrong[] = {
            {height + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"},
            {most, "cei_mai_multi_fii", "cel mai mare număr de fii ai unui nod"},
            {height - 1, "fara_ultimul_nivel", "uitat ultimul nivel"}};
        placeOptions(it, {height, "", ""}, wrong, 3, false);
        break;
    }
    case itemRoot: {
        int often = 1;
        // Ties go to the smallest vertex, as the comparison is strict.
        for (int k = 1; k <= n; k++)
            often = sons[k] > sons[often] ? k : often;
        setText(it.text, "%sCare este rădăcina arborelui?", question);
        setText(it.explanation, "nodul al cărui tată este 0: %d", root);
        const Candidate wrong[] = {
            {often, "cel_mai_des_tata", "nodul care apare cel mai des în vector"},
            {father[1], "tatal_lui_1", "prima valoare a vectorului"},
            {1, "primul_nod", "nodul 1"}};
        placeOptions(it, {root, "", ""}, wrong, 3, false);
        break;
    }
    case itemMostSons: {
        int best = 1, ties = 0;
        // best is the smallest vertex with the most sons, and ties counts every vertex with that
        // many, best included.
        for (int k = 1; k <= n; k++)
            best = sons[k] > sons[best] ? k : best;
        for (int k = 1; k <= n; k++)
            ties += sons[k] == sons[best];
        // With nothing fixed, the tree and its recorded parameters are cleared and another is
        // drawn, so that exactly one answer is right. A fixed tree with a tie fails instead.
        if (ties > 1 && m.fixed.count == 0) { // one right answer: another tree
            std::memset(it.father, 0, sizeof it.father);
            it.arcCount = 0;
            it.parameterCount = 0;
            makeTreeItem(m);
            return;
        }
        if (ties > 1) {
            failMaking(m, "tati: mai multe noduri au cel mai mare numar de fii");
            return;
        }
        setText(it.text, "%sCare nod are cei mai mulți fii?", question);
        setText(it.explanation, "nodul %d apare de %d ori în vectorul de tați", best, sons[best]);
        const Candidate wrong[] = {
            {root, "radacina", "rădăcina"},
            {sons[best], "numarul_fiilor", "numărul fiilor în locul nodului"},
            {best % n + 1, "alt_nod", "un nod vecin în numerotare"}};
        placeOptions(it, {best, "", ""}, wrong, 3, false);
        break;
    }
    case itemBrothers:
    case itemDescendants: {
        // A vertex with a father (and, asked of its descendants, with sons), or the one fixed.
        int k = 0;
        // A vertex is drawn first: a non-root, and for descendants one with sons. A fixed "nod"
        // then overrides it through atoi, and the range check below rejects values outside 1..n.
        while (k == 0 || father[k] == 0 || (it.kind == itemDescendants && sons[k] == 0))
            k = 1 + drawBelow(m.random, n);
        int fixedVertex = fixedIndex(m, "nod");
        if (fixedVertex >= 0)
            k = std::atoi(m.fixed.values[fixedVertex]);
        if (k < 1 || k > n) {
            failMaking(m, "nod: un nod al arborelui, de la 1 la %d", n);
            return;
        }
        addParameter(it, "nod").value = k;
        int sameLevel = 0, descendants = 0;
        for (int j = 1; j <= n; j++) {
            // sameLevel counts every other vertex at k's depth, cousins included. descendants
            // counts the vertices that have k among their ancestors.
            sameLevel += j != k && level[j] == level[k];
            for (int up = father[j]; up != 0; up = father[up])
                descendants += up == k;
        }
        if (it.kind == itemBrothers) {
            // Guarded so that a fixed root has no brothers.
            int brothers = father[k] != 0 ? sons[father[k]] - 1 : 0;
            setText(it.text, "%sCâți frați are nodul %d?", question, k);
            setText(it.explanation, "ceilalți fii ai tatălui său: %d", brothers);
            const Candidate wrong[] = {
                {brothers + 1, "numarat_si_el", "numărat și nodul însuși"},
                {sons[k], "fiii_in_loc_de_frati", "fiii nodului în locul fraților"},
                {sameLevel, "toate_nodurile_nivelului", "toate celelalte noduri de pe același nivel"}};
            placeOptions(it, {brothers, "", ""}, wrong, 3, false);
        } else {
            setText(it.text, "%sCâți descendenți are nodul %d?", question, k);
            setText(it.explanation, "nodurile din subarborele lui %d, fără el: %d", k, descendants);
            const Candidate wrong[] = {
                {sons[k], "doar_fiii", "numai fiii, nu toți descendenții"},
                {descendants + 1, "numarat_si_el", "numărat și nodul însuși"},
                {level[k], "ascendentii", "ascendenții în locul descendenților"}};
            placeOptions(it, {descendants, "", ""}, wrong, 3, false);
        }
        break;
    }
    case itemTreeChain: {
        int x = (int)numberParameter(m, "x", 1, n, 1, n);
        int y = (int)numberParameter(m, "y", 1, n - 1, 1, n);
        if (!m.ok)
            return;
        // A drawn y is moved past x, as in the drawn chains above, and the last recorded parameter
        // is updated to the new value.
        if (fixedIndex(m, "y") < 0) { // drawn among the vertices other than x
            y += y >= x;
            it.parameters[it.parameterCount - 1].value = y;
        }
        if (x == y) {
            failMaking(m, "x si y: doua noduri diferite");
            return;
        }
        // a and b climb, the deeper one each time (a on equal levels), until they meet. In the
        // tree (0,1,1,2,2,3), x = 4 and y = 6 meet at 1, and the chain counts 2 + 2 - 0 = 4 edges.
        int a = x, b = y; // up from the deeper one until they meet
        while (a != b) {
            if (level[a] >= level[b])
                a = father[a];
            else
                b = father[b];
        }
        int right = level[x] + level[y] - 2 * level[a];
        int difference = level[x] > level[y] ? level[x] - level[y] : level[y] - level[x];
        setText(it.text, "%sCâte muchii are lanțul elementar dintre nodurile %d și %d?", question,
                x, y);
        setText(it.explanation, "de la %d și de la %d în sus până la nodul %d, unde se întâlnesc: "
                                "%d + %d = %d", x, y, a, level[x] - level[a], level[y] - level[a],
                right);
        const Candidate wrong[] = {
            {level[x] + level[y], "prin_radacina", "lanțul dus prin rădăcină"},
            {difference, "diferenta_nivelurilor", "diferența nivelurilor celor două noduri"},
            {right + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"}};
        placeOptions(it, {right, "", ""}, wrong, 3, false);
        break;
    }
    case itemLongestTreeChain: {
        // Every pair is tried with the same climb.
        int longest = 0; // over every pair, the chain through the vertex where they meet
        for (int x = 1; x <= n; x++) {
            for (int y = x + 1; y <= n; y++) {
                int a = x, b = y;
                while (a != b) {
                    if (level[a] >= level[b])
                        a = father[a];
                    else
                        b = father[b];
                }
                int length = level[x] + level[y] - 2 * level[a];
                longest = length > longest ? length : longest;
            }
        }
        setText(it.text, "%sCâte muchii are cel mai lung lanț elementar al arborelui?", question);
        setText(it.explanation, "cel mai lung lanț leagă două noduri terminale și are %d muchii",
                longest);
        const Candidate wrong[] = {
            {height, "doar_din_radacina", "numai lanțurile care pornesc din rădăcină: înălțimea"},
            {longest + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"},
            {2 * height, "de_doua_ori_inaltimea", "de două ori înălțimea"}};
        placeOptions(it, {longest, "", ""}, wrong, 3, false);
        break;
    }
    default: { // itemLevelCount
        // on has mostItemVertices + 2 places, so on[wanted + 1] stays in range when wanted is the
        // deepest level.
        int wanted = (int)numberParameter(m, "nivel", 1, height, 0, n);
        int on[mostItemVertices + 2] = {};
        for (int k = 1; k <= n; k++)
            on[level[k]]++;
        setText(it.text, "%sCâte noduri se află pe nivelul %d? Rădăcina se află pe nivelul 0.",
                question, wanted);
        setText(it.explanation, "nodurile aflate la %d muchii de rădăcină: %d", wanted, on[wanted]);
        const Candidate wrong[] = {
            {wanted > 0 ? on[wanted - 1] : on[wanted + 1], "nivelurile_de_la_1",
             "nivelurile numărate de la 1: nivelul de deasupra"},
            {on[wanted + 1], "nivelul_urmator", "nivelul următor"},
            {on[wanted] + (wanted > 0 ? on[wanted - 1] : 0), "pana_la_nivel",
             "numărate și nodurile nivelului de deasupra"}};
        placeOptions(it, {on[wanted], "", ""}, wrong, 3, false);
    }
    }
}

// Which of four vectors is the father vector of a tree: the right one drawn, the wrong ones
// with two roots, with no root (a cycle through the root), and with a cycle below the root.
void makeValidFathers(Making& m)
{
    ExamItem& it = m.item;
    // The right vector is drawn. The three wrong copies each change one father of it.
    int n = (int)numberParameter(m, "n", 6, 9, 4, mostItemVertices);
    if (!m.ok)
        return;
    int right[mostItemVertices + 1] = {}, wrong[3][mostItemVertices + 1];
    int root = 0, height = 0;
    // Trees are redrawn until some vertex lies at level 2 or below. height and root carry over
    // from the previous draw, and root is set again by the draw that ends the loop.
    while (height < 2) { // a tree with a vertex two levels below the root
        drawFathers(m, n, right);
        for (int k = 1; k <= n; k++) {
            int level = 0;
            for (int up = right[k]; up != 0; up = right[up])
                level++;
            height = level > height ? level : height;
            root = right[k] == 0 ? k : root;
        }
    }
    // Two roots: a vertex that is not the root loses its father.
    std::memcpy(wrong[0], right, sizeof right);
    // root % n + 1 is always another vertex: for root n it is 1. Setting its father to 0 gives a
    // second 0.
    int leaf = root % n + 1;
    wrong[0][leaf] = 0;
    // No root: the root gets a descendant of its own as father.
    std::memcpy(wrong[1], right, sizeof right);
    // deepest is the first vertex with the largest level. Since the height is at least 2, it is
    // neither the root nor a son of the root.
    int deepest = root;
    for (int k = 1; k <= n; k++) {
        int level = 0, deepestLevel = 0;
        for (int up = right[k]; up != 0; up = right[up])
            level++;
        for (int up = right[deepest]; up != 0; up = right[up])
            deepestLevel++;
        deepest = level > deepestLevel ? k : deepest;
    }
    // The root's father becomes the deepest vertex, so no 0 is left, and climbing from any vertex
    // goes round through the root.
    wrong[1][root] = deepest;
    // A cycle below the root: a vertex whose father is a son of its own chain, the root kept.
    std::memcpy(wrong[2], right, sizeof right);
    // below is the deepest vertex's father, and it now gets the deepest vertex as its father,
    // which makes a cycle of two. below is never the root, so the single 0 is kept.
    int below = right[deepest];
    wrong[2][below] = deepest != below ? deepest : below;
    it.graph = itemNoGraph;
    char texts[4][itemOptionSize];
    listText(texts[0], itemOptionSize, right + 1, n, "(", ",", ")");
    for (int w = 0; w < 3; w++)
        listText(texts[w + 1], itemOptionSize, wrong[w] + 1, n, "(", ",", ")");
    setText(it.text, "Care dintre următorii vectori poate fi vectorul de tați al unui arbore cu "
                     "rădăcină cu %d noduri, numerotate de la 1 la %d?", n, n);
    setText(it.explanation, "%s: un singur 0, iar din orice nod, urcând din tată în tată, se "
                            "ajunge la rădăcina %d", texts[0], root);
    const char* const wrongTexts[] = {texts[1], texts[2], texts[3]};
    const char* const names[] = {"doua_radacini", "fara_radacina", "ciclu"};
    const char* const errors[] = {"două valori 0: două rădăcini",
                                  "niciun 0: arborele nu are rădăcină",
                                  "urcând din tată în tată, două noduri se învârt într-un ciclu"};
    placeTextOptions(it, texts[0], wrongTexts, names, errors);
}

// The arcs of the longest elementary path from u, over every path through unvisited vertices.
int longestPathFrom(const bool (*arc)[mostItemVertices + 1], int n, int u, bool* visited)
{
    visited[u] = true;
    int best = 0;
    for (int v = 1; v <= n; v++) {
        if (arc[u][v] && !visited[v]) {
            int length = 1 + longestPathFrom(arc, n, v, visited);
            best = length > best ? length : best;
        }
    }
    visited[u] = false;
    return best;
}

void makeDirectedItem(Making& m)
{
    ExamItem& it = m.item;
    // 5 to 7 vertices and n + 2 to n + 5 arcs, drawn as a random set of ordered pairs without
    // loops, in the same way as drawUndirected.
    int n = 5 + drawBelow(m.random, 3), arcs = n + 2 + drawBelow(m.random, 4);
    it.graph = itemDirected;
    it.vertexCount = n;
    int pairs[mostItemVertices * mostItemVertices], count = 0;
    for (int u = 1; u <= n; u++)
        for (int v = 1; v <= n; v++)
            if (u != v)
                pairs[count++] = u * 100 + v;
    shuffleInts(m.random, pairs, count);
    for (int i = 1; i < arcs; i++)
        for (int j = i; j > 0 && pairs[j] < pairs[j - 1]; j--)
            std::swap(pairs[j], pairs[j - 1]);
    it.arcCount = arcs;
    int in[mostItemVertices + 1] = {}, out[mostItemVertices + 1] = {};
    bool reach[mostItemVertices + 1][mostItemVertices + 1] = {};
    for (int i = 0; i < arcs; i++) {
        it.arcs[i] = {pairs[i] / 100, pairs[i] % 100, 0};
        out[it.arcs[i].u]++;
        in[it.arcs[i].v]++;
        reach[it.arcs[i].u][it.arcs[i].v] = true;
    }
    // Closure with the middle vertex k outermost. reach[i][j] ends true when some path of at least
    // one arc leads from i to j, and reach[i][i] when i lies on a circuit.
    for (int k = 1; k <= n; k++)
        for (int i = 1; i <= n; i++)
            for (int j = 1; j <= n; j++)
                reach[i][j] = reach[i][j] || (reach[i][k] && reach[k][j]);
    char list[itemTextSize / 2], question[itemTextSize];
    edgeListText(it, list, sizeof list, "(", ")");
    std::snprintf(question, sizeof question, "Se consideră graful orientat cu %d noduri, "
                                             "numerotate de la 1 la %d, și arcele %s. ", n, n, list);
    switch (it.kind) {
    case itemInDegree:
    case itemOutDegree: {
        bool inward = it.kind == itemInDegree;
        int k = (int)numberParameter(m, "nod", 1, n, 1, n);
        int right = inward ? in[k] : out[k];
        setText(it.text, "%sCare este gradul %s al nodului %d?", question,
                inward ? "interior" : "exterior", k);
        setText(it.explanation, "arcele care %s nodul %d: %d", inward ? "intră în" : "ies din", k,
                right);
        const Candidate wrong[] = {
            {inward ? out[k] : in[k], inward ? "gradul_exterior" : "gradul_interior",
             inward ? "gradul exterior în locul celui interior" : "gradul interior în locul celui exterior"},
            {in[k] + out[k], "gradul_total", "toate arcele nodului, ca la un graf neorientat"},
            {right + 1, "unu_in_plus", "un arc numărat de două ori"}};
        placeOptions(it, {right, "", ""}, wrong, 3, false);
        break;
    }
    case itemStrongComponents: {
        int strong = 0;
        // A vertex counts when no smaller vertex is mutually reachable with it, so each strongly
        // connected component is counted once, at its smallest vertex.
        for (int k = 1; k <= n; k++) {
            bool first = true;
            for (int j = 1; j < k; j++)
                first = first && !(reach[k][j] && reach[j][k]);
            strong += first;
        }
        // componentCount reads arcs in both directions through adjacent, so this copy gives the
        // components without direction.
        ExamItem loose = it; // the arcs without their direction
        setText(it.text, "%sCâte componente tare conexe are graful?", question);
        setText(it.explanation, "nodurile care ajung fiecare în celălalt formează %d componente",
                strong);
        const Candidate wrong[] = {
            {componentCount(loose), "fara_sensul_arcelor", "componentele conexe, fără sensul arcelor"},
            {n, "fiecare_nod", "fiecare nod socotit o componentă"},
            {strong + 1, "unu_in_plus", "un nod de pe un circuit socotit singur"}};
        placeOptions(it, {strong, "", ""}, wrong, 3, false);
        break;
    }
    case itemLongestPath: {
        bool arc[mostItemVertices + 1][mostItemVertices + 1] = {};
        bool both[mostItemVertices + 1][mostItemVertices + 1] = {};
        for (int i = 0; i < arcs; i++) {
            arc[it.arcs[i].u][it.arcs[i].v] = true;
            both[it.arcs[i].u][it.arcs[i].v] = both[it.arcs[i].v][it.arcs[i].u] = true;
        }
        int longest = 0, loose = 0;
        bool visited[mostItemVertices + 1] = {};
        for (int u = 1; u <= n; u++) {
            // Both searches start from every vertex. both holds each arc in both directions, which
            // gives the wrong answer that ignores direction.
            int directed = longestPathFrom(arc, n, u, visited);
            int undirected = longestPathFrom(both, n, u, visited);
            longest = directed > longest ? directed : longest;
            loose = undirected > loose ? undirected : loose;
        }
        setText(it.text, "%sCâte arce are cel mai lung drum elementar al grafului?", question);
        setText(it.explanation, "un drum elementar nu trece de două ori prin același nod; cel mai "
                                "lung are %d arce", longest);
        const Candidate wrong[] = {
            {longest + 1, "noduri_in_loc_de_arce", "numărate nodurile drumului, nu arcele"},
            {loose, "fara_sensul_arcelor", "arcele parcurse și în sens invers, ca muchii"},
            {n - 1, "prin_toate_nodurile", "un drum prin toate nodurile"}};
        placeOptions(it, {longest, "", ""}, wrong, 3, false);
        break;
    }
    default: // itemMatrixOnes
        setText(it.text, "%sCâte valori egale cu 1 are matricea de adiacență a grafului?",
                question);
        // The drawn pairs have no repeats and no loops, so there is exactly one 1 for each arc.
        setText(it.explanation, "câte un 1 pentru fiecare arc: %d", arcs);
        {
            const Candidate wrong[] = {
                {2 * arcs, "ca_la_neorientat", "două valori pentru fiecare arc, ca la un graf "
                                               "neorientat"},
                {n * n - arcs, "zerourile", "valorile egale cu 0"},
                {arcs + n, "cu_diagonala", "numărată și diagonala"}};
            placeOptions(it, {arcs, "", ""}, wrong, 3, false);
        }
    }
}

} // namespace

void makeGraphItem(Making& m)
{
    // The degree items, the tree items, the father-vector item and the directed items have makers
    // of their own. Every other kind is a drawn undirected graph.
    switch (m.item.kind) {
    case itemDegreeSequence:
        makeDegreeSequence(m);
        break;
    case itemEdgesFromDegrees:
        makeEdgesFromDegrees(m);
        break;
    case itemLeaves:
    case itemHeight:
    case itemRoot:
    case itemMostSons:
    case itemLevelCount:
    case itemBrothers:
    case itemDescendants:
    case itemTreeChain:
    case itemLongestTreeChain:
        makeTreeItem(m);
        break;
    case itemValidFathers:
        makeValidFathers(m);
        break;
    case itemInDegree:
    case itemOutDegree:
    case itemStrongComponents:
    case itemMatrixOnes:
    case itemLongestPath:
        makeDirectedItem(m);
        break;
    default:
        makeDrawnGraphItem(m);
    }
}
