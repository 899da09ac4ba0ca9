// Vertices, edges and degrees: the counts, the edges with their costs, the degree of every
// present vertex, the vertices of largest and smallest degree, the isolated and the terminal
// vertices, and the sum of the degrees.
#include "fisa/sheets/sheet_parts.h"

#include "fisa/output/html_writer.h"

namespace {

// Four edges a line.
void writeEdgeList(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    if (a.edgeCount == 0)
        return;
    const char* intro = a.withCosts ? "Muchiile și costurile lor:" : "Muchiile:";
    endBlock(file);
    startBlock(file, options, paragraphHeight(intro, 0) + (a.edgeCount + 3) / 4 * 54 + 30);
    writeHtml(file, "<p>%s</p>\n<ul class=\"muchii\">\n", intro);
    for (int k = 0; k < a.edgeCount; k++) {
        AnswerText edge;
        clearAnswer(edge);
        appendAnswer(edge, "[%d,%d]", a.edges[k].u, a.edges[k].v);
        if (a.withCosts)
            appendAnswer(edge, " cost %d", a.edges[k].cost);
        writeHtml(file, "<li>%s</li>\n", edge.text);
    }
    writeHtml(file, "</ul>\n");
}

void writeDegreeTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    if (a.presentCount == 0)
        return;
    const char intro[] = "Gradele vârfurilor:";
    endBlock(file);
    startBlock(file, options, paragraphHeight(intro, 0) + vertexTableHeight(a));
    writeHtml(file, "<p>%s</p>\n", intro);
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

const char maxQuestion[] = "Vârfurile de grad maxim și gradul lor:";
const char minQuestion[] = "Vârfurile de grad minim și gradul lor:";
const char isolatedQuestion[] = "Vârfurile izolate (de grad 0):";
const char terminalQuestion[] = "Vârfurile terminale (de grad 1):";
const char sumQuestion[] = "Suma gradelor tuturor vârfurilor, scrisă cu numărul muchiilor:";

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
    writeVertexListQuestion(file, options, a, question, answer.text);
}

} // namespace

void writeDegreeSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    const char verticesQuestion[] = "Câte vârfuri are graful?";
    const char edgesQuestion[] = "Câte muchii are graful?";
    writeSectionStart(file, options, "grade", "Vârfuri, muchii și grade",
                      questionHeight(verticesQuestion) + questionHeight(edgesQuestion));
    AnswerText answer;
    clearAnswer(answer);
    appendAnswer(answer, "%d", a.presentCount);
    writeQuestion(file, options, verticesQuestion, answer.text);
    clearAnswer(answer);
    appendAnswer(answer, "%d", a.edgeCount);
    writeQuestion(file, options, edgesQuestion, answer.text);
    writeEdgeList(file, options, a);
    writeDegreeTable(file, options, a);

    endBlock(file);
    int height = vertexListQuestionHeight(a, isolatedQuestion) +
                 vertexListQuestionHeight(a, terminalQuestion) + listQuestionHeight(sumQuestion);
    if (a.presentCount > 0)
        height += vertexListQuestionHeight(a, maxQuestion) + vertexListQuestionHeight(a, minQuestion);
    startBlock(file, options, height);
    if (a.presentCount > 0) {
        writeDegreeQuestion(file, options, a, maxQuestion, a.maxDegree, true);
        writeDegreeQuestion(file, options, a, minQuestion, a.minDegree, true);
    }
    writeDegreeQuestion(file, options, a, isolatedQuestion, 0, false);
    writeDegreeQuestion(file, options, a, terminalQuestion, 1, false);
    clearAnswer(answer);
    appendAnswer(answer, "%d = 2 · %d (fiecare muchie se numără la ambele capete)",
                 2 * a.edgeCount, a.edgeCount);
    writeListQuestion(file, options, sumQuestion, answer.text);
    writeSectionEnd(file);
}
