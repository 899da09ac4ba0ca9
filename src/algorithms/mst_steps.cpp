#include "algorithms/mst_steps.h"

#include <climits>

namespace {

// No edge costs this much: every minimum search starts from it.
const int noCost = INT_MAX;

// Scratch arrays of the sort and of Prim's run, sized for every edge of the largest graph and
// kept at file scope, not on the stack.
int costs[maxEdges + 1];     // the sort's costs, position by position
int entry[maxEdges + 1];     // the entry of the unsorted list now at each position
Edge unsorted[maxEdges + 1];
bool edgeUsed[maxEdges + 1];
Edge ownList[maxEdges + 1]; // the edge list of primStepsFrom, which leaves the others alone

void addStep(MstSteps& run, const Edge& e, int verdict)
{
    MstStep& step = run.steps[run.count++];
    step.u = e.u;
    step.v = e.v;
    step.cost = e.cost;
    step.verdict = verdict;
}

int treeTarget(const GraphState& g)
{
    return g.vertexCount - g.removedCount - 1;
}

} // namespace

void sortEdgesByCost(Edge* list, int m)
{
    // The exchange sort: for i = 1 .. m - 1 and j = i + 1 .. m, whenever the cost now at j is
    // below the cost now at i, the two entries are exchanged. The costs are kept in a plain
    // array and the entries move as their numbers only, put in place once at the end: the
    // same exchanges, so the same order among equal costs, with less memory moved.
    for (int k = 1; k <= m; k++) {
        costs[k] = list[k].cost;
        entry[k] = k;
        unsorted[k] = list[k];
    }
    for (int i = 1; i < m; i++) {
        int cost = costs[i];
        int held = entry[i];
        for (int j = i + 1; j <= m; j++) {
            if (costs[j] < cost) { // exchange the entry held for position i with j's
                int takenCost = costs[j];
                int taken = entry[j];
                costs[j] = cost;
                entry[j] = held;
                cost = takenCost;
                held = taken;
            }
        }
        costs[i] = cost;
        entry[i] = held;
    }
    for (int k = 1; k <= m; k++)
        list[k] = unsorted[entry[k]];
}

void sortEdgesByCost(int m)
{
    sortEdgesByCost(edgeList, m);
}

void kruskalSteps(const GraphState& g, Edge* list, int& chosen, MstSteps& run)
{
    int n = g.vertexCount;
    int m = g.edgeCount;
    listEdges(g, list);
    sortEdgesByCost(list, m);

    // Two vertices lie in one component of the forest exactly when their labels agree.
    int componentLabel[vertexSlots];
    for (int k = 1; k <= n; k++)
        componentLabel[k] = k;

    run.count = 0;
    run.total = 0;
    chosen = 0;
    int target = treeTarget(g);
    for (int position = 1; target > 0 && position <= m && chosen < target; position++) {
        const Edge& e = list[position];
        if (componentLabel[e.u] == componentLabel[e.v]) {
            addStep(run, e, markRejected);
            continue;
        }
        run.total += e.cost;
        chosen++;
        // The second endpoint's component takes the first endpoint's label.
        int old = componentLabel[e.v];
        for (int k = 1; k <= n; k++) {
            if (componentLabel[k] == old)
                componentLabel[k] = componentLabel[e.u];
        }
        addStep(run, e, markChosen);
    }
}

void primSteps(const GraphState& g, Edge* list, int& chosen, MstSteps& run)
{
    int n = g.vertexCount;
    int m = g.edgeCount;
    int componentLabel[vertexSlots];
    for (int k = 1; k <= n; k++)
        componentLabel[k] = k;
    for (int k = 1; k <= m; k++)
        edgeUsed[k] = false;
    listEdges(g, list);

    run.count = 0;
    run.total = 0;
    int target = treeTarget(g);
    if (target <= 0)
        return;

    // The tree starts at the first of the cheapest edges of the whole graph.
    int best = 0;
    int bestCost = noCost;
    for (int k = 1; k <= m; k++) {
        if (list[k].cost < bestCost) {
            bestCost = list[k].cost;
            best = k;
        }
    }
    if (best == 0)
        return;
    const Edge& first = list[best];
    edgeUsed[best] = true;
    run.total = first.cost;
    int treeLabel = componentLabel[first.v];
    componentLabel[first.u] = treeLabel;
    addStep(run, first, markChosen);
    chosen = 2;

    while (chosen <= target) {
        // The first, in list order, of the cheapest edges with exactly one end in the tree.
        best = 0;
        bestCost = noCost;
        for (int k = 1; k <= m; k++) {
            bool leavesTree = (componentLabel[list[k].u] == treeLabel) !=
                              (componentLabel[list[k].v] == treeLabel);
            if (!edgeUsed[k] && list[k].cost < bestCost && leavesTree) {
                bestCost = list[k].cost;
                best = k;
            }
        }
        if (best == 0) // only a disconnected graph gets here; never read entry 0
            return;
        const Edge& e = list[best];
        run.total += e.cost;
        componentLabel[e.u] = treeLabel;
        componentLabel[e.v] = treeLabel;
        edgeUsed[best] = true;
        addStep(run, e, markChosen);
        chosen++;
    }
}

void kruskalSteps(MstSteps& run)
{
    kruskalSteps(graph, edgeList, chosenCount, run);
}

void primSteps(MstSteps& run)
{
    primSteps(graph, edgeList, chosenCount, run);
}

void primStepsFrom(const GraphState& g, int start, MstSteps& run)
{
    int m = g.edgeCount;
    bool inTree[vertexSlots] = {};
    listEdges(g, ownList);
    run.count = 0;
    run.total = 0;
    inTree[start] = true;
    for (int treeEdges = 0; treeEdges < treeTarget(g); treeEdges++) {
        int best = 0;
        int bestCost = noCost;
        for (int k = 1; k <= m; k++) {
            const Edge& e = ownList[k];
            if (inTree[e.u] != inTree[e.v] && e.cost < bestCost) {
                bestCost = e.cost;
                best = k;
            }
        }
        if (best == 0) // not connected
            return;
        const Edge& e = ownList[best];
        inTree[e.u] = inTree[e.v] = true;
        run.total += e.cost;
        addStep(run, e, markChosen);
    }
}
