#include "fisa/mst_section.h"

#include <cstring>

#include "algorithms/connectivity.h"
#include "algorithms/mst_steps.h"
#include "algorithms/step_texts.h"
#include "fisa/html_page.h"
#include "fisa/svg_drawing.h"
#include "graph/graph_state.h"

namespace {

// Longer runs would fill pages with pictures that differ by one edge.
const int maxStepPictures = 12;

struct RunSection {
    const MstRunTexts* texts;
    void (*computeSteps)(MstSteps& run);
    const char* finalCaption;     // below the graph with the marks of the whole run
    const char* worksheetCaption; // below the graph the students colour
    int (*worksheetRows)();       // rows of the empty table
};

MstSteps run; // room for every step of the largest graph, so not on the stack

// Kruskal may examine every edge; Prim makes one step per tree edge.
int edgeRows()
{
    return graph.edgeCount;
}

int treeEdgeRows()
{
    int target = graph.vertexCount - graph.removedCount - 1;
    return target > 0 ? target : 0;
}

const RunSection runSections[] = {
    {&kruskalRunTexts, kruskalSteps,
     "Graful după ultimul pas: muchiile alese sunt albastre, cele respinse sunt roșii.",
     "Colorați cu albastru muchiile alese și cu roșu pe cele respinse.", edgeRows},
    {&primRunTexts, primSteps, "Graful după ultimul pas: muchiile alese sunt albastre.",
     "Colorați cu albastru muchiile alese.", treeEdgeRows},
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
    if (run.count > 0 && run.count <= maxStepPictures)
        writeStepPictures(file);
}

void writeWorksheetRun(std::FILE* file, const RunSection& section)
{
    writeTableHead(file, false);
    int rows = section.worksheetRows();
    for (int i = 1; i <= rows; i++)
        std::fprintf(file, "<tr><td>%d</td><td></td><td></td><td></td><td></td></tr>\n", i);
    std::fputs("</tbody>\n</table>\n", file);
    std::fprintf(file, "<p>Costul total al A.P.M.: %s</p>\n", blankLine);
    writeGraphFigure(file, "mare", section.worksheetCaption);
}

} // namespace

void writeMstSections(std::FILE* file, bool withAnswers)
{
    // The worksheet does not tell whether the graph is connected: that is a question on it.
    if (withAnswers && !isConnected()) {
        std::fprintf(file,
                     "<section>\n<h2>Arborele parțial de cost minim</h2>\n"
                     "<p class=\"raspuns\">%s</p>\n</section>\n",
                     mstRefusalText);
        return;
    }
    for (const RunSection& section : runSections) {
        std::fprintf(file, "<section>\n<h2>%s</h2>\n", section.texts->title);
        if (withAnswers)
            writeAnswerKeyRun(file, section);
        else
            writeWorksheetRun(file, section);
        std::fputs("</section>\n", file);
    }
}
