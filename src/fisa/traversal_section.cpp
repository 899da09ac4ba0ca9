// The breadth-first and depth-first traversals from the start vertex, with the conventions
// that make their answers unique.
#include "fisa/sheet_parts.h"

void writeTraversalSection(std::FILE* file, const SheetOptions& options, const ChapterAnswers& a)
{
    // Nothing at all is written, not even the section heading, when presentCount is 0.
    if (a.presentCount == 0)
        return;
    writeSectionStart(file, "parcurgeri", "Parcurgeri");
    std::fprintf(file,
                 "<p>Ambele parcurgeri pornesc din vârful %d. Vecinii unui vârf se examinează în "
                 "ordinea crescătoare a numerelor lor; parcurgerea în adâncime este cea recursivă. "
                 "O parcurgere trece numai prin vârfurile la care se poate ajunge din vârful %d.</p>\n",
                 a.start, a.start);
    AnswerText answer;
    clearAnswer(answer);
    appendVertexList(answer, a.bfsOrder, a.bfsCount, "");
    writeListQuestion(file, options, "Parcurgerea în lățime (BF):", answer.text);
    // The same buffer serves both lists, so it is cleared again before the depth-first order is
    // appended.
    clearAnswer(answer);
    appendVertexList(answer, a.dfsOrder, a.dfsCount, "");
    writeListQuestion(file, options, "Parcurgerea în adâncime (DF):", answer.text);
    writeSectionEnd(file);
}
