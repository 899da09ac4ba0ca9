#include "fisa/sheets/mst_section.h"

#include <cstdio>
#include <cstring>

#include "algorithms/connectivity.h"
#include "lessons/step_texts.h"
#include "fisa/output/html_writer.h"
#include "fisa/output/svg_drawing.h"
#include "fisa/sheets/sheet_parts.h"
#include "graph/graph_state.h"
#include "text/numerals.h"

namespace {

// Longer runs would fill pages with pictures that differ by one edge.
const int maxStepPictures = 12;

struct RunSection {
    const MstRunTexts* texts;
    const char* finalCaption;     // below the graph with the marks of the whole run
    const char* worksheetCaption; // below the graph the students mark
};

const RunSection runSections[] = {
    {&kruskalRunTexts,
     "Graful după ultimul pas: muchiile alese sunt albastre, cele respinse sunt roșii.",
     "Marcați muchiile alese cu o linie groasă și pe cele respinse cu o linie întreruptă."},
    {&primRunTexts, "Graful după ultimul pas: muchiile alese sunt albastre.",
     "Marcați muchiile alese cu o linie groasă."},
};

// The run of the answers that a section shows.
const MstSteps& runOf(const RunSection& section, const GraphAnswers& a)
{
    return section.texts == &kruskalRunTexts ? a.kruskal : a.prim;
}

// Whether a run's table has the column "Aleasă": Kruskal's rejects edges, every step of
// Prim's chooses one.
bool showsVerdicts(const RunSection& section)
{
    return section.texts == &kruskalRunTexts;
}

void writeTableHead(std::FILE* file, bool withAnswers, bool withVerdicts)
{
    writeHtml(file, withAnswers ? "<table class=\"pasi\">\n" : "<table class=\"pasi gol\">\n");
    writeHtml(file, "<thead><tr><th>%s</th><th>%s</th><th>%s</th>", "Pasul", "Muchia", "Costul");
    if (withVerdicts)
        writeHtml(file, "<th>%s</th>", "Aleasă");
    writeHtml(file, "<th>%s</th></tr></thead>\n<tbody>\n", "Explicația");
}

// The pictures of a run draw a copy of the graph, marked as the window marks it step by step.
void setMark(GraphState& marked, const MstStep& step)
{
    marked.edgeMark[step.u][step.v] = step.verdict;
    marked.edgeMark[step.v][step.u] = step.verdict;
}

void clearMarks(GraphState& marked)
{
    std::memset(marked.edgeMark, 0, sizeof marked.edgeMark);
}

// A step's text as the window's box gives it, and for a rejected edge the cycle it would
// close: "La pasul 7 NU s-a ales muchia [1,2] de cost 4: ar închide ciclul 1-5-2-1".
const char* explanation(const MstSteps& run, int step, const char* stepText)
{
    static char text[stepTextSize + 16 * (maxVertices + 1)];
    int cycle[maxVertices + 1];
    int length = run.steps[step].verdict == markChosen ? 0 : cycleOfRejectedStep(run, step, cycle);
    int used = std::snprintf(text, sizeof text, "%s", stepText);
    if (length > 0) {
        used += std::snprintf(text + used, sizeof text - (size_t)used, ": ar închide ciclul ");
        appendDashedVertices(text, sizeof text, used, cycle, length);
    }
    return text;
}

void writeStepTable(std::FILE* file, const MstSteps& run, bool withVerdicts)
{
    writeTableHead(file, true, withVerdicts);
    char text[stepTextSize];
    for (int i = 0; i < run.count; i++) {
        const MstStep& s = run.steps[i];
        formatStepText(text, sizeof text, i + 1, s.u, s.v, s.cost, s.verdict);
        char edge[32];
        std::snprintf(edge, sizeof edge, "[%d,%d]", s.u, s.v);
        writeHtml(file, "<tr><td>%d</td><td>%s</td><td>%d</td>", i + 1, edge, s.cost);
        if (withVerdicts)
            writeHtml(file, "<td>%s</td>", s.verdict == markChosen ? "da" : "nu");
        writeHtml(file, "<td>%s</td></tr>\n", explanation(run, i, text));
    }
    writeHtml(file, "</tbody>\n</table>\n");
}

// The canvas after each step shows the marks of every step so far, that step's included.
void writeStepPictures(std::FILE* file, GraphState& marked, const MstSteps& run)
{
    writeHtml(file, "<h3>%s</h3>\n<div class=\"pas-cu-pas\">\n", "Pas cu pas");
    char text[stepTextSize];
    for (int i = 0; i < run.count; i++) {
        const MstStep& s = run.steps[i];
        setMark(marked, s);
        formatStepText(text, sizeof text, i + 1, s.u, s.v, s.cost, s.verdict);
        writeGraphFigure(file, marked, "mic", text);
    }
    writeHtml(file, "</div>\n");
    clearMarks(marked);
}

// How many trees are right: with equal costs a student may build another tree of the same
// total than the key's, and is as right.
void writeTreeCount(std::FILE* file, const GraphAnswers& a)
{
    char text[240];
    if (a.treeCount == 1)
        std::snprintf(text, sizeof text, "Arborele parțial de cost minim este unic.");
    else if (a.treeCount > 1)
        std::snprintf(text, sizeof text,
                      "Graful are %s, toți de cost %d: oricare dintre ei este un răspuns "
                      "corect, nu doar cel din tabele.",
                      counted(a.treeCount, Noun{"arbore parțial de cost minim",
                                                "arbori parțiali de cost minim", false}),
                      a.treeCost);
    else
        std::snprintf(text, sizeof text,
                      "Graful are foarte mulți arbori parțiali de cost minim (peste 9 miliarde de "
                      "miliarde), toți de cost %d: oricare dintre ei este un răspuns corect.",
                      a.treeCost);
    writeHtml(file, "<p class=\"raspuns\">%s</p>\n", text);
}

// The steps of Kruskal's run that examine edges of one cost, where there are several: any
// order of them is right, and may choose other edges of the same total.
void writeEqualCostGroups(std::FILE* file, const MstSteps& run)
{
    bool any = false;
    for (int first = 0; first < run.count;) {
        int last = first;
        while (last + 1 < run.count && run.steps[last + 1].cost == run.steps[first].cost)
            last++;
        if (last > first) {
            if (!any)
                writeHtml(file, "<p>%s</p>\n<ul>\n",
                          "Muchiile de cost egal pot fi cercetate și în altă ordine decât în "
                          "tabel; orice ordine a lor este corectă:");
            any = true;
            char text[120];
            std::snprintf(text, sizeof text, "pașii %d-%d, muchiile de cost %d;", first + 1,
                          last + 1, run.steps[first].cost);
            writeHtml(file, "<li>%s</li>\n", text);
        }
        first = last + 1;
    }
    if (any)
        writeHtml(file, "</ul>\n");
}

// The table, the groups of equal costs and the total.
void writeAnswerKeyTable(std::FILE* file, const RunSection& section, const MstSteps& run)
{
    writeStepTable(file, run, showsVerdicts(section));
    if (section.texts == &kruskalRunTexts)
        writeEqualCostGroups(file, run);
    char text[stepTextSize];
    formatMstTotalText(text, sizeof text, run.total);
    writeHtml(file, "<p class=\"raspuns\">%s</p>\n", text);
}

// The graph with the marks of the whole run.
void writeAnswerKeyPicture(std::FILE* file, GraphState& marked, const RunSection& section,
                           const MstSteps& run)
{
    for (int i = 0; i < run.count; i++)
        setMark(marked, run.steps[i]);
    writeGraphFigure(file, marked, "mare", section.finalCaption);
    clearMarks(marked);
}

// The rule a run follows, stated under its heading on both sheets, so that the student knows
// which of the right tables the key holds.
const char* runRule(const RunSection& section, const GraphAnswers& a)
{
    static char text[400];
    if (section.texts == &kruskalRunTexts)
        std::snprintf(text, sizeof text,
                      "Muchiile se cercetează în ordinea crescătoare a costurilor; o muchie se "
                      "alege dacă nu închide un ciclu cu muchiile alese. Muchiile de cost egal "
                      "pot fi cercetate în orice ordine: fiecare ordine a lor este corectă.");
    else if (a.primStart == 0)
        std::snprintf(text, sizeof text,
                      "Arborele pornește, ca în programul Grafuri, de la muchia de cost minim a "
                      "grafului; la fiecare pas se alege muchia de cost minim care are exact un "
                      "capăt în arbore. La costuri egale se ia prima muchie din lista muchiilor "
                      "([1,2], [1,3], ..., [2,3], ...).");
    else
        std::snprintf(text, sizeof text,
                      "Arborele pornește din vârful %d; la fiecare pas se alege muchia de cost "
                      "minim care are exact un capăt în arbore. La costuri egale se ia prima "
                      "muchie din lista muchiilor ([1,2], [1,3], ..., [2,3], ...).",
                      a.primStart);
    return text;
}

void writeRunHeading(std::FILE* file, const RunSection& section, const GraphAnswers& a)
{
    writeHtml(file, "<h2>%s</h2>\n<p>%s</p>\n", section.texts->title, runRule(section, a));
}

// The worksheet's table has as many rows as the run could need, whatever the graph: every
// edge for Kruskal's (each may be examined), p - 1 for Prim's (one chosen edge a step). Rows
// as many as the key's steps would tell the student how many edges are rejected, and a
// missing table that the graph is not connected.
int worksheetRows(const RunSection& section, const GraphAnswers& a)
{
    return section.texts == &kruskalRunTexts ? a.edgeCount : a.presentCount - 1;
}

// The worksheet's table, rows first .. last.
void writeWorksheetRows(std::FILE* file, const RunSection& section, int first, int last)
{
    bool withVerdicts = showsVerdicts(section);
    writeTableHead(file, false, withVerdicts);
    for (int i = first; i <= last; i++)
        writeHtml(file, withVerdicts ? "<tr><td>%d</td><td></td><td></td><td></td><td></td></tr>\n"
                                     : "<tr><td>%d</td><td></td><td></td><td></td></tr>\n",
                  i);
    writeHtml(file, "</tbody>\n</table>\n");
}

const char totalQuestion[] = "Costul total al A.P.M.:";

void writeTotalLine(std::FILE* file)
{
    writeHtml(file, "<p>%s ", totalQuestion);
    writeHtmlMarkup(file, blankLine);
    writeHtml(file, "</p>\n");
}

// The narrow table of a small graph and the picture to mark fit side by side.
const int narrowTableWidth = 1000;

bool tableBesidePicture(const GraphAnswers& a)
{
    return narrowTableWidth <= columnBesidePicture(*a.graph);
}

// The words over the father vector of the tree Prim's algorithm builds, hung from its root.
const char* parentVectorText(const GraphAnswers& a)
{
    static char text[200];
    std::snprintf(text, sizeof text,
                  "Arborele construit de algoritmul lui Prim, cu rădăcina în vârful %d: tatăl "
                  "fiecărui vârf (0 pentru rădăcină).",
                  treeRoot(a));
    return text;
}

int parentVectorHeight(const GraphAnswers& a, int width)
{
    return subheadingHeight + paragraphHeightIn(parentVectorText(a), 0, width) +
           presentTableHeight(a);
}

void writeParentVectorContent(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Vectorul de tați", parentVectorText(a));
    writePresentTable(file, options, a, "Tatăl", a.parent);
}

// The father vector as a block of its own, after the run.
void writeParentVector(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    endBlock(file);
    startBlock(file, options, parentVectorHeight(a, textWidth));
    writeParentVectorContent(file, options, a);
}

bool hasParentVector(const RunSection& section, const GraphAnswers& a)
{
    return section.texts == &primRunTexts && a.presentCount > 1;
}

// Where a worksheet's run with its table beside the picture puts its rule and, for Prim's,
// the father vector: across the page or in the table's column, whichever makes the run
// shorter on paper (the column is narrow, but beside a tall picture its room is free).
struct RunPlacement {
    bool ruleInColumn;
    bool vectorInColumn;
    int height; // the run's block, the father vector included
};

RunPlacement placeRun(const RunSection& section, const GraphAnswers& a)
{
    const GraphState& g = *a.graph;
    int column = columnBesidePicture(g);
    int table = (worksheetRows(section, a) + 1) * rowHeight + 30 +
                columnQuestionHeight(totalQuestion, column);
    int picture = figureHeight(g, "mediu") - 60 +
                  captionHeight(section.worksheetCaption, figureWidth(g, "mediu"));
    const char* rule = runRule(section, a);
    bool vector = hasParentVector(section, a);
    RunPlacement best = {false, false, 0};
    for (int choice = 0; choice < 4; choice++) {
        RunPlacement p = {(choice & 1) != 0, (choice & 2) != 0, headingHeight};
        if (p.vectorInColumn && (!vector || presentTableWidth(a) > column))
            continue;
        int left = table + (p.ruleInColumn ? paragraphHeightIn(rule, 0, column) : 0) +
                   (p.vectorInColumn ? parentVectorHeight(a, column) : 0);
        p.height += (p.ruleInColumn ? 0 : paragraphHeight(rule, 0)) +
                    (left > picture ? left : picture) +
                    (vector && !p.vectorInColumn ? parentVectorHeight(a, textWidth) : 0);
        if (choice == 0 || p.height < best.height)
            best = p;
    }
    return best;
}

// The worksheet's table and the picture to mark side by side, the rule and the father vector
// where placeRun puts them; one block, so that the father vector stays on the page of its run.
void writeRunBesidePicture(std::FILE* file, const SheetOptions& options,
                           const RunSection& section, const GraphAnswers& a)
{
    const char* rule = runRule(section, a);
    RunPlacement place = placeRun(section, a);
    startBlock(file, options, place.height);
    if (place.ruleInColumn)
        writeHtml(file, "<h2>%s</h2>\n", section.texts->title);
    else
        writeRunHeading(file, section, a);
    writeHtml(file, "<div class=\"alaturi\">\n<div>\n");
    if (place.ruleInColumn)
        writeHtml(file, "<p>%s</p>\n", rule);
    writeWorksheetRows(file, section, 1, worksheetRows(section, a));
    writeTotalLine(file);
    if (place.vectorInColumn)
        writeParentVectorContent(file, options, a);
    writeHtml(file, "</div>\n");
    writeGraphFigure(file, *a.graph, "mediu", section.worksheetCaption);
    writeHtml(file, "</div>\n");
    if (hasParentVector(section, a) && !place.vectorInColumn)
        writeParentVectorContent(file, options, a);
}

// The worksheet's run: the table and the picture to mark side by side when they fit, else the
// table, then the total and the picture as a block of their own, then, for Prim's, the father
// vector.
void writeWorksheetRun(std::FILE* file, const SheetOptions& options, const RunSection& section,
                       const GraphAnswers& a)
{
    if (tableBesidePicture(a)) {
        writeRunBesidePicture(file, options, section, a);
        return;
    }
    // The table in blocks that each fit a printed page, the first under the heading and the
    // rule, each repeating the table's head.
    const int head = rowHeight + 30;
    int above = headingHeight + paragraphHeight(runRule(section, a), 0) + head;
    int total = worksheetRows(section, a);
    for (int first = 1; first <= total;) {
        int rows = rowsInBlock(options, above, rowHeight, total - first + 1);
        startBlock(file, options, above + rows * rowHeight);
        if (first == 1)
            writeRunHeading(file, section, a);
        writeWorksheetRows(file, section, first, first + rows - 1);
        endBlock(file);
        first += rows;
        above = head;
    }
    startBlock(file, options, questionHeight(totalQuestion) + figureHeight(*a.graph, "mediu"));
    writeTotalLine(file);
    writeGraphFigure(file, *a.graph, "mediu", section.worksheetCaption);
    if (hasParentVector(section, a))
        writeParentVector(file, options, a);
}

// Whether the tree exists, asked of every graph: the worksheet of a graph that is not
// connected then looks like any other.
void writeExistenceQuestion(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    const char question[] = "Se poate determina arborele parțial de cost minim al grafului? De ce?";
    char answer[160];
    if (a.connected)
        std::snprintf(answer, sizeof answer, "Da, pentru că graful este conex.");
    else
        std::snprintf(answer, sizeof answer,
                      "Nu, pentru că graful nu este conex: are %s.",
                      counted(a.componentCount, componentNoun));
    writeSectionStart(file, options, "apm", "Arborele parțial de cost minim",
                      listQuestionHeight(question) + (options.withAnswers ? 2 * rowHeight : 0));
    writeListQuestion(file, options, question, answer);
    if (options.withAnswers && a.connected)
        writeTreeCount(file, a);
    writeSectionEnd(file);
}

// The answer key's run: the table, the groups of equal costs, the total, the final picture
// and, when the run is short enough, a picture after each step.
void writeAnswerKeyRun(std::FILE* file, const SheetOptions& options, const RunSection& section,
                       const GraphAnswers& a, GraphState& marked)
{
    const MstSteps& run = runOf(section, a);
    startBlock(file, options, headingHeight + (run.count + 1) * 2 * rowHeight);
    writeRunHeading(file, section, a);
    if (!a.connected) {
        writeHtml(file, "<p class=\"raspuns\">%s</p>\n",
                  "Graful nu este conex: algoritmul nu poate construi un arbore parțial.");
        return;
    }
    writeAnswerKeyTable(file, section, run);
    endBlock(file);
    startBlock(file, options, figureHeight(*a.graph, "mare"));
    writeAnswerKeyPicture(file, marked, section, run);
    if (hasParentVector(section, a))
        writeParentVector(file, options, a);
    if (run.count > 0 && run.count <= maxStepPictures) {
        endBlock(file);
        // The pictures of the steps break between pictures: a plain division, which the
        // section's end closes as its last block.
        writeHtml(file, "<div>\n");
        writeStepPictures(file, marked, run);
    }
}

} // namespace

void writeMstSections(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    static GraphState marked; // room for the largest graph, so not on the stack
    marked = *a.graph;
    clearMarks(marked);
    writeExistenceQuestion(file, options, a);
    for (const RunSection& section : runSections) {
        unsigned bit = section.texts == &kruskalRunTexts ? sectionKruskal : sectionPrim;
        if ((options.sections & bit) == 0)
            continue;
        writeHtml(file, "<section class=\"apm\">\n");
        if (options.withAnswers) {
            writeAnswerKeyRun(file, options, section, a, marked);
        } else {
            writeWorksheetRun(file, options, section, a);
        }
        writeSectionEnd(file);
    }
}
