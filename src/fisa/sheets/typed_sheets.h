// The answer key and the worksheet of a directed graph or of a rooted tree typed as the exam
// writes them: the picture, then sections of questions, laid out in blocks as the sheets of
// undirected graphs are.
#pragma once

#include <cstdio>

#include "algorithms/directed_answers.h"
#include "algorithms/tree_answers.h"
#include "canvas/typed_layout.h"
#include "fisa/output/pages.h"

// What a page of one typed sheet holds, for writeTypedSheetPage: the graph, its picture's
// layout and the answers of its kind (the other left nullptr).
struct TypedSheetPage {
    SheetOptions options;
    const TypedGraph* typed;
    const TypedLayout* layout;
    const DirectedAnswers* directed;
    const TreeAnswers* tree;
};

// One sheet, without the page around it: a class set puts every variant's in one page.
// Every sheet after the first of a page starts on a new printed page; a variant's worksheet
// ends on an even page.
void writeTypedSheet(std::FILE* file, const TypedSheetPage& page);

// A whole page of one sheet; the context is a TypedSheetPage. False when a write failed.
bool writeTypedSheetPage(std::FILE* file, const void* page);

// A class set's table: one line per variant of pages[0 .. count - 1], all of one kind,
// numbered as the variants' headings ("07").
void writeTypedClassSummary(std::FILE* file, const TypedSheetPage* pages, int count);

// A tree in writing, as the exam gives it: its father vector, or its edges and root when it was
// typed so ("Un arbore cu rădăcină are 8 vârfuri, numerotate de la 1 la 8, și vectorul de tați
// (6,5,5,2,0,3,3,3)."). Room for the largest tree: treeStatementSize bytes.
const int treeStatementSize = 1024;
void treeStatement(const TypedGraph& typed, char* text, int size);

// The sections of each kind.
void writeDirectedSections(std::FILE* file, const SheetOptions& options, const DirectedAnswers& a);
void writeTreeSections(std::FILE* file, const SheetOptions& options, const TreeAnswers& t);
