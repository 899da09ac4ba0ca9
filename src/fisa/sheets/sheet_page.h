// The printable sheets of grafuri-fisa: the answer key ("barem") or the student's worksheet
// of one graph, as a section of a self-contained HTML page (UTF-8, inline SVG, no scripts).
#pragma once

#include <cstdio>

#include "algorithms/graph_answers.h"

// Where a worksheet's printed pages break. The sheet is written as blocks of known height
// (a heading with its question or table, a picture) and a block that would not fit on the
// rest of the page starts the next one; so the program knows every page, and can head each
// with the variant's number and make a variant's pages even for double-sided printing.
struct PageLayout {
    const char* runningHead; // at the top of every page ("Varianta 07"), or nullptr
    int used;                // tenths of a millimetre used on the current page
    int page;                // the current page, from 1; 0 before the first block
    int percent = 100;       // the sheet prints at this percent of its size, so a page holds
                             // more of it
};

// The sections a teacher may choose, as bits: the graph's picture and the questions' heading
// come on every sheet; the existence of the tree comes with either run.
enum SheetSection {
    sectionDegrees = 1,
    sectionRepresentation = 2,
    sectionConnectivity = 4,
    sectionTraversals = 8,
    sectionCycles = 16,
    sectionKruskal = 32,
    sectionPrim = 64,
    allSections = 127
};

// "grade,reprezentare,conexitate,parcurgeri,cicluri,kruskal,prim", or some of them in any
// order: their bits in sections; false for an empty list or an unknown name.
bool parseSheetSections(const char* list, unsigned& sections);
// The names of the chosen sections, in the sheet's order, joined by commas.
void sheetSectionNames(unsigned sections, char* names, int size);
// Every section's name, for the usage.
extern const char allSectionNames[];

struct SheetOptions {
    bool withAnswers;      // the answer key; false: the worksheet, every answer left blank
    const char* graphName; // shown in the heading; any bytes, escaped on the way out
    const char* variant;   // nullptr, or the heading of one variant of a class set
    unsigned sections = allSections;
    PageLayout* pages = nullptr; // set by writeSheet for a worksheet: its pages as laid out
};

// The page's own style rules (A4, tables, pictures, lines to write on), after the print style
// every page shares.
extern const char sheetStyle[];

// One sheet of the graph whose answers are given. Every sheet after the first of a page starts
// on a new printed page.
void writeSheet(std::FILE* file, const SheetOptions& options, const GraphAnswers& answers);

// A class set's worksheet, laid out in pages, ends on an even page, so that the next variant
// starts on a sheet of its own when the set is printed on both sides.
void writeBlankPageToEven(std::FILE* file, const SheetOptions& options);

// What a page of one sheet holds, for writeSheetPage.
struct SheetPage {
    SheetOptions options;
    const GraphAnswers* answers;
};

// A whole page of one sheet; the context is a SheetPage, so that writeFileSafely can call it.
// Returns false when a write failed.
bool writeSheetPage(std::FILE* file, const void* page);

// The heading's words before the graph's name: "Rezolvare: graful din fișierul " or
// "Fișă de lucru: graful din fișierul ".
const char* sheetTitle(const SheetOptions& options);
