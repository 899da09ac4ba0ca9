// The searches that try every set of vertices, exact up to maxSubsetVertices vertices: a cycle
// through every vertex (Hamilton's), the longest elementary path and the longest elementary
// circuit. Each grows, set by set of vertices, the ends a path through exactly that set can
// have (Held and Karp), in O(2^k k) steps. Logic only.
#pragma once

#include "algorithms/graph_search.h"

const int maxSubsetVertices = 20;

// A cycle through every one of the given vertices (2 < count <= maxSubsetVertices), read back
// from the first of them by the lowest positions in the list: the same cycle on every build.
// Writes its vertices into cycle, the first again at the end, and returns their count
// (count + 1); 0 when there is none.
int hamiltonCycle(const Adjacency& g, const int* vertices, int count, int* cycle);

// The arcs (edges) of the longest elementary path of the graph, from any vertex; -1 when it has
// more than maxSubsetVertices vertices.
int longestPath(const Adjacency& g);

// The arcs of the longest elementary circuit of a directed graph whose strongly connected
// components are given (strongComponents); 0 when it has none, -1 when a component has more
// than maxSubsetVertices vertices.
int longestCircuit(const Adjacency& g, const int* componentOf, int componentCount);
