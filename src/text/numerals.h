// A count with its noun as Romanian writes it: "niciun nod", "un nod", "2 noduri", "20 de
// noduri", "101 noduri", "120 de noduri"; "nicio muchie", "o muchie". One rule for every text
// the program writes, pages and console messages alike.
#pragma once

struct Noun {
    const char* one;   // "nod", "muchie", "componentă conexă"
    const char* many;  // "noduri", "muchii", "componente conexe"
    bool feminine;     // "o muchie", "nicio muchie"
};

// The nouns of the pages, with their diacritics.
extern const Noun nodeNoun, vertexNoun, edgeNoun, newEdgeNoun, arcNoun, componentNoun, treeNoun, sonNoun,
    leafNoun, ascendantNoun, strongComponentNoun, descendantNoun, timeNoun, chainNoun, variantNoun,
    testNoun, pointNoun, minuteNoun;
// The nouns of console messages, in ASCII.
extern const Noun consoleVertexNoun, consoleValueNoun, consoleNumberNoun, consoleByteNoun,
    consoleItemNoun, consoleVariantNoun, consoleEdgeNoun;

// Whether "de" stands between a count and its noun: from 20 on, except where the count ends in
// 01 to 19 ("101 noduri", but "100 de noduri").
bool takesDe(long long count);

// Writes the count and its noun into text (size bytes) and returns text.
const char* countWords(char* text, int size, long long count, const Noun& noun);

// The same, into one of eight buffers used in turn, so that one printf-style call may take up
// to eight counts: counted(n, nodeNoun).
const char* counted(long long count, const Noun& noun);

// A count as the subject of its verb: "niciun nod nu este izolat", "un nod este izolat",
// "3 noduri sunt izolate" (oneVerb and manyVerb with what follows them), in the same buffers.
const char* countedSubject(long long count, const Noun& noun, const char* oneVerb,
                           const char* manyVerb);
