// What the sections of a sheet share: a question with its answer on the answer key or a
// place to write it on the worksheet, and a small buffer to format answers in.
#pragma once

#include <cstdio>

#include "algorithms/graph_answers.h"
#include "fisa/sheets/sheet_page.h"

// Room for the longest answer: a list of 99 vertex numbers, or the components' sets.
const int answerTextSize = 1024;

struct AnswerText {
    char text[answerTextSize];
    int length;
};

// Writes the vertices joined by dashes ("1-5-2-1", a cycle or a walk) at text + used, within
// size bytes; returns the new length of the text.
int appendDashedVertices(char* text, size_t size, int used, const int* vertices, int count);

void clearAnswer(AnswerText& answer);
// printf-style; what does not fit is cut, never written past the buffer.
void appendAnswer(AnswerText& answer, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// "1, 2, 5", or none when the list is empty.
void appendVertexList(AnswerText& answer, const int* vertices, int count, const char* none);

// A question, then its answer in bold on the answer key, or a dotted line to write it on:
// a short one for a number or a word, one across the page for a list.
void writeQuestion(std::FILE* file, const SheetOptions& options, const char* question,
                   const char* answer);
void writeListQuestion(std::FILE* file, const SheetOptions& options, const char* question,
                       const char* answer);

// A number for every present vertex, in rows of ten vertices: their numbers, then the values
// under the given heading (empty cells on the worksheet).
void writeVertexTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                      const char* valueHeading, const int* values);

// A section of a sheet, with its heading.
void writeSectionStart(std::FILE* file, const char* sectionClass, const char* heading);
void writeSectionEnd(std::FILE* file);

// A line for the student to write on (markup).
extern const char blankLine[];

// The sections of a sheet, in the order they are printed.
void writeDegreeSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);
void writeRepresentationSection(std::FILE* file, const SheetOptions& options,
                                const GraphAnswers& a);
void writeConnectivitySection(std::FILE* file, const SheetOptions& options,
                              const GraphAnswers& a);
void writeTraversalSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);
void writeCycleSection(std::FILE* file, const SheetOptions& options, const GraphAnswers& a);
