#include "canvas/typed_layout.h"

#include <cstring>

#include "graph/graph_files.h"

namespace {

const int margin = 30;       // from a centre at the border to the picture's edge
const int leafSpacing = 50;  // between neighbouring leaves of a tree
const int levelSpacing = 80; // between the levels of a tree

// The circle of the window's layout, vertex 1 at the right, the others counterclockwise, its
// radius by the count: small graphs print small.
void layOutCircle(int n, TypedLayout& layout)
{
    const int radius = n <= 8 ? 150 : n <= 20 ? 220 : 270;
    circlePoints(n, margin + radius, margin + radius, radius, true, layout.x, layout.y);
    layout.width = layout.height = 2 * (margin + radius);
}

// Leaves take the next place from the left; a father stands above the middle of his sons.
void placeSubtree(const TypedGraph& typed, int k, int level, int& nextLeaf, TypedLayout& layout)
{
    int first = 0, last = 0;
    for (int son = 1; son <= typed.vertexCount; son++) {
        if (typed.father[son] != k)
            continue;
        placeSubtree(typed, son, level + 1, nextLeaf, layout);
        if (first == 0)
            first = son;
        last = son;
    }
    layout.y[k] = margin + level * levelSpacing;
    if (first == 0)
        layout.x[k] = margin + leafSpacing * nextLeaf++;
    else
        layout.x[k] = (layout.x[first] + layout.x[last]) / 2;
    if (layout.y[k] + margin > layout.height)
        layout.height = layout.y[k] + margin;
}

} // namespace

void layOutTypedGraph(const TypedGraph& typed, TypedLayout& layout)
{
    std::memset(&layout, 0, sizeof layout);
    if (typed.kind != graphTree) {
        layOutCircle(typed.vertexCount, layout);
        return;
    }
    int leaves = 0;
    placeSubtree(typed, typed.root, 0, leaves, layout);
    layout.width = 2 * margin + leafSpacing * (leaves - 1);
    // A narrow tree gets a wider picture, so that its numbers are no larger than a graph's.
    const int least = 300;
    if (layout.width < least) {
        int shift = (least - layout.width) / 2;
        for (int k = 1; k <= typed.vertexCount; k++)
            layout.x[k] += shift;
        layout.width = least;
    }
}
