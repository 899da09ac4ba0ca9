// Vertices, edges and degrees: the counts, the edges with their costs, the degree of every
// present vertex, the vertices of largest and smallest degree, the isolated and the terminal
// vertices, and the sum of the degrees.
#include "fisa/sheet_parts.h"

#include "graph/graph_state.h"

namespace {

// Reads the shared graph state rather than the answers. Only the upper triangle u < v of the cost
// matrix is scanned, so each edge is listed once as [smaller,larger]; a cost of 0 or less means no
// edge.
void writeEdgeList(std::FILE* file)
{
    // With no edges the whole list, heading included, is left out.
    if (graph.edgeCount == 0)
        return;
    std::fputs("<p>Muchiile și costurile lor:</p>\n<ul class=\"muchii\">\n", file);
    int n = graph.vertexCount;
    for (int u = 1; u < n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (graph.cost[u][v] > 0)
                std::fprintf(file, "<li>[%d,%d] cost %d</li>\n", u, v, graph.cost[u][v]);
        }
    }
    std::fputs("</ul>\n", file);
}

void writeDegreeTable(std::FILE* file, const SheetOptions& options, const ChapterAnswers& a)
{
    // With no present vertex neither the heading nor the table is written.
    if (a.presentCount == 0)
        return;
    std::fputs("<p>Gradele vârfurilor:</p>\n", file);
    writeVertexTable(file, options, a, "Gradul", graph.degree);
}

// The present vertices of the given degree.
int verticesOfDegree(const ChapterAnswers& a, int degree, int* vertices)
{
    // Keeps the order of a.present, so the answer lists vertices in that order.
    int count = 0;
    for (int i = 0; i < a.presentCount; i++) {
        if (graph.degree[a.present[i]] == degree)
            vertices[count++] = a.present[i];
    }
    return count;
}

void writeDegreeQuestion(std::FILE* file, const SheetOptions& options, const ChapterAnswers& a,
                         const char* question, int degree, bool withDegree)
{
    int vertices[maxVertices];
    int count = verticesOfDegree(a, degree, vertices);
    AnswerText answer;
    clearAnswer(answer);
    // No vertex of that degree gives "niciunul", and only then is the bracketed degree left out.
    appendVertexList(answer, vertices, count, "niciunul");
    if (withDegree && count > 0)
        appendAnswer(answer, " (gradul %d)", degree);
    writeListQuestion(file, options, question, answer.text);
}

} // namespace

void writeDegreeSection(std::FILE* file, const SheetOptions& options, const ChapterAnswers& a)
{
    writeSectionStart(file, "grade", "Vârfuri, muchii și grade");
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%d", a.presentCount);
    writeQuestion(file, options, "Câte vârfuri are graful?", answer.text);
    clearAnswer(answer);
    appendAnswer(answer, "%d", a.edgeCount);
    writeQuestion(file, options, "Câte muchii are graful?", answer.text);
    writeEdgeList(file);
    writeDegreeTable(file, options, a);
    // Largest and smallest degree need a present vertex; the isolated and terminal questions are
    // still asked and answer "niciunul" for an empty graph.
    if (a.presentCount > 0) {
        writeDegreeQuestion(file, options, a, "Vârfurile de grad maxim și gradul lor:", a.maxDegree,
                            true);
        writeDegreeQuestion(file, options, a, "Vârfurile de grad minim și gradul lor:", a.minDegree,
                            true);
    }
    writeDegreeQuestion(file, options, a, "Vârfurile izolate (de grad 0):", 0, false);
    writeDegreeQuestion(file, options, a, "Vârfurile terminale (de grad 1):", 1, false);
    clearAnswer(answer);
    // Computed from a.edgeCount, not summed from the degree table: with 5 edges the answer reads
    // "10 = 2 · 5".
    appendAnswer(answer, "%d = 2 · %d (fiecare muchie se numără la ambele capete)",
                 2 * a.edgeCount, a.edgeCount);
    writeListQuestion(file, options, "Suma gradelor tuturor vârfurilor, scrisă cu numărul muchiilor:",
                      answer.text);
    writeSectionEnd(file);
}
