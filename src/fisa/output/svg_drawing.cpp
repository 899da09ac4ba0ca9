#include "fisa/output/svg_drawing.h"

#include <cstring>

#include "algorithms/mst_steps.h"
#include "fisa/output/html_writer.h"
#include "canvas/geometry.h"
#include "graph/graph_state.h"

namespace {

// The baseline of a label's digits lies this far below its top-left corner.
const int baselineOffset = 13;

// Plain edges black 1 px; rejected red 2 px dashed; chosen blue 4 px solid; cost labels red
// on a white cell; vertices white circles with a black outline and black numbers.
const char svgStyle[] =
    "svg.graf path{stroke:#000;stroke-width:1px}"
    "svg.graf path.respinsa{stroke:#f00;stroke-width:2px;stroke-dasharray:8 5}"
    "svg.graf path.aleasa{stroke:#00f;stroke-width:4px}"
    "svg.graf rect{fill:#fff}"
    "svg.graf rect.cadru{stroke:#000;stroke-width:2px}"
    "svg.graf circle{fill:#fff;stroke:#000;stroke-width:1px}"
    "svg.graf text{fill:#f00;font-family:sans-serif;font-size:13px;font-weight:bold}"
    "svg.graf text.varf{fill:#000}";

void writeSvgStyle(std::FILE* file)
{
    writeHtml(file, "<style>");
    writeHtmlStyle(file, svgStyle);
    writeHtml(file, "</style>");
}

// The class of a marked line; nullptr for a plain one.
const char* markClass(int mark)
{
    return mark == markRejected ? "respinsa" : mark == markChosen ? "aleasa" : nullptr;
}

// A straight line with the class of its mark.
void writeLine(std::FILE* file, int mark, int x1, int y1, int x2, int y2)
{
    const char* lineClass = markClass(mark);
    if (lineClass != nullptr)
        writeHtml(file, "<path class=\"%s\" d=\"M%d %dL%d %d\"/>", lineClass, x1, y1, x2, y2);
    else
        writeHtml(file, "<path d=\"M%d %dL%d %d\"/>", x1, y1, x2, y2);
}

void writeEdgeLine(std::FILE* file, const GraphState& g, int u, int v)
{
    writeLine(file, g.edgeMark[u][v], g.posX[u], g.posY[u], g.posX[v], g.posY[v]);
    writeHtml(file, "\n");
}

// The cost label on its white cell, which hides the lines under it.
void writeEdgeLabel(std::FILE* file, const GraphState& g, int u, int v)
{
    LabelBox box = edgeLabelBox(g, u, v);
    writeHtml(file, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>", box.left, box.top,
              box.width, box.height);
    writeHtml(file, "<text x=\"%d\" y=\"%d\">%d</text>\n", box.left, box.top + baselineOffset,
              g.cost[u][v]);
}

// A circle of radius 12 around the centre with the number in it. The number's white cell lies
// inside the white circle, so it needs no drawing.
void writeVertex(std::FILE* file, const GraphState& g, int k)
{
    LabelBox box = vertexLabelBox(g, k);
    writeHtml(file, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\"/>", g.posX[k], g.posY[k],
              vertexRadius);
    writeHtml(file, "<text class=\"varf\" x=\"%d\" y=\"%d\">%d</text>\n", box.left,
              box.top + baselineOffset, k);
}

void forEachEdge(std::FILE* file, const GraphState& g,
                 void (*write)(std::FILE* file, const GraphState& g, int u, int v))
{
    int n = g.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (g.cost[u][v] > 0)
                write(file, g, u, v);
        }
    }
}

bool hasEdgeMarked(const GraphState& g, int mark)
{
    int n = g.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (g.cost[u][v] > 0 && g.edgeMark[u][v] == mark)
                return true;
        }
    }
    return false;
}

// A sample of each kind of marked line in the picture, drawn as the picture draws it, and its
// name.
void writeLineSample(std::FILE* file, int mark)
{
    writeHtml(file, "<svg class=\"graf\" xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" "
                    "height=\"10\" viewBox=\"0 0 40 10\">");
    writeSvgStyle(file);
    writeHtml(file, "\n");
    writeLine(file, mark, 2, 5, 38, 5);
    writeHtml(file, "</svg>");
}

void writeLegend(std::FILE* file, bool chosen, bool rejected)
{
    writeHtml(file, "<p class=\"legenda\">");
    if (chosen) {
        writeLineSample(file, markChosen);
        writeHtml(file, "%s", " muchie aleasă (linie groasă, albastră) ");
    }
    if (rejected) {
        writeLineSample(file, markRejected);
        writeHtml(file, "%s", " muchie respinsă (linie întreruptă, roșie)");
    }
    writeHtml(file, "</p>\n");
}

// Hundredths of a millimetre a pixel of the canvas takes on paper: a large picture shows the
// whole canvas 149 mm wide, its numbers 2.3 mm high; a small one, two side by side.
int pictureScale(const char* figureClass)
{
    if (std::strcmp(figureClass, "mic") == 0)
        return 10;
    if (std::strcmp(figureClass, "mediu") == 0)
        return 15;
    return 18;
}

} // namespace

// The part of the canvas the drawing covers: every vertex circle and every label, with 8
// pixels of white inside the frame, and at least 120 pixels each way; the whole picture when
// there is no vertex. A small graph then prints small, at the same scale as a large one.
PictureBox drawingBox(const GraphState& g)
{
    PictureBox box = {pictureLeft + pictureWidth, pictureTop + pictureHeight, pictureLeft,
                      pictureTop};
    bool any = false;
    auto include = [&](int left, int top, int right, int bottom) {
        box.left = left < box.left ? left : box.left;
        box.top = top < box.top ? top : box.top;
        box.right = right > box.right ? right : box.right;
        box.bottom = bottom > box.bottom ? bottom : box.bottom;
        any = true;
    };
    int n = g.vertexCount;
    for (int k = 1; k <= n; k++) {
        if (g.removed[k])
            continue;
        include(g.posX[k] - vertexRadius, g.posY[k] - vertexRadius, g.posX[k] + vertexRadius,
                g.posY[k] + vertexRadius);
        LabelBox label = vertexLabelBox(g, k);
        include(label.left, label.top, label.left + label.width, label.top + label.height);
        for (int v = k + 1; v <= n; v++) {
            if (g.cost[k][v] > 0) {
                label = edgeLabelBox(g, k, v);
                include(label.left, label.top, label.left + label.width, label.top + label.height);
            }
        }
    }
    if (!any)
        return {pictureLeft, pictureTop, pictureLeft + pictureWidth, pictureTop + pictureHeight};
    const int margin = 8, least = 120;
    box.left -= margin;
    box.top -= margin;
    box.right = box.right + margin > box.left + least ? box.right + margin : box.left + least;
    box.bottom = box.bottom + margin > box.top + least ? box.bottom + margin : box.top + least;
    return box;
}

void writeGraphSvg(std::FILE* file, const GraphState& g, int scale, bool withCosts)
{
    PictureBox box = drawingBox(g);
    int width = box.right - box.left, height = box.bottom - box.top;
    // The printed size in tenths of a millimetre: scale hundredths of a millimetre a pixel.
    int printedWidth = width * scale / 10, printedHeight = height * scale / 10;
    writeHtml(file,
              "<svg class=\"graf\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%d.%dmm\" "
              "height=\"%d.%dmm\" viewBox=\"%d %d %d %d\">\n",
              printedWidth / 10, printedWidth % 10, printedHeight / 10, printedHeight % 10,
              box.left, box.top, width, height);
    writeSvgStyle(file);
    writeHtml(file, "\n");
    // The window's red separator at x = 770 is left out: on paper there is no control panel
    // for it to divide off, and a red line beside the graph would read as a rejected edge. A
    // black frame shows the edge of the picture instead, on the white of the paper.
    writeHtml(file, "<rect class=\"cadru\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>\n",
              box.left + 1, box.top + 1, width - 2, height - 2);

    // Lines first, then the labels on them, then the vertices over the lines' ends: no line
    // hides a label, on screen or on paper.
    forEachEdge(file, g, writeEdgeLine);
    if (withCosts)
        forEachEdge(file, g, writeEdgeLabel);
    for (int k = 1; k <= g.vertexCount; k++) {
        if (!g.removed[k])
            writeVertex(file, g, k);
    }
    writeHtml(file, "</svg>\n");
}

int figureWidth(const GraphState& g, const char* figureClass)
{
    PictureBox box = drawingBox(g);
    return (box.right - box.left) * pictureScale(figureClass) / 10;
}

int figureHeight(const GraphState& g, const char* figureClass)
{
    PictureBox box = drawingBox(g);
    const int caption = 60, margin = 40;
    return (box.bottom - box.top) * pictureScale(figureClass) / 10 + caption + margin;
}

void writeGraphFigure(std::FILE* file, const GraphState& g, const char* figureClass,
                      const char* caption, bool withCosts)
{
    writeHtml(file, "<figure class=\"%s\">\n", figureClass);
    writeGraphSvg(file, g, pictureScale(figureClass), withCosts);
    bool chosen = hasEdgeMarked(g, markChosen);
    bool rejected = hasEdgeMarked(g, markRejected);
    if (chosen || rejected)
        writeLegend(file, chosen, rejected);
    writeHtml(file, "<figcaption>%s</figcaption>\n</figure>\n", caption);
}
