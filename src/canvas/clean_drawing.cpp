#include "canvas/clean_drawing.h"

#include "canvas/geometry.h"
#include "graph/graph_state.h"

namespace {

// Coordinates are canvas pixels, so their products fit in 64 bits with room to spare.
typedef long long wide;

// Twice the signed area of the triangle a, b, c: positive when c lies left of a -> b.
wide turn(wide ax, wide ay, wide bx, wide by, wide cx, wide cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

int sign(wide value)
{
    return (value > 0) - (value < 0);
}

// c lies in the bounding box of a-b (used when a, b and c are on one line).
bool withinBox(wide ax, wide ay, wide bx, wide by, wide cx, wide cy)
{
    return cx >= (ax < bx ? ax : bx) && cx <= (ax < bx ? bx : ax) &&
           cy >= (ay < by ? ay : by) && cy <= (ay < by ? by : ay);
}

wide squared(wide value)
{
    return value * value;
}

struct PlacedEdge {
    int u, v;
    LabelBox label;
};

// The present edges with their labels, filled by drawingFault.
PlacedEdge placed[maxEdges];

int placeEdges(const GraphState& g)
{
    int count = 0;
    int n = g.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (g.cost[u][v] <= 0 || !isPresentVertex(g, u) || !isPresentVertex(g, v))
                continue;
            placed[count].u = u;
            placed[count].v = v;
            placed[count].label = edgeLabelBox(g, u, v);
            count++;
        }
    }
    return count;
}

bool vertexOutside(const GraphState& g, int k)
{
    int x = g.posX[k], y = g.posY[k];
    return x < cleanMinX || x > cleanMaxX || y < cleanMinY || y > cleanMaxY;
}

bool verticesTooClose(const GraphState& g, int k, int j)
{
    return squared(g.posX[j] - g.posX[k]) + squared(g.posY[j] - g.posY[k]) <
           squared(cleanVertexSpacing);
}

bool edgesMeet(const GraphState& g, const PlacedEdge& a, const PlacedEdge& b)
{
    // Edges sharing an end meet there by design; lying along each other would put an end of
    // one on the other, which the clearance rule refuses.
    if (a.u == b.u || a.u == b.v || a.v == b.u || a.v == b.v)
        return false;
    return segmentsMeet(g.posX[a.u], g.posY[a.u], g.posX[a.v], g.posY[a.v],
                        g.posX[b.u], g.posY[b.u], g.posX[b.v], g.posY[b.v]);
}

bool edgeGrazes(const GraphState& g, const PlacedEdge& e, int k)
{
    return k != e.u && k != e.v &&
           segmentPassesNear(g.posX[e.u], g.posY[e.u], g.posX[e.v], g.posY[e.v],
                             g.posX[k], g.posY[k]);
}

// The first fault found by a check over the present vertices, the pairs of them, the pairs of
// edges or the pairs of an edge and a vertex.
DrawingFault vertexFault(const GraphState& g)
{
    int n = g.vertexCount;
    for (int k = 1; k <= n; k++) {
        if (isPresentVertex(g, k) && vertexOutside(g, k))
            return faultOutside;
    }
    for (int k = 1; k <= n; k++) {
        for (int j = k + 1; j <= n; j++) {
            if (isPresentVertex(g, k) && isPresentVertex(g, j) && verticesTooClose(g, k, j))
                return faultTooClose;
        }
    }
    return drawingClean;
}

DrawingFault edgeFault(const GraphState& g, int count)
{
    for (int i = 0; i < count; i++) {
        for (int j = i + 1; j < count; j++) {
            if (edgesMeet(g, placed[i], placed[j]))
                return faultCrossing;
        }
    }
    int n = g.vertexCount;
    for (int i = 0; i < count; i++) {
        for (int k = 1; k <= n; k++) {
            if (isPresentVertex(g, k) && edgeGrazes(g, placed[i], k))
                return faultGrazing;
        }
    }
    return drawingClean;
}

DrawingFault labelFault(const GraphState& g, int count)
{
    int n = g.vertexCount;
    for (int i = 0; i < count; i++) {
        for (int k = 1; k <= n; k++) {
            if (isPresentVertex(g, k) && labelCoversVertex(placed[i].label, g.posX[k], g.posY[k]))
                return faultLabelOnVertex;
        }
    }
    for (int i = 0; i < count; i++) {
        for (int j = i + 1; j < count; j++) {
            if (labelsOverlap(placed[i].label, placed[j].label))
                return faultLabelsOverlap;
        }
    }
    for (int i = 0; i < count; i++) {
        for (int j = 0; j < count; j++) {
            const PlacedEdge& e = placed[j];
            if (j != i && segmentMeetsLabel(g.posX[e.u], g.posY[e.u], g.posX[e.v],
                                            g.posY[e.v], placed[i].label))
                return faultLabelOnEdge;
        }
    }
    return drawingClean;
}

} // namespace

bool segmentsMeet(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy)
{
    int abc = sign(turn(ax, ay, bx, by, cx, cy)), abd = sign(turn(ax, ay, bx, by, dx, dy));
    int cda = sign(turn(cx, cy, dx, dy, ax, ay)), cdb = sign(turn(cx, cy, dx, dy, bx, by));
    if (abc * abd < 0 && cda * cdb < 0)
        return true;
    // An end on the other segment.
    return (abc == 0 && withinBox(ax, ay, bx, by, cx, cy)) ||
           (abd == 0 && withinBox(ax, ay, bx, by, dx, dy)) ||
           (cda == 0 && withinBox(cx, cy, dx, dy, ax, ay)) ||
           (cdb == 0 && withinBox(cx, cy, dx, dy, bx, by));
}

bool segmentPassesNear(int ax, int ay, int bx, int by, int x, int y)
{
    wide ex = bx - ax, ey = by - ay; // along the segment
    wide px = x - ax, py = y - ay;   // from its first end to the point
    wide along = ex * px + ey * py;
    wide lengthSquared = ex * ex + ey * ey;
    wide limit = squared(cleanEdgeClearance);
    if (along <= 0 || lengthSquared == 0) // nearest to the first end
        return px * px + py * py < limit;
    if (along >= lengthSquared) // nearest to the second end
        return squared(x - bx) + squared(y - by) < limit;
    // The distance to the line is |cross| / length; compared squared, without division.
    wide cross = ex * py - ey * px;
    return cross * cross < limit * lengthSquared;
}

bool labelCoversVertex(const LabelBox& label, int x, int y)
{
    // The label's nearest point to the centre, then its distance against the radius.
    wide right = (wide)label.left + label.width, bottom = (wide)label.top + label.height;
    wide dx = x < label.left ? label.left - x : x > right ? x - right : 0;
    wide dy = y < label.top ? label.top - y : y > bottom ? y - bottom : 0;
    return dx * dx + dy * dy < squared(vertexRadius);
}

bool labelsOverlap(const LabelBox& a, const LabelBox& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool segmentMeetsLabel(int ax, int ay, int bx, int by, const LabelBox& label)
{
    int left = label.left - cleanLabelLineMargin, top = label.top - cleanLabelLineMargin;
    int right = label.left + label.width - 1 + cleanLabelLineMargin;
    int bottom = label.top + label.height - 1 + cleanLabelLineMargin;
    if ((ax >= left && ax <= right && ay >= top && ay <= bottom) ||
        (bx >= left && bx <= right && by >= top && by <= bottom))
        return true; // an end inside
    // Else the segment crosses one of the four sides.
    return segmentsMeet(ax, ay, bx, by, left, top, right, top) ||
           segmentsMeet(ax, ay, bx, by, right, top, right, bottom) ||
           segmentsMeet(ax, ay, bx, by, right, bottom, left, bottom) ||
           segmentsMeet(ax, ay, bx, by, left, bottom, left, top);
}

DrawingFault drawingFault(const GraphState& g)
{
    DrawingFault fault = vertexFault(g);
    if (fault != drawingClean)
        return fault;
    int count = placeEdges(g);
    fault = edgeFault(g, count);
    return fault != drawingClean ? fault : labelFault(g, count);
}
