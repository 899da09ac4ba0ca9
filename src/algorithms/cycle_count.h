// How many elementary cycles of each length a graph has: the count a teacher's task asks
// ("cicluri 4 = 1"), exact for graphs of up to maxCountedCycleVertices present vertices, all
// lengths counted in one pass.
#pragma once

#include "graph/graph_state.h"

const int maxCountedCycleVertices = 20;

enum CycleCountResult {
    cyclesCounted,
    cyclesTooManyVertices, // more than maxCountedCycleVertices present vertices
    cyclesNoMemory         // the memory for the count (up to 80 MB) could not be had
};

// counts[k], for k from 0 to maxCountedCycleVertices: the elementary cycles of length k (0
// below 3) among the present vertices, each counted once whatever its start and direction.
// The largest, 19!/2 for the complete graph of 20 vertices, fits in 64 bits.
CycleCountResult countCyclesByLength(const GraphState& g, long long* counts);
