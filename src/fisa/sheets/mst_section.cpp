#include "fisa/sheets/mst_section.h"

#include <cstdio>
#include <cstring>

#include "algorithms/connectivity.h"
#include "algorithms/step_texts.h"
#include "fisa/output/html_writer.h"
#include "fisa/output/svg_drawing.h"
#include "fisa/sheets/sheet_parts.h"
#include "graph/graph_state.h"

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

void setMark(const MstStep& step)
{
    graph.edgeMark[step.u][step.v] = step.verdict;
    graph.edgeMark[step.v][step.u] = step.verdict;
}

void clearMarks()
{
    std::memset(graph.edgeMark, 0, sizeof graph.edgeMark);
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
void writeStepPictures(std::FILE* file, const MstSteps& run)
{
    writeHtml(file, "<h3>%s</h3>\n<div class=\"pas-cu-pas\">\n", "Pas cu pas");
    char text[stepTextSize];
    for (int i = 0; i < run.count; i++) {
        const MstStep& s = run.steps[i];
        setMark(s);
        formatStepText(text, sizeof text, i + 1, s.u, s.v, s.cost, s.verdict);
        writeGraphFigure(file, "mic", text);
    }
    writeHtml(file, "</div>\n");
    clearMarks();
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
                      "Graful are %lld arbori parțiali de cost minim, toți de cost %d: oricare "
                      "dintre ei este un răspuns corect, nu doar cel din tabele.",
                      a.treeCount, a.treeCost);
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

// The table, the total and the final picture; the pictures of the steps come separately.
void writeAnswerKeyRun(std::FILE* file, const RunSection& section, const MstSteps& run)
{
    writeStepTable(file, run, showsVerdicts(section));
    if (section.texts == &kruskalRunTexts)
        writeEqualCostGroups(file, run);
    char text[stepTextSize];
    formatMstTotalText(text, sizeof text, run.total);
    writeHtml(file, "<p class=\"raspuns\">%s</p>\n", text);
    for (int i = 0; i < run.count; i++)
        setMark(run.steps[i]);
    writeGraphFigure(file, "mare", section.finalCaption);
    clearMarks();
}

// The worksheet's table has as many rows as the run could need, whatever the graph: every
// edge for Kruskal's (each may be examined), p - 1 for Prim's (one chosen edge a step). Rows
// as many as the key's steps would tell the student how many edges are rejected, and a
// missing table that the graph is not connected.
void writeWorksheetRun(std::FILE* file, const RunSection& section, const GraphAnswers& a)
{
    int rows = section.texts == &kruskalRunTexts ? a.edgeCount : a.presentCount - 1;
    bool withVerdicts = showsVerdicts(section);
    writeTableHead(file, false, withVerdicts);
    for (int i = 1; i <= rows; i++)
        writeHtml(file, withVerdicts ? "<tr><td>%d</td><td></td><td></td><td></td><td></td></tr>\n"
                                     : "<tr><td>%d</td><td></td><td></td><td></td></tr>\n",
                  i);
    writeHtml(file, "</tbody>\n</table>\n");
    writeHtml(file, "<p>%s ", "Costul total al A.P.M.:");
    writeHtmlMarkup(file, blankLine);
    writeHtml(file, "</p>\n");
    writeGraphFigure(file, "mare", section.worksheetCaption);
}

// The rule a run follows, stated above its table on both sheets, so that the student knows
// which of the right tables the key holds.
void writeRunRule(std::FILE* file, const RunSection& section, const GraphAnswers& a)
{
    char text[400];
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
    writeHtml(file, "<p>%s</p>\n", text);
}

// The father of every vertex in the tree Prim's algorithm builds, hung from its root.
void writeParentVector(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "Arborele construit de algoritmul lui Prim, cu rădăcina în vârful %d: tatăl "
                  "fiecărui vârf (0 pentru rădăcină).",
                  treeRoot(a));
    writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Vectorul de tați", text);
    writeVertexTable(file, options, a, "Tatăl", a.parent);
}

// Whether the tree exists, asked of every graph: the worksheet of a graph that is not
// connected then looks like any other.
void writeExistenceQuestion(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    char answer[160];
    if (a.connected)
        std::snprintf(answer, sizeof answer, "Da, pentru că graful este conex.");
    else
        std::snprintf(answer, sizeof answer,
                      "Nu, pentru că graful nu este conex: are %d componente conexe.",
                      a.componentCount);
    writeSectionStart(file, "apm", "Arborele parțial de cost minim");
    writeListQuestion(file, options,
                      "Se poate determina arborele parțial de cost minim al grafului? De ce?",
                      answer);
    if (options.withAnswers && a.connected)
        writeTreeCount(file, a);
    writeSectionEnd(file);
}

} // namespace

void writeMstSections(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeExistenceQuestion(file, options, a);
    for (const RunSection& section : runSections) {
        const MstSteps& run = runOf(section, a);
        writeSectionStart(file, "apm", section.texts->title);
        writeRunRule(file, section, a);
        if (!options.withAnswers) {
            writeWorksheetRun(file, section, a);
        } else if (a.connected) {
            writeAnswerKeyRun(file, section, run);
        } else {
            writeHtml(file, "<p class=\"raspuns\">%s</p>\n",
                      "Graful nu este conex: algoritmul nu poate construi un arbore parțial.");
            writeSectionEnd(file);
            continue;
        }
        // The tree Prim's run has just built, before the pictures of its steps.
        if (section.texts == &primRunTexts && a.presentCount > 1)
            writeParentVector(file, options, a);
        if (options.withAnswers && run.count > 0 && run.count <= maxStepPictures)
            writeStepPictures(file, run);
        writeSectionEnd(file);
    }
}
