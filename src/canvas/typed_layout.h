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
