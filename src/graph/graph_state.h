// A graph of the program: the window holds one, graph, with the companion variables that the
// editing actions and the minimum spanning tree runs share; every other part of the program
// takes the graph it works on as a value or a reference. Every array is indexed directly by
// vertex number; index 0 belongs to no vertex.
#pragma once

const int maxVertices = 99;                               // vertex numbers run 1 .. 99
const int vertexSlots = maxVertices + 1;                  // arrays keep index 0 unused
const int maxEdges = maxVertices * (maxVertices - 1) / 2; // 4851 edges in a complete graph

struct GraphState {
    int vertexCount;                       // highest vertex number handed out since the last load
    int edgeCount;                         // number of edges
    int removedCount;                      // vertices 1 .. vertexCount flagged as removed
    unsigned char removed[vertexSlots];    // 1 = removed
    int posX[vertexSlots];                 // centre of each vertex, client pixels
    int posY[vertexSlots];
    int degree[vertexSlots];
    int cost[vertexSlots][vertexSlots];    // symmetric; 0 = no edge
    int edgeMark[vertexSlots][vertexSlots];// colour of an edge during an MST run
    int vertexMark[vertexSlots];           // fill code, used only while painting
};

struct Edge {
    int u;    // smaller endpoint
    int v;    // larger endpoint
    int cost;
};

extern GraphState graph;
extern int selectedVertex; // first vertex of a two-press action, drawn red; 0 = none
extern int secondVertex;   // vertex hit by the second press of a two-press action; 0 = none
extern int chosenCount;    // progress counter of the MST run in progress
extern int stepAnswer;     // answer of the last step box; 1 (OK) keeps step boxes coming

// 1-based; entry 0 is never used. Room for every edge a 99-vertex graph can hold.
extern Edge edgeList[maxEdges + 1];

// Fills list[1 .. m] from the graph's cost matrix in row-major order of the upper triangle and
// returns m; entries above it keep whatever they held. buildEdgeList() fills the window's
// edgeList from its graph.
int listEdges(const GraphState& g, Edge* list);
void buildEdgeList();

// A vertex is present when it has been handed out and is not removed; the second form asks
// the window's graph.
bool isPresentVertex(const GraphState& g, int k);
bool isPresentVertex(int k);

// Puts a graph back to the all-zero state: no vertex, no edge.
void clearGraph(GraphState& g);

// Makes the graph's vertices 1 .. n, every one present, and its edges edges[0 .. m - 1], each
// of its cost, or of cost 1 when withCosts is false; the positions are left as they are.
void setEdges(GraphState& g, int n, const Edge* edges, int m, bool withCosts);

// Puts the graph and its companion variables back to the all-zero state of process start.
void clearGraphState();
