/*
 * Helpers the sections share: the width left beside the medium picture, and a one-row table for
 * the present vertices, with its size.
 */
#include "fisa/sheets/sheet_parts.h"

#include "fisa/output/svg_drawing.h"

int columnBesidePicture(const GraphState& g)
{
    // The 50 is the 5 mm gap the header gives between the picture and the column.
    return textWidth - 50 - figureWidth(g, "mediu");
}

void writePresentTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                       const char* valueHeading, const int* values)
{
    const char* const headings[] = {valueHeading};
    const int* const rows[] = {values};
    writeVertexTable(file, options, a.present, a.presentCount, 1, headings, rows);
}

int presentTableHeight(const GraphAnswers& a)
{
    // Any one-word heading gives this same height.
    const char* const heading[] = {"Gradul"}; // a word, as every heading of these tables
    return vertexTableHeight(a.presentCount, 1, heading);
}

int presentTableWidth(const GraphAnswers& a)
{
    return vertexTableWidth(a.presentCount);
}
