#include "ui/mst_runs.h"

#include "algorithms/connectivity.h"
#include "algorithms/mst_steps.h"
#include "ui/step_presentation.h"
#include "lessons/step_texts.h"
#include "ui/message_boxes.h"

namespace {

MstSteps run; // room for every step of the largest graph, so not on the stack

// Refuses a graph that is not connected; otherwise computes the steps and shows them.
void runAlgorithm(HWND mainWindow, const MstRunTexts& texts, void (*computeSteps)(MstSteps&))
{
    if (!isConnected()) {
        showBox(mainWindow, mstRefusalText, texts.stepCaption);
        return;
    }
    computeSteps(run);
    beginStepRun(texts.title);
    for (int i = 0; i < run.count; i++) {
        const MstStep& s = run.steps[i];
        presentStep(mainWindow, texts.stepCaption, i + 1, s.u, s.v, s.cost, s.verdict);
    }
    endStepRun(mainWindow, texts.finalCaption, run.total);
}

} // namespace

void runKruskal(HWND mainWindow)
{
    runAlgorithm(mainWindow, kruskalRunTexts, kruskalSteps);
}

void runPrim(HWND mainWindow)
{
    runAlgorithm(mainWindow, primRunTexts, primSteps);
}
