#include "fisa/practice/practice_page.h"

#include <cstdio>
#include <string>

#include "fisa/output/html_writer.h"
#include "fisa/output/json_writer.h"
#include "practice_script.h"

namespace {

// A phone's screen first: one column that never needs scrolling sideways (a wide matrix
// scrolls within itself), options as wide
// buttons for a finger, marks told by words and borders as well as colours (for a printer in
// black and white, and for those who do not see colours), and the controls left off a print.
const char practiceStyle[] =
    "*{box-sizing:border-box}\n"
    "html{-webkit-text-size-adjust:100%}\n"
    "body{margin:0 auto;padding:0.75rem;max-width:44rem;font-family:\"DejaVu Sans\",Arial,"
    "sans-serif;font-size:1rem;line-height:1.45;color:#000;background:#fff}\n"
    "h1{font-size:1.35rem;margin:0.2rem 0 0.5rem}h2{font-size:1.2rem;margin:1rem 0 0.5rem}\n"
    "h3{font-size:1.05rem;margin:0 0 0.3rem}\n"
    "p,li,button,td,th{overflow-wrap:anywhere}\n"
    ".item{border-top:1px solid #888;padding:0.75rem 0}\n"
    "figure{margin:0.5rem 0}figure svg{display:block;width:100%;max-width:26rem;height:auto}\n"
    "figcaption{font-size:0.9rem}\n"
    ".matrice{display:block;max-width:100%;overflow-x:auto;margin:0.5rem 0;"
    "border-collapse:collapse}\n"
    ".matrice td,.matrice th{border:1px solid #000;padding:0.1rem 0.4rem;text-align:center}\n"
    ".variante{margin:0.4rem 0}\n"
    ".varianta{display:block;width:100%;min-height:2.75rem;margin:0.35rem 0;padding:0.5rem "
    "0.6rem;font:inherit;text-align:left;color:#000;background:#fff;border:2px solid #666;"
    "border-radius:0.4rem;cursor:pointer}\n"
    ".varianta:focus-visible,.comanda:focus-visible{outline:3px solid #1a4fb5;"
    "outline-offset:2px}\n"
    ".varianta.corecta{border:3px solid #1a7f37;background:#e7f5ea}\n"
    ".varianta.gresita{border:3px dashed #b3261e;background:#fdeceb}\n"
    ".semn{font-weight:bold}\n"
    ".verdict p{margin:0.3rem 0}.stare{font-weight:bold}\n"
    ".punctaj{font-weight:bold}\n"
    ".comanda{font:inherit;min-height:2.75rem;padding:0.4rem 1rem;margin:0.3rem 0.5rem 0.3rem 0;"
    "border:2px solid #000;border-radius:0.4rem;background:#f2f2f2;color:#000;cursor:pointer}\n"
    ".comanda[disabled]{color:#777;border-color:#999;cursor:default}\n"
    "table.scoruri{border-collapse:collapse}\n"
    ".scoruri td,.scoruri th{border:1px solid #000;padding:0.15rem 0.5rem;text-align:left}\n"
    "footer{margin-top:1.5rem;font-size:0.85rem;color:#333}\n"
    "@media print{.comanda,#rezumat{display:none}.item{break-inside:avoid}}\n";

const char* groupName(ItemGroup group)
{
    switch (group) {
    case groupCounting: return "numărare";
    case groupDegrees: return "grade";
    case groupGraph: return "un graf dat";
    case groupTraversal: return "parcurgeri";
    case groupStructure: return "arbori și grafuri orientate";
    }
    return "";
}

// The command line that writes this page again, as the page shows it to a teacher.
std::string commandText(const ExamRequest& request)
{
    char numbers[80];
    std::snprintf(numbers, sizeof numbers, "--teste %d --samanta %lu", request.count,
                  (unsigned long)request.seed);
    std::string text = std::string("grafuri-fisa --antrenament ") + numbers;
    if (request.kindList != nullptr)
        text += std::string(" --itemi \"") + request.kindList + "\"";
    return text;
}

// The group of every kind of item the tests hold, by its name, for the summary.
void writeGroups(JsonWriter& json, const ExamRequest& request)
{
    jsonKey(json, "grupe");
    jsonBeginObject(json);
    for (int i = 0; i < request.itemCount; i++) {
        bool before = false;
        for (int j = 0; j < i; j++)
            before = before || request.kinds[j] == request.kinds[i];
        if (before)
            continue;
        jsonKey(json, itemKindName(request.kinds[i]));
        jsonString(json, groupName(itemKindGroup(request.kinds[i])));
    }
    jsonEndObject(json);
}

// The page's data: what the script needs of the page, then the tests as barem.json holds
// them.
void writeData(std::FILE* file, const ExamRequest& request, const ExamTests& tests,
               const char* command)
{
    writeHtml(file, "<script type=\"application/json\" id=\"date\">\n");
    JsonWriter json;
    jsonStartInPage(json, file);
    jsonBeginObject(json);
    jsonKey(json, "pagina");
    jsonBeginObject(json);
    jsonKey(json, "comanda");
    jsonString(json, command);
    jsonKey(json, "puncte");
    jsonInt(json, request.points);
    writeGroups(json, request);
    jsonEndObject(json);
    jsonKey(json, "barem");
    writeExamData(json, request, tests);
    jsonEndObject(json);
    writeHtml(file, "</script>\n");
}

// Each item's drawing or matrix, kept in a template the script copies into its item.
void writeFigures(std::FILE* file, const ExamTests& tests)
{
    for (int t = 0; t < tests.count; t++) {
        for (int i = 0; i < tests.itemCount; i++) {
            const ExamItem& item = tests.items[t][i];
            if (!showsUndirectedGraph(item))
                continue;
            writeHtml(file, "<template id=\"figura-%d-%d\">\n", t + 1, i + 1);
            writeItemFigure(file, item);
            writeHtml(file, "</template>\n");
        }
    }
}

void writeHead(std::FILE* file)
{
    writeHtml(file, "<!DOCTYPE html>\n<html lang=\"ro\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<title>%s</title>\n<style>\n", "Antrenament: teste grilă cu grafuri");
    writeHtmlStyle(file, practiceStyle);
    writeHtml(file, "</style>\n</head>\n");
}

// What the page shows before its script fills it: the title, the rule of the tests, the
// places of the test and of the summary, and what to do where scripts do not run.
void writeBody(std::FILE* file, const char* command)
{
    writeHtml(file, "<body>\n<header>\n<h1>%s</h1>\n", "Antrenament: teste grilă cu grafuri");
    writeHtml(file, "<p>%s</p>\n",
              "Alegeți răspunsul fiecărui item: cu un clic, o atingere sau tastele a, b, c, d. "
              "Pagina spune îndată dacă este corect; la un răspuns greșit spune greșeala din "
              "spatele lui și care este răspunsul corect, cu explicația lui. Punctajul ține "
              "seama numai de prima alegere a fiecărui item, ca la examen; celelalte variante se "
              "pot alege apoi, ca să vedeți de ce sunt greșite.");
    writeHtml(file, "<p>%s</p>\n</header>\n",
              "Progresul rămâne în acest browser, numai pentru această pagină, și nu este trimis "
              "nicăieri.");
    writeHtml(file, "<noscript><p>%s</p></noscript>\n",
              "Pagina are nevoie de JavaScript: deschideți-o într-un browser cu JavaScript "
              "permis.");
    writeHtml(file, "<main id=\"test\"></main>\n<section id=\"rezumat\" aria-labelledby="
                    "\"titlu-rezumat\"></section>\n");
    writeHtml(file, "<footer>\n<p>%s <code>%s</code>%s</p>\n</footer>\n",
              "Pagina a fost făcută cu comanda", command,
              ". Aceeași comandă face aceeași pagină; răspunsurile sunt cele din barem.json al "
              "comenzii grafuri-fisa --grila cu aceiași itemi, aceeași sămânță și --clasa "
              "egală cu numărul testelor.");
}

} // namespace

bool writePracticePage(std::FILE* file, const void* context)
{
    const PracticePage& page = *(const PracticePage*)context;
    std::string command = commandText(*page.request);
    writeHead(file);
    writeBody(file, command.c_str());
    writeFigures(file, *page.tests);
    writeData(file, *page.request, *page.tests, command.c_str());
    writeHtml(file, "<script>\n");
    writeHtmlScript(file, practiceScript);
    writeHtml(file, "</script>\n</body>\n</html>\n");
    return std::ferror(file) == 0;
}
