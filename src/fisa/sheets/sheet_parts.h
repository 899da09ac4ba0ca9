// The parts of an undirected graph's sheets: its sections, in the order they are printed, on
// the page engine every sheet shares (fisa/output/pages.h).
#pragma once

#include <cstdio>

#include "algorithms/graph_answers.h"
#include "fisa/output/pages.h"
#include "fisa/sheets/sheet_page.h"

// The width of the column beside the graph's picture at the medium scale, 5 mm away from it.
int columnBesidePicture(const GraphState& g);

// A number for every present vertex, in rows of ten vertices, under the given heading; its
// height and its width.
void writePresentTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                       const char* valueHeading, const int* values);
int presentTableHeight(const GraphAnswers& a);
int presentTableWidth(const GraphAnswers& a);

// The sections of a sheet, in the order they are printed.
void writeDegreeSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);
// The same section in a column of the given width beside the graph's picture, where a small
// graph's worksheet puts it: whether it fits, its height, and the column's content.
bool degreesFitInColumn(const GraphAnswers& a, int width);
int degreeColumnHeight(const GraphAnswers& a, int width);
void writeDegreeColumn(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);
void writeRepresentationSection(std::FILE* file, const SheetOptions& options,
                                const GraphAnswers& a);
void writeConnectivitySection(std::FILE* file, const SheetOptions& options,
                              const GraphAnswers& a);
void writeTraversalSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);
void writeCycleSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);
