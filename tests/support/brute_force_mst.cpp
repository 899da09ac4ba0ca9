/*
 * Finds the cheapest spanning tree by brute force: it tries each subset of edges whose size
 * matches a tree on the present vertices, merges vertex labels to reject cycles, and keeps the
 * least total. makeSmallRandomGraph supplies graphs small enough for this.
 */
#include "support/brute_force_mst.h"

#include "graph/graph_state.h"
#include "support/graph_builder.h"

void makeSmallRandomGraph(std::mt19937& random)
{
    int n = 2 + (int)(random() % 5);
    makeGraph(n, {});
    for (int u = 1; u < n; u++)
        for (int v = u + 1; v <= n; v++)
            if (random() % 3 != 0)
                addTestEdge(u, v, 1 + (int)(random() % 4));
}

int bruteForceMstTotal()
{
    buildEdgeList();
    int n = graph.vertexCount;
    int m = graph.edgeCount;
    // A tree on the present vertices has one edge fewer than them: with 5 present, only subsets of
    // 4 edges are tried.
    int treeEdges = n - graph.removedCount - 1;
    int best = -1;
    for (unsigned mask = 0; mask < (1u << m); mask++) {
        if (__builtin_popcount(mask) != treeEdges)
            continue;
        int label[vertexSlots];
        for (int k = 1; k <= n; k++)
            label[k] = k;
        int sum = 0;
        bool forest = true;
        for (int e = 0; e < m && forest; e++) {
            if (!(mask & (1u << e)))
                continue;
            // edgeList is read from index 1, so bit e of the mask stands for edgeList[e + 1].
            int a = label[edgeList[e + 1].u], b = label[edgeList[e + 1].v];
            // An edge whose ends already share a label would close a cycle, and that ends the loop
            // for this subset.
            forest = a != b;
            for (int k = 1; k <= n; k++)
                if (label[k] == b)
                    label[k] = a;
            sum += edgeList[e + 1].cost;
        }
        if (forest && (best < 0 || sum < best))
            best = sum;
    }
    return best;
}
