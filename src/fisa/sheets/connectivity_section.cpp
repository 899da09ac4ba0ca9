// Connectivity: whether the graph is connected, its connected components, and the counts of
// edges that would make it connected, free of cycles or complete.
#include "fisa/sheets/sheet_parts.h"

#include "lessons/step_texts.h"

namespace {

// {1, 2, 5}, {3}, ... in the order of the components' smallest vertices.
void appendComponents(AnswerText& answer, const GraphAnswers& a)
{
    // The count comes first, then one braced list for each component numbered 1 to componentCount;
    // for example, components {1, 2, 5} and {3} give "2: {1, 2, 5}, {3}".
    appendAnswer(answer, "%d: ", a.componentCount);
    for (int c = 1; c <= a.componentCount; c++) {
        appendAnswer(answer, c == 1 ? "{" : ", {");
        const char* separator = "";
        // Each component scans every present vertex, so vertices inside a brace keep the order of
        // the present array. The work grows as componentCount times presentCount.
        for (int i = 0; i < a.presentCount; i++) {
            if (a.componentOf[a.present[i]] == c) {
                appendAnswer(answer, "%s%d", separator, a.present[i]);
                // The separator becomes a comma only after the first member, so a brace never
                // opens with ", ".
                separator = ", ";
            }
        }
        appendAnswer(answer, "}");
    }
}

} // namespace

void writeConnectivitySection(std::FILE* file, const SheetOptions& options,
                              const GraphAnswers& a)
{
    const char connectedQuestion[] = "Este graful conex?";
    const char componentsQuestion[] =
        "Câte componente conexe are graful și care sunt vârfurile fiecăreia?";
    const char addQuestion[] =
        "Câte muchii trebuie adăugate, cel puțin, ca graful să devină conex?";
    const char removeQuestion[] =
        "Câte muchii trebuie eliminate, cel puțin, ca graful să nu aibă cicluri?";
    const char completeQuestion[] = "Câte muchii lipsesc pentru ca graful să fie complet?";
    // The section's first block is sized for all five questions at once: one plain question, one
    // list question and three count questions. These heights must match the writers called below.
    writeSectionStart(file, options, "conexitate", "Conexitate",
                      questionHeight(connectedQuestion) + listQuestionHeight(componentsQuestion) +
                          countQuestionHeight(addQuestion) + countQuestionHeight(removeQuestion) +
                          countQuestionHeight(completeQuestion));
    writeQuestion(file, options, connectedQuestion, connectivityText(a.connected));
    AnswerText answer;
    // The buffer is emptied before appendComponents, which only adds to what it already holds.
    clearAnswer(answer);
    appendComponents(answer, a);
    writeListQuestion(file, options, componentsQuestion, answer.text);
    writeCountQuestion(file, options, addQuestion, a.edgesToConnect);
    writeCountQuestion(file, options, removeQuestion, a.edgesToRemoveForForest);
    writeCountQuestion(file, options, completeQuestion, a.edgesToComplete);
    writeSectionEnd(file);
}
