// The graphs of class sets of directed graphs and of rooted trees: a different graph for
// every student, each worth teaching with, all of one size so that every student has the
// same work. Logic only, drawn with seeded_draws so that every build draws the same set.
#pragma once

#include <random>

#include "lessons/teaching_graph.h"
#include "graph/typed_graph.h"

// What every variant of a set shares, drawn once for the set.
struct TypedSetShape {
    GraphKind kind;
    int vertices;    // n
    int arcs;        // a directed graph's arcs
    int components;  // a directed graph's strongly connected components: 2 or 3
    int height;      // a tree's height: 2 to 4
    int leaves;      // a tree's leaves
};

// A variant: its graph and, for a directed graph, the end of the path question from vertex 1;
// the answers the set spreads over its variants, as one number each: a directed graph's
// component sizes and the arcs that make it strongly connected, a tree's vertices per level.
struct TypedVariant {
    TypedGraph graph;
    int pathTo;
    long long shape;
    int arcsToAdd;
};

// Draws the shape from the vertex range (each size equally likely; a tree's height and leaves
// with its first variant), then count variants into variants[0 .. count - 1], no two alike.
// A directed graph has at least two strongly connected components (shape.components), an
// elementary circuit, no isolated vertex and a vertex of equal in and out degree; vertex 1,
// where its traversals start, reaches at least half the vertices, and its breadth-first and
// depth-first orders differ; in a set of variedSetSize or more, a path from vertex 1 to the
// vertex asked about exists in half the variants and is missing in the other half, and no
// sizes of the components, nor (with three components) number of arcs that make the graph
// strongly connected, stand in more than half the variants. A tree has a vertex with at least
// three sons and leaves on at least two levels; in a varied set no count of vertices per level
// stands in more than a fifth of the variants while other shapes can be found. Returns the
// graphs drawn in all, or 0 when a variant could not be drawn.
long long drawTypedClassSet(std::mt19937& random, GraphKind kind, int count, int minVertices,
                            int maxVertices, TypedSetShape& shape, TypedVariant* variants);
