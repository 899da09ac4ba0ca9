// Random graphs worth teaching with (algorithms/teaching_rules.h), with the positions of their
// drawing, and the different graphs of a class set. Every draw comes from the seeded generator
// through algorithms/seeded_draws.h, so a seed gives the same graphs on every build.
#pragma once

#include <random>

#include "graph/graph_state.h"

const int fewestTeachingVertices = 5; // a terminal vertex and p + 2 edges need 5 vertices
const int mostTeachingVertices = 12;
const int mostTeachingEdges = 2 * mostTeachingVertices - 1;

// One graph of a class set, kept apart from the graph in memory.
struct TeachingGraph {
    int vertexCount;                           // vertices 1 .. vertexCount, none removed
    int posX[mostTeachingVertices + 1];
    int posY[mostTeachingVertices + 1];
    int edgeCount;
    Edge edges[mostTeachingEdges];             // in the edge list's order
};

// Draws graphs until one meets every rule with minVertices <= p <= maxVertices, and leaves it
// in memory. Returns the number of graphs drawn, or 0 when the range holds no size from
// fewestTeachingVertices to mostTeachingVertices or a million draws met none that kept the rules.
int drawTeachingGraph(std::mt19937& random, int minVertices, int maxVertices);

// Copies the graph in memory (at most mostTeachingVertices vertices, none removed) into stored.
void storeTeachingGraph(TeachingGraph& stored);

// Replaces the graph in memory by stored.
void loadTeachingGraph(const TeachingGraph& stored);

// The same vertex count and the same edges with the same costs; positions do not count.
bool sameEdgesAndCosts(const TeachingGraph& a, const TeachingGraph& b);

// Draws count graphs into variants[0 .. count - 1], no two with the same edges and costs.
// Returns the number of graphs drawn in all, or 0 when a variant could not be drawn.
long long drawClassSet(std::mt19937& random, int count, int minVertices, int maxVertices,
                       TeachingGraph* variants);
