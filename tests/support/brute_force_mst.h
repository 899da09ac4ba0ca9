// A minimum spanning tree found the slow, sure way, to check Kruskal's and Prim's totals.
#pragma once

#include <random>

// A graph of 2 to 6 vertices in which each pair is joined, with two chances in three, by an
// edge of cost 1 to 4: small enough to try every subset of edges, full of equal costs.
void makeSmallRandomGraph(std::mt19937& random);

// The least total over every subset of edges that forms a spanning tree of the present
// vertices, or -1 when there is none. Rebuilds edgeList; at most 31 edges.
int bruteForceMstTotal();
