// What the two kinds of class sets share (the names of the variants, the options that make a
// set again) and the pages of a set of directed graphs or rooted trees.
#pragma once

#include <cstddef>
#include <cstdio>

#include "algorithms/directed_answers.h"
#include "algorithms/tree_answers.h"
#include "lessons/typed_class_sets.h"
#include "canvas/typed_layout.h"
#include "fisa/class_sets/class_set.h"
#include "fisa/output/pages.h"

// "varianta-01.in" (".txt" for a description): two digits, three from the hundredth on.
void variantFileName(const ClassSetRequest& request, int number, char* name, size_t size);

// --tip, --clasa, --varfuri, --muchii, --samanta, --prim-varf and --sectiuni, with values.
const int mostOptionWords = 16;
const int optionWordSize = 80; // the longest: every section's name

// The options that make the set again, as words: "--clasa", "30", "--varfuri", "6-9", ...
int setOptions(const ClassSetRequest& request, char words[mostOptionWords][optionWordSize]);

// The start of barem.json, up to the opening of its array of variants: {"samanta": S,
// "optiuni": [the options' words], "variante": [ ... Each variant's object follows as --json
// writes it, separated by ",\n", then "]\n}\n".
void writeSetJsonHead(std::FILE* file, const ClassSetRequest& request);

// At the end of the answer keys only: the command that makes this set again, should it be
// lost.
void writeRemakeLine(std::FILE* file, const ClassSetRequest& request);

// The variants of a set of directed graphs or trees, with their answers and pictures, each
// computed once: directed[] for directed graphs, trees[] for trees.
struct TypedSetContent {
    const TypedVariant* variants;
    const DirectedAnswers* directed;
    const TreeAnswers* trees;
    const TypedLayout* layouts;
};

// What one file of such a set holds: every worksheet, every answer key, or the JSON.
struct TypedSetPage {
    const ClassSetRequest* request;
    bool withAnswers;
    const TypedSetContent* content;
};

// The writers of writeNewFileSafely: elevi.html or barem.html, and barem.json (contexts:
// TypedSetPage), and a variant's description (context: its TypedVariant).
bool writeTypedSetSheets(std::FILE* file, const void* page);
bool writeTypedSetAnswers(std::FILE* file, const void* page);
bool writeVariantDescription(std::FILE* file, const void* variant);
