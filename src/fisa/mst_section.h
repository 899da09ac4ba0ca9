// The two minimum spanning tree runs on the page: for each, the status title, a table of its
// steps with the step box's text in every row, the total, the graph as the canvas shows it
// at the final box and, for short runs, a small picture after each step. The worksheet has
// the same tables empty and the graph without marks.
#pragma once

#include <cstdio>

// One section per algorithm, or, in the answer key of a graph that is not connected, one
// section with the refusal the window shows.
void writeMstSections(std::FILE* file, bool withAnswers);
