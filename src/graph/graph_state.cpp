/*
 * Defines the window's graph and its companion variables, all zero at start as globals, with
 * helpers that list, test, clear and fill a graph. setEdges builds degrees and the symmetric cost
 * matrix from an edge array, and listEdges reads them back.
 */
#include "graph/graph_state.h"

#include <cstring>

GraphState graph;
int selectedVertex;
int secondVertex;
int chosenCount;
int stepAnswer;
Edge edgeList[maxEdges + 1];

int listEdges(const GraphState& g, Edge* list)
{
    int n = g.vertexCount;
    int k = 0;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (g.cost[u][v] > 0) {
                // k grows before the store, so the list is 1-based. For example, edges [1,2] and
                // [2,3] fill list[1] and list[2] and the call returns 2.
                k++;
                list[k].u = u;
                list[k].v = v;
                list[k].cost = g.cost[u][v];
            }
        }
    }
    return k;
}

void buildEdgeList()
{
    listEdges(graph, edgeList);
}

bool isPresentVertex(const GraphState& g, int k)
{
    return k >= 1 && k <= g.vertexCount && g.removed[k] == 0;
}

bool isPresentVertex(int k)
{
    return isPresentVertex(graph, k);
}

void clearGraph(GraphState& g)
{
    std::memset(&g, 0, sizeof g);
}

void setEdges(GraphState& g, int n, const Edge* edges, int m, bool withCosts)
{
    // Positions, edgeMark and vertexMark are not cleared here, so callers that need fresh
    // positions lay them out afterwards.
    std::memset(g.cost, 0, sizeof g.cost);
    std::memset(g.degree, 0, sizeof g.degree);
    std::memset(g.removed, 0, sizeof g.removed);
    g.vertexCount = n;
    g.edgeCount = m;
    g.removedCount = 0;
    for (int i = 0; i < m; i++) {
        const Edge& e = edges[i];
        g.degree[e.u]++;
        g.degree[e.v]++;
        g.cost[e.u][e.v] = g.cost[e.v][e.u] = withCosts ? e.cost : 1;
    }
}

void clearGraphState()
{
    clearGraph(graph);
    std::memset(edgeList, 0, sizeof edgeList);
    selectedVertex = 0;
    secondVertex = 0;
    chosenCount = 0;
    stepAnswer = 0;
}
