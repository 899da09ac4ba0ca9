#include "canvas/typed_layout.h"

#include <cstring>
#include <utility>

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

namespace {

// The distance from point (px, py) to the segment from (ax, ay) to (bx, by), squared.
double distanceToSegment(double px, double py, double ax, double ay, double bx, double by)
{
    double dx = bx - ax, dy = by - ay, length = dx * dx + dy * dy;
    double t = length > 0 ? ((px - ax) * dx + (py - ay) * dy) / length : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    double qx = ax + t * dx - px, qy = ay + t * dy - py;
    return qx * qx + qy * qy;
}

} // namespace

bool edgesMeetAtOnePoint(const TypedGraph& typed, const TypedLayout& layout)
{
    const double close = 2.0 * 2.0, vertexRadius = 14.0 * 14.0; // in the picture's pixels
    const Edge* e = typed.arcs;
    for (int i = 0; i < typed.arcCount; i++) {
        double ax = layout.x[e[i].u], ay = layout.y[e[i].u];
        double bx = layout.x[e[i].v], by = layout.y[e[i].v];
        for (int k = 1; k <= typed.vertexCount; k++) {
            if (k != e[i].u && k != e[i].v &&
                distanceToSegment(layout.x[k], layout.y[k], ax, ay, bx, by) < vertexRadius)
                return true;
        }
        for (int j = i + 1; j < typed.arcCount; j++) {
            double cx = layout.x[e[j].u], cy = layout.y[e[j].u];
            double dx = layout.x[e[j].v], dy = layout.y[e[j].v];
            double denominator = (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
            if (denominator == 0)
                continue;
            double t = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / denominator;
            double s = ((cx - ax) * (by - ay) - (cy - ay) * (bx - ax)) / denominator;
            if (t <= 0.01 || t >= 0.99 || s <= 0.01 || s >= 0.99)
                continue; // no crossing inside both, or at a shared end
            double px = ax + t * (bx - ax), py = ay + t * (by - ay);
            for (int k = j + 1; k < typed.arcCount; k++) {
                double ex = layout.x[e[k].u], ey = layout.y[e[k].u];
                double fx = layout.x[e[k].v], fy = layout.y[e[k].v];
                if (distanceToSegment(px, py, ex, ey, fx, fy) < close)
                    return true;
            }
        }
    }
    return false;
}

void separateMeetingEdges(const TypedGraph& typed, TypedLayout& layout)
{
    for (int k = 1; k < typed.vertexCount && edgesMeetAtOnePoint(typed, layout); k++) {
        std::swap(layout.x[k], layout.x[k + 1]);
        std::swap(layout.y[k], layout.y[k + 1]);
    }
}
