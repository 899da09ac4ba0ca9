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
// A question whose answer is a number: its line is short.
void writeCountQuestion(std::FILE* file, const SheetOptions& options, const char* question,
                        int count);
int countQuestionHeight(const char* question);

// A question whose answer is a list of vertices: the short line suffices for a list of a
// graph of up to 12 vertices, a larger one gets the long line.
void writeVertexListQuestion(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                             const char* question, const char* answer);
int vertexListQuestionHeight(const GraphAnswers& a, const char* question);

// The height and the width of writeVertexTable's table.
int vertexTableHeight(const GraphAnswers& a);
int vertexTableWidth(const GraphAnswers& a);

// A number for every present vertex, in rows of ten vertices: their numbers, then the values
// under the given heading (empty cells on the worksheet).
void writeVertexTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                      const char* valueHeading, const int* values);

// Heights on paper, in tenths of a millimetre, as the sheet's style sets them out: what the
// page layout adds up to place its blocks (a little more than Chromium prints, never less).
const int headingHeight = 120;     // a section's heading
const int subheadingHeight = 100;  // a heading within a section
const int rowHeight = 63;          // a row of a table, 4.8 mm high inside its padding
const int blankLineHeight = 70;    // a line to write on across the page

// The width of the text on the page.
const int textWidth = 1800;
// The line to write on beside a question, in a column beside a picture.
const int columnLineWidth = 300;
// The width of the column beside the graph's picture at the medium scale, 5 mm away from it.
int columnBesidePicture(const GraphState& g);

// A paragraph of the text, with room for extra tenths of a millimetre of line after it: across
// the page, or in a column of the given width.
int paragraphHeight(const char* text, int extra);
int paragraphHeightIn(const char* text, int extra, int width);
// A question with its line to write on, in a column of the given width.
int columnQuestionHeight(const char* question, int width);
// A question with its inline line to write on, or with the long one under it.
int questionHeight(const char* question);
// A picture's caption in the picture's width.
int captionHeight(const char* caption, int width);
int listQuestionHeight(const char* question);

// A block of the sheet that stays whole on one printed page: on a worksheet laid out in pages
// it starts the next page when it does not fit on the rest of this one. Every block ends with
// endBlock.
void startBlock(std::FILE* file, const SheetOptions& options, int height);
// A block that starts the next page of a laid-out worksheet whatever room is left.
void startBlockOnNextPage(std::FILE* file, const SheetOptions& options);
void endBlock(std::FILE* file);

// A section of a sheet: its heading opens the section's first block, of the given height
// without the heading.
void writeSectionStart(std::FILE* file, const SheetOptions& options, const char* sectionClass,
                       const char* heading, int firstBlockHeight);
// Ends the section's last block and the section.
void writeSectionEnd(std::FILE* file);

// A line for the student to write on (markup).
extern const char blankLine[];

// The lines for the student's name and class at the top of a worksheet.
void writeNameLines(std::FILE* file);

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
