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

void clearGraphState()
{
    clearGraph(graph);
    std::memset(edgeList, 0, sizeof edgeList);
    selectedVertex = 0;
    secondVertex = 0;
    chosenCount = 0;
    stepAnswer = 0;
}
