/*
 * Writes one undirected graph's sheet, answer key or worksheet, section by section, and turns the
 * section list of the command line into bits and back. writeSheetPage wraps writeSheet in the page
 * head and end. writeSheet may first lay the sheet out twice with no file, once compact and once
 * not, and then writes it for real in whichever way uses fewer pages. writeSheetAs always starts
 * with the graph's picture and the heading, then adds the chosen sections in a fixed order.
 */
#include "fisa/sheets/sheet_page.h"

#include <cstring>

#include "fisa/output/html_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/output/svg_drawing.h"
#include "fisa/sheets/mst_section.h"
#include "fisa/sheets/sheet_parts.h"
#include "fisa/sheets/summary_section.h"

namespace {

// A small graph's worksheet puts the degree section in a column beside the graph's picture,
// so that the sheet gains the column's height.
bool degreesBesidePicture(const SheetOptions& options, const GraphAnswers& a)
{
    // Only a worksheet that asks for degrees qualifies, and only when the degree table fits in the
    // width left beside the medium-scale picture.
    return !options.withAnswers && (options.sections & sectionDegrees) &&
           degreesFitInColumn(a, columnBesidePicture(*a.graph));
}

// The graph's picture, with the degree section beside it on a compact worksheet.
struct GraphPicture {
    const SheetOptions* options;
    const GraphAnswers* answers;
    bool degreesBeside;
};

// Passed to writeSheetHeading through GivenGraph, with a GraphPicture as its context: either the
// medium figure with the degree column in one row, or the large figure alone.
void drawGraphPicture(std::FILE* file, const void* context)
{
    const GraphPicture& p = *(const GraphPicture*)context;
    const GraphAnswers& a = *p.answers;
    if (p.degreesBeside) {
        writeHtml(file, "<div class=\"alaturi\">\n");
        writeGraphFigure(file, *a.graph, "mediu", "Graful", a.withCosts);
        writeDegreeColumn(file, *p.options, a);
        writeHtml(file, "</div>\n");
    } else {
        writeGraphFigure(file, *a.graph, "mare", "Graful", a.withCosts);
    }
}

void writeGraphSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                       bool degreesBeside)
{
    const GraphState& g = *a.graph;
    int picture = figureHeight(g, "mare");
    // The medium figure and the degree column share a row, so the height kept for them is the
    // taller of the two.
    if (degreesBeside) {
        int column = degreeColumnHeight(a, columnBesidePicture(g));
        picture = figureHeight(g, "mediu") > column ? figureHeight(g, "mediu") : column;
    }
    GraphPicture drawn = {&options, &a, degreesBeside};
    GivenGraph given = {nullptr, picture, drawGraphPicture, &drawn, "Desenați graful:"};
    writeSheetHeading(file, options, undirectedKindWords, given);
}

// Name i stands for bit 1 << i, so "grade" is 1 and "prim" is 64, as in SheetSection; parsing and
// listing both depend on this order.
const char* const sectionNames[] = {"grade",   "reprezentare", "conexitate", "parcurgeri",
                                    "cicluri", "kruskal",      "prim"};
const int sectionCount = 7;

} // namespace

const char allSectionNames[] = "grade,reprezentare,conexitate,parcurgeri,cicluri,kruskal,prim";

// Each comma-separated name must match a known name in both length and text, so "grad", an empty
// list or a trailing comma gives false. A repeated name sets the same bit again. For example,
// "prim,grade" gives 64 | 1 = 65.
bool parseSheetSections(const char* list, unsigned& sections)
{
    sections = 0;
    const char* name = list;
    while (true) {
        const char* end = std::strchr(name, ',');
        size_t length = end != nullptr ? (size_t)(end - name) : std::strlen(name);
        int found = -1;
        for (int i = 0; i < sectionCount; i++) {
            if (std::strlen(sectionNames[i]) == length && std::strncmp(name, sectionNames[i], length) == 0)
                found = i;
        }
        if (found < 0)
            return false;
        sections |= 1u << found;
        if (end == nullptr)
            return true;
        name = end + 1;
    }
}

void sheetSectionNames(unsigned sections, char* names, int size)
{
    int used = 0;
    names[0] = '\0';
    // snprintf returns the length it would have written, so after a cut name used reaches size and
    // the loop stops.
    for (int i = 0; i < sectionCount && used < size; i++) {
        if (sections & (1u << i))
            used += std::snprintf(names + used, (size_t)(size - used), used == 0 ? "%s" : ",%s",
                                  sectionNames[i]);
    }
}

const char undirectedKindWords[] = "graful din fișierul ";

namespace {

// A sheet, laid out in pages when it is a worksheet; compact, a small graph's worksheet has its
// degrees beside its picture and prints at 90%. With a null file nothing is written: the
// layout alone is counted.
void writeSheetAs(std::FILE* file, const SheetOptions& given, const GraphAnswers& answers,
                  bool compact, PageLayout& layout)
{
    SheetOptions options = given;
    beginSheet(file, options, layout, compact);
    writeGraphSection(file, options, answers, compact);
    if (options.withAnswers)
        writeAnswerSummary(file, options, answers);
    unsigned chosen = options.sections;
    // The compact sheet already drew the degrees beside the picture in writeGraphSection.
    if ((chosen & sectionDegrees) && !compact)
        writeDegreeSection(file, options, answers);
    if (chosen & sectionRepresentation)
        writeRepresentationSection(file, options, answers);
    if (chosen & sectionConnectivity)
        writeConnectivitySection(file, options, answers);
    if (chosen & sectionTraversals)
        writeTraversalSection(file, options, answers);
    if (chosen & sectionCycles)
        writeCycleSection(file, options, answers);
    // A single call writes whichever of the two runs were chosen, and only for a graph with costs.
    if ((chosen & (sectionKruskal | sectionPrim)) && answers.withCosts)
        writeMstSections(file, options, answers);
    endSheet(file, options);
}

} // namespace

void writeSheet(std::FILE* file, const SheetOptions& given, const GraphAnswers& answers)
{
    // A small graph's worksheet is made compact only when that saves paper.
    bool compact = given.drawing && degreesBesidePicture(given, answers);
    PageLayout layout;
    // The two runs with a null file only count pages. The compact layout is kept only when it
    // takes strictly fewer pages, so a tie keeps the full layout.
    if (compact) {
        PageLayout full, small;
        writeSheetAs(nullptr, given, answers, false, full);
        writeSheetAs(nullptr, given, answers, true, small);
        compact = small.page < full.page;
    }
    writeSheetAs(file, given, answers, compact, layout);
}

bool writeSheetPage(std::FILE* file, const void* context)
{
    const SheetPage& page = *(const SheetPage*)context;
    // The title bar shows the same words as the heading.
    char title[64];
    // If the joined words run past 63 bytes, snprintf cuts them.
    std::snprintf(title, sizeof title, "%s%s", sheetWords(page.options), undirectedKindWords);
    writePageHead(file, title, page.options.graphName, sheetStyle);
    writeSheet(file, page.options, *page.answers);
    writePageEnd(file);
    // ferror stays set after any failed write on the stream, so this one check covers every write
    // above.
    return std::ferror(file) == 0;
}
