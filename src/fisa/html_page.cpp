#include "fisa/html_page.h"

#include "algorithms/connectivity.h"
#include "algorithms/step_texts.h"
#include "fisa/html_writer.h"
#include "fisa/mst_section.h"
#include "fisa/svg_drawing.h"
#include "graph/graph_state.h"

const char blankLine[] = "<span class=\"linie\"></span>";

namespace {

// A4 portrait. Every picture, and every row of a table, stays whole on one page; each section
// starts on a new page. The lines to write on are dotted, so that nothing but the pictures'
// frames draws a long solid line.
const char pageStyle[] =
    "@page{size:A4 portrait;margin:15mm}\n"
    "body{font-family:sans-serif;font-size:11pt;line-height:1.4;max-width:180mm;"
    "margin:0 auto;color:#000}\n"
    "section+section{break-before:page}\n"
    "h1{font-size:16pt}h2{font-size:14pt}h3{font-size:12pt}\n"
    "h1,h2,h3{break-after:avoid}\n"
    "figure{margin:0 0 5mm;break-inside:avoid}\n"
    "figure svg{display:block;width:100%;height:auto}\n"
    "figcaption{font-size:10pt;margin-top:1mm}\n"
    ".pas-cu-pas figure{display:inline-block;width:48%;margin:0 1% 5mm 0;vertical-align:top}\n"
    "table{border-collapse:collapse;margin-bottom:4mm;font-size:10pt}\n"
    "th,td{border:1px solid #999;padding:0.5mm 2mm;text-align:left}\n"
    "tr{break-inside:avoid}\n"
    ".gol td{height:6mm}\n"
    ".pasi.gol td{width:20mm}.pasi.gol td:first-child{width:12mm}"
    ".pasi.gol td:last-child{width:80mm}\n"
    ".grade td,.grade th{width:9mm;text-align:center}\n"
    ".muchii{columns:4;margin:0 0 4mm;padding-left:6mm}\n"
    ".raspuns{font-weight:bold}\n"
    ".linie{display:inline-block;width:70mm;border-bottom:1px dotted #000}\n"
    ".linie.scurta{width:25mm}\n";

const int degreesPerRow = 10;

void writeTitle(std::FILE* file, const PageOptions& options)
{
    std::fputs(options.withAnswers ? "Rezolvare: graful din fișierul "
                                   : "Fișă de lucru: graful din fișierul ",
               file);
    writeHtmlText(file, options.graphName);
}

void writeHead(std::FILE* file, const PageOptions& options)
{
    std::fputs("<!DOCTYPE html>\n<html lang=\"ro\">\n<head>\n<meta charset=\"utf-8\">\n<title>",
               file);
    writeTitle(file, options);
    std::fprintf(file, "</title>\n<style>\n%s</style>\n</head>\n<body>\n", pageStyle);
}

void writeGraphSection(std::FILE* file, const PageOptions& options)
{
    std::fputs("<section>\n<h1>", file);
    writeTitle(file, options);
    std::fputs("</h1>\n", file);
    if (!options.withAnswers)
        std::fprintf(file,
                     "<p>Numele și prenumele: %s Clasa: <span class=\"linie scurta\"></span></p>\n",
                     blankLine);
    writeGraphFigure(file, "mare", "Graful");
    std::fputs("</section>\n", file);
}

int presentVertexCount()
{
    return graph.vertexCount - graph.removedCount;
}

void writeVertexList(std::FILE* file)
{
    std::fprintf(file, "<p>Vârfurile (%d):", presentVertexCount());
    const char* separator = " ";
    for (int k = 1; k <= graph.vertexCount; k++) {
        if (isPresentVertex(k)) {
            std::fprintf(file, "%s%d", separator, k);
            separator = ", ";
        }
    }
    std::fputs("</p>\n", file);
}

void writeEdgeList(std::FILE* file)
{
    std::fprintf(file, "<p>Muchiile (%d):</p>\n", graph.edgeCount);
    if (graph.edgeCount == 0)
        return;
    std::fputs("<ul class=\"muchii\">\n", file);
    int n = graph.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (graph.cost[u][v] > 0)
                std::fprintf(file, "<li>[%d,%d] cost %d</li>\n", u, v, graph.cost[u][v]);
        }
    }
    std::fputs("</ul>\n", file);
}

// The answer in bold, or a line to write it on.
void writeAnswer(std::FILE* file, bool withAnswers, const char* answer)
{
    if (withAnswers)
        std::fprintf(file, "<p class=\"raspuns\">%s</p>\n", answer);
    else
        std::fprintf(file, "<p>%s</p>\n", blankLine);
}

// One pair of rows per ten present vertices: their numbers, then their degrees.
void writeDegreeTable(std::FILE* file, bool withAnswers)
{
    std::fputs("<h3>Gradele vârfurilor</h3>\n", file);
    if (presentVertexCount() == 0)
        return;
    std::fputs(withAnswers ? "<table class=\"grade\">\n" : "<table class=\"grade gol\">\n", file);
    int k = 1;
    while (k <= graph.vertexCount) {
        int row[degreesPerRow];
        int count = 0;
        for (; k <= graph.vertexCount && count < degreesPerRow; k++) {
            if (isPresentVertex(k))
                row[count++] = k;
        }
        if (count == 0)
            break;
        std::fputs("<tr><th>Vârful</th>", file);
        for (int i = 0; i < count; i++)
            std::fprintf(file, "<th>%d</th>", row[i]);
        std::fputs("</tr>\n<tr><th>Gradul</th>", file);
        for (int i = 0; i < count; i++) {
            if (withAnswers)
                std::fprintf(file, "<td>%d</td>", graph.degree[row[i]]);
            else
                std::fputs("<td></td>", file);
        }
        std::fputs("</tr>\n", file);
    }
    std::fputs("</table>\n", file);
}

void writeFactsSection(std::FILE* file, bool withAnswers)
{
    std::fputs("<section>\n<h2>Date despre graf</h2>\n", file);
    writeVertexList(file);
    writeEdgeList(file);
    std::fputs("<h3>Este graful conex?</h3>\n", file);
    writeAnswer(file, withAnswers, connectivityText(isConnected()));
    std::fputs("<h3>Costul total al muchiilor</h3>\n", file);
    char text[stepTextSize];
    formatTotalCostText(text, sizeof text, totalCost());
    writeAnswer(file, withAnswers, text);
    writeDegreeTable(file, withAnswers);
    std::fputs("</section>\n", file);
}

} // namespace

bool writePage(std::FILE* file, const void* options)
{
    const PageOptions& page = *(const PageOptions*)options;
    writeHead(file, page);
    writeGraphSection(file, page);
    writeFactsSection(file, page.withAnswers);
    writeMstSections(file, page.withAnswers);
    std::fputs("</body>\n</html>\n", file);
    return std::ferror(file) == 0;
}
