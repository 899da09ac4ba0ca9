/*
 * Paints the graph onto the canvas through Windows GDI. setUpCanvas creates the pens and the brush
 * once. Each drawing step selects one only for its own calls and then restores the object it
 * replaced. paintCanvas walks the graph state: first the separator, then each edge pair once with
 * its red cost label, then each present vertex with its number, the selected one filled red for
 * this paint only.
 */
#include "canvas/paint_canvas.h"

#include <cstdio>
#include <cstring>

#include "algorithms/mst_steps.h"
#include "canvas/geometry.h"
#include "graph/graph_state.h"

RECT canvasRect;
HPEN redPen;
HPEN bluePen;
HBRUSH redBrush;
char smallBuffer[100];

namespace {

const COLORREF red = 0x0000FF;  // COLORREF is 0x00BBGGRR
const COLORREF blue = 0xFF0000;
const COLORREF black = 0x000000;
const COLORREF white = 0xFFFFFF;

void drawNumber(HDC dc, int x, int y, int number)
{
    // The text goes through the shared smallBuffer, which each call overwrites. TextOutA takes the
    // length explicitly, without the terminator.
    std::snprintf(smallBuffer, sizeof smallBuffer, "%d", number);
    TextOutA(dc, x, y, smallBuffer, (int)std::strlen(smallBuffer));
}

void drawSeparator(HDC dc)
{
    HGDIOBJ kept = SelectObject(dc, redPen);
    MoveToEx(dc, canvasRight, 10, nullptr);
    LineTo(dc, canvasRight, 593);
    SelectObject(dc, kept);
}

void drawEdge(HDC dc, int u, int v)
{
    MoveToEx(dc, graph.posX[u], graph.posY[u], nullptr);
    int mark = graph.edgeMark[u][v];
    HGDIOBJ kept = nullptr;
    // An unmarked edge keeps the context's current pen, so kept stays nullptr and nothing is
    // restored.
    if (mark == markRejected)
        kept = SelectObject(dc, redPen);
    else if (mark == markChosen)
        kept = SelectObject(dc, bluePen);
    LineTo(dc, graph.posX[v], graph.posY[v]);
    if (kept != nullptr)
        SelectObject(dc, kept);

    // The cost label sits with its top-left corner at the integer midpoint.
    SetTextColor(dc, red);
    LabelBox label = edgeLabelBox(graph, u, v);
    drawNumber(dc, label.left, label.top, graph.cost[u][v]);
    SetTextColor(dc, black);
}

void drawVertex(HDC dc, int k)
{
    bool highlighted = graph.vertexMark[k] == highlightMark;
    HGDIOBJ kept = nullptr;
    if (highlighted) {
        kept = SelectObject(dc, redBrush);
        SetBkColor(dc, red);
    }
    int x = graph.posX[k], y = graph.posY[k];
    Ellipse(dc, x - vertexRadius, y - vertexRadius, x + vertexRadius, y + vertexRadius);
    LabelBox label = vertexLabelBox(graph, k);
    drawNumber(dc, label.left, label.top, k);
    if (highlighted) {
        SelectObject(dc, kept);
        SetBkColor(dc, white);
    }
}

} // namespace

void setUpCanvas()
{
    SetRect(&canvasRect, 0, 0, canvasRight, canvasBottom);
    if (redPen == nullptr)
        redPen = CreatePen(PS_SOLID, 2, red);
    if (bluePen == nullptr)
        bluePen = CreatePen(PS_SOLID, 2, blue);
    if (redBrush == nullptr)
        redBrush = CreateSolidBrush(red);
}

void invalidateCanvas(HWND mainWindow)
{
    InvalidateRect(mainWindow, &canvasRect, TRUE);
}

void paintCanvas(HDC dc)
{
    int n = graph.vertexCount;
    drawSeparator(dc);
    // Edges first, so the vertex circles cover their ends.
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (graph.cost[u][v] > 0)
                drawEdge(dc, u, v);
        }
    }
    // The selected vertex carries the mark only during this paint, and the mark is set back to 0
    // afterwards. When selectedVertex is 0, the mark lands in slot 0, which the vertex loop,
    // starting at 1, never reads.
    graph.vertexMark[selectedVertex] = highlightMark;
    for (int k = 1; k <= n; k++) {
        if (!graph.removed[k])
            drawVertex(dc, k);
    }
    graph.vertexMark[selectedVertex] = 0;
}
