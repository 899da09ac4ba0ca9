// The searches of a graph that every kind of graph shares, each written once: breadth-first and
// depth-first order, distances, connected components, the transitive closure and the strongly
// connected components. They work on a plain adjacency matrix, which an undirected graph fills
// both ways and a directed graph along its arcs; neighbours are always taken in increasing
// order, as the exam's traversals take them. Logic only.
#pragma once

#include "graph/graph_state.h"

struct Adjacency {
    int vertexCount;                             // n: the vertices are 1 .. n
    unsigned char arc[vertexSlots][vertexSlots]; // 1 when j is a neighbour (a successor) of i
};

// The vertices 1 .. n and the edges given: each edge both ways, or each arc from u to v.
void fillAdjacency(Adjacency& g, int n, const Edge* edges, int count, bool directed);

// The edges of a graph's present vertices.
void adjacencyOf(const GraphState& graph, Adjacency& g);

// Breadth first from start: the order of the visit, returned with its length; parent (when not
// null) receives the vertex each was reached from, start for start, 0 for a vertex not reached;
// distance (when not null) the arcs from start, -1 for a vertex not reached.
int breadthFirst(const Adjacency& g, int start, int* order, int* parent, int* distance);

// Depth first from start, in the order of the recursive search: the deepest unfinished vertex
// goes on to its smallest unvisited neighbour. Returns the length of the order.
int depthFirst(const Adjacency& g, int start, int* order);

// The connected components of the given vertices of an undirected graph, numbered 1 .. c in
// the order of the vertices given, into componentOf (0 for the others). Returns c.
int connectedComponents(const Adjacency& g, const int* vertices, int count, int* componentOf);

// The same over every vertex 1 .. n.
int componentCount(const Adjacency& g);

// The triangles (cycles of length 3) of an undirected graph.
int countTriangles(const Adjacency& g);

// Warshall's closure: reach[i][j] is 1 when a path of at least one arc leads from i to j.
void transitiveClosure(const Adjacency& g, unsigned char (*reach)[vertexSlots]);

// The strongly connected components, two vertices sharing one when each reaches the other,
// numbered 1 .. c in the order of their smallest vertex. Returns c.
int strongComponents(const Adjacency& g, const unsigned char (*reach)[vertexSlots],
                     int* componentOf);
