#include "algorithms/graph_answers.h"

#include <cstring>

#include "algorithms/connectivity.h"
#include "algorithms/tree_count.h"

namespace {

// Scratch of the Hamilton search: for every set of the present vertices (as bits of their
// positions in the present list) the positions where a chain from the first present vertex
// through exactly that set can end. 2^20 words, kept at file scope, not on the stack.
unsigned chainEnds[1u << maxHamiltonVertices];

// Scratch of the runs: the edge list they fill, and the count of chosen edges they leave.
Edge runList[maxEdges + 1];
int runChosen;

bool adjacent(const GraphState& g, int u, int v)
{
    return g.cost[u][v] > 0;
}

void countDegrees(GraphAnswers& a)
{
    std::memset(a.degree, 0, sizeof a.degree);
    a.maxDegree = 0;
    a.minDegree = 0;
    a.isolatedCount = 0;
    a.terminalCount = 0;
    a.oddDegreeCount = 0;
    for (int i = 0; i < a.presentCount; i++) {
        int d = a.graph->degree[a.present[i]];
        a.degree[a.present[i]] = d;
        if (i == 0 || d > a.maxDegree)
            a.maxDegree = d;
        if (i == 0 || d < a.minDegree)
            a.minDegree = d;
        a.isolatedCount += d == 0;
        a.terminalCount += d == 1;
        a.oddDegreeCount += d % 2;
    }
}

// Breadth-first from a vertex, marking its component with the given number. Writes the order
// of the visit into order and returns its length.
int breadthFirst(const GraphState& g, int start, int component, int* componentOf, int* order)
{
    int count = 0;
    componentOf[start] = component;
    order[count++] = start;
    for (int head = 0; head < count; head++) {
        int u = order[head];
        for (int v = 1; v <= g.vertexCount; v++) {
            if (adjacent(g, u, v) && isPresentVertex(g, v) && componentOf[v] == 0) {
                componentOf[v] = component;
                order[count++] = v;
            }
        }
    }
    return count;
}

// Components numbered in the order of their smallest vertex, as the present list gives them.
void findComponents(GraphAnswers& a)
{
    int order[maxVertices];
    std::memset(a.componentOf, 0, sizeof a.componentOf);
    a.componentCount = 0;
    for (int i = 0; i < a.presentCount; i++) {
        int k = a.present[i];
        if (a.componentOf[k] == 0)
            breadthFirst(*a.graph, k, ++a.componentCount, a.componentOf, order);
    }
}

// Depth-first, recursive in form: the deepest unfinished vertex goes on to its smallest
// unvisited neighbour, and is left when it has none. The stack keeps where each vertex's
// scan of its neighbours stands, so the order is the recursive one without recursion.
int depthFirst(const GraphState& g, int start, int* order)
{
    bool visited[vertexSlots] = {};
    int stack[maxVertices];
    int next[vertexSlots]; // the next neighbour to look at, per vertex on the stack
    int depth = 0, count = 0;
    visited[start] = true;
    order[count++] = start;
    stack[depth++] = start;
    next[start] = 1;
    while (depth > 0) {
        int u = stack[depth - 1];
        int v = next[u];
        while (v <= g.vertexCount && !(adjacent(g, u, v) && isPresentVertex(g, v) && !visited[v]))
            v++;
        next[u] = v + 1;
        if (v > g.vertexCount) {
            depth--;
            continue;
        }
        visited[v] = true;
        order[count++] = v;
        stack[depth++] = v;
        next[v] = 1;
    }
    return count;
}

// At least one edge, every vertex that has an edge in one component, every degree even.
bool isEulerian(const GraphAnswers& a)
{
    if (a.edgeCount == 0 || a.oddDegreeCount > 0)
        return false;
    int component = 0;
    for (int i = 0; i < a.presentCount; i++) {
        int k = a.present[i];
        if (a.degree[k] == 0)
            continue;
        if (component != 0 && a.componentOf[k] != component)
            return false;
        component = a.componentOf[k];
    }
    return true;
}

// The neighbours of each present vertex as bits of their positions in the present list, for
// the Hamilton search; nothing above maxHamiltonVertices present vertices.
void keepHamiltonNeighbours(GraphAnswers& a)
{
    std::memset(a.hamiltonNeighbours, 0, sizeof a.hamiltonNeighbours);
    int p = a.presentCount;
    for (int i = 0; i < p && p <= maxHamiltonVertices; i++) {
        for (int j = 0; j < p; j++) {
            if (adjacent(*a.graph, a.present[i], a.present[j]))
                a.hamiltonNeighbours[i] |= 1u << j;
        }
    }
}

// Held-Karp over the chains that start at the first present vertex: a cycle exists when a
// chain through every vertex ends next to the first.
// Reads one cycle back from the chains' table: from an end next to the first vertex, each
// time to the lowest position that ends the chain one vertex shorter and neighbours it.
void readHamiltonCycle(GraphAnswers& a, unsigned full)
{
    const unsigned* neighbours = a.hamiltonNeighbours;
    int p = a.presentCount;
    unsigned set = full;
    unsigned candidates = chainEnds[full] & neighbours[0];
    int at = __builtin_ctz(candidates);
    for (int i = p - 1; i >= 1; i--) {
        a.hamiltonCycle[i] = a.present[at];
        unsigned shorter = set & ~(1u << at);
        at = __builtin_ctz(chainEnds[shorter] & neighbours[at]);
        set = shorter;
    }
    a.hamiltonCycle[0] = a.present[0];
    a.hamiltonCycle[p] = a.present[0];
}

HamiltonAnswer findHamiltonCycle(GraphAnswers& a)
{
    int p = a.presentCount;
    if (p > maxHamiltonVertices)
        return hamiltonNotComputed;
    if (p < 3 || !a.connected || a.minDegree < 2)
        return hamiltonNo;
    const unsigned* neighbours = a.hamiltonNeighbours;
    unsigned full = (1u << p) - 1;
    std::memset(chainEnds, 0, sizeof(unsigned) << p);
    chainEnds[1] = 1;
    for (unsigned set = 1; set <= full; set += 2) { // every set holds the first vertex
        unsigned ends = chainEnds[set];
        if (ends == 0)
            continue;
        for (int k = 1; k < p; k++) {
            unsigned bit = 1u << k;
            if ((set & bit) == 0 && (neighbours[k] & ends) != 0)
                chainEnds[set | bit] |= bit;
        }
    }
    if ((chainEnds[full] & neighbours[0]) == 0)
        return hamiltonNo;
    readHamiltonCycle(a, full);
    return hamiltonYes;
}

// One closed walk through every edge once (Hierholzer's), from the smallest vertex with an
// edge, each time along the unused edge to the smallest neighbour: the same walk on every
// build.
void findEulerCycle(GraphAnswers& a)
{
    a.eulerCycleLength = 0;
    if (!a.eulerian)
        return;
    static bool used[vertexSlots][vertexSlots];
    std::memset(used, 0, sizeof used);
    int next[vertexSlots];  // the smallest neighbour not yet tried
    for (int k = 0; k < vertexSlots; k++)
        next[k] = 1;
    static int stack[maxEdges + 1];
    int depth = 0;
    const GraphState& g = *a.graph;
    stack[depth++] = a.edges[0].u; // edges are listed by their smaller end first
    while (depth > 0) {
        int k = stack[depth - 1];
        while (next[k] <= g.vertexCount && (!adjacent(g, k, next[k]) || used[k][next[k]]))
            next[k]++;
        if (next[k] <= g.vertexCount) {
            int w = next[k];
            used[k][w] = used[w][k] = true;
            stack[depth++] = w;
        } else {
            a.eulerCycle[a.eulerCycleLength++] = k;
            depth--;
        }
    }
}

// Both runs as the window shows them, when the graph is connected; the chosen edges of
// Prim's, hung from the start vertex, give the parent vector.
void runSpanningTrees(GraphAnswers& a)
{
    a.kruskal.count = 0;
    a.kruskal.total = 0;
    a.prim.count = 0;
    a.prim.total = 0;
    a.treeCost = 0;
    a.treeCount = a.connected ? 1 : 0; // the empty graph has its empty tree
    if (!a.connected || a.presentCount == 0)
        return;
    a.treeCount = countMinimumSpanningTrees(a.edges, a.edgeCount, a.present, a.presentCount);
    kruskalSteps(*a.graph, runList, runChosen, a.kruskal);
    primSteps(*a.graph, runList, runChosen, a.prim);
    a.treeCost = a.kruskal.total;
}

void findParents(GraphAnswers& a)
{
    std::memset(a.parent, 0, sizeof a.parent);
    if (!a.connected || a.presentCount < 2)
        return;
    static bool inTree[vertexSlots][vertexSlots];
    std::memset(inTree, 0, sizeof inTree);
    for (int i = 0; i < a.prim.count; i++) {
        const MstStep& s = a.prim.steps[i];
        if (s.verdict == markChosen) {
            inTree[s.u][s.v] = true;
            inTree[s.v][s.u] = true;
        }
    }
    bool reached[vertexSlots] = {};
    int order[maxVertices];
    int count = 0;
    reached[treeRoot(a)] = true;
    order[count++] = treeRoot(a);
    for (int head = 0; head < count; head++) {
        int u = order[head];
        for (int v = 1; v <= a.graph->vertexCount; v++) {
            if (inTree[u][v] && !reached[v]) {
                reached[v] = true;
                a.parent[v] = u;
                order[count++] = v;
            }
        }
    }
}

// The edge list in its order, and the cost of all edges.
void copyEdges(GraphAnswers& a)
{
    int m = listEdges(*a.graph, runList);
    a.totalCost = 0;
    for (int k = 1; k <= m; k++) {
        a.edges[k - 1] = runList[k];
        a.totalCost += runList[k].cost;
    }
}

int countTriangles(const GraphState& g)
{
    int n = g.vertexCount;
    int count = 0;
    for (int u = 1; u <= n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (!adjacent(g, u, v))
                continue;
            for (int w = v + 1; w <= n; w++)
                count += adjacent(g, u, w) && adjacent(g, v, w);
        }
    }
    return count;
}

} // namespace

int neighboursOf(const GraphState& g, int k, int* neighbours)
{
    int count = 0;
    for (int v = 1; v <= g.vertexCount; v++) {
        if (adjacent(g, k, v) && isPresentVertex(g, v))
            neighbours[count++] = v;
    }
    return count;
}

bool computeGraphAnswers(GraphAnswers& a, const GraphState& g, int start)
{
    if (start != 0 && !isPresentVertex(g, start))
        return false;
    a.graph = &g;
    a.presentCount = 0;
    for (int k = 1; k <= g.vertexCount; k++) {
        if (isPresentVertex(g, k))
            a.present[a.presentCount++] = k;
    }
    int p = a.presentCount;
    a.edgeCount = g.edgeCount;
    copyEdges(a);
    a.start = start != 0 ? start : p > 0 ? a.present[0] : 0;
    countDegrees(a);
    findComponents(a);
    a.connected = a.componentCount <= 1;
    a.edgesToConnect = a.componentCount > 0 ? a.componentCount - 1 : 0;
    a.edgesToRemoveForForest = a.edgeCount - p + a.componentCount;
    a.edgesToComplete = p * (p - 1) / 2 - a.edgeCount;
    a.triangleCount = countTriangles(g);

    int scratch[vertexSlots] = {};
    a.bfsCount = p > 0 ? breadthFirst(g, a.start, 1, scratch, a.bfsOrder) : 0;
    a.dfsCount = p > 0 ? depthFirst(g, a.start, a.dfsOrder) : 0;
    a.eulerian = isEulerian(a);
    findEulerCycle(a);
    runSpanningTrees(a);
    a.primStart = 0;
    a.withCosts = true;
    findParents(a);
    keepHamiltonNeighbours(a);
    a.hamiltonian = hamiltonNotAsked;
    return true;
}

HamiltonAnswer answerHamilton(GraphAnswers& a)
{
    if (a.hamiltonian == hamiltonNotAsked)
        a.hamiltonian = findHamiltonCycle(a);
    return a.hamiltonian;
}

int treeRoot(const GraphAnswers& answers)
{
    return answers.primStart != 0 ? answers.primStart : answers.start;
}

bool isAnsweredVertex(const GraphAnswers& a, int k)
{
    return k >= 1 && k <= maxVertices && a.componentOf[k] != 0;
}

bool hasEdgeBetween(const GraphAnswers& answers, int u, int v)
{
    for (int i = 0; i < answers.edgeCount; i++) {
        const Edge& e = answers.edges[i];
        if ((e.u == u && e.v == v) || (e.u == v && e.v == u))
            return true;
    }
    return false;
}

int chainLength(const GraphAnswers& answers, int u, int v)
{
    // Breadth first from u, a round per distance, each round over the edge list.
    int distance[vertexSlots];
    for (int k = 0; k < vertexSlots; k++)
        distance[k] = -1;
    distance[u] = 0;
    for (int round = 0; distance[v] < 0; round++) {
        bool grew = false;
        for (int i = 0; i < answers.edgeCount; i++) {
            const Edge& e = answers.edges[i];
            if (distance[e.u] == round && distance[e.v] < 0) {
                distance[e.v] = round + 1;
                grew = true;
            } else if (distance[e.v] == round && distance[e.u] < 0) {
                distance[e.u] = round + 1;
                grew = true;
            }
        }
        if (!grew)
            break;
    }
    return distance[v];
}

int componentSize(const GraphAnswers& answers, int u)
{
    int size = 0;
    for (int i = 0; i < answers.presentCount; i++)
        size += answers.componentOf[answers.present[i]] == answers.componentOf[u];
    return size;
}

bool answerPrimFrom(GraphAnswers& answers, int k)
{
    if (!isAnsweredVertex(answers, k))
        return false;
    answers.primStart = k;
    if (answers.connected)
        primStepsFrom(*answers.graph, k, answers.prim);
    findParents(answers);
    return true;
}

int cycleOfRejectedStep(const MstSteps& run, int step, int* cycle)
{
    const MstStep& rejected = run.steps[step];
    // Breadth first from the rejected edge's first end over the edges chosen before it.
    int from[vertexSlots] = {};
    int queue[maxVertices];
    int head = 0, tail = 0;
    from[rejected.u] = rejected.u;
    queue[tail++] = rejected.u;
    while (head < tail && from[rejected.v] == 0) {
        int k = queue[head++];
        for (int i = 0; i < step; i++) {
            const MstStep& s = run.steps[i];
            if (s.verdict != markChosen || (s.u != k && s.v != k))
                continue;
            int other = s.u == k ? s.v : s.u;
            if (from[other] == 0) {
                from[other] = k;
                queue[tail++] = other;
            }
        }
    }
    if (from[rejected.v] == 0)
        return 0;
    // The chain read back from the second end, then turned round.
    int count = 0;
    for (int k = rejected.v; k != rejected.u; k = from[k])
        cycle[count++] = k;
    cycle[count++] = rejected.u;
    for (int i = 0, j = count - 1; i < j; i++, j--) {
        int t = cycle[i];
        cycle[i] = cycle[j];
        cycle[j] = t;
    }
    cycle[count++] = rejected.u;
    return count;
}
