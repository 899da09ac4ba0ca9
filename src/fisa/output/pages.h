// The page engine every printed page of grafuri-fisa shares: a sheet is written as blocks of
// known height that stay whole on a printed page, and a worksheet is laid out in pages by the
// program itself, each headed by its variant or file, so that a loose page finds its student;
// the frame of one sheet (its division, its heading with the picture, its pages made even in
// a class set), the frame of a class set's page, and the pieces of the sheets of every kind:
// questions with their answer or a line to write on, tables over the vertices, matrices.
#pragma once

#include <cstddef>
#include <cstdio>

#include "graph/graph_state.h"

// Where a worksheet's printed pages break. A block that would not fit on the rest of the page
// starts the next one; so the program knows every page, and can head each with the variant's
// number and make a variant's pages even for double-sided printing.
struct PageLayout {
    const char* runningHead; // at the top of every page ("Varianta 07"), or nullptr
    int used;                // tenths of a millimetre used on the current page
    int page;                // the current page, from 1; 0 before the first block
    int percent = 100;       // the sheet prints at this percent of its size, so a page holds
                             // more of it
};

struct SheetOptions {
    bool withAnswers;      // the answer key; false: the worksheet, every answer left blank
    const char* graphName; // shown in the heading; any bytes, escaped on the way out
    const char* variant;   // nullptr, or the heading of one variant of a class set
    unsigned sections = ~0u;     // the sections chosen, as their sheet's bits
    PageLayout* pages = nullptr; // a worksheet's pages as laid out (beginSheet)
    bool drawing = true;         // the worksheet shows the drawing; false: it gives the graph
                                 // in writing only, with a frame to draw it in (an answer key
                                 // always shows the drawing)
};

// The page's own style rules (A4, tables, pictures, lines to write on), after the print style
// every page shares.
extern const char sheetStyle[];

// "Varianta 07": a variant's or a test's number, two digits, three from the hundredth on; and
// the number alone, as a class's summary lines start.
void variantHeading(int number, int count, char* heading, size_t size);
void variantNumber(int number, int count, char* text, size_t size);

// "Barem: 30 de variante": the title of a class set's page of the given words.
void setPageTitle(const char* words, int count, char* title, size_t size);

// One sheet: its division (printed at 90% when compact) and, for a worksheet, its pages laid
// out in layout, headed by the variant or the graph's name; its end makes a class variant's
// worksheet even, so that the next starts on a sheet of its own printed on both sides.
void beginSheet(std::FILE* file, SheetOptions& options, PageLayout& layout, bool compact);
void endSheet(std::FILE* file, const SheetOptions& options);

// A worksheet laid out in pages ends on an even page.
void writeBlankPageToEven(std::FILE* file, const SheetOptions& options);

// What a sheet's heading gives of its graph: the graph in writing, as the exam gives it (or
// nullptr), and the drawing, pictureHeight high, that picture() draws; a worksheet without the
// drawing has in its place an empty frame as high, under frameCaption, to draw the graph in.
struct GivenGraph {
    const char* statement;
    int pictureHeight;
    void (*picture)(std::FILE* file, const void* context);
    const void* context;
    const char* frameCaption;
};

// The first block of a sheet: the variant or the sheet's words with the kind of graph and its
// file's name ("Rezolvare: " "graful din fișierul " "graf.in"), the lines for the student's
// name on a worksheet, then the graph given.
void writeSheetHeading(std::FILE* file, const SheetOptions& options, const char* kindWords,
                       const GivenGraph& given);

// "Rezolvare: " or "Fișă de lucru: ".
const char* sheetWords(const SheetOptions& options);

// A class set's page: its head, on the answer key the summary of every variant first, every
// variant's sheet, and on the key what closes it. The writers take the set as context.
struct SetPage {
    const char* keyWords;   // the title's words on the answer key ("Barem")
    const char* sheetWords; // and on the students' page ("Fișe de lucru")
    const char* style;
    int count;
    bool withAnswers;
    void (*summary)(std::FILE* file, const void* set);
    void (*sheet)(std::FILE* file, const void* set, int index);
    void (*closing)(std::FILE* file, const void* set); // or nullptr
    const void* set;
};
// False when a write failed.
bool writeSetPage(std::FILE* file, const SetPage& page);

// Room for the longest answer of the largest graph: Kruskal's rejected edges of the complete
// graph on 99 vertices, up to 4851 edges written " [98,99]" (38,808 bytes), is the longest; the
// levels of a chain of 99 vertices (1,563 bytes), a list of 99 vertices or a line of a class's
// summary are far shorter. A debug build stops at once at an answer that does not fit, which
// the tests over the largest graphs would report.
const int answerTextSize = 40 * 1024;

struct AnswerText {
    char text[answerTextSize];
    int length;
};

void clearAnswer(AnswerText& answer);
// printf-style; what does not fit is cut, never written past the buffer.
void appendAnswer(AnswerText& answer, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// "1, 2, 5", or none when the list is empty.
void appendVertexList(AnswerText& answer, const int* vertices, int count, const char* none);
// Writes the vertices joined by dashes ("1-5-2-1", a cycle or a walk) at text + used, within
// size bytes; returns the new length of the text.
int appendDashedVertices(char* text, size_t size, int used, const int* vertices, int count);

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

// A paragraph of the text, with room for extra tenths of a millimetre of line after it: across
// the page, or in a column of the given width.
int paragraphHeight(const char* text, int extra);
int paragraphHeightIn(const char* text, int extra, int width);
// A question with its line to write on, in a column of the given width.
int columnQuestionHeight(const char* question, int width);
// A question with its inline line to write on, or with the long one under it.
int questionHeight(const char* question);
int listQuestionHeight(const char* question);
// A picture's caption in the picture's width.
int captionHeight(const char* caption, int width);

// A block of the sheet that stays whole on one printed page: on a worksheet laid out in pages
// it starts the next page when it does not fit on the rest of this one. Every block ends with
// endBlock.
void startBlock(std::FILE* file, const SheetOptions& options, int height);
// How many of count rows of rowHeight go in the block that starts now after aboveHeight of its
// own (a heading, a table's head): all of them when a page holds them (here or on the next
// page) or when the sheet is not laid out in pages; else as many as fit on the rest of this
// page, or on the next when not even one fits here. A table or list longer than a page is
// written as such blocks, so that every printed page is one the layout counts and heads.
int rowsInBlock(const SheetOptions& options, int aboveHeight, int rowHeight, int count);

// Content that may run over printed pages: a table's rows, a matrix, the lines of a list. On a
// worksheet laid out in pages it is written in blocks, the first in the block of what stands
// above it, each holding the rows that fit on its page after the table's head (repeated);
// rows never share a block across a multiple of breakEvery (a matrix's blocks of columns).
struct LongContent {
    int count;       // the rows
    int rowHeight;
    int headHeight;  // written again by writeRows at the top of every block
    int breakEvery;  // count when nothing breaks the rows apart
    // Writes rows first .. first + rows - 1, with the head above them.
    void (*writeRows)(std::FILE* file, const void* context, int first, int rows);
    const void* context;
    int firstRows;   // set by firstLongRows: the rows of the first block
};

// The height of the first block, of aboveHeight and the first rows: what startBlock or
// writeSectionStart takes before the content's first block.
int firstLongRows(const SheetOptions& options, int aboveHeight, LongContent& content);
// The content's whole height, as one block holds it.
int longContentHeight(const LongContent& content);
// Writes the content: its first rows in the block started, the others in blocks of their own.
void writeLongContent(std::FILE* file, const SheetOptions& options, const LongContent& content);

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

// A question whose answer is a list of vertices of a graph of count vertices: the short line
// suffices for a graph of up to 12 vertices, a larger one gets the long line; and its height.
void writeVertexAnswer(std::FILE* file, const SheetOptions& options, int count,
                       const char* question, const char* answer);
int vertexAnswerHeight(int count, const char* question);

// The vertices 1 .. n, for the tables of a graph whose vertices are all present.
const int* firstVertices(int n);

// A table of numbers over the vertices given, in rows of ten vertices: their numbers, then
// under each of the headings its values (values[r][vertex]; empty cells on the worksheet). Its
// height and its width.
void writeVertexTable(std::FILE* file, const SheetOptions& options, const int* vertices,
                      int count, int rows, const char* const* headings, const int* const* values);
// The height counts a line of the row's cells for every word of its heading: the column of
// headings is as wide as its longest word, so "Gradul interior" takes two lines.
int vertexTableHeight(int count, int rows, const char* const* headings);
int vertexTableWidth(int count);

// A list per vertex ("3: 1, 5, 7"), one line each, the line of writeVertexAnswer, or two
// short lists side by side on one line (perRow 2: a tree's sons, a few each); written as long
// content (vertexListsContent).
struct VertexLists {
    const SheetOptions* options;
    const int* vertices;
    int count;
    void (*list)(const void* context, int k, AnswerText& text);
    const void* context;
    int perRow = 1;
};
LongContent vertexListsContent(const VertexLists& lists);

// The edges or arcs of a graph as a list, which the sheet's style sets in columns (perRow
// across), "[1,2] cost 5" each; written as long content (edgeItemsContent), a list in each
// block.
struct EdgeItems {
    const Edge* edges;
    int count;
    bool withCosts;
    int perRow;
    bool directed; // arcs, written (1,2); edges are written [1,2]
};
LongContent edgeItemsContent(const EdgeItems& items);

// A matrix over the vertices given, in blocks of columns that fit across the page, each a
// table whose header row repeats on every page it runs over: entry gives each cell's number,
// or matrixInfinity for ∞; every cell is empty when not filled. tableClass is the table's
// whole class. Written as long content (matrixContent), so that a matrix longer than a page
// is written in blocks the layout counts.
const int matrixInfinity = -1;
struct Matrix {
    const char* tableClass;
    const int* vertices;
    int count;
    int columns;
    bool filled;
    int (*entry)(const void* context, int i, int j);
    const void* context;
};
LongContent matrixContent(const Matrix& matrix);

// The 0/1 matrix of a graph of vertices 1 .. n (1 where matrix[i][j] is set), 25 columns a
// block, filled on the answer key.
Matrix zeroOneMatrix(const SheetOptions& options, int n, const unsigned char (*matrix)[vertexSlots]);
