// A count with its noun as Romanian writes it: "niciun test", "un test", "2 teste", "20 de
// teste", "101 teste", "120 de teste"; "nicio muchie", "o muchie". One rule for every text the
// program writes, pages and console messages alike.
#pragma once

struct Noun {
    const char* one;   // "test", "muchie"
    const char* many;  // "teste", "muchii"
    bool feminine;     // "o muchie", "nicio muchie"
};

// Whether "de" stands between a count and its noun: from 20 on, except where the count ends in
// 01 to 19 ("101 teste", "1019 teste", but "100 de teste").
bool takesDe(long long count);

// Writes the count and its noun into text (size bytes) and returns text.
const char* countWords(char* text, int size, long long count, const Noun& noun);
