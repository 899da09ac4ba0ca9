// How many elementary cycles of a given length a graph has: the count a teacher's
// task asks ("cicluri 4 = 1"), exact for graphs of up to maxCountedCycleVertices present
// vertices.
#pragma once

#include "graph/graph_state.h"

const int maxCountedCycleVertices = 20;

// The elementary cycles of length (3 or more) among the present vertices, each counted once
// whatever its start and direction; -1 when more than maxCountedCycleVertices are present, -2
// when the memory for the count (up to 80 MB) could not be had.
long long countCycles(const GraphState& g, int length);
