// The answers in short form: a summary table on every answer key, and a line per variant at
// the start of a class set's answer keys.
#pragma once

#include <cstdio>

#include "algorithms/graph_answers.h"
#include "fisa/sheets/sheet_page.h"

// The key's summary: every answer in one line, the totals and the trees' edges.
void writeAnswerSummary(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);

// The class set's table: one line per variant, numbered as the variants' headings ("07").
void writeClassSummary(std::FILE* file, const GraphAnswers* answers, int count);
