// Eulerian and Hamiltonian graphs.
#include "fisa/sheets/sheet_parts.h"

#include <cassert>

#include "fisa/output/html_writer.h"

void writeCycleSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    writeSectionStart(file, "cicluri", "Cicluri");
    writeQuestion(file, options,
                  "Este graful eulerian (are un ciclu care trece o singură dată prin fiecare "
                  "muchie)?",
                  a.eulerian ? "da" : "nu");
    const char hamiltonQuestion[] =
        "Este graful hamiltonian (are un ciclu care trece o singură dată prin fiecare vârf)?";
    assert(a.hamiltonian != hamiltonNotAsked && "the sheet's command asks for Hamilton first");
    if (a.hamiltonian != hamiltonNotComputed)
        writeQuestion(file, options, hamiltonQuestion, a.hamiltonian == hamiltonYes ? "da" : "nu");
    else if (options.withAnswers) {
        AnswerText answer;
        clearAnswer(answer);
        appendAnswer(answer, "nu a fost calculat: graful are mai mult de %d de vârfuri.",
                     maxHamiltonVertices);
        writeQuestion(file, options, hamiltonQuestion, answer.text);
    }
    writeSectionEnd(file);
}
