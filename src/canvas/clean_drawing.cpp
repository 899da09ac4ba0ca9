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

int placeEdges()
{
    int count = 0;
    int n = graph.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (graph.cost[u][v] <= 0 || !isPresentVertex(u) || !isPresentVertex(v))
                continue;
            placed[count].u = u;
            placed[count].v = v;
            placed[count].label = edgeLabelBox(u, v);
            count++;
        }
    }
    return count;
}

bool vertexOutside(int k)
{
    int x = graph.posX[k], y = graph.posY[k];
    return x < cleanMinX || x > cleanMaxX || y < cleanMinY || y > cleanMaxY;
}

bool verticesTooClose(int k, int j)
{
    return squared(graph.posX[j] - graph.posX[k]) + squared(graph.posY[j] - graph.posY[k]) <
           squared(cleanVertexSpacing);
}

bool edgesMeet(const PlacedEdge& a, const PlacedEdge& b)
{
    // Edges sharing an end meet there by design; lying along each other would put an end of
    // one on the other, which the clearance rule refuses.
    if (a.u == b.u || a.u == b.v || a.v == b.u || a.v == b.v)
        return false;
    return segmentsMeet(graph.posX[a.u], graph.posY[a.u], graph.posX[a.v], graph.posY[a.v],
                        graph.posX[b.u], graph.posY[b.u], graph.posX[b.v], graph.posY[b.v]);
}

bool edgeGrazes(const PlacedEdge& e, int k)
{
    return k != e.u && k != e.v &&
           segmentPassesNear(graph.posX[e.u], graph.posY[e.u], graph.posX[e.v], graph.posY[e.v],
                             graph.posX[k], graph.posY[k]);
}

// The first fault found by a check over the present vertices, the pairs of them, the pairs of
// edges or the pairs of an edge and a vertex.
DrawingFault vertexFault()
{
    int n = graph.vertexCount;
    for (int k = 1; k <= n; k++) {
        if (isPresentVertex(k) && vertexOutside(k))
            return faultOutside;
    }
    for (int k = 1; k <= n; k++) {
        for (int j = k + 1; j <= n; j++) {
            if (isPresentVertex(k) && isPresentVertex(j) && verticesTooClose(k, j))
                return faultTooClose;
        }
    }
    return drawingClean;
}

DrawingFault edgeFault(int count)
{
    for (int i = 0; i < count; i++) {
        for (int j = i + 1; j < count; j++) {
            if (edgesMeet(placed[i], placed[j]))
                return faultCrossing;
        }
    }
    int n = graph.vertexCount;
    for (int i = 0; i < count; i++) {
        for (int k = 1; k <= n; k++) {
            if (isPresentVertex(k) && edgeGrazes(placed[i], k))
                return faultGrazing;
        }
    }
    return drawingClean;
}

DrawingFault labelFault(int count)
{
    int n = graph.vertexCount;
    for (int i = 0; i < count; i++) {
        for (int k = 1; k <= n; k++) {
            if (isPresentVertex(k) && labelCoversVertex(placed[i].label, graph.posX[k], graph.posY[k]))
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
            if (j != i && segmentMeetsLabel(graph.posX[e.u], graph.posY[e.u], graph.posX[e.v],
                                            graph.posY[e.v], placed[i].label))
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

DrawingFault drawingFault()
{
    DrawingFault fault = vertexFault();
    if (fault != drawingClean)
        return fault;
    int count = placeEdges();
    fault = edgeFault(count);
    return fault != drawingClean ? fault : labelFault(count);
}
