// Vertices, edges and degrees: the counts, the edges with their costs, the degree of every
// present vertex, the vertices of largest and smallest degree, the isolated and the terminal
// vertices, and the sum of the degrees.
#include "fisa/sheets/sheet_parts.h"

#include "fisa/output/html_writer.h"

namespace {

const char verticesQuestion[] = "Câte vârfuri are graful?";
const char edgesQuestion[] = "Câte muchii are graful?";
const char degreesIntro[] = "Gradele vârfurilor:";

// The costs are mentioned only when the graph has them. The same text is both measured and
// written, so the planned height matches the output.
const char* edgeListIntro(const GraphAnswers& a)
{
    return a.withCosts ? "Muchiile și costurile lor:" : "Muchiile:";
}

// The edges as a list, which the sheet's style sets in columns: four across the page, two in
// a column beside the picture.
EdgeItems edgeItems(const GraphAnswers& a, int perRow)
{
    // The last field is false for edges; the directed sheet passes true for its arcs.
    return {a.edges, a.edgeCount, a.withCosts, perRow, false};
}

void writeEdgeList(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    // A graph without edges gets neither the intro nor the list.
    if (a.edgeCount == 0)
        return;
    EdgeItems items = edgeItems(a, 4);
    LongContent list = edgeItemsContent(items);
    // The list leaves the section's first block and opens one sized by firstLongRows for the intro
    // and the list's first rows.
    endBlock(file);
    startBlock(file, options, firstLongRows(options, paragraphHeight(edgeListIntro(a), 0), list));
    writeHtml(file, "<p>%s</p>\n", edgeListIntro(a));
    writeLongContent(file, options, list);
}

void writeDegreeTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    // A graph without present vertices gets no degree table.
    if (a.presentCount == 0)
        return;
    endBlock(file);
    startBlock(file, options, paragraphHeight(degreesIntro, 0) + presentTableHeight(a));
    writeHtml(file, "<p>%s</p>\n", degreesIntro);
    writePresentTable(file, options, a, "Gradul", a.degree);
}

// The present vertices of the given degree.
int verticesOfDegree(const GraphAnswers& a, int degree, int* vertices)
{
    int count = 0;
    // The scan follows the present array, so matches keep that order.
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
    // There is room for maxVertices matches, one for each vertex the caller can receive.
    int vertices[maxVertices];
    int count = verticesOfDegree(a, degree, vertices);
    AnswerText answer;
    clearAnswer(answer);
    appendVertexList(answer, vertices, count, "niciunul");
    // The degree is added only when some vertex matched, so an empty answer reads just "niciunul".
    if (withDegree && count > 0)
        appendAnswer(answer, " (gradul %d)", degree);
    writeVertexAnswer(file, options, a.presentCount, question, answer.text);
}

void writeCountQuestions(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeCountQuestion(file, options, verticesQuestion, a.presentCount);
    writeCountQuestion(file, options, edgesQuestion, a.edgeCount);
}

// The questions on the vertices of a given degree; the sum of the degrees on its own line
// across the page, or inline in a column.
void writeDegreeQuestions(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                          bool inColumn)
{
    // The maximum and minimum degree are asked only of a graph with vertices. writeDegreeSection
    // adds their heights under the same condition.
    if (a.presentCount > 0) {
        writeDegreeQuestion(file, options, a, maxQuestion, a.maxDegree, true);
        writeDegreeQuestion(file, options, a, minQuestion, a.minDegree, true);
    }
    writeDegreeQuestion(file, options, a, isolatedQuestion, 0, false);
    writeDegreeQuestion(file, options, a, terminalQuestion, 1, false);
    AnswerText answer;
    clearAnswer(answer);
    // The sum is derived from the edge count rather than added up from the degrees: 7 edges give
    // "14 = 2 · 7".
    appendAnswer(answer, "%d = 2 · %d (fiecare muchie se numără la ambele capete)",
                 2 * a.edgeCount, a.edgeCount);
    // The column uses the plain question form and the page-wide layout uses the list form. This
    // matches the heights summed in degreeColumnHeight and writeDegreeSection.
    if (inColumn)
        writeQuestion(file, options, sumQuestion, answer.text);
    else
        writeListQuestion(file, options, sumQuestion, answer.text);
}

const char sectionHeading[] = "Vârfuri, muchii și grade";

// The column's questions need this much width beside the picture, their lines included.
const int leastColumnWidth = 900;

} // namespace

void writeDegreeSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    // The first block holds only the two count questions; the edge list and the degree table then
    // each open a block of their own.
    writeSectionStart(file, options, "grade", sectionHeading,
                      countQuestionHeight(verticesQuestion) + countQuestionHeight(edgesQuestion));
    writeCountQuestions(file, options, a);
    writeEdgeList(file, options, a);
    writeDegreeTable(file, options, a);

    // The degree questions get their own block, whose height adds up the same questions
    // writeDegreeQuestions writes.
    endBlock(file);
    int height = vertexAnswerHeight(a.presentCount, isolatedQuestion) +
                 vertexAnswerHeight(a.presentCount, terminalQuestion) + listQuestionHeight(sumQuestion);
    if (a.presentCount > 0)
        height += vertexAnswerHeight(a.presentCount, maxQuestion) + vertexAnswerHeight(a.presentCount, minQuestion);
    startBlock(file, options, height);
    writeDegreeQuestions(file, options, a, false);
    writeSectionEnd(file);
}

bool degreesFitInColumn(const GraphAnswers& a, int width)
{
    // The column is chosen only for a graph with vertices, at least leastColumnWidth wide and wide
    // enough for the degree table. A width of 950 with a table 1000 wide goes across the page.
    return a.presentCount > 0 && width >= leastColumnWidth && width >= presentTableWidth(a);
}

int degreeColumnHeight(const GraphAnswers& a, int width)
{
    // The total adds every part writeDegreeColumn writes. All five questions are counted
    // unconditionally, which matches writeDegreeQuestions when presentCount is positive, as
    // degreesFitInColumn requires.
    int height = headingHeight + columnQuestionHeight(verticesQuestion, width) +
                 columnQuestionHeight(edgesQuestion, width) +
                 paragraphHeightIn(degreesIntro, 0, width) + presentTableHeight(a);
    // Two edges per row, the same layout writeDegreeColumn uses.
    EdgeItems items = edgeItems(a, 2);
    if (a.edgeCount > 0)
        height += paragraphHeight(edgeListIntro(a), 0) + longContentHeight(edgeItemsContent(items));
    const char* const questions[] = {maxQuestion, minQuestion, isolatedQuestion,
                                     terminalQuestion, sumQuestion};
    for (const char* question : questions)
        height += columnQuestionHeight(question, width);
    return height;
}

void writeDegreeColumn(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    // No section start and no blocks here: the column is plain markup, and its height is planned
    // by degreeColumnHeight.
    writeHtml(file, "<section class=\"grade\">\n<h2>%s</h2>\n", sectionHeading);
    writeCountQuestions(file, options, a);
    if (a.edgeCount > 0) {
        EdgeItems items = edgeItems(a, 2);
        LongContent list = edgeItemsContent(items);
        // Setting firstRows to the count puts every row in the first part, so the list is never
        // split.
        list.firstRows = list.count; // in the column, beside the picture
        writeHtml(file, "<p>%s</p>\n", edgeListIntro(a));
        writeLongContent(file, options, list);
    }
    writeHtml(file, "<p>%s</p>\n", degreesIntro);
    writePresentTable(file, options, a, "Gradul", a.degree);
    writeDegreeQuestions(file, options, a, true);
    writeHtml(file, "</section>\n");
}
