// The texts that the answers of the information buttons and the minimum spanning tree runs
// show, in one place: the window's boxes and the printed worksheets format them alike.
#pragma once

// Room for the longest step text, 85 characters with every number at its widest.
const int stepTextSize = 100;

// Box texts of the "Conex" and "Cost total" buttons.
const char* connectivityText(bool connected);
void formatTotalCostText(char* text, int size, int total);

// A run refuses a graph that is not connected with this text.
extern const char mstRefusalText[];

// The explanation of one step: the chosen-edge text for markChosen, the rejected-edge text
// for markRejected.
void formatStepText(char* text, int size, int step, int u, int v, int cost, int verdict);

// The text of a run's final box.
void formatMstTotalText(char* text, int size, int total);

// Captions and status title of one algorithm's run.
struct MstRunTexts {
    const char* stepCaption;  // the step boxes and the refusal box
    const char* title;        // status bar while the run lasts
    const char* finalCaption; // the box with the total
};

extern const MstRunTexts kruskalRunTexts;
extern const MstRunTexts primRunTexts;
