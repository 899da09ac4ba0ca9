// Whole-graph questions: is every present vertex reachable from every other, and what do all
// edges cost together. Both only read the graph: the one given, or the window's.
#pragma once

#include "graph/graph_state.h"

bool isConnected(const GraphState& g);
int totalCost(const GraphState& g);
bool isConnected();
int totalCost();
