// The two minimum spanning tree runs on the page: for each, the status title, a table of its
// steps with the step box's text in every row, the total, the graph as the canvas shows it
// at the final box and, for short runs, a small picture after each step; after Prim's run the
// parent vector of its tree. The worksheet has the same tables empty and the graph without
// marks.
#pragma once

#include <cstdio>

#include "algorithms/graph_answers.h"
#include "fisa/sheets/sheet_page.h"

// One section per algorithm, or, for a graph that is not connected, one section that asks
// for (or gives) the refusal the window shows. The runs come from the answers; the pictures
// mark a copy of the answers' graph.
void writeMstSections(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);
