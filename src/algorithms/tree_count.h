// How many minimum spanning trees a graph has: where equal costs let more than one tree reach
// the least total, every one of them is a right answer. Counted exactly, weight class by
// weight class: the edges of one cost that join different components of the forest of the
// cheaper edges may be chosen in as many ways as the multigraph they form on those components
// has spanning trees (Kirchhoff's theorem, a determinant taken in integers). Logic only.
#pragma once

#include "graph/graph_state.h"

// The count for the present vertices and the edges given (in any order), or -1 when it
// exceeds what a long long holds; 0 when they do not form a connected graph.
long long countMinimumSpanningTrees(const Edge* edges, int edgeCount, const int* present,
                                    int presentCount);
