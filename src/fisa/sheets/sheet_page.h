// The printable sheets of an undirected graph: the answer key ("barem") or the student's
// worksheet, as a section of a self-contained HTML page (UTF-8, inline SVG, no scripts), on
// the page engine every sheet shares.
#pragma once

#include <cstdio>

#include "algorithms/graph_answers.h"
#include "fisa/output/pages.h"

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

// One sheet of the graph whose answers are given. Every sheet after the first of a page starts
// on a new printed page.
void writeSheet(std::FILE* file, const SheetOptions& options, const GraphAnswers& answers);

// The words of the heading before the graph file's name.
extern const char undirectedKindWords[];

// What a page of one sheet holds, for writeSheetPage.
struct SheetPage {
    SheetOptions options;
    const GraphAnswers* answers;
};

// A whole page of one sheet; the context is a SheetPage, so that writeFileSafely can call it.
// Returns false when a write failed.
bool writeSheetPage(std::FILE* file, const void* page);
