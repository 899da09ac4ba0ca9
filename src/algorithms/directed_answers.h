// Every answer about one directed graph that grafuri-fisa gives: in and out degrees, the
// lists of successors and predecessors, traversals along the arcs, a path between two
// vertices, the path matrix, the strongly connected components and the arcs that would join
// them, and the elementary circuits. Computed once into one value. Logic only.
#pragma once

#include "graph/typed_graph.h"

#include "algorithms/subset_search.h"

// The longest elementary circuit is searched exactly up to this many vertices in a strongly
// connected component, as Hamilton cycles are in undirected graphs.
const int maxLongestCircuitVertices = maxSubsetVertices;

struct DirectedAnswers {
    int vertexCount;                   // n: the vertices are 1 .. n
    int arcCount;                      // m
    Edge arcs[maxArcs];                // arcs[0 .. m - 1], sorted by tail, then head
    bool hasCosts;
    unsigned char arc[vertexSlots][vertexSlots]; // 1 when [i,j] is an arc
    int inDegree[vertexSlots];
    int outDegree[vertexSlots];
    int start;                         // where the traversals start
    int bfsCount;                      // bfsOrder[0 .. bfsCount - 1]: the vertices reached
    int bfsOrder[maxVertices];         // breadth-first along the arcs, successors increasing
    int dfsCount;                      // the same depth-first, recursive
    int dfsOrder[maxVertices];
    int from, to;                      // the pair the path question asks about
    int pathCount;                     // path[0 .. pathCount - 1]: a shortest path from
    int path[maxVertices];             // from to to, elementary; 0 when there is none
    unsigned char reach[vertexSlots][vertexSlots]; // the path matrix: a path of at least
                                       // one arc from i to j
    int componentCount;                // strongly connected components, numbered 1 .. c in
    int componentOf[vertexSlots];      // the order of their smallest vertex
    bool stronglyConnected;            // c == 1
    int arcsToStrong;                  // the fewest arcs whose addition makes it strongly
                                       // connected
    int circuitCount;                  // circuit[0 .. circuitCount - 1]: one elementary circuit,
    int circuit[maxVertices + 1];      // its smallest vertex first and last; 0 when none
    int longestCircuit;                // arcs of the longest elementary circuit (0 when none);
                                       // -1 above maxLongestCircuitVertices vertices
};

// start, from, to: vertices of the graph, or 0 to let the answers choose (the traversals
// from 1; the path from the start to the vertex farthest from it, or to the largest other
// vertex when the start reaches none). False, computing nothing, for a vertex that is not
// in the graph, or a path asked from a vertex to itself.
bool computeDirectedAnswers(DirectedAnswers& answers, const TypedGraph& typed, int start,
                            int from, int to);
