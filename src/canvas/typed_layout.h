// Where the vertices of a typed graph stand in its picture, which the description does not
// say: a graph on a circle, like the window's for a file without positions (no vertex then
// lies on another's edge), a rooted tree top-down by levels, the root on top and the sons of
// every vertex left to right in increasing order.
#pragma once

#include "graph/typed_graph.h"

struct TypedLayout {
    int x[vertexSlots]; // centres, in pixels of the picture
    int y[vertexSlots];
    int width;          // the picture, from (0, 0), room around every circle included
    int height;
};

void layOutTypedGraph(const TypedGraph& typed, TypedLayout& layout);

// Whether three edges or more of an undirected or directed graph's picture cross at one point,
// or an edge passes over a vertex it does not join.
bool edgesMeetAtOnePoint(const TypedGraph& typed, const TypedLayout& layout);

// The places on the circle exchanged between neighbours until no three edges cross at one
// point: a regular polygon's long diagonals meet at its centre, which a student counting
// crossings or triangles reads wrong. The picture stays a drawing of the same graph.
void separateMeetingEdges(const TypedGraph& typed, TypedLayout& layout);
