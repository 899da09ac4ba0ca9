#include "fisa/output/svg_typed.h"

#include <cmath>

#include "fisa/output/html_writer.h"

namespace {

const int radius = 13;        // a vertex's circle
const int arrowLength = 11;   // from the tip of an arrowhead to its base
const int arrowHalfWidth = 5;
const int oppositeShift = 5;  // how far each of two opposite arcs moves to its right
const int widestPrint = 1700; // tenths of a millimetre: the text's width on A4
const int largestScale = 18;  // hundredths of a millimetre a pixel, as the graphs of files

const char typedStyle[] =
    "svg.orientat path{stroke:#000;stroke-width:1.5px;fill:none}"
    "svg.orientat path.varf-sageata{fill:#000;stroke:none}"
    "svg.orientat rect{fill:#fff}"
    "svg.orientat rect.cadru{stroke:#000;stroke-width:2px}"
    "svg.orientat circle{fill:#fff;stroke:#000;stroke-width:1.5px}"
    "svg.orientat text{font-family:sans-serif;font-size:14px;font-weight:bold;"
    "text-anchor:middle}"
    "svg.orientat text.cost{font-size:12px;font-weight:normal}";

int scaleOf(const TypedLayout& layout)
{
    int scale = widestPrint * 10 / layout.width;
    return scale < largestScale ? scale : largestScale;
}

struct Point {
    double x, y;
};

// The line of an arc from circle to circle, moved to its right when the opposite arc is
// drawn too; its head stops at the base of the arrowhead.
void writeArc(std::FILE* file, const TypedGraph& typed, const TypedLayout& layout, const Edge& e,
              bool opposite)
{
    Point from = {(double)layout.x[e.u], (double)layout.y[e.u]};
    Point to = {(double)layout.x[e.v], (double)layout.y[e.v]};
    double dx = to.x - from.x, dy = to.y - from.y, length = std::sqrt(dx * dx + dy * dy);
    double ux = dx / length, uy = dy / length; // along the arc; (-uy, ux) is its right on screen
    double shift = opposite ? oppositeShift : 0;
    Point a = {from.x + ux * radius - uy * shift, from.y + uy * radius + ux * shift};
    Point tip = {to.x - ux * (radius + 1) - uy * shift, to.y - uy * (radius + 1) + ux * shift};
    bool arrow = typed.kind == graphDirected;
    Point base = {tip.x - ux * (arrow ? arrowLength : 0), tip.y - uy * (arrow ? arrowLength : 0)};
    writeHtml(file, "<path d=\"M%d %dL%d %d\"/>", (int)std::lround(a.x), (int)std::lround(a.y),
              (int)std::lround(base.x), (int)std::lround(base.y));
    if (arrow)
        writeHtml(file, "<path class=\"varf-sageata\" d=\"M%d %dL%d %dL%d %dZ\"/>",
                  (int)std::lround(tip.x), (int)std::lround(tip.y),
                  (int)std::lround(base.x - uy * arrowHalfWidth),
                  (int)std::lround(base.y + ux * arrowHalfWidth),
                  (int)std::lround(base.x + uy * arrowHalfWidth),
                  (int)std::lround(base.y - ux * arrowHalfWidth));
    writeHtml(file, "\n");
}

// The cost on a white cell a third of the way along the arc, so that the costs of two
// opposite arcs stand apart.
void writeCost(std::FILE* file, const TypedLayout& layout, const Edge& e, bool opposite)
{
    double third = opposite ? 1.0 / 3 : 0.5;
    int x = (int)std::lround(layout.x[e.u] + (layout.x[e.v] - layout.x[e.u]) * third);
    int y = (int)std::lround(layout.y[e.u] + (layout.y[e.v] - layout.y[e.u]) * third);
    int digits = e.cost >= 100000 ? 6 : e.cost >= 10000 ? 5 : e.cost >= 1000 ? 4
                                        : e.cost >= 100 ? 3 : e.cost >= 10 ? 2 : 1;
    int width = digits * 7 + 4;
    writeHtml(file, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"15\"/>", x - width / 2, y - 8,
              width);
    writeHtml(file, "<text class=\"cost\" x=\"%d\" y=\"%d\">%d</text>\n", x, y + 4, e.cost);
}

} // namespace

int typedFigureHeight(const TypedLayout& layout)
{
    const int caption = 60, margin = 40;
    return layout.height * scaleOf(layout) / 10 + caption + margin;
}

void writeTypedGraphFigure(std::FILE* file, const TypedGraph& typed, const TypedLayout& layout,
                           const char* caption)
{
    int scale = scaleOf(layout);
    int printedWidth = layout.width * scale / 10, printedHeight = layout.height * scale / 10;
    writeHtml(file, "<figure class=\"mare\">\n");
    writeHtml(file,
              "<svg class=\"orientat\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%d.%dmm\" "
              "height=\"%d.%dmm\" viewBox=\"0 0 %d %d\">\n",
              printedWidth / 10, printedWidth % 10, printedHeight / 10, printedHeight % 10,
              layout.width, layout.height);
    writeHtml(file, "<style>");
    writeHtmlStyle(file, typedStyle);
    writeHtml(file, "</style>\n");
    writeHtml(file, "<rect class=\"cadru\" x=\"1\" y=\"1\" width=\"%d\" height=\"%d\"/>\n",
              layout.width - 2, layout.height - 2);
    unsigned char isArc[vertexSlots][vertexSlots] = {};
    for (int i = 0; i < typed.arcCount; i++)
        isArc[typed.arcs[i].u][typed.arcs[i].v] = 1;
    bool opposite[maxArcs];
    for (int i = 0; i < typed.arcCount; i++) {
        const Edge& e = typed.arcs[i];
        opposite[i] = typed.kind == graphDirected && isArc[e.v][e.u];
        writeArc(file, typed, layout, typed.arcs[i], opposite[i]);
    }
    for (int i = 0; typed.hasCosts && i < typed.arcCount; i++)
        writeCost(file, layout, typed.arcs[i], opposite[i]);
    for (int k = 1; k <= typed.vertexCount; k++)
        writeHtml(file, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\"/><text x=\"%d\" y=\"%d\">%d</text>\n",
                  layout.x[k], layout.y[k], radius, layout.x[k], layout.y[k] + 5, k);
    writeHtml(file, "</svg>\n<figcaption>%s</figcaption>\n</figure>\n", caption);
}
