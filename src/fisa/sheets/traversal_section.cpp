// The breadth-first and depth-first traversals from the start vertex, with the conventions
// that make their answers unique.
#include "fisa/sheets/sheet_parts.h"

#include "fisa/output/html_writer.h"

// Nothing is written for a graph with no present vertices. Otherwise the section holds an
// explanatory paragraph and one answer line per traversal.
void writeTraversalSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    if (a.presentCount == 0)
        return;
    const char bfQuestion[] = "Parcurgerea în lățime (BF):";
    const char dfQuestion[] = "Parcurgerea în adâncime (DF):";
    AnswerText answer;
    clearAnswer(answer);
    // The start vertex appears twice because the format has two %d, one for each sentence that
    // names it.
    appendAnswer(answer,
                 "Ambele parcurgeri pornesc din vârful %d. Vecinii unui vârf se examinează în "
                 "ordinea crescătoare a numerelor lor; parcurgerea în adâncime este cea recursivă. "
                 "O parcurgere trece numai prin vârfurile la care se poate ajunge din vârful %d.",
                 a.start, a.start);
    // The height is summed from the paragraph and both answers before anything is written, so the
    // section's start gets the full size up front.
    writeSectionStart(file, options, "parcurgeri", "Parcurgeri",
                      paragraphHeight(answer.text, 0) + vertexAnswerHeight(a.presentCount, bfQuestion) +
                          vertexAnswerHeight(a.presentCount, dfQuestion));
    writeHtml(file, "<p>%s</p>\n", answer.text);
    clearAnswer(answer);
    // Only bfsCount vertices are listed, which is the part reachable from the start.
    // writeVertexAnswer still receives presentCount for its sizing.
    appendVertexList(answer, a.bfsOrder, a.bfsCount, "");
    writeVertexAnswer(file, options, a.presentCount, bfQuestion, answer.text);
    clearAnswer(answer);
    appendVertexList(answer, a.dfsOrder, a.dfsCount, "");
    writeVertexAnswer(file, options, a.presentCount, dfQuestion, answer.text);
    writeSectionEnd(file);
}
