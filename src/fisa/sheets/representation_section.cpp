// How the graph is kept in memory: the adjacency matrix, the adjacency lists and, on the
// answer key, the cost matrix. Rows and columns are labelled with the present vertices; a
// matrix wider than a printed page is cut into blocks of columns.
#include "fisa/sheets/sheet_parts.h"

#include "fisa/output/html_writer.h"
#include "graph/graph_state.h"

namespace {

// Columns that fit across an A4 page: one-digit entries, or costs of up to six digits.
const int adjacencyColumns = 25;
const int costColumns = 12;

// What an entry function gives for a pair without an edge where the matrix shows ∞.
const int noEdgeEntry = -1;

// One block of columns of a matrix over the present vertices: entry(u, v) gives each cell's
// number (noEdgeEntry for ∞), or every cell is left empty for the student.
void writeMatrixBlock(std::FILE* file, const GraphAnswers& a, const char* tableClass,
                      int first, int last, bool filled, int (*entry)(const GraphState& g, int u, int v))
{
    // The header row repeats on the next page when a matrix is cut by one.
    writeHtml(file, "<table class=\"matrice %s\">\n<thead><tr><th></th>", tableClass);
    for (int j = first; j < last; j++)
        writeHtml(file, "<th>%d</th>", a.present[j]);
    writeHtml(file, "</tr></thead>\n<tbody>\n");
    for (int i = 0; i < a.presentCount; i++) {
        writeHtml(file, "<tr><th>%d</th>", a.present[i]);
        for (int j = first; j < last; j++) {
            int value = filled ? entry(*a.graph, a.present[i], a.present[j]) : 0;
            if (!filled)
                writeHtml(file, "<td></td>");
            else if (value == noEdgeEntry)
                writeHtml(file, "<td>%s</td>", "∞");
            else
                writeHtml(file, "<td>%d</td>", value);
        }
        writeHtml(file, "</tr>\n");
    }
    writeHtml(file, "</tbody>\n</table>\n");
}

void writeMatrix(std::FILE* file, const GraphAnswers& a, const char* tableClass, int columns,
                 bool filled, int (*entry)(const GraphState& g, int u, int v))
{
    for (int first = 0; first < a.presentCount; first += columns) {
        int last = first + columns < a.presentCount ? first + columns : a.presentCount;
        writeMatrixBlock(file, a, tableClass, first, last, filled, entry);
    }
}

int adjacencyEntry(const GraphState& g, int u, int v)
{
    return g.cost[u][v] > 0 ? 1 : 0;
}

// As the textbooks write it: 0 on the diagonal, ∞ where there is no edge.
int costEntry(const GraphState& g, int u, int v)
{
    if (u == v)
        return 0;
    return g.cost[u][v] > 0 ? g.cost[u][v] : noEdgeEntry;
}

const char listsIntro[] = "Vecinii fiecărui vârf, în ordine crescătoare:";
const char matrixIntro[] = "Completați matricea: 1 dacă vârfurile sunt adiacente, altfel 0.";
const char costIntro[] = "∞: între cele două vârfuri nu există muchie; pe diagonală, 0.";

// A matrix's rows, every block of columns, and the line under each block.
int matrixHeight(const GraphAnswers& a, int columns)
{
    int blocks = (a.presentCount + columns - 1) / columns;
    return blocks * ((a.presentCount + 1) * 55 + 30);
}

int adjacencyHeight(const SheetOptions& options, const GraphAnswers& a)
{
    return subheadingHeight + (options.withAnswers ? 0 : paragraphHeight(matrixIntro, 0)) +
           matrixHeight(a, adjacencyColumns);
}

void writeAdjacencyMatrix(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeHtml(file, "<h3>%s</h3>\n", "Matricea de adiacență");
    if (!options.withAnswers)
        writeHtml(file, "<p>%s</p>\n", matrixIntro);
    writeMatrix(file, a, options.withAnswers ? "adiacenta" : "adiacenta gol", adjacencyColumns,
                options.withAnswers, adjacencyEntry);
}

int listsHeight(const GraphAnswers& a)
{
    return subheadingHeight + paragraphHeight(listsIntro, 0) +
           a.presentCount * vertexListQuestionHeight(a, "99:");
}

void writeAdjacencyLists(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Listele de adiacență", listsIntro);
    int neighbours[maxVertices];
    for (int i = 0; i < a.presentCount; i++) {
        int k = a.present[i];
        AnswerText answer;
        clearAnswer(answer);
        appendVertexList(answer, neighbours, neighboursOf(a, k, neighbours), "niciun vecin");
        char question[16];
        std::snprintf(question, sizeof question, "%d:", k);
        writeVertexListQuestion(file, options, a, question, answer.text);
    }
}

// The matrix and the lists of a graph of up to 12 vertices fit side by side.
bool sideBySide(const GraphAnswers& a)
{
    return a.presentCount <= 12;
}

} // namespace

void writeRepresentationSection(std::FILE* file, const SheetOptions& options,
                                const GraphAnswers& a)
{
    if (a.presentCount == 0)
        return;
    int matrix = adjacencyHeight(options, a), lists = listsHeight(a);
    if (sideBySide(a)) {
        writeSectionStart(file, options, "reprezentare", "Reprezentarea grafului",
                          matrix > lists ? matrix : lists);
        writeHtml(file, "<div class=\"doua\">\n<div>\n");
        writeAdjacencyMatrix(file, options, a);
        writeHtml(file, "</div>\n<div>\n");
        writeAdjacencyLists(file, options, a);
        writeHtml(file, "</div>\n</div>\n");
    } else {
        writeSectionStart(file, options, "reprezentare", "Reprezentarea grafului", matrix);
        writeAdjacencyMatrix(file, options, a);
        endBlock(file);
        startBlock(file, options, lists);
        writeAdjacencyLists(file, options, a);
    }
    if (options.withAnswers && a.withCosts) {
        endBlock(file);
        startBlock(file, options,
                   subheadingHeight + paragraphHeight(costIntro, 0) + matrixHeight(a, costColumns));
        writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Matricea costurilor", costIntro);
        writeMatrix(file, a, "costuri", costColumns, true, costEntry);
    }
    writeSectionEnd(file);
}
