// Graphs typed as the exam prints them: a description a teacher writes in Notepad, its first
// word naming the kind, then the edges, the arcs or a tree's father vector:
//
//     neorientat 5          orientat 4               arbore 8
//     [1,2] [2,3] [1,5]     (1,2),(2,3),(3,1)        6 5 5 2 0 3 3 3
//     3 4 12                # a line of comment
//                           4 1
//
// Numbers are separated by spaces, commas, semicolons, parentheses or square brackets; a
// bracketed group or a line of two numbers is an edge or an arc, three numbers one with its
// cost. A tree is its father vector (0 for the root) or its edges and a line "radacina K".
// Reading only.
#pragma once

#include "graph/graph_state.h"

enum GraphKind { graphUndirected, graphDirected, graphTree };

const int maxArcs = maxVertices * (maxVertices - 1); // every arc of a 99-vertex digraph

// A description's largest file: a complete digraph of 99 vertices with costs is about 150 KB.
const long maxDescriptionBytes = 1 << 20;

struct TypedGraph {
    GraphKind kind;
    int vertexCount;         // n: the vertices are 1 .. n
    bool hasCosts;           // every edge or arc has one; none has otherwise
    int arcCount;            // m
    Edge arcs[maxArcs];      // arcs[0 .. m - 1] as typed, u the tail of an arc (a tree's
                             // edges run from father to son); cost 0 without costs
    int father[vertexSlots]; // a tree's father vector, 0 for the root
    int root;                // a tree's root; 0 for the other kinds
    bool typedAsEdges;       // a tree typed as its edges and its root, not as its fathers
};

// Why a description was refused: the line (1 for the first; 0 when about the whole file)
// and the reason, in Romanian.
struct TypedProblem {
    int line;
    char reason[200];
};

// Whether the text is a description rather than a saved graph file: its first word, after a
// byte order mark, blank lines and comments, is neorientat, orientat or arbore. Any other
// text is left to the reader of saved files, which gives its own reasons as the window does.
bool isTypedDescription(const char* text);

// An edge as the exam writes it, "[1,2]", or an arc, "(1,2)", into text (size bytes).
const char* pairText(bool directed, int u, int v, char* text, int size);

// Reads a description from text (ending in '\0'). False, with the problem, when it is not
// one of a graph the exam allows: no loop, no repeated edge or arc, a tree with exactly one
// root and no cycle.
bool readTypedGraph(const char* text, TypedGraph& typed, TypedProblem& problem);

// Makes an undirected description a graph: every vertex present, laid out on the circle (where
// no vertex lies on another's edge), each edge of its cost, or of cost 1 when the description
// gives none.
void loadUndirectedGraph(const TypedGraph& typed, GraphState& into);
