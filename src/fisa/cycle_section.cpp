// Eulerian and Hamiltonian graphs.
#include "fisa/sheet_parts.h"

void writeCycleSection(std::FILE* file, const SheetOptions& options, const ChapterAnswers& a)
{
    writeSectionStart(file, "cicluri", "Cicluri");
    writeQuestion(file, options,
                  "Este graful eulerian (are un ciclu care trece o singură dată prin fiecare "
                  "muchie)?",
                  a.eulerian ? "da" : "nu");
    const char hamiltonQuestion[] =
        "Este graful hamiltonian (are un ciclu care trece o singură dată prin fiecare vârf)?";
    // hamiltonNotComputed leaves no answer to give: a sheet without answers drops the question,
    // and the key prints it with the reason, naming maxHamiltonVertices. The Eulerian question
    // above is always asked.
    if (a.hamiltonian != hamiltonNotComputed)
        writeQuestion(file, options, hamiltonQuestion, a.hamiltonian == hamiltonYes ? "da" : "nu");
    else if (options.withAnswers)
        std::fprintf(file, "<p>%s <span class=\"raspuns\">nu a fost calculat: graful are mai mult "
                           "de %d de vârfuri.</span></p>\n",
                     hamiltonQuestion, maxHamiltonVertices);
    writeSectionEnd(file);
}
