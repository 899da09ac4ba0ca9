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

int adjacencyEntry(const void* graph, int u, int v)
{
    return ((const GraphState*)graph)->cost[u][v] > 0 ? 1 : 0;
}

// As the textbooks write it: 0 on the diagonal, ∞ where there is no edge.
int costEntry(const void* graph, int u, int v)
{
    const GraphState& g = *(const GraphState*)graph;
    if (u == v)
        return 0;
    return g.cost[u][v] > 0 ? g.cost[u][v] : matrixInfinity;
}

const char listsIntro[] = "Vecinii fiecărui vârf, în ordine crescătoare:";
const char matrixIntro[] = "Completați matricea: 1 dacă vârfurile sunt adiacente, altfel 0.";
const char costIntro[] = "∞: între cele două vârfuri nu există muchie; pe diagonală, 0.";

int adjacencyHeight(const SheetOptions& options, const GraphAnswers& a)
{
    return subheadingHeight + (options.withAnswers ? 0 : paragraphHeight(matrixIntro, 0)) +
           matrixHeight(a.presentCount, adjacencyColumns);
}

void writeAdjacencyMatrix(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeHtml(file, "<h3>%s</h3>\n", "Matricea de adiacență");
    if (!options.withAnswers)
        writeHtml(file, "<p>%s</p>\n", matrixIntro);
    writeMatrix(file, options.withAnswers ? "matrice adiacenta" : "matrice adiacenta gol",
                a.present, a.presentCount, adjacencyColumns, options.withAnswers, adjacencyEntry,
                a.graph);
}

int listsHeight(const GraphAnswers& a)
{
    return subheadingHeight + paragraphHeight(listsIntro, 0) +
           a.presentCount * vertexAnswerHeight(a.presentCount, "99:");
}

void listNeighbours(const void* answers, int k, AnswerText& text)
{
    int neighbours[maxVertices];
    const GraphAnswers& a = *(const GraphAnswers*)answers;
    appendVertexList(text, neighbours, neighboursOf(a, k, neighbours), "niciun vecin");
}

void writeAdjacencyLists(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Listele de adiacență", listsIntro);
    writeVertexLists(file, options, a.present, a.presentCount, listNeighbours, &a);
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
                   subheadingHeight + paragraphHeight(costIntro, 0) + matrixHeight(a.presentCount, costColumns));
        writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Matricea costurilor", costIntro);
        writeMatrix(file, "matrice costuri", a.present, a.presentCount, costColumns, true,
                    costEntry, a.graph);
    }
    writeSectionEnd(file);
}
