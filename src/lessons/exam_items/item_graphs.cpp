// The graphs of exam items: drawing random ones, reading them (degrees, adjacency, the right
// traversals and the mistaken ones) and describing them as the exam does.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "lessons/exam_items/item_making.h"
#include "lessons/seeded_draws.h"
#include "text/numerals.h"
#include "text/whole_number.h"

// Orders the edges by first end, then by second end, which is the order the exam lists them in. An
// undirected edge must already hold its smaller end in u, so that (3,1) and (1,3) sort alike.
void sortEdges(ExamItem& it)
{
    std::sort(it.arcs, it.arcs + it.arcCount, [](const Edge& x, const Edge& y) {
        return x.u != y.u ? x.u < y.u : x.v < y.v;
    });
}

void divisorEdges(ExamItem& it, int n)
{
    it.arcCount = 0;
    // Each pair i < j where i divides j is written once, smaller end first and already in
    // increasing order, so no sort is needed. For n = 6 this gives 1-2 to 1-6, then 2-4, 2-6 and
    // 3-6: eight edges. it.arcs must have room for all of them.
    for (int i = 1; i <= n; i++)
        for (int j = 2 * i; j <= n; j += i)
            it.arcs[it.arcCount++] = {i, j, 0};
}

namespace {

// The undirected graph of the rule "i and j adjacent when one divides the other", its n fixed
// by the teacher (2 to 60: 221 edges at 60), into the item.
bool divisorGraph(Making& m)
{
    ExamItem& it = m.item;
    // A result of 0 means n was not given. A value outside 2 to 60 fails inside fixedOr and also
    // returns 0; the m.ok test then keeps that first reason instead of replacing it.
    long long n = fixedOr(m, "n", 2, 60, 0);
    if (m.ok && n == 0)
        failMaking(m, "divizori=1: graful divizorilor cere si n, de la 2 la 60");
    if (!m.ok)
        return false;
    divisorEdges(it, (int)n);
    it.withGraph = true;
    // byRule makes describeGraph state the divisibility rule instead of listing edges. It also
    // makes graphGiven true and keeps showsUndirectedGraph false.
    it.byRule = true;
    it.graphKind = graphUndirected;
    it.vertexCount = (int)n;
    return true;
}

} // namespace

bool fixedGraph(Making& m, bool directed)
{
    // A directed graph's arcs come under arce and an undirected graph's edges under graf. The
    // divisor branch is taken only when graf is absent and divizori reads 1. divizori=0 is still
    // read and recorded, and the edges are then read from graf as usual.
    const char* name = directed ? "arce" : "graf";
    // divizori=1 in place of the edges; kept in the item, as every switch
    if (!directed && givenParameter(m, "divizori") && !givenParameter(m, name) &&
        numberParameter(m, "divizori", 0, 0, 0, 1) == 1)
        return divisorGraph(m);
    // With no graf or arce given, this returns false without any failure, leaving the graph unset.
    int i = fixedIndex(m, name);
    if (i < 0)
        return false;
    ExamItem& it = m.item;
    // n is optional. When it is 0, the ends may range up to mostItemVertices and the vertex count
    // becomes the largest end seen.
    long long n = fixedOr(m, "n", 1, mostItemVertices, 0);
    // seen[u][v] records each accepted pair as it was written, so repeats are refused. For an
    // undirected graph, the reverse pair also counts as a repeat.
    unsigned char seen[mostItemVertices + 1][mostItemVertices + 1] = {};
    int largest = 0;
    it.arcCount = 0;
    // Tokens of the form u-v are separated by dots, and the loop ends after the token that reaches
    // the end of the text. An empty text, an empty token or a trailing dot therefore fails.
    for (const char* at = m.fixed.values[i]; m.ok;) {
        const char* end = at;
        while (*end != '.' && *end != '\0')
            end++;
        char pair[16] = "", first[8] = "", second[8] = "";
        long long u = 0, v = 0;
        const char* dash = (const char*)std::memchr(at, '-', (size_t)(end - at));
        // A token is read only if it contains a dash, is shorter than 16 characters and there is
        // room for one more edge.
        bool read = dash != nullptr && end - at < (long)sizeof pair && it.arcCount < mostItemArcs;
        if (read) {
            std::snprintf(first, sizeof first, "%.*s", (int)(dash - at), at);
            std::snprintf(second, sizeof second, "%.*s", (int)(end - dash - 1), dash + 1);
            // Both ends must be numbers from 1 to n (or mostItemVertices), differ from each other
            // and not be given yet. With 1-2.3-1.1-3 undirected, the third token fails because 3-1
            // was already seen.
            read = parseBoundedNumber(first, 1, n != 0 ? n : mostItemVertices, u) &&
                   parseBoundedNumber(second, 1, n != 0 ? n : mostItemVertices, v) && u != v &&
                   !seen[u][v] && (directed || !seen[v][u]);
        }
        if (!read) {
            failMaking(m, "%s: se scriu cel mult %d %s u-v despartite prin puncte, u si v "
                          "doua varfuri diferite de la 1 la %lld, fiecare o data", name,
                       mostItemArcs, directed ? "arce" : "muchii",
                       n != 0 ? n : (long long)mostItemVertices);
            return false;
        }
        seen[u][v] = 1;
        int a = (int)u, b = (int)v;
        // An undirected edge is stored smaller end first, so 3-1 becomes (1,3); a directed arc
        // keeps its direction.
        if (!directed && a > b)
            std::swap(a, b);
        it.arcs[it.arcCount++] = {a, b, 0};
        largest = (int)(u > v ? u : v) > largest ? (int)(u > v ? u : v) : largest;
        if (*end == '\0')
            break;
        at = end + 1;
    }
    // Sorting puts the teacher's edges in the exam's order, whatever order they were written in.
    sortEdges(it);
    it.withGraph = true;
    it.graphKind = directed ? graphDirected : graphUndirected;
    it.vertexCount = n != 0 ? (int)n : largest;
    return true;
}

bool graphGiven(const Making& m)
{
    // A divisor graph counts as given even though no graf parameter names it.
    return givenParameter(m, "graf") || m.item.byRule;
}

int vertexLimit(const Making& m, bool directed, int drawnLimit)
{
    bool given = directed ? givenParameter(m, "arce") : graphGiven(m);
    // A teacher's graph may use up to mostItemVertices vertices, while a drawn graph stays within
    // the maker's own limit.
    return given ? mostItemVertices : drawnLimit;
}

// A random graph of n vertices and m edges into the item.
void drawUndirected(Making& m, int n, int edges)
{
    ExamItem& it = m.item;
    it.withGraph = true;
    it.graphKind = graphUndirected;
    it.vertexCount = n;
    // Each pair u < v is coded as u*100 + v, so sorting the codes sorts pairs by u then v, and
    // /100 and %100 recover the ends. For example, (3,4) is coded 304.
    int pairs[mostItemVertices * mostItemVertices], count = 0;
    for (int u = 1; u <= n; u++)
        for (int v = u + 1; v <= n; v++)
            pairs[count++] = u * 100 + v;
    // After the shuffle, the first edges codes are a random choice of distinct pairs, and only
    // these are insertion-sorted. For example, with n = 4 and edges = 3, a shuffle starting 304,
    // 102, 204 yields (1,2), (2,4), (3,4). edges must not exceed n(n-1)/2.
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
    ExamItem& it = m.item;
    it.withGraph = true;
    it.graphKind = graphUndirected;
    it.vertexCount = n;
    int order[mostItemVertices];
    for (int i = 0; i < n; i++)
        order[i] = i + 1;
    shuffleInts(m.random, order, n);
    bool has[mostItemVertices + 1][mostItemVertices + 1] = {};
    for (int i = 1; i < n; i++) {
        // Each vertex after the first in the shuffled order is joined to order[drawBelow(i)], a
        // vertex placed before it. The resulting n - 1 edges therefore form a tree over all
        // vertices.
        int a = order[i], b = order[drawBelow(m.random, i)];
        has[a][b] = has[b][a] = true;
    }
    // Extra edges come from random pairs, dropping loops and repeats. edges must be at most
    // n(n-1)/2, or the loop never ends. When edges is below n - 1, the whole tree still stays.
    for (int added = n - 1; added < edges;) {
        int a = 1 + drawBelow(m.random, n), b = 1 + drawBelow(m.random, n);
        if (a != b && !has[a][b]) {
            has[a][b] = has[b][a] = true;
            added++;
        }
    }
    // Reading the matrix with u < v lists each edge once, already in the exam's order.
    it.arcCount = 0;
    for (int u = 1; u <= n; u++)
        for (int v = u + 1; v <= n; v++)
            if (has[u][v])
                it.arcs[it.arcCount++] = {u, v, 0};
}

void degreesOf(const ExamItem& it, int* degree)
{
    // degree must hold mostItemVertices + 1 ints, indexed by vertex from 1. Each edge counts at
    // both of its ends, so for arcs a vertex gets its in-degree plus its out-degree.
    std::memset(degree, 0, sizeof(int) * (mostItemVertices + 1));
    for (int i = 0; i < it.arcCount; i++) {
        degree[it.arcs[i].u]++;
        degree[it.arcs[i].v]++;
    }
}

bool showsUndirectedGraph(const ExamItem& it)
{
    // Graphs given by the divisor rule are excluded, since their edges are never shown.
    return it.withGraph && it.graphKind == graphUndirected && !it.byRule;
}

bool adjacent(const ExamItem& it, int u, int v)
{
    // The scan accepts either orientation, so edges can be stored in any order. A caller that
    // tests all pairs pays arcCount steps per test.
    for (int i = 0; i < it.arcCount; i++) {
        const Edge& e = it.arcs[i];
        if ((e.u == u && e.v == v) || (e.u == v && e.v == u))
            return true;
    }
    return false;
}

void itemGraph(const ExamItem& it, TypedGraph& typed)
{
    std::memset(&typed, 0, sizeof typed);
    typed.kind = it.graphKind;
    typed.vertexCount = it.vertexCount;
    typed.arcCount = it.arcCount;
    for (int i = 0; i < it.arcCount; i++)
        typed.arcs[i] = it.arcs[i];
    // Fathers are copied only for trees, and the root is the last vertex whose father is 0.
    for (int k = 1; k <= it.vertexCount && it.graphKind == graphTree; k++) {
        typed.father[k] = it.father[k];
        typed.root = it.father[k] == 0 ? k : typed.root;
    }
}

void itemAdjacency(const ExamItem& it, bool directed, Adjacency& g)
{
    fillAdjacency(g, it.vertexCount, it.arcs, it.arcCount, directed);
}

namespace {

// The search as it goes when each vertex's neighbours are taken in decreasing order: the
// right search on the vertices numbered the other way round, n + 1 - v for v.
int reversedTraversal(const Adjacency& g, int start, bool breadth, int* order)
{
    // mirrored is static, so the large matrix stays off the stack. It is refilled on every call,
    // so the function is not reentrant.
    static Adjacency mirrored;
    int n = g.vertexCount;
    std::memset(&mirrored, 0, sizeof mirrored);
    mirrored.vertexCount = n;
    // Vertex v becomes n + 1 - v. With n = 5, neighbours 2 and 4 of vertex 1 become 4 and 2 of
    // vertex 5. Taking them in increasing order in the mirror therefore takes 4 before 2 in the
    // original.
    for (int u = 1; u <= n; u++)
        for (int v = 1; v <= n; v++)
            mirrored.arc[n + 1 - u][n + 1 - v] = g.arc[u][v];
    int count = breadth ? breadthFirst(mirrored, n + 1 - start, order, nullptr, nullptr)
                        : depthFirst(mirrored, n + 1 - start, order);
    // Mapping each visited vertex back gives the order in the original numbering.
    for (int i = 0; i < count; i++)
        order[i] = n + 1 - order[i];
    return count;
}

// Every level of the breadth-first search written in increasing order.
int sortedLevels(const Adjacency& g, int start, int* order)
{
    int level[vertexSlots];
    // level[v] is the distance from start found by breadthFirst. The insertion sort orders by
    // level, then by vertex; with edges 1-2, 1-3, 2-5, 3-4, an order 1 2 3 5 4 becomes 1 2 3 4 5.
    int count = breadthFirst(g, start, order, nullptr, level);
    for (int i = 1; i < count; i++)
        for (int j = i; j > 0 && (level[order[j]] < level[order[j - 1]] ||
                                  (level[order[j]] == level[order[j - 1]] &&
                                   order[j] < order[j - 1])); j--)
            std::swap(order[j], order[j - 1]);
    return count;
}

// A vertex marked when pushed, not when reached.
int stackSearch(const Adjacency& g, int start, int* order)
{
    bool seen[vertexSlots] = {};
    // A vertex is marked when pushed, so it is pushed at most once and the stack never holds more
    // than n entries.
    int stack[mostItemVertices * mostItemVertices], top = 0, count = 0;
    stack[top++] = start;
    seen[start] = true;
    while (top > 0) {
        int u = stack[--top];
        // With edges 1-2, 1-3, 2-3, 2-4 and start 1, this gives 1, 2, 4, 3. Vertex 3 was marked
        // when 1 pushed it, so 2 does not take it before 4.
        order[count++] = u;
        for (int v = g.vertexCount; v >= 1; v--) { // the smallest ends on top
            if (!seen[v] && g.arc[u][v]) {
                seen[v] = true;
                stack[top++] = v;
            }
        }
    }
    return count;
}

} // namespace

int traversal(const ExamItem& it, int start, OrderWay way, int* order)
{
    // g is static and rebuilt on every call. The item's edges are always read as undirected,
    // whatever the graph's kind.
    static Adjacency g;
    itemAdjacency(it, false, g);
    switch (way) {
    case breadthUp:
        return breadthFirst(g, start, order, nullptr, nullptr);
    case depthUp:
        return depthFirst(g, start, order);
    case breadthDown:
    case depthDown:
        return reversedTraversal(g, start, way == breadthDown, order);
    case levelsSorted:
        return sortedLevels(g, start, order);
    // Every other way falls through to the search that marks vertices when pushed.
    default:
        return stackSearch(g, start, order);
    }
}

void edgeListText(const ExamItem& it, char* text, int size, const char* open, const char* close)
{
    int used = 0;
    text[0] = '\0';
    // snprintf returns the length it wanted, so once the text no longer fits, used reaches size
    // and the loop stops, leaving the text cut short. With open [ and close ], edges print as
    // [1,2], [2,3].
    for (int i = 0; i < it.arcCount && used < size; i++)
        used += std::snprintf(text + used, (size_t)(size - used), "%s%s%d,%d%s",
                              i == 0 ? "" : ", ", open, it.arcs[i].u, it.arcs[i].v, close);
}

namespace {

// "1: 2, 3; 2: 1; 3: -": the neighbours of every vertex.
void adjacencyListsText(const ExamItem& it, char* text, int size)
{
    int written = 0;
    text[0] = '\0';
    for (int k = 1; k <= it.vertexCount && written < size; k++) {
        written += std::snprintf(text + written, (size_t)(size - written), k == 1 ? "%d:" : "; %d:",
                                 k);
        // adjacent() scans every edge for each pair, so the cost is about n squared times the edge
        // count. A vertex with no neighbours gets " -".
        int neighbours = 0;
        for (int v = 1; v <= it.vertexCount && written < size; v++)
            if (adjacent(it, k, v))
                written += std::snprintf(text + written, (size_t)(size - written),
                                         neighbours++ == 0 ? " %d" : ", %d", v);
        if (neighbours == 0 && written < size)
            written += std::snprintf(text + written, (size_t)(size - written), " -");
    }
}

} // namespace

void describeGraph(Making& m, char* question, int size)
{
    ExamItem& it = m.item;
    int n = it.vertexCount;
    // forma is 0 unless the teacher fixes it between 0 and 2. Form 0 lists the edges, 1 refers to
    // a matrix printed below, and 2 writes adjacency lists.
    it.form = (int)numberParameter(m, "forma", 0, 0, 0, 2);
    const char* opening = "Se consideră graful neorientat cu %s, numerotate de la 1 la %d";
    int used = std::snprintf(question, (size_t)size, opening, counted(n, nodeNoun), n);
    // The opening alone filled the buffer, so nothing more is added.
    if (used >= size)
        return;
    if (it.byRule) {
        // A divisor graph is given only by its rule. Any other forma fails, yet the rule text is
        // still written.
        if (it.form != 0)
            failMaking(m, "forma: graful divizorilor se da prin regula lui");
        std::snprintf(question + used, (size_t)(size - used),
                      ", în care există o muchie între nodurile i și j dacă și numai dacă i ≠ j "
                      "și unul dintre ele este divizor al celuilalt. ");
        return;
    }
    if (it.form == 1) {
        std::snprintf(question + used, (size_t)(size - used),
                      ", dat prin matricea de adiacență de mai jos. ");
        return;
    }
    // The buffer is itemTextSize - 256 bytes, and a longer list is cut short there.
    char text[itemTextSize - 256];
    if (it.form == 2) {
        adjacencyListsText(it, text, sizeof text);
        std::snprintf(question + used, (size_t)(size - used),
                      ", dat prin listele de adiacență (vecinii fiecărui nod): %s. ", text);
        return;
    }
    edgeListText(it, text, sizeof text, "[", "]");
    std::snprintf(question + used, (size_t)(size - used), ", și muchiile %s. ", text);
}
