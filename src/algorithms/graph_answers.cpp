#include "algorithms/graph_answers.h"

#include <cstring>

#include "algorithms/tree_count.h"

namespace {

// Scratch of the runs: the edge list they fill, and the count of chosen edges they leave.
Edge runList[maxEdges + 1];
int runChosen;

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

HamiltonAnswer findHamiltonCycle(GraphAnswers& a)
{
    int p = a.presentCount;
    if (p > maxHamiltonVertices)
        return hamiltonNotComputed;
    if (p < 3 || !a.connected || a.minDegree < 2)
        return hamiltonNo;
    return hamiltonCycle(a.adjacency, a.present, p, a.hamiltonCycle) > 0 ? hamiltonYes
                                                                           : hamiltonNo;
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
    const Adjacency& g = a.adjacency;
    stack[depth++] = a.edges[0].u; // edges are listed by their smaller end first
    while (depth > 0) {
        int k = stack[depth - 1];
        while (next[k] <= g.vertexCount && (!g.arc[k][next[k]] || used[k][next[k]]))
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

// Both runs as the window shows them, when the graph is connected.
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

// The chosen edges of Prim's run, hung from the tree's root, give the parent vector.
void findParents(GraphAnswers& a)
{
    std::memset(a.parent, 0, sizeof a.parent);
    if (!a.connected || a.presentCount < 2)
        return;
    static Adjacency tree;
    static Edge chosen[maxVertices];
    int count = 0;
    for (int i = 0; i < a.prim.count; i++) {
        const MstStep& s = a.prim.steps[i];
        if (s.verdict == markChosen)
            chosen[count++] = {s.u, s.v, s.cost};
    }
    fillAdjacency(tree, a.graph->vertexCount, chosen, count, false);
    int order[maxVertices];
    breadthFirst(tree, treeRoot(a), order, a.parent, nullptr);
    a.parent[treeRoot(a)] = 0;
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

} // namespace

int neighboursOf(const GraphAnswers& a, int k, int* neighbours)
{
    int count = 0;
    for (int v = 1; v <= a.adjacency.vertexCount; v++) {
        if (a.adjacency.arc[k][v])
            neighbours[count++] = v;
    }
    return count;
}

bool computeGraphAnswers(GraphAnswers& a, const GraphState& g, int start)
{
    if (start != 0 && !isPresentVertex(g, start))
        return false;
    a.graph = &g;
    adjacencyOf(g, a.adjacency);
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
    a.componentCount = connectedComponents(a.adjacency, a.present, p, a.componentOf);
    a.connected = a.componentCount <= 1;
    a.edgesToConnect = a.componentCount > 0 ? a.componentCount - 1 : 0;
    a.edgesToRemoveForForest = a.edgeCount - p + a.componentCount;
    a.edgesToComplete = p * (p - 1) / 2 - a.edgeCount;
    a.triangleCount = countTriangles(a.adjacency);
    a.bfsCount = p > 0 ? breadthFirst(a.adjacency, a.start, a.bfsOrder, nullptr, nullptr) : 0;
    a.dfsCount = p > 0 ? depthFirst(a.adjacency, a.start, a.dfsOrder) : 0;
    a.eulerian = isEulerian(a);
    findEulerCycle(a);
    runSpanningTrees(a);
    a.primStart = 0;
    a.withCosts = true;
    findParents(a);
    a.hamiltonian = hamiltonNotAsked;
    a.cyclesAsked = false;
    return true;
}

CycleCountResult answerCycles(GraphAnswers& a)
{
    if (!a.cyclesAsked)
        a.cycles = countCyclesByLength(*a.graph, a.cycleCounts);
    a.cyclesAsked = true;
    return a.cycles;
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
    return answers.adjacency.arc[u][v] != 0;
}

int chainLength(const GraphAnswers& answers, int u, int v)
{
    int order[maxVertices], distance[vertexSlots];
    breadthFirst(answers.adjacency, u, order, nullptr, distance);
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
    // The chain through the forest of the edges chosen before the step, breadth first from
    // the rejected edge's first end.
    static Adjacency forest;
    static Edge chosen[maxVertices];
    const MstStep& rejected = run.steps[step];
    int count = 0;
    for (int i = 0; i < step; i++) {
        if (run.steps[i].verdict == markChosen)
            chosen[count++] = {run.steps[i].u, run.steps[i].v, run.steps[i].cost};
    }
    fillAdjacency(forest, maxVertices, chosen, count, false);
    int order[maxVertices], from[vertexSlots];
    breadthFirst(forest, rejected.u, order, from, nullptr);
    if (from[rejected.v] == 0)
        return 0;
    // The chain read back from the second end, then turned round.
    count = 0;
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
