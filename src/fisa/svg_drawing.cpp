#include "fisa/svg_drawing.h"

#include "algorithms/mst_steps.h"
#include "canvas/geometry.h"
#include "graph/graph_state.h"

namespace {

// The window draws every label with its system font on an opaque white cell: 8 pixels per
// digit and 16 pixels high, the baseline 13 pixels below the top-left corner.
const int digitWidth = 8;
const int cellHeight = 16;
const int baselineOffset = 13;

// Plain edges black 1 px, rejected red 2 px, chosen blue 2 px; cost labels red on white,
// vertices white circles with a black outline and black numbers.
const char svgStyle[] =
    "<style>"
    "svg.graf path{stroke:#000;stroke-width:1px}"
    "svg.graf path.respinsa{stroke:#f00;stroke-width:2px}"
    "svg.graf path.aleasa{stroke:#00f;stroke-width:2px}"
    "svg.graf rect{fill:#fff}"
    "svg.graf rect.cadru{stroke:#000;stroke-width:2px}"
    "svg.graf circle{fill:#fff;stroke:#000;stroke-width:1px}"
    "svg.graf text{fill:#f00;font-family:sans-serif;font-size:13px;font-weight:bold}"
    "svg.graf text.varf{fill:#000}"
    "</style>\n";

int digitCount(int number)
{
    int digits = 1;
    for (; number >= 10; number /= 10)
        digits++;
    return digits;
}

void writeEdge(std::FILE* file, int u, int v)
{
    int mark = graph.edgeMark[u][v];
    const char* markClass = mark == markRejected ? " class=\"respinsa\""
                            : mark == markChosen ? " class=\"aleasa\""
                                                 : "";
    std::fprintf(file, "<path%s d=\"M%d %dL%d %d\"/>", markClass, graph.posX[u], graph.posY[u],
                 graph.posX[v], graph.posY[v]);

    // The cost label: its top-left corner at the integer midpoint, its white cell hiding
    // whatever was drawn there before, as in the window.
    int x = (graph.posX[u] + graph.posX[v]) / 2;
    int y = (graph.posY[u] + graph.posY[v]) / 2;
    int cost = graph.cost[u][v];
    std::fprintf(file, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>", x, y,
                 digitWidth * digitCount(cost), cellHeight);
    std::fprintf(file, "<text x=\"%d\" y=\"%d\">%d</text>\n", x, y + baselineOffset, cost);
}

// A circle of radius 12 around the centre, the number's top-left corner 8 pixels left of and
// above it. The number's white cell lies inside the white circle, so it needs no drawing.
void writeVertex(std::FILE* file, int k)
{
    int x = graph.posX[k], y = graph.posY[k];
    std::fprintf(file, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\"/>", x, y, vertexRadius);
    std::fprintf(file, "<text class=\"varf\" x=\"%d\" y=\"%d\">%d</text>\n", x - 8,
                 y - 8 + baselineOffset, k);
}

} // namespace

void writeGraphSvg(std::FILE* file)
{
    std::fprintf(file,
                 "<svg class=\"graf\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" "
                 "height=\"%d\" viewBox=\"0 0 %d %d\">\n",
                 canvasRight, canvasBottom, canvasRight, canvasBottom);
    std::fputs(svgStyle, file);
    // The window's red separator at x = 770 is left out: on paper there is no control panel
    // for it to divide off, and a red line beside the graph would read as a rejected edge. A
    // black frame shows the edge of the canvas instead, on the white of the paper.
    std::fprintf(file, "<rect class=\"cadru\" x=\"1\" y=\"1\" width=\"%d\" height=\"%d\"/>\n",
                 canvasRight - 2, canvasBottom - 2);

    // Edges first, each followed by its label, so the vertex circles cover the edges' ends
    // and a later edge crosses an earlier label, in the window's order.
    int n = graph.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (graph.cost[u][v] > 0)
                writeEdge(file, u, v);
        }
    }
    for (int k = 1; k <= n; k++) {
        if (!graph.removed[k])
            writeVertex(file, k);
    }
    std::fputs("</svg>\n", file);
}

void writeGraphFigure(std::FILE* file, const char* figureClass, const char* caption)
{
    std::fprintf(file, "<figure class=\"%s\">\n", figureClass);
    writeGraphSvg(file);
    std::fprintf(file, "<figcaption>%s</figcaption>\n</figure>\n", caption);
}
