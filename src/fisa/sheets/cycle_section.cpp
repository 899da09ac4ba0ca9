// Eulerian and Hamiltonian graphs.
#include "fisa/sheets/sheet_parts.h"

#include <cassert>
#include <cstdio>

#include "fisa/output/html_writer.h"

namespace {

// "da, de exemplu 1-2-3-1": a "da" shows one such cycle, so the student can check it. Room
// for the longest, an Euler cycle through every edge of the complete graph.
const char* yesWithCycle(const int* cycle, int length)
{
    // The buffer is static, so the returned pointer outlives the call but is overwritten by the
    // next call; each text is written before the next call. The size allows the prefix plus four
    // characters for each of maxEdges + 1 vertices.
    static char text[32 + 4 * (maxEdges + 1)];
    int used = std::snprintf(text, sizeof text, "da, de exemplu ");
    appendDashedVertices(text, sizeof text, used, cycle, length);
    return text;
}

} // namespace

void writeCycleSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a)
{
    const char eulerQuestion[] =
        "Este graful eulerian (are un ciclu care trece o singură dată prin fiecare muchie)?";
    const char hamiltonQuestion[] =
        "Este graful hamiltonian (are un ciclu care trece o singură dată prin fiecare vârf)?";
    writeSectionStart(file, options, "cicluri", "Cicluri",
                      questionHeight(eulerQuestion) + questionHeight(hamiltonQuestion));
    writeQuestion(file, options, eulerQuestion,
                  a.eulerian ? yesWithCycle(a.eulerCycle, a.eulerCycleLength) : "nu");
    // Without assertions, hamiltonNotAsked matches neither yes nor no and falls to the last
    // branch.
    assert(a.hamiltonian != hamiltonNotAsked && "the sheet's command asks for Hamilton first");
    if (a.hamiltonian == hamiltonYes) {
        // A Hamilton cycle passes once through each present vertex and returns to its first one,
        // so it has presentCount + 1 vertices; four present vertices give five, as in 1-2-3-4-1.
        writeQuestion(file, options, hamiltonQuestion,
                      yesWithCycle(a.hamiltonCycle, a.presentCount + 1));
    } else if (a.hamiltonian == hamiltonNo) {
        writeQuestion(file, options, hamiltonQuestion, "nu");
    }
    else if (options.withAnswers) {
        AnswerText answer;
        clearAnswer(answer);
        appendAnswer(answer, "nu a fost calculat: graful are mai mult de %d de vârfuri.",
                     maxHamiltonVertices);
        writeQuestion(file, options, hamiltonQuestion, answer.text);
    }
    writeSectionEnd(file);
}
