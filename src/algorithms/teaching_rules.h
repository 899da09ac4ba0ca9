// The rules that make a graph worth teaching with, which every graph of a class set meets:
// small and connected, a few cycles, distinct small costs so every answer is unique, runs of
// Kruskal's and Prim's algorithms that show what each does, and a clean drawing.
#pragma once

const int maxTeachingCost = 30; // costs are distinct, from 1 to this

// True when the graph in memory meets every rule:
// - p vertices numbered 1 .. p, none removed, minVertices <= p <= maxVertices; connected;
//   p + 2 <= m <= 2p - 1 edges;
// - the costs distinct, from 1 to maxTeachingCost;
// - Kruskal's run rejects at least 2 edges, and Prim's run chooses the tree's edges in
//   another order than Kruskal's;
// - a vertex of degree 1 and a vertex of degree 3 or more;
// - a clean drawing (canvas/clean_drawing.h).
bool meetsTeachingRules(int minVertices, int maxVertices);
