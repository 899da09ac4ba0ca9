#include "fisa/mst_section.h"

#include <cstring>

#include "algorithms/connectivity.h"
#include "algorithms/mst_steps.h"
#include "algorithms/step_texts.h"
#include "fisa/sheet_parts.h"
#include "fisa/svg_drawing.h"
#include "graph/graph_state.h"

namespace {

// Longer runs would fill pages with pictures that differ by one edge.
const int maxStepPictures = 12;

struct RunSection {
    const MstRunTexts* texts;
    void (*computeSteps)(MstSteps& run);
    const char* finalCaption;     // below the graph with the marks of the whole run
    const char* worksheetCaption; // below the graph the students mark
};

MstSteps run; // room for every step of the largest graph, so not on the stack

const RunSection runSections[] = {
    {&kruskalRunTexts, kruskalSteps,
     "Graful după ultimul pas: muchiile alese sunt albastre, cele respinse sunt roșii.",
     "Marcați muchiile alese cu o linie groasă și pe cele respinse cu o linie întreruptă."},
    {&primRunTexts, primSteps, "Graful după ultimul pas: muchiile alese sunt albastre.",
     "Marcați muchiile alese cu o linie groasă."},
};

void writeTableHead(std::FILE* file, bool withAnswers)
{
    std::fputs(withAnswers ? "<table class=\"pasi\">\n" : "<table class=\"pasi gol\">\n", file);
    std::fputs("<thead><tr><th>Pasul</th><th>Muchia</th><th>Costul</th><th>Aleasă</th>"
               "<th>Explicația</th></tr></thead>\n<tbody>\n",
               file);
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

void writeStepTable(std::FILE* file)
{
    writeTableHead(file, true);
    char text[stepTextSize];
    for (int i = 0; i < run.count; i++) {
        const MstStep& s = run.steps[i];
        formatStepText(text, sizeof text, i + 1, s.u, s.v, s.cost, s.verdict);
        std::fprintf(file, "<tr><td>%d</td><td>[%d,%d]</td><td>%d</td><td>%s</td><td>%s</td></tr>\n",
                     i + 1, s.u, s.v, s.cost, s.verdict == markChosen ? "da" : "nu", text);
    }
    std::fputs("</tbody>\n</table>\n", file);
}

// The canvas after each step shows the marks of every step so far, that step's included.
void writeStepPictures(std::FILE* file)
{
    std::fputs("<h3>Pas cu pas</h3>\n<div class=\"pas-cu-pas\">\n", file);
    char text[stepTextSize];
    for (int i = 0; i < run.count; i++) {
        const MstStep& s = run.steps[i];
        setMark(s);
        formatStepText(text, sizeof text, i + 1, s.u, s.v, s.cost, s.verdict);
        writeGraphFigure(file, "mic", text);
    }
    std::fputs("</div>\n", file);
    clearMarks();
}

// The table, the total and the final picture; the pictures of the steps come separately.
void writeAnswerKeyRun(std::FILE* file, const RunSection& section)
{
    section.computeSteps(run);
    writeStepTable(file);
    char text[stepTextSize];
    formatMstTotalText(text, sizeof text, run.total);
    std::fprintf(file, "<p class=\"raspuns\">%s</p>\n", text);
    for (int i = 0; i < run.count; i++)
        setMark(run.steps[i]);
    writeGraphFigure(file, "mare", section.finalCaption);
    clearMarks();
}

// The worksheet's table has a row for every step of the run, so it asks for no more steps
// than the answer key shows.
void writeWorksheetRun(std::FILE* file, const RunSection& section)
{
    section.computeSteps(run);
    writeTableHead(file, false);
    for (int i = 1; i <= run.count; i++)
        std::fprintf(file, "<tr><td>%d</td><td></td><td></td><td></td><td></td></tr>\n", i);
    std::fputs("</tbody>\n</table>\n", file);
    std::fprintf(file, "<p>Costul total al A.P.M.: %s</p>\n", blankLine);
    writeGraphFigure(file, "mare", section.worksheetCaption);
}

// The father of every vertex in the tree Prim's algorithm builds, hung from the start vertex.
void writeParentVector(std::FILE* file, const SheetOptions& options, const ChapterAnswers& a)
{
    std::fprintf(file,
                 "<h3>Vectorul de tați</h3>\n<p>Arborele construit de algoritmul lui Prim, cu "
                 "rădăcina în vârful %d: tatăl fiecărui vârf (0 pentru rădăcină).</p>\n",
                 a.start);
    writeVertexTable(file, options, a, "Tatăl", a.parent);
}

// A graph that is not connected has no spanning tree: the answer key gives the refusal the
// window shows, the worksheet asks for it.
void writeRefusal(std::FILE* file, const SheetOptions& options)
{
    writeSectionStart(file, "apm", "Arborele parțial de cost minim");
    writeListQuestion(file, options,
                      "Se poate determina arborele parțial de cost minim al grafului? De ce?",
                      mstRefusalText);
    writeSectionEnd(file);
}

} // namespace

void writeMstSections(std::FILE* file, const SheetOptions& options, const ChapterAnswers& a)
{
    if (!a.connected) {
        writeRefusal(file, options);
        return;
    }
    for (const RunSection& section : runSections) {
        writeSectionStart(file, "apm", section.texts->title);
        if (options.withAnswers)
            writeAnswerKeyRun(file, section);
        else
            writeWorksheetRun(file, section);
        // The tree Prim's run has just built, before the pictures of its steps.
        if (section.texts == &primRunTexts && a.presentCount > 1)
            writeParentVector(file, options, a);
        if (options.withAnswers && run.count > 0 && run.count <= maxStepPictures)
            writeStepPictures(file);
        writeSectionEnd(file);
    }
}
