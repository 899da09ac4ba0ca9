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

int adjacencyAbove(const SheetOptions& options)
{
    return subheadingHeight + (options.withAnswers ? 0 : paragraphHeight(matrixIntro, 0));
}

void writeAdjacencyMatrix(std::FILE* file, const SheetOptions& options, const LongContent& matrix)
{
    writeHtml(file, "<h3>%s</h3>\n", "Matricea de adiacență");
    if (!options.withAnswers)
        writeHtml(file, "<p>%s</p>\n", matrixIntro);
    writeLongContent(file, options, matrix);
}

int listsAbove()
{
    return subheadingHeight + paragraphHeight(listsIntro, 0);
}

void listNeighbours(const void* answers, int k, AnswerText& text)
{
    int neighbours[maxVertices];
    const GraphAnswers& a = *(const GraphAnswers*)answers;
    appendVertexList(text, neighbours, neighboursOf(a, k, neighbours), "niciun vecin");
}

void writeAdjacencyLists(std::FILE* file, const SheetOptions& options, const LongContent& lists)
{
    writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Listele de adiacență", listsIntro);
    writeLongContent(file, options, lists);
}

// The matrix and the lists of a graph of up to 12 vertices fit side by side.
bool sideBySide(const GraphAnswers& a)
{
    return a.presentCount <= 12;
}

// On the answer key, the costs.
void writeCostMatrix(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    Matrix costs = {"matrice costuri", a.present, a.presentCount, costColumns, true, costEntry,
                    a.graph};
    LongContent matrix = matrixContent(costs);
    endBlock(file);
    startBlock(file, options,
               firstLongRows(options, subheadingHeight + paragraphHeight(costIntro, 0), matrix));
    writeHtml(file, "<h3>%s</h3>\n<p>%s</p>\n", "Matricea costurilor", costIntro);
    writeLongContent(file, options, matrix);
}

} // namespace

void writeRepresentationSection(std::FILE* file, const SheetOptions& options,
                                const GraphAnswers& a)
{
    int p = a.presentCount;
    if (p == 0)
        return;
    Matrix adjacency = {options.withAnswers ? "matrice adiacenta" : "matrice adiacenta gol",
                        a.present, p, adjacencyColumns, options.withAnswers, adjacencyEntry,
                        a.graph};
    VertexLists neighbours = {&options, a.present, p, listNeighbours, &a};
    LongContent matrix = matrixContent(adjacency), lists = vertexListsContent(neighbours);
    if (sideBySide(a)) {
        int matrixHeight = adjacencyAbove(options) + longContentHeight(matrix);
        int listsHeight = listsAbove() + longContentHeight(lists);
        matrix.firstRows = matrix.count; // whole, side by side
        lists.firstRows = lists.count;
        writeSectionStart(file, options, "reprezentare", "Reprezentarea grafului",
                          matrixHeight > listsHeight ? matrixHeight : listsHeight);
        writeHtml(file, "<div class=\"doua\">\n<div>\n");
        writeAdjacencyMatrix(file, options, matrix);
        writeHtml(file, "</div>\n<div>\n");
        writeAdjacencyLists(file, options, lists);
        writeHtml(file, "</div>\n</div>\n");
    } else {
        int first = firstLongRows(options, headingHeight + adjacencyAbove(options), matrix);
        writeSectionStart(file, options, "reprezentare", "Reprezentarea grafului",
                          first - headingHeight);
        writeAdjacencyMatrix(file, options, matrix);
        endBlock(file);
        startBlock(file, options, firstLongRows(options, listsAbove(), lists));
        writeAdjacencyLists(file, options, lists);
    }
    if (options.withAnswers && a.withCosts)
        writeCostMatrix(file, options, a);
    writeSectionEnd(file);
}
