/*
 * Holds the Romanian texts of the information boxes and the minimum spanning tree runs;
 * formatStepText chooses the chosen or rejected wording by the verdict, and the format functions
 * write into the caller's buffer.
 */
#include "lessons/step_texts.h"

#include <cstdio>

#include "algorithms/mst_steps.h"

const char mstRefusalText[] = "Graful trebuie sa fie conex pentru a obtine A.P.M.";

const MstRunTexts kruskalRunTexts = {
    "A.P.M. Kruskal", "Algoritmul lui Kruskal pentru determinarea A.P.M.", "APM Kruskal"};
const MstRunTexts primRunTexts = {
    "A.P.M. Prim", "Algoritmul lui Prim pentru determinarea A.P.M.", "APM Prim"};

const char* connectivityText(bool connected)
{
    return connected ? "Graful este conex" : "Graful nu este conex";
}

void formatTotalCostText(char* text, int size, int total)
{
    // snprintf cuts the output to size bytes, terminator included.
    std::snprintf(text, size, "Costul total este %d", total);
}

void formatStepText(char* text, int size, int step, int u, int v, int cost, int verdict)
{
    // Any verdict other than markChosen gets the rejected wording.
    const char* format = verdict == markChosen ? "La pasul %d s-a ales muchia [%d,%d] de cost %d"
                                               : "La pasul %d NU s-a ales muchia [%d,%d] de cost %d";
    std::snprintf(text, size, format, step, u, v, cost);
}

void formatMstTotalText(char* text, int size, int total)
{
    std::snprintf(text, size, "Costul total al A.P.M. este %d", total);
}
