// Random graphs worth teaching with (algorithms/teaching_rules.h), with the positions of their
// drawing, and the different graphs of a class set. Every draw comes from the seeded generator
// through algorithms/seeded_draws.h, so a seed gives the same graphs on every build.
#pragma once

#include <random>

#include "lessons/seeded_draws.h"
#include "lessons/teaching_rules.h"
#include "graph/graph_state.h"

const int fewestTeachingVertices = 5; // a terminal vertex and p + 2 edges need 5 vertices
const int fewestVariedVertices = 7;   // an eulerian graph that is not hamiltonian, p + 3 edges
const int mostTeachingVertices = 12;
const int mostTeachingEdges = 2 * mostTeachingVertices - 1;

// One graph of a class set, kept small: sixty of them make a set.
struct TeachingGraph {
    int vertexCount;                           // vertices 1 .. vertexCount, none removed
    int posX[mostTeachingVertices + 1];
    int posY[mostTeachingVertices + 1];
    int edgeCount;
    Edge edges[mostTeachingEdges];             // in the edge list's order
};

// What every variant of a class set shares, so that each student has as much to do: the
// vertices, the edges, and the edges Kruskal's run rejects (so its steps too).
struct SetShape {
    int vertices;
    int edges;
    int rejected; // drawn by drawClassSet: 2 or 3
};

// A set of this many variants or more has its yes/no answers varied (VariantKind).
const int variedSetSize = 4;
const int mostSetVariants = largestClass;

// The edges a graph of the given vertices may have in a class set, varied or not: false when
// no graph of that size keeps the rules.
bool edgeRange(int vertices, bool varied, int& fewest, int& most);

// The shape of a set, drawn once for it: the vertices from minVertices to maxVertices, each
// size that can have the given edges equally likely, then the edges unless given (edges 0);
// the rejections come with the variants. False when no size fits.
bool drawSetShape(std::mt19937& random, int minVertices, int maxVertices, int edges, bool varied,
                  SetShape& shape);

// Copies a graph of at most mostTeachingVertices vertices, none removed, into stored.
void storeTeachingGraph(const GraphState& g, TeachingGraph& stored);

// Makes g the graph stored.
void loadTeachingGraph(const TeachingGraph& stored, GraphState& g);

// The same vertex count and the same edges with the same costs; positions do not count.
bool sameEdgesAndCosts(const TeachingGraph& a, const TeachingGraph& b);

// Draws count graphs of the shape's vertices and edges into variants[0 .. count - 1], each
// keeping every rule (algorithms/teaching_rules.h), all rejecting as many edges in Kruskal's
// run (shape.rejected, drawn first), no two with the same edges and costs; a set of
// variedSetSize or more spreads the kinds of answers over its variants. Returns the graphs
// drawn in all, or 0 when a variant could not be drawn.
long long drawClassSet(std::mt19937& random, int count, SetShape& shape, TeachingGraph* variants);
