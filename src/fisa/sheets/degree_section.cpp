// Vertices, edges and degrees: the counts, the edges with their costs, the degree of every
// present vertex, the vertices of largest and smallest degree, the isolated and the terminal
// vertices, and the sum of the degrees.
#include "fisa/sheets/sheet_parts.h"

#include "fisa/output/html_writer.h"

namespace {

void writeEdgeList(std::FILE* file, const GraphAnswers& a)
{
    if (a.edgeCount == 0)
        return;
    writeHtml(file, "<p>%s</p>\n<ul class=\"muchii\">\n", "Muchiile și costurile lor:");
    for (int k = 0; k < a.edgeCount; k++) {
        AnswerText edge;
        clearAnswer(edge);
        appendAnswer(edge, "[%d,%d] cost %d", a.edges[k].u, a.edges[k].v, a.edges[k].cost);
        writeHtml(file, "<li>%s</li>\n", edge.text);
    }
    writeHtml(file, "</ul>\n");
}

void writeDegreeTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    if (a.presentCount == 0)
        return;
    writeHtml(file, "<p>%s</p>\n", "Gradele vârfurilor:");
    writeVertexTable(file, options, a, "Gradul", a.degree);
}

// The present vertices of the given degree.
int verticesOfDegree(const GraphAnswers& a, int degree, int* vertices)
{
    int count = 0;
    for (int i = 0; i < a.presentCount; i++) {
        if (a.degree[a.present[i]] == degree)
            vertices[count++] = a.present[i];
    }
    return count;
}

void writeDegreeQuestion(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                         const char* question, int degree, bool withDegree)
{
    int vertices[maxVertices];
    int count = verticesOfDegree(a, degree, vertices);
    AnswerText answer;
    clearAnswer(answer);
    appendVertexList(answer, vertices, count, "niciunul");
    if (withDegree && count > 0)
        appendAnswer(answer, " (gradul %d)", degree);
    writeListQuestion(file, options, question, answer.text);
}

} // namespace

void writeDegreeSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeSectionStart(file, "grade", "Vârfuri, muchii și grade");
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%d", a.presentCount);
    writeQuestion(file, options, "Câte vârfuri are graful?", answer.text);
    clearAnswer(answer);
    appendAnswer(answer, "%d", a.edgeCount);
    writeQuestion(file, options, "Câte muchii are graful?", answer.text);
    writeEdgeList(file, a);
    writeDegreeTable(file, options, a);
    if (a.presentCount > 0) {
        writeDegreeQuestion(file, options, a, "Vârfurile de grad maxim și gradul lor:", a.maxDegree,
                            true);
        writeDegreeQuestion(file, options, a, "Vârfurile de grad minim și gradul lor:", a.minDegree,
                            true);
    }
    writeDegreeQuestion(file, options, a, "Vârfurile izolate (de grad 0):", 0, false);
    writeDegreeQuestion(file, options, a, "Vârfurile terminale (de grad 1):", 1, false);
    clearAnswer(answer);
    appendAnswer(answer, "%d = 2 · %d (fiecare muchie se numără la ambele capete)",
                 2 * a.edgeCount, a.edgeCount);
    writeListQuestion(file, options, "Suma gradelor tuturor vârfurilor, scrisă cu numărul muchiilor:",
                      answer.text);
    writeSectionEnd(file);
}
