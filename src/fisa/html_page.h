// The printable page of grafuri-fisa: one self-contained HTML file (UTF-8, inline SVG, no
// scripts) for the graph in memory, as an answer key or as a worksheet for the students.
#pragma once

#include <cstdio>

struct PageOptions {
    bool withAnswers;      // false: the worksheet, every answer left blank
    const char* graphName; // shown in the title; any bytes, escaped on the way out
};

// Writes the whole page; the context is a PageOptions, so that writeFileSafely can call it.
// Uses the graph state (its edge list and marks too) and leaves every mark 0. Returns false
// when a write failed.
bool writePage(std::FILE* file, const void* options);

// Text for an HTML element: &, <, > and " escaped, control characters and bytes that are not
// valid UTF-8 written as '?', so the page stays valid whatever a file name holds.
void writeHtmlText(std::FILE* file, const char* text);

// A line for the student to write on.
extern const char blankLine[];
