// How the graph is kept in memory: the adjacency matrix, the adjacency lists and, on the
// answer key, the cost matrix. Rows and columns are labelled with the present vertices; a
// matrix wider than a printed page is cut into blocks of columns.
#include "fisa/sheet_parts.h"

#include "graph/graph_state.h"

namespace {

// Columns that fit across an A4 page: one-digit entries, or costs of up to six digits.
const int adjacencyColumns = 25;
const int costColumns = 12;

// One block of columns of a matrix over the present vertices; entry(u, v) gives a cell's
// text, nullptr for an empty cell.
void writeMatrixBlock(std::FILE* file, const ChapterAnswers& a, const char* tableClass,
                      int first, int last, bool filled, int (*entry)(int u, int v))
{
    std::fprintf(file, "<table class=\"matrice %s\">\n<tr><th></th>", tableClass);
    for (int j = first; j < last; j++)
        std::fprintf(file, "<th>%d</th>", a.present[j]);
    std::fputs("</tr>\n", file);
    for (int i = 0; i < a.presentCount; i++) {
        std::fprintf(file, "<tr><th>%d</th>", a.present[i]);
        for (int j = first; j < last; j++) {
            if (filled)
                std::fprintf(file, "<td>%d</td>", entry(a.present[i], a.present[j]));
            else
                std::fputs("<td></td>", file);
        }
        std::fputs("</tr>\n", file);
    }
    std::fputs("</table>\n", file);
}

void writeMatrix(std::FILE* file, const ChapterAnswers& a, const char* tableClass, int columns,
                 bool filled, int (*entry)(int u, int v))
{
    for (int first = 0; first < a.presentCount; first += columns) {
        int last = first + columns < a.presentCount ? first + columns : a.presentCount;
        writeMatrixBlock(file, a, tableClass, first, last, filled, entry);
    }
}

int adjacencyEntry(int u, int v)
{
    return graph.cost[u][v] > 0 ? 1 : 0;
}

int costEntry(int u, int v)
{
    return graph.cost[u][v];
}

void writeAdjacencyLists(std::FILE* file, const SheetOptions& options, const ChapterAnswers& a)
{
    std::fputs("<h3>Listele de adiacență</h3>\n<p>Vecinii fiecărui vârf, în ordine "
               "crescătoare:</p>\n",
               file);
    int neighbours[maxVertices];
    for (int i = 0; i < a.presentCount; i++) {
        int k = a.present[i];
        AnswerText answer;
        clearAnswer(answer);
        appendVertexList(answer, neighbours, neighboursOf(k, neighbours), "niciun vecin");
        char question[16];
        std::snprintf(question, sizeof question, "%d:", k);
        writeListQuestion(file, options, question, answer.text);
    }
}

} // namespace

void writeRepresentationSection(std::FILE* file, const SheetOptions& options,
                                const ChapterAnswers& a)
{
    if (a.presentCount == 0)
        return;
    writeSectionStart(file, "reprezentare", "Reprezentarea grafului");
    std::fputs("<h3>Matricea de adiacență</h3>\n", file);
    if (!options.withAnswers)
        std::fputs("<p>Completați matricea: 1 dacă vârfurile sunt adiacente, altfel 0.</p>\n", file);
    writeMatrix(file, a, options.withAnswers ? "adiacenta" : "adiacenta gol", adjacencyColumns,
                options.withAnswers, adjacencyEntry);
    writeAdjacencyLists(file, options, a);
    if (options.withAnswers) {
        std::fputs("<h3>Matricea costurilor</h3>\n<p>0: între cele două vârfuri nu există "
                   "muchie.</p>\n",
                   file);
        writeMatrix(file, a, "costuri", costColumns, true, costEntry);
    }
    writeSectionEnd(file);
}
