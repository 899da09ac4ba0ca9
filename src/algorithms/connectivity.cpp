/*
 * Answers two whole-graph questions and only reads the graph. isConnected collects the present
 * vertices in increasing order and asks connectedComponents for their components, true for at most
 * one. totalCost sums the positive costs over each unordered pair once. The overloads without
 * arguments apply both to graph.
 */
#include "algorithms/connectivity.h"

#include "algorithms/graph_search.h"

bool isConnected(const GraphState& g)
{
    // One component holds every present vertex: breadth first from the lowest one.
    static Adjacency edges;
    // edges is static, so one adjacency buffer is shared by every call instead of being rebuilt on
    // the stack each time.
    adjacencyOf(g, edges);
    int present[maxVertices], count = 0;
    for (int k = 1; k <= g.vertexCount; k++) {
        if (isPresentVertex(g, k))
            present[count++] = k;
    }
    int componentOf[vertexSlots];
    return connectedComponents(edges, present, count, componentOf) <= 1;
}

int totalCost(const GraphState& g)
{
    int n = g.vertexCount;
    int sum = 0;
    // Only pairs with u < v are read, the upper triangle of cost, so each edge's cost is added
    // once. Costs of 0 or below count as no edge.
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (g.cost[u][v] > 0)
                sum += g.cost[u][v];
        }
    }
    return sum;
}

bool isConnected()
{
    return isConnected(graph);
}

int totalCost()
{
    return totalCost(graph);
}
