// Every answer about one graph that grafuri-fisa gives: degrees, components, traversals, Euler
// and Hamilton cycles, the cost of all edges, both minimum spanning tree runs and the parent
// vector of Prim's tree. Computed once from a graph into one value, which the
// sheets, the JSON, the class sets and the task checks then read; the Hamilton search, the one
// costly answer, runs only when something asks for it. Logic only.
#pragma once

#include "algorithms/cycle_count.h"
#include "algorithms/mst_steps.h"
#include "algorithms/subset_search.h"
#include "graph/graph_state.h"

// Hamilton cycles are searched exactly up to this many present vertices.
const int maxHamiltonVertices = maxSubsetVertices;

enum HamiltonAnswer {
    hamiltonNo = 0,
    hamiltonYes = 1,
    hamiltonNotComputed = -1, // more than maxHamiltonVertices present vertices
    hamiltonNotAsked = -2     // answerHamilton has not run yet
};

struct GraphAnswers {
    const GraphState* graph;       // the graph the answers are about; it must outlive them
    Adjacency adjacency;           // its edges between present vertices
    int presentCount;              // p, the present vertices
    int present[maxVertices];      // present[0 .. p - 1]: their numbers, increasing
    int degree[vertexSlots];       // of every present vertex; 0 for the others
    int edgeCount;                 // m
    Edge edges[maxEdges];          // edges[0 .. m - 1]: the edge list, in its order
    bool withCosts;                // false for a graph typed without costs (each edge of
                                   // cost 1 in memory): then no cost is shown or asked
    int totalCost;                 // of all edges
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
    int eulerCycleLength;          // eulerCycle[0 .. length - 1]: one such walk, its first
    int eulerCycle[maxEdges + 1];  // vertex again at the end; length 0 when not eulerian
    MstSteps kruskal;              // the runs as the window shows them; no steps when the
    MstSteps prim;                 // graph is not connected
    int treeCost;                  // the total of the minimum spanning tree when connected
    long long treeCount;           // how many minimum spanning trees there are (every one a
                                   // right answer); -1 beyond a long long; 0 when not connected
    int primStart;                 // 0: Prim's run starts at the graph's cheapest edge, as the
                                   // window's does; else at this vertex (answerPrimFrom)
    int parent[vertexSlots];       // Prim's tree rooted at treeRoot() (0 for the root and for
                                   // vertices that are not present); all 0 when not connected
    HamiltonAnswer hamiltonian;    // a cycle through every present vertex (p >= 3); see
                                   // answerHamilton
    int hamiltonCycle[maxHamiltonVertices + 1]; // one such cycle from the smallest vertex,
                                   // which ends it again, when hamiltonian is hamiltonYes
    bool cyclesAsked;              // answerCycles has run: cycleCounts[k] then holds the
    CycleCountResult cycles;       // elementary cycles of each length k, when cycles is
    long long cycleCounts[maxCountedCycleVertices + 1]; // cyclesCounted
};

// The answers about the graph g, which they keep a pointer to. start: a present vertex, or 0
// for the smallest present vertex. Returns false, computing nothing, when start is neither.
// hamiltonian is hamiltonNotAsked afterwards.
bool computeGraphAnswers(GraphAnswers& answers, const GraphState& g, int start);

// Runs Prim's algorithm again from vertex k, as textbooks do (primStepsFrom), on the graph the
// answers were computed from, and hangs the parent vector from k. False, changing nothing,
// when k is no present vertex.
bool answerPrimFrom(GraphAnswers& answers, int k);

// The cycle that the edge of a rejected step would close: the chain from its first end to its
// second along the edges chosen before it, then the edge back. Writes the vertices, the first
// repeated at the end, into cycle; returns their count, 0 when the step closes no cycle.
int cycleOfRejectedStep(const MstSteps& run, int step, int* cycle);

// Searches a Hamilton cycle once, from what computeGraphAnswers kept, and returns the answer it stores in answers.hamiltonian.
HamiltonAnswer answerHamilton(GraphAnswers& answers);

// Counts the elementary cycles of every length once, the first time it is asked.
CycleCountResult answerCycles(GraphAnswers& answers);

// The root of the parent vector: Prim's first vertex when its run starts at one, else start.
int treeRoot(const GraphAnswers& answers);

// Whether k is one of the present vertices the answers are about.
bool isAnsweredVertex(const GraphAnswers& answers, int k);

// Answers asked about given vertices; u and v present vertices.
// Whether [u,v] is an edge; the edges of a shortest chain from u to v (0 when u = v, -1 when
// there is none); how many vertices the component of u has.
bool hasEdgeBetween(const GraphAnswers& answers, int u, int v);
int chainLength(const GraphAnswers& answers, int u, int v);
int componentSize(const GraphAnswers& answers, int u);

// The neighbours of a present vertex in increasing order; returns their count.
int neighboursOf(const GraphAnswers& answers, int k, int* neighbours);
