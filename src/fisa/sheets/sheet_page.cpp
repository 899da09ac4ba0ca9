#include "fisa/sheets/sheet_page.h"

#include "fisa/output/html_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/output/svg_drawing.h"
#include "fisa/sheets/mst_section.h"
#include "fisa/sheets/sheet_parts.h"

// The sections follow one another, so the graph's picture and the first questions share the
// first page; each spanning tree run starts on a new page, and so does every sheet after the
// first. Every picture, and every row of a table, stays whole on one page. The lines to write
// on are dotted, so that nothing but the pictures' frames draws a long solid line.
const char sheetStyle[] =
    ".fisa+.fisa,section.apm{break-before:page}\n"
    "h1{font-size:16pt}h2{font-size:14pt;margin:5mm 0 2mm}h3{font-size:12pt;margin:3mm 0 1mm}\n"
    "h1,h2,h3{break-after:avoid}\n"
    "p{margin:1mm 0}\n"
    "figure{margin:0 0 5mm;break-inside:avoid}\n"
    "figure>svg{display:block;width:100%;height:auto}\n"
    "figcaption,.legenda{font-size:10pt;margin-top:1mm}\n"
    ".legenda svg{vertical-align:middle}\n"
    ".pas-cu-pas figure{display:inline-block;width:48%;margin:0 1% 5mm 0;vertical-align:top}\n"
    "table{border-collapse:collapse;margin-bottom:4mm;font-size:10pt}\n"
    "th,td{border:1px solid #999;padding:0.5mm 2mm;text-align:left}\n"
    "tr{break-inside:avoid}\n"
    ".gol td{height:6mm}\n"
    ".pasi.gol td{width:20mm;height:1.4em}.pasi.gol td:first-child{width:12mm}"
    ".pasi.gol td:last-child{width:80mm}\n"
    ".grade td,.grade th{width:9mm;text-align:center}\n"
    ".matrice{font-size:8pt}.matrice td,.matrice th{padding:0 1mm;text-align:center}\n"
    ".matrice.gol td{width:5mm;height:5mm}\n"
    ".muchii{columns:4;margin:0 0 4mm;padding-left:6mm}\n"
    ".raspuns{font-weight:bold}\n"
    ".linie{display:inline-block;width:70mm;border-bottom:1px dotted #000}\n"
    ".linie.scurta{width:25mm}\n"
    ".linie.lunga{display:block;width:auto;height:6mm}\n";

namespace {

void writeNameLines(std::FILE* file)
{
    writeHtml(file, "<p>%s ", "Numele și prenumele:");
    writeHtmlMarkup(file, blankLine);
    writeHtml(file, " %s <span class=\"linie scurta\"></span></p>\n", "Clasa:");
}

void writeGraphSection(std::FILE* file, const SheetOptions& options)
{
    writeHtml(file, "<section class=\"graf\">\n");
    if (options.variant != nullptr)
        writeHtml(file, "<h1>%s</h1>\n<p>%s%s</p>\n", options.variant, sheetTitle(options),
                  options.graphName);
    else
        writeHtml(file, "<h1>%s%s</h1>\n", sheetTitle(options), options.graphName);
    if (!options.withAnswers)
        writeNameLines(file);
    writeGraphFigure(file, "mare", "Graful");
    writeHtml(file, "</section>\n");
}

} // namespace

const char* sheetTitle(const SheetOptions& options)
{
    return options.withAnswers ? "Rezolvare: graful din fișierul "
                               : "Fișă de lucru: graful din fișierul ";
}

void writeSheet(std::FILE* file, const SheetOptions& options, const GraphAnswers& answers)
{
    writeHtml(file, "<div class=\"fisa\">\n");
    writeGraphSection(file, options);
    writeDegreeSection(file, options, answers);
    writeRepresentationSection(file, options, answers);
    writeConnectivitySection(file, options, answers);
    writeTraversalSection(file, options, answers);
    writeCycleSection(file, options, answers);
    writeMstSections(file, options, answers);
    writeHtml(file, "</div>\n");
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
