/*
 * Checks the graph in memory against the teaching rules and returns the first one it breaks, in a
 * fixed order: sizes and costs, then connectivity and the drawing, and only then the Kruskal and
 * Prim runs. The two runs sit in file-scope step buffers shared by brokenTeachingRule and
 * kruskalRejections, and each call refills kruskalRun before reading it. The Hamilton test is an
 * exhaustive backtracking search from vertex 1.
 */
#include "algorithms/teaching_rules.h"

#include "algorithms/connectivity.h"
#include "algorithms/mst_steps.h"
#include "canvas/clean_drawing.h"
#include "graph/graph_state.h"

namespace {

// The two runs, at file scope: each holds room for the largest graph's steps.
MstSteps kruskalRun;
MstSteps primRun;

bool sizesFit(int minVertices, int maxVertices)
{
    int p = graph.vertexCount, m = graph.edgeCount;
    // For example, p = 5 allows only 7 to 9 edges.
    return graph.removedCount == 0 && p >= minVertices && p <= maxVertices && m >= p + 2 &&
           m <= 2 * p - 1;
}

bool costsDistinctAndSmall()
{
    bool used[maxTeachingCost + 1] = {};
    // Refreshes the 1-based edgeList from the graph before its costs are read.
    buildEdgeList();
    for (int k = 1; k <= graph.edgeCount; k++) {
        int cost = edgeList[k].cost;
        // A cost outside 1 .. maxTeachingCost, or one already seen, fails at once.
        if (cost < 1 || cost > maxTeachingCost || used[cost])
            return false;
        used[cost] = true;
    }
    return true;
}

bool hasTerminalVertex()
{
    for (int k = 1; k <= graph.vertexCount; k++) {
        if (graph.degree[k] == 1)
            return true;
    }
    return false;
}

// Every degree even (the graph is connected).
bool isEulerian()
{
    for (int k = 1; k <= graph.vertexCount; k++) {
        if (graph.degree[k] % 2 != 0)
            return false;
    }
    return true;
}

// Extends the path ending at vertex last, through placed vertices, to a Hamilton cycle
// back to vertex 1.
bool closesHamiltonCycle(int last, int placed, bool* used)
{
    int p = graph.vertexCount;
    // Once all p vertices are on the path, the cycle closes only if an edge joins the last vertex
    // back to vertex 1.
    if (placed == p)
        return graph.cost[last][1] > 0;
    for (int k = 2; k <= p; k++) {
        if (used[k] || graph.cost[last][k] == 0)
            continue;
        used[k] = true;
        if (closesHamiltonCycle(k, placed + 1, used))
            return true;
        // Unmarking k lets later branches place it elsewhere in the path.
        used[k] = false;
    }
    return false;
}

bool isHamiltonian()
{
    bool used[maxVertices + 1] = {};
    used[1] = true;
    // Fewer than 3 vertices cannot form a cycle, so the search is skipped.
    return graph.vertexCount >= 3 && closesHamiltonCycle(1, 1, used);
}

int rejectedCount(const MstSteps& run)
{
    int rejected = 0;
    for (int i = 0; i < run.count; i++)
        rejected += run.steps[i].verdict == markRejected;
    return rejected;
}

// Kruskal's chosen edges in the order chosen, against Prim's (which chooses only).
bool sameChoiceOrder(const MstSteps& kruskal, const MstSteps& prim)
{
    // k walks Prim's steps. Each step Kruskal chooses must equal Prim's next step in both ends,
    // and Prim may have no steps left over. For example, Kruskal (1,2),(3,4) against Prim
    // (1,2),(2,3) differ at the second step.
    int k = 0;
    for (int i = 0; i < kruskal.count; i++) {
        const MstStep& step = kruskal.steps[i];
        if (step.verdict != markChosen)
            continue;
        if (k >= prim.count || prim.steps[k].u != step.u || prim.steps[k].v != step.v)
            return false;
        k++;
    }
    return k == prim.count;
}

} // namespace

TeachingRule brokenTeachingRule(int minVertices, int maxVertices)
{
    if (!sizesFit(minVertices, maxVertices))
        return ruleSize;
    if (!costsDistinctAndSmall())
        return ruleCosts;
    if (!isConnected())
        return ruleConnected;
    if (drawingFault() != drawingClean)
        return ruleDrawing;
    kruskalSteps(kruskalRun);
    if (rejectedCount(kruskalRun) < 2)
        return ruleRejections;
    primSteps(primRun);
    // An identical order means the two runs would not show how the algorithms differ, so that rule
    // counts as broken.
    if (sameChoiceOrder(kruskalRun, primRun))
        return rulePrimOrder;
    return rulesKept;
}

bool hasVariantKind(VariantKind kind)
{
    // Computed once and used by every case; any other kind is accepted.
    bool terminal = hasTerminalVertex();
    switch (kind) {
    case variantTerminal:
        return terminal;
    case variantEulerHamilton:
        return !terminal && isEulerian() && isHamiltonian();
    case variantEuler:
        return !terminal && isEulerian() && !isHamiltonian();
    case variantHamilton:
        return !terminal && !isEulerian() && isHamiltonian();
    default:
        return true;
    }
}

int kruskalRejections()
{
    // Overwrites the steps left by the last brokenTeachingRule call.
    kruskalSteps(kruskalRun);
    return rejectedCount(kruskalRun);
}
