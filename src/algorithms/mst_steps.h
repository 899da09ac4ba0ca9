// Kruskal's and Prim's algorithms as logic only: each run produces the ordered list of the
// edges it examines, with the verdict for each, and the total cost of the tree. Showing the
// steps is the presentation's job.
#pragma once

#include "graph/graph_state.h"

// How painting draws an edge while a run is shown.
enum EdgeMarkCode { markPlain = 0, markRejected = 1, markChosen = 3 };

struct MstStep {
    int u;       // smaller endpoint
    int v;       // larger endpoint
    int cost;
    int verdict; // markChosen or markRejected
};

struct MstSteps {
    int count;                 // steps[0 .. count - 1] are the run's steps 1 .. count
    int total;                 // cost of the chosen edges
    MstStep steps[maxEdges];   // every edge is examined at most once
};

// Exchange sort of list[1 .. m] (the window's edgeList when no list is given) by ascending
// cost. Equal costs keep the order this exact procedure gives, which decides the order of
// Kruskal's steps.
void sortEdgesByCost(Edge* list, int m);
void sortEdgesByCost(int m);

// Both expect a connected graph. They fill list[1 .. m] with the graph's edges (Kruskal's
// sorted by cost) and leave chosen as the run leaves it: the number of tree edges for
// Kruskal, the next step number for Prim. The forms without a graph run on the window's,
// with its edgeList and chosenCount.
void kruskalSteps(const GraphState& g, Edge* list, int& chosen, MstSteps& run);
void primSteps(const GraphState& g, Edge* list, int& chosen, MstSteps& run);
void kruskalSteps(MstSteps& run);
void primSteps(MstSteps& run);

// Prim's algorithm as textbooks start it, from a vertex: the tree holds start, and every
// step chooses the cheapest edge with exactly one end in the tree, the first in the edge
// list's order among equal costs. For grafuri-fisa: the window runs primSteps. Expects a
// connected graph and start present.
void primStepsFrom(const GraphState& g, int start, MstSteps& run);
