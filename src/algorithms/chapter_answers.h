// The answers to the questions of the chapter on undirected graphs, computed from the graph in
// memory: degrees, components, traversals, Euler and Hamilton cycles, and the parent vector of
// the minimum spanning tree Prim's algorithm builds. Logic only; the pages and the JSON
// output of grafuri-fisa, and its checks of students' graphs, read the result.
#pragma once

#include "graph/graph_state.h"

// Hamilton cycles are searched exactly up to this many present vertices.
const int maxHamiltonVertices = 20;

enum HamiltonAnswer { hamiltonNo = 0, hamiltonYes = 1, hamiltonNotComputed = -1 };

struct ChapterAnswers {
    int presentCount;              // p, the present vertices
    int present[maxVertices];      // present[0 .. p - 1]: their numbers, increasing
    int edgeCount;                 // m
    int maxDegree;                 // over the present vertices; 0 when there is none
    int minDegree;
    int isolatedCount;             // present vertices of degree 0
    int terminalCount;             // present vertices of degree 1
    int oddDegreeCount;            // present vertices of odd degree
    int componentCount;            // c; 0 when no vertex is present
    int componentOf[vertexSlots];  // 1 .. c for present vertices, numbered in the order of their
                                   // smallest vertex; 0 for the others
    bool connected;                // c <= 1
    int edgesToConnect;            // c - 1, or 0 when nothing is present
    int edgesToRemoveForForest;    // m - p + c, the cyclomatic number
    int edgesToComplete;           // p(p - 1)/2 - m
    int triangleCount;             // cycles of length 3
    int start;                     // the start of the traversals and the root of the tree; 0
                                   // when no vertex is present
    int bfsCount;                  // bfsOrder[0 .. bfsCount - 1]: breadth-first from start,
    int bfsOrder[maxVertices];     // neighbours in increasing order
    int dfsCount;                  // the same depth-first, recursive
    int dfsOrder[maxVertices];
    bool eulerian;                 // a closed walk through every edge once
    HamiltonAnswer hamiltonian;    // a cycle through every present vertex (p >= 3)
    int parent[vertexSlots];       // Prim's tree rooted at start (0 for the root and for
                                   // vertices that are not present); all 0 when not connected
};

// start: a present vertex, or 0 for the smallest present vertex. Returns false, computing
// nothing, when start is neither.
bool computeChapterAnswers(ChapterAnswers& answers, int start);

// The neighbours of a present vertex in increasing order; returns their count.
int neighboursOf(int k, int* neighbours);
