// Exam items in the bacalaureat's multiple-choice form: a question about graphs, four options
// a) to d), exactly one right, each wrong option the result of a typical error that the item
// names. Each kind draws its parameters from its ranges (or takes those a teacher fixes),
// computes its answer and its distractors, and words the question as the exam does. The kinds
// stand in one table (item_kinds.cpp): its name, its group, its parameters and its maker.
// Logic only, drawn with seeded_draws so that every build writes the same items.
#pragma once

#include <random>

#include "graph/typed_graph.h"

// A kind of item: its row in the table of kinds, 0 .. itemKindCount() - 1.
typedef int ItemKind;

// The groups of the default test: each of its five positions takes a kind of one group.
enum ItemGroup {
    groupCounting,  // counting, no drawing
    groupDegrees,   // degree sequences
    groupGraph,     // an undirected graph to read
    groupTraversal, // a traversal of an undirected graph
    groupStructure  // a rooted tree by its father vector, or a directed graph by its arcs
};

int itemKindCount();
// The kind's name as --itemi and the JSON write it, its group, and its parameters as the usage
// names them ("n, m").
const char* itemKindName(ItemKind kind);
ItemGroup itemKindGroup(ItemKind kind);
const char* itemKindParameters(ItemKind kind);
// The kind a name spells; false for none.
bool findItemKind(const char* name, int length, ItemKind& kind);

const int itemOptions = 4;
const int mostItemParameters = 4;
// Room for a question that lists the 256 edges of a graph given, "[99,98], " each, or the
// adjacency lists of 99 vertices; and for the error behind an option.
const int itemTextSize = 4096;
const int itemErrorSize = 1024;
// Room for an option as printed and its exact decimal value: 2^992, the largest power a count
// of graphs offers (n = 32), has 299 digits.
const int itemOptionSize = 320;
// The largest graph an item draws, and the largest a teacher may give it (a tree of 50
// vertices by a rule, a graph of 60 vertices and four edges, as past papers give them).
const int mostDrawnVertices = 20;
const int mostItemVertices = 99;
const int mostItemArcs = 256;

// A parameter as the JSON gives it: a number, or a list ("grade", "tati").
struct ItemParameter {
    char name[16];
    bool isList;
    long long value;
    int listCount;
    int list[mostItemVertices];
};

struct ExamItem {
    ItemKind kind;
    int parameterCount;
    ItemParameter parameters[mostItemParameters];
    bool withGraph;                           // the item is about the graph below
    GraphKind graphKind;                      // an undirected graph drawn, a directed graph
                                              // by its arcs, a tree by its father vector
    bool byRule;                              // an undirected graph given by the rule the
                                              // text states (divisors), neither drawn nor
                                              // listed
    int form;                                 // an undirected graph: 0 drawn and its edges
                                              // listed, 1 by its adjacency matrix, 2 by its
                                              // adjacency lists
    int vertexCount;
    int arcCount;
    Edge arcs[mostItemArcs];                  // cost 0; a tree's from father to son
    int father[mostItemVertices + 1];         // a tree's, 0 for the root
    char text[itemTextSize];                  // the question, UTF-8
    char options[itemOptions][itemOptionSize];// as printed: 2⁶, 12, "1, 2, 4, 3"
    char values[itemOptions][itemOptionSize]; // a number's decimal text; "" for other options
    char errors[itemOptions][itemErrorSize]; // the typical error behind a wrong option
    char errorNames[itemOptions][32];         // its short name ("perechi_ordonate"); "" right
    int correct;                              // 0 .. 3: a to d
    char explanation[itemTextSize];           // why the right option is right, in one line
    bool allFixed;                            // nothing was drawn: the teacher fixed all that
                                              // could change it, so every test gets it
};

// Whether the item shows an undirected graph (drawn, or by its matrix or lists), and whether
// [u,v] is one of its edges.
bool showsUndirectedGraph(const ExamItem& item);
bool adjacent(const ExamItem& item, int u, int v);

// The item's graph as a graph value, to draw it.
void itemGraph(const ExamItem& item, TypedGraph& typed);

// Parameters a teacher fixes for a kind: "n=20;m=12", "tati=6.5.5.2.0.3.3.3".
// A value holds the longest graph an item takes: mostItemArcs arcs "99-98" and their dots.
const int fixedValueSize = mostItemArcs * 6 + 64;

struct FixedParameters {
    int count;
    char names[mostItemParameters][16];
    char values[mostItemParameters][fixedValueSize];
};

// Parses "n=20;m=12" (names as the JSON writes them); false for a malformed list.
bool parseFixedParameters(const char* text, int length, FixedParameters& fixed);

// Draws an item of the kind with its right option at the position correct (0 .. 3), taking
// the fixed parameters instead of drawing them. False, with a reason in Romanian, when a
// fixed parameter is unknown to the kind or out of its range: by its range alone, the same
// whatever the seed, the parameters drawn being drawn within what the fixed ones allow.
bool drawExamItem(std::mt19937& random, ItemKind kind, int correct, const FixedParameters& fixed,
                  ExamItem& item, char* reason, int reasonSize);
