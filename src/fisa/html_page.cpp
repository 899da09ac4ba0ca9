#include "fisa/html_page.h"

#include "fisa/html_writer.h"
#include "fisa/mst_section.h"
#include "fisa/sheet_parts.h"
#include "fisa/svg_drawing.h"
#include "graph/graph_state.h"

namespace {

// A4 portrait. The sections follow one another, so the graph's picture and the first
// questions share the first page; each spanning tree run starts on a new page, and so does
// every sheet after the first. Every picture, and every row of a table, stays whole on one
// page. The lines to write on are dotted, so that nothing but the pictures' frames draws a
// long solid line.
const char pageStyle[] =
    "@page{size:A4 portrait;margin:15mm}\n"
    "body{font-family:sans-serif;font-size:11pt;line-height:1.4;max-width:180mm;"
    "margin:0 auto;color:#000}\n"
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

void writeNameLines(std::FILE* file)
{
    std::fprintf(file,
                 "<p>Numele și prenumele: %s Clasa: <span class=\"linie scurta\"></span></p>\n",
                 blankLine);
}

void writeGraphSection(std::FILE* file, const SheetOptions& options)
{
    std::fputs("<section class=\"graf\">\n", file);
    if (options.variant != nullptr) {
        std::fputs("<h1>", file);
        writeHtmlText(file, options.variant);
        std::fputs("</h1>\n<p>", file);
        writeSheetTitle(file, options);
        std::fputs("</p>\n", file);
    } else {
        std::fputs("<h1>", file);
        writeSheetTitle(file, options);
        std::fputs("</h1>\n", file);
    }
    if (!options.withAnswers)
        writeNameLines(file);
    writeGraphFigure(file, "mare", "Graful");
    std::fputs("</section>\n", file);
}

// The head of a page around its title, which the caller writes in between.
void openHead(std::FILE* file)
{
    std::fputs("<!DOCTYPE html>\n<html lang=\"ro\">\n<head>\n<meta charset=\"utf-8\">\n<title>",
               file);
}

void closeHead(std::FILE* file)
{
    std::fprintf(file, "</title>\n<style>\n%s</style>\n</head>\n<body>\n", pageStyle);
}

} // namespace

void writeSheetTitle(std::FILE* file, const SheetOptions& options)
{
    std::fputs(options.withAnswers ? "Rezolvare: graful din fișierul "
                                   : "Fișă de lucru: graful din fișierul ",
               file);
    writeHtmlText(file, options.graphName);
}

void writePageHead(std::FILE* file, const char* title)
{
    openHead(file);
    writeHtmlText(file, title);
    closeHead(file);
}

void writeSheet(std::FILE* file, const SheetOptions& options)
{
    ChapterAnswers answers;
    if (!computeChapterAnswers(answers, options.start))
        computeChapterAnswers(answers, 0);
    std::fputs("<div class=\"fisa\">\n", file);
    writeGraphSection(file, options);
    writeDegreeSection(file, options, answers);
    writeRepresentationSection(file, options, answers);
    writeConnectivitySection(file, options, answers);
    writeTraversalSection(file, options, answers);
    writeCycleSection(file, options, answers);
    writeMstSections(file, options, answers);
    std::fputs("</div>\n", file);
}

void writePageEnd(std::FILE* file)
{
    std::fputs("</body>\n</html>\n", file);
}

bool writePage(std::FILE* file, const void* options)
{
    const SheetOptions& sheet = *(const SheetOptions*)options;
    // The title bar shows the same words as the heading.
    openHead(file);
    writeSheetTitle(file, sheet);
    closeHead(file);
    writeSheet(file, sheet);
    writePageEnd(file);
    return std::ferror(file) == 0;
}
