/*
 * Checks a graph against the teaching rules in the order of TeachingRule and reports the first one
 * it breaks, then classifies a graph's precomputed answers by variant kind. The cheap checks
 * (sizes, costs, connectivity, drawing) run before the two algorithm runs, and Prim's run is built
 * only once Kruskal's rejects enough edges. Both runs and the edge list share file-scope buffers,
 * so each call overwrites the last call's steps.
 */
#include "lessons/teaching_rules.h"

#include "algorithms/connectivity.h"
#include "algorithms/mst_steps.h"
#include "canvas/clean_drawing.h"
#include "graph/graph_state.h"

namespace {

// The two runs, at file scope: each holds room for the largest graph's steps.
MstSteps kruskalRun;
MstSteps primRun;
Edge runList[maxEdges + 1];

bool sizesFit(const GraphState& g, int minVertices, int maxVertices)
{
    int p = g.vertexCount, m = g.edgeCount;
    // For p = 5 this allows 7 to 9 edges; a graph with a removed vertex fails whatever its counts.
    return g.removedCount == 0 && p >= minVertices && p <= maxVertices && m >= p + 2 &&
           m <= 2 * p - 1;
}

bool costsDistinctAndSmall(const GraphState& g)
{
    // Indexed by cost, so a repeated cost is caught the second time it appears.
    bool used[maxTeachingCost + 1] = {};
    int m = listEdges(g, runList);
    if (m != g.edgeCount) // an edge counted with no cost in the matrix
        return false;
    for (int k = 1; k <= m; k++) {
        int cost = runList[k].cost;
        if (cost < 1 || cost > maxTeachingCost || used[cost])
            return false;
        used[cost] = true;
    }
    return true;
}


// Kruskal's chosen edges in the order chosen, against Prim's (which chooses only).
bool sameChoiceOrder(const MstSteps& kruskal, const MstSteps& prim)
{
    // k walks Prim's chosen steps in step with Kruskal's chosen ones; the final check also fails
    // when Prim's run has more steps than Kruskal's chose.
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

TeachingRule brokenTeachingRule(const GraphState& g, int minVertices, int maxVertices)
{
    if (!sizesFit(g, minVertices, maxVertices))
        return ruleSize;
    if (!costsDistinctAndSmall(g))
        return ruleCosts;
    if (!isConnected(g))
        return ruleConnected;
    if (drawingFault(g) != drawingClean)
        return ruleDrawing;
    int chosen;
    kruskalSteps(g, runList, chosen, kruskalRun);
    if (rejectedCount(kruskalRun) < 2)
        return ruleRejections;
    primSteps(g, runList, chosen, primRun);
    // Equal orders would show no difference between the algorithms.
    if (sameChoiceOrder(kruskalRun, primRun))
        return rulePrimOrder;
    return rulesKept;
}

bool hasVariantKind(VariantKind kind, GraphAnswers& answers)
{
    // A terminal vertex excludes every cycle kind; variantAny and unknown kinds accept any
    // answers.
    bool terminal = answers.terminalCount > 0;
    switch (kind) {
    case variantTerminal:
        return terminal;
    case variantEulerHamilton:
        return !terminal && answers.eulerian && answerHamilton(answers) == hamiltonYes;
    case variantEuler:
        return !terminal && answers.eulerian && answerHamilton(answers) == hamiltonNo;
    case variantHamilton:
        return !terminal && !answers.eulerian && answerHamilton(answers) == hamiltonYes;
    default:
        return true;
    }
}

int rejectedCount(const MstSteps& run)
{
    int rejected = 0;
    for (int i = 0; i < run.count; i++)
        rejected += run.steps[i].verdict == markRejected;
    return rejected;
}
