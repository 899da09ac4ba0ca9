#include "fisa/svg_drawing.h"

#include "algorithms/mst_steps.h"
#include "canvas/geometry.h"
#include "graph/graph_state.h"

namespace {

// The baseline of a label's digits lies this far below its top-left corner.
const int baselineOffset = 13;

// Plain edges black 1 px; rejected red 2 px dashed; chosen blue 4 px solid; cost labels red
// on a white cell; vertices white circles with a black outline and black numbers.
const char svgStyle[] =
    "<style>"
    "svg.graf path{stroke:#000;stroke-width:1px}"
    "svg.graf path.respinsa{stroke:#f00;stroke-width:2px;stroke-dasharray:8 5}"
    "svg.graf path.aleasa{stroke:#00f;stroke-width:4px}"
    "svg.graf rect{fill:#fff}"
    "svg.graf rect.cadru{stroke:#000;stroke-width:2px}"
    "svg.graf circle{fill:#fff;stroke:#000;stroke-width:1px}"
    "svg.graf text{fill:#f00;font-family:sans-serif;font-size:13px;font-weight:bold}"
    "svg.graf text.varf{fill:#000}"
    "</style>\n";

const char* markClass(int mark)
{
    return mark == markRejected ? " class=\"respinsa\"" : mark == markChosen ? " class=\"aleasa\"" : "";
}

void writeEdgeLine(std::FILE* file, int u, int v)
{
    std::fprintf(file, "<path%s d=\"M%d %dL%d %d\"/>\n", markClass(graph.edgeMark[u][v]),
                 graph.posX[u], graph.posY[u], graph.posX[v], graph.posY[v]);
}

// The cost label on its white cell, which hides the lines under it.
void writeEdgeLabel(std::FILE* file, int u, int v)
{
    LabelBox box = edgeLabelBox(u, v);
    std::fprintf(file, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>", box.left, box.top,
                 box.width, box.height);
    std::fprintf(file, "<text x=\"%d\" y=\"%d\">%d</text>\n", box.left, box.top + baselineOffset,
                 graph.cost[u][v]);
}

// A circle of radius 12 around the centre with the number in it. The number's white cell lies
// inside the white circle, so it needs no drawing.
void writeVertex(std::FILE* file, int k)
{
    LabelBox box = vertexLabelBox(k);
    std::fprintf(file, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\"/>", graph.posX[k], graph.posY[k],
                 vertexRadius);
    std::fprintf(file, "<text class=\"varf\" x=\"%d\" y=\"%d\">%d</text>\n", box.left,
                 box.top + baselineOffset, k);
}

void forEachEdge(std::FILE* file, void (*write)(std::FILE* file, int u, int v))
{
    int n = graph.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (graph.cost[u][v] > 0)
                write(file, u, v);
        }
    }
}

bool hasEdgeMarked(int mark)
{
    int n = graph.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (graph.cost[u][v] > 0 && graph.edgeMark[u][v] == mark)
                return true;
        }
    }
    return false;
}

// A sample of each kind of marked line in the picture, drawn as the picture draws it, and its
// name.
void writeLegend(std::FILE* file, bool chosen, bool rejected)
{
    const char sample[] = "<svg class=\"graf\" xmlns=\"http://www.w3.org/2000/svg\" "
                          "width=\"40\" height=\"10\" viewBox=\"0 0 40 10\">%s"
                          "<path%s d=\"M2 5L38 5\"/></svg>";
    std::fputs("<p class=\"legenda\">", file);
    if (chosen) {
        std::fprintf(file, sample, svgStyle, markClass(markChosen));
        std::fputs(" muchie aleasă (linie groasă, albastră) ", file);
    }
    if (rejected) {
        std::fprintf(file, sample, svgStyle, markClass(markRejected));
        std::fputs(" muchie respinsă (linie întreruptă, roșie)", file);
    }
    std::fputs("</p>\n", file);
}

} // namespace

void writeGraphSvg(std::FILE* file)
{
    std::fprintf(file,
                 "<svg class=\"graf\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" "
                 "height=\"%d\" viewBox=\"%d %d %d %d\">\n",
                 pictureWidth, pictureHeight, pictureLeft, pictureTop, pictureWidth, pictureHeight);
    std::fputs(svgStyle, file);
    // The window's red separator at x = 770 is left out: on paper there is no control panel
    // for it to divide off, and a red line beside the graph would read as a rejected edge. A
    // black frame shows the edge of the picture instead, on the white of the paper.
    std::fprintf(file, "<rect class=\"cadru\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>\n",
                 pictureLeft + 1, pictureTop + 1, pictureWidth - 2, pictureHeight - 2);

    // Lines first, then the labels on them, then the vertices over the lines' ends: no line
    // hides a label, on screen or on paper.
    forEachEdge(file, writeEdgeLine);
    forEachEdge(file, writeEdgeLabel);
    for (int k = 1; k <= graph.vertexCount; k++) {
        if (!graph.removed[k])
            writeVertex(file, k);
    }
    std::fputs("</svg>\n", file);
}

void writeGraphFigure(std::FILE* file, const char* figureClass, const char* caption)
{
    std::fprintf(file, "<figure class=\"%s\">\n", figureClass);
    writeGraphSvg(file);
    bool chosen = hasEdgeMarked(markChosen);
    bool rejected = hasEdgeMarked(markRejected);
    if (chosen || rejected)
        writeLegend(file, chosen, rejected);
    std::fprintf(file, "<figcaption>%s</figcaption>\n</figure>\n", caption);
}
