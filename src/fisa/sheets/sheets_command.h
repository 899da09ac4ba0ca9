// The sheets of one graph file: its answer key and its worksheet (the default command), or
// its answers as JSON (--json).
#pragma once

#include <cstdio>

#include "fisa/cli/options.h"
#include "graph/typed_graph.h"

// grafuri-fisa [--barem | --elev] [--start K] [--prim-varf P] [--sectiuni L] [--de-la X --la Y]
// [--varf V] [--radacina R] [--desen da|nu] GRAF [FISA.html]
// Reads a saved graph file as "Citire" reads it, or a description typed as the exam writes it.
// Without a page name both sheets are written beside it, NAME-barem.html (the answer key) and
// NAME-elev.html (the worksheet); --barem or --elev writes only that one; a page name writes
// one sheet, the answer key unless --elev is given.
// Returns the exit code: 0 written, 1 the graph file refused or a page not written, 2 wrong
// usage.
int runSheets(int argc, char** argv);

// grafuri-fisa --json [--start K] [--prim-varf P] [--de-la X --la Y] [--varf V] [--radacina R]
// GRAF: the answers to standard output instead.
int runJson(int argc, char** argv);

// The bounds of the values, and what GRAF may be.
void writeSheetLimits(std::FILE* out);

// The options of both, for the table of commands.
extern const OptionRow sheetOptions[];
extern const int sheetOptionCount;

// The value of --sectiuni (nullptr when missing), into sections (SheetSection bits); false, the
// usage error reported, for a missing or bad list.
bool readSectionsOption(const char* value, unsigned& sections);

// The value of --desen, da or nu, into drawing (1 or 0); false, the usage error reported,
// for anything else. And whether a worksheet shows the drawing: as asked, or by the kind's
// own way when not (-1): a tree is given in writing, the other graphs drawn.
bool readDrawingOption(const char* value, int& drawing);
bool drawnOnWorksheet(int drawing, GraphKind kind);
