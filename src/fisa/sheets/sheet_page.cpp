#include "fisa/sheets/sheet_page.h"

#include <cstring>

#include "fisa/output/html_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/output/svg_drawing.h"
#include "fisa/sheets/mst_section.h"
#include "fisa/sheets/sheet_parts.h"
#include "fisa/sheets/summary_section.h"

// The sections follow one another in blocks that stay whole on a page (a heading with its
// question, table or picture); a worksheet places its blocks itself, breaking before the block
// that would not fit. Every sheet after the first of a page starts on a new printed page, and
// every row of a table stays whole; a matrix cut by a page repeats its header row. The lines
// to write on are dotted, so that nothing but the pictures' frames draws a long solid line.
const char sheetStyle[] =
    ".fisa+.fisa,.pagina-noua{break-before:page}.restransa{zoom:0.9}\n"
    "section.rezumat,section.rezumat-clasa{break-after:page}\n"
    ".rezumat{font-size:9pt}.rezumat th{width:60mm}.rezumat-clasa .rezumat th{width:auto}\n"
    ".rezumat-clasa tr{break-inside:avoid}\n"
    ".bloc{break-inside:avoid}\n"
    ".antet{font-size:9pt;text-align:right;margin:0 0 1mm}\n"
    ".liber{margin-top:40mm;text-align:center}\n"
    "h1{font-size:15pt;margin:0 0 2mm}h2{font-size:13pt;margin:4mm 0 1.5mm}"
    "h3{font-size:11.5pt;margin:2.5mm 0 1mm}\n"
    "h1,h2,h3{break-after:avoid}\n"
    "p{margin:1mm 0}\n"
    "figure{margin:0 0 4mm;break-inside:avoid}\n"
    "figure>svg{display:block;max-width:100%;height:auto}\n"
    "figcaption,.legenda{font-size:10pt;margin-top:1mm}\n"
    ".legenda svg{vertical-align:middle}\n"
    ".pas-cu-pas figure{display:inline-block;width:48%;margin:0 1% 4mm 0;vertical-align:top}\n"
    ".pas-cu-pas figure>svg{width:100%}\n"
    ".doua{display:flex;gap:6mm;align-items:flex-start}.doua>div{flex:1}\n"
    ".alaturi{display:flex;gap:5mm;align-items:flex-start}.alaturi>section{flex:1}\n"
    ".alaturi>figure{flex:none}.alaturi figcaption{width:0;min-width:100%}\n"
    "table{border-collapse:collapse;margin-bottom:3mm;font-size:10pt}\n"
    "th,td{border:1px solid #999;padding:0.5mm 2mm;text-align:left}\n"
    "tr,tbody.pereche{break-inside:avoid}\n"
    ".gol td{height:4.8mm}\n"
    ".pasi.gol td{width:18mm}.pasi.gol td:first-child{width:10mm}"
    ".pasi.gol td:last-child{width:80mm}.alaturi .pasi.gol td:last-child{width:42mm}\n"
    ".grade td,.grade th{width:9mm;text-align:center}\n"
    ".matrice{font-size:8pt}.matrice td,.matrice th{padding:0 1mm;text-align:center}\n"
    ".matrice.gol td{width:4.5mm;height:4.5mm}\n"
    ".muchii{columns:4;margin:0 0 3mm;padding-left:6mm}.alaturi .muchii{columns:2}\n"
    ".raspuns{font-weight:bold}\n"
    ".linie{display:inline-block;width:70mm;border-bottom:1px dotted #000}"
    ".alaturi .linie{width:30mm}\n"
    ".linie.scurta{width:25mm}\n"
    ".linie.lunga{display:block;width:auto;height:6mm}\n";

namespace {

// A small graph's worksheet puts the degree section in a column beside the graph's picture,
// so that the sheet gains the column's height.
bool degreesBesidePicture(const SheetOptions& options, const GraphAnswers& a)
{
    return !options.withAnswers && (options.sections & sectionDegrees) &&
           degreesFitInColumn(a, columnBesidePicture(*a.graph));
}

void writeGraphSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                       bool degreesBeside)
{
    const int title = 90, nameLines = 80;
    const GraphState& g = *a.graph;
    int picture = figureHeight(g, "mare");
    if (degreesBeside) {
        int column = degreeColumnHeight(a, columnBesidePicture(g));
        picture = figureHeight(g, "mediu") > column ? figureHeight(g, "mediu") : column;
    }
    writeHtml(file, "<section class=\"graf\">\n");
    startBlock(file, options, title + (options.variant != nullptr ? 70 : 0) +
                                  (options.withAnswers ? 0 : nameLines) + picture);
    if (options.variant != nullptr)
        writeHtml(file, "<h1>%s</h1>\n<p>%s%s</p>\n", options.variant, sheetTitle(options),
                  options.graphName);
    else
        writeHtml(file, "<h1>%s%s</h1>\n", sheetTitle(options), options.graphName);
    if (!options.withAnswers)
        writeNameLines(file);
    if (degreesBeside) {
        writeHtml(file, "<div class=\"alaturi\">\n");
        writeGraphFigure(file, g, "mediu", "Graful", a.withCosts);
        writeDegreeColumn(file, options, a);
        writeHtml(file, "</div>\n");
    } else {
        writeGraphFigure(file, g, "mare", "Graful", a.withCosts);
    }
    writeSectionEnd(file);
}

const char* const sectionNames[] = {"grade",   "reprezentare", "conexitate", "parcurgeri",
                                    "cicluri", "kruskal",      "prim"};
const int sectionCount = 7;

} // namespace

// A class set's worksheet ends on an even page, so that the next variant starts on a sheet
// of its own when the set is printed on both sides.
void writeBlankPageToEven(std::FILE* file, const SheetOptions& options)
{
    if (options.pages->page % 2 == 0)
        return;
    startBlockOnNextPage(file, options);
    writeHtml(file, "<p class=\"liber\">%s</p>\n",
              "Pagină lăsată liberă, pentru tipărirea pe ambele fețe ale foii.");
    endBlock(file);
}

const char allSectionNames[] = "grade,reprezentare,conexitate,parcurgeri,cicluri,kruskal,prim";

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
    for (int i = 0; i < sectionCount && used < size; i++) {
        if (sections & (1u << i))
            used += std::snprintf(names + used, (size_t)(size - used), used == 0 ? "%s" : ",%s",
                                  sectionNames[i]);
    }
}

const char* sheetTitle(const SheetOptions& options)
{
    return options.withAnswers ? "Rezolvare: graful din fișierul "
                               : "Fișă de lucru: graful din fișierul ";
}

namespace {

// A sheet, laid out in pages when it is a worksheet; compact, a small graph's worksheet has its
// degrees beside its picture and prints at 90%. With a null file nothing is written: the
// layout alone is counted.
void writeSheetAs(std::FILE* file, const SheetOptions& given, const GraphAnswers& answers,
                  bool compact, PageLayout& layout)
{
    SheetOptions options = given;
    if (!options.withAnswers)
        options.pages = &layout;
    if (compact)
        layout.percent = 90;
    writeHtml(file, compact ? "<div class=\"fisa restransa\">\n" : "<div class=\"fisa\">\n");
    writeGraphSection(file, options, answers, compact);
    if (options.withAnswers)
        writeAnswerSummary(file, options, answers);
    unsigned chosen = options.sections;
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
    if ((chosen & (sectionKruskal | sectionPrim)) && answers.withCosts)
        writeMstSections(file, options, answers);
    if (options.pages != nullptr && options.variant != nullptr)
        writeBlankPageToEven(file, options);
    writeHtml(file, "</div>\n");
}

} // namespace

void writeSheet(std::FILE* file, const SheetOptions& given, const GraphAnswers& answers)
{
    // A worksheet is laid out in pages, each headed by the variant or the graph file, so that
    // a loose page finds its student; the answer key flows, each block kept whole. A small
    // graph's worksheet is made compact only when that saves paper.
    const char* head = given.variant != nullptr ? given.variant : given.graphName;
    bool compact = degreesBesidePicture(given, answers);
    if (compact) {
        PageLayout full = {head, 0, 0}, small = {head, 0, 0};
        writeSheetAs(nullptr, given, answers, false, full);
        writeSheetAs(nullptr, given, answers, true, small);
        compact = small.page < full.page;
    }
    PageLayout layout = {head, 0, 0};
    writeSheetAs(file, given, answers, compact, layout);
}

bool writeSheetPage(std::FILE* file, const void* context)
{
    const SheetPage& page = *(const SheetPage*)context;
    // The title bar shows the same words as the heading.
    writePageHead(file, sheetTitle(page.options), page.options.graphName, sheetStyle);
    writeSheet(file, page.options, *page.answers);
    writePageEnd(file);
    return std::ferror(file) == 0;
}
