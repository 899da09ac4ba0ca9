// The printable pages of grafuri-fisa: self-contained HTML files (UTF-8, inline SVG, no
// scripts) holding one sheet or several, each sheet the answer key ("barem") or the student's
// worksheet for the graph in memory.
#pragma once

#include <cstdio>

struct SheetOptions {
    bool withAnswers;      // the answer key; false: the worksheet, every answer left blank
    const char* graphName; // shown in the heading; any bytes, escaped on the way out
    const char* variant;   // nullptr, or the heading of one variant of a class set
    int start;             // the start vertex of the traversals; 0: the smallest present one
};

// The start of a page: its title (any bytes, escaped) and the style for A4 paper.
void writePageHead(std::FILE* file, const char* title);

// One sheet for the graph in memory. Every sheet after the first of a page starts on a new
// printed page. Uses the graph state (its edge list and marks too) and leaves every mark 0.
void writeSheet(std::FILE* file, const SheetOptions& options);

void writePageEnd(std::FILE* file);

// A whole page of one sheet; the context is a SheetOptions, so that writeFileSafely can call
// it. Returns false when a write failed.
bool writePage(std::FILE* file, const void* options);

// The heading of a sheet: "Rezolvare: ..." or "Fișă de lucru: ..." with the graph's name.
void writeSheetTitle(std::FILE* file, const SheetOptions& options);
