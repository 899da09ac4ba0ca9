// The sheets of one graph file: its answer key and its worksheet (the default command), or
// its answers as JSON (--json).
#pragma once

#include <cstdio>

// grafuri-fisa [--barem | --elev] [--start K] GRAF [FISA.html]
// Reads a graph file as "Citire" reads it. Without a page name both sheets are written beside
// it, NAME-barem.html (the answer key) and NAME-elev.html (the worksheet); --barem or --elev
// writes only that one; a page name writes one sheet, the answer key unless --elev is given.
// Returns the exit code: 0 written, 1 the graph file refused or a page not written, 2 wrong
// usage.
int runSheets(int argc, char** argv);

// grafuri-fisa --json [--start K] GRAF: the answers to standard output instead.
int runJson(int argc, char** argv);

// The bounds of K.
void writeSheetLimits(std::FILE* out);

// The value of --sectiuni after argv[i], into sections (SheetSection bits), i moved past it;
// false, the usage error reported, for a missing or bad list.
bool takeSectionsOption(int argc, char** argv, int& i, unsigned& sections);
