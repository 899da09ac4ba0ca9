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

// A line for the student to write on.
extern const char blankLine[];
