// Exam items in the bacalaureat's multiple-choice form: a question about graphs, four options
// a) to d), exactly one right, each wrong option the result of a typical error that the item
// names. Each kind draws its parameters from its ranges (or takes those a teacher fixes),
// computes its answer and its distractors, and words the question as the exam does. Logic
// only, drawn with seeded_draws so that every build writes the same items.
#pragma once

#include <random>

#include "graph/graph_state.h"

enum ItemKind {
    // Counting, no drawing.
    itemCompleteEdges,        // muchii_graf_complet (n)
    itemGraphCount,           // numar_grafuri (n)
    itemPartialGraphs,        // grafuri_partiale (m)
    itemSubgraphs,            // subgrafuri (n)
    itemMostComponents,       // componente_maxim (n, m)
    itemMostIsolated,         // izolate_maxim (n, m, orientat)
    itemFewestConnectedEdges, // muchii_minim_conex (n)
    itemMostEdgesComponents,  // muchii_maxim_componente (n, c)
    itemForestEdges,          // muchii_padure (n, c)
    itemEdgesToTree,          // muchii_de_eliminat_arbore (n, m)
    itemTreeEdges,            // noduri_muchii_arbore (n)
    itemDegreeSequence,       // secventa_grade: which sequence can be a graph's degrees
    itemEdgesFromDegrees,     // muchii_din_grade (grade)
    itemCompleteTriangles,    // triunghiuri_complet (n)
    itemCompleteHamilton,     // cicluri_hamiltoniene_complet (n)
    itemMostAcyclicArcs,      // arce_maxim_fara_circuite (n)
    // A drawn undirected graph.
    itemVertexDegree,         // grad_varf
    itemTerminalVertices,     // varfuri_terminale
    itemComponentCount,       // numar_componente
    itemEdgesToConnect,       // muchii_pentru_conex
    itemBfsOrder,             // parcurgere_bf
    itemDfsOrder,             // parcurgere_df
    // A rooted tree given by its father vector.
    itemLeaves,               // frunze
    itemHeight,               // inaltime
    itemRoot,                 // radacina
    itemMostSons,             // varf_cei_mai_multi_fii
    itemLevelCount,           // noduri_pe_nivel
    // A directed graph given by its arcs.
    itemInDegree,             // grad_interior
    itemOutDegree,            // grad_exterior
    itemStrongComponents,     // componente_tare_conexe
    itemMatrixOnes,           // valori_matrice
    // More of each group.
    itemShortestChain,        // lant_minim (x, y) on a drawn graph
    itemTriangleCount,        // numar_triunghiuri on a drawn graph
    itemBrothers,             // frati (nod) in a tree
    itemDescendants,          // descendenti (nod) in a tree
    itemTreeChain,            // lant_in_arbore (x, y)
    itemLongestTreeChain,     // lant_maxim: the longest elementary chain of a tree
    itemValidFathers,         // vector_tati_valid: which of four vectors is a tree's
    itemLongestPath,          // drum_maxim: the longest elementary path of a directed graph
    itemRemovedFromComplete,  // muchii_eliminate_complet (n, c)
    itemEdgesToEulerian,      // muchii_pentru_eulerian on a drawn graph
    itemTrueStatement,        // afirmatie_adevarata on a drawn graph
    itemFewestEulerianEdges,  // muchii_minim_eulerian (n, grad)
    itemEdgesToComponents,    // muchii_de_eliminat_componente (k) on a drawn graph
    itemMostVerticesByParity, // noduri_maxim_paritate (m, k even non-zero degrees, z isolated)
    itemKindCount
};

// The kind's name as --itemi and the JSON write it, and the kind a name spells.
const char* itemKindName(ItemKind kind);
bool findItemKind(const char* name, int length, ItemKind& kind);

const int itemOptions = 4;
const int mostItemParameters = 4;
const int itemTextSize = 600;
const int itemOptionSize = 120;
const int mostItemVertices = 20;
const int mostItemArcs = 64;

// A parameter as the JSON gives it: a number, or a list ("grade", "tati").
struct ItemParameter {
    char name[16];
    bool isList;
    long long value;
    int listCount;
    int list[mostItemVertices];
};

// The graph an item shows: an undirected graph drawn, a directed graph by its arcs, or a
// tree by its father vector (arcs from father to son).
enum ItemGraph { itemNoGraph, itemUndirected, itemDirected, itemTree };

struct ExamItem {
    ItemKind kind;
    int parameterCount;
    ItemParameter parameters[mostItemParameters];
    ItemGraph graph;
    int form;                                 // an undirected graph: 0 drawn and its edges
                                              // listed, 1 by its adjacency matrix, 2 by its
                                              // adjacency lists
    int vertexCount;
    int arcCount;
    Edge arcs[mostItemArcs];                  // cost 0
    int father[mostItemVertices + 1];         // a tree's, 0 for the root
    char text[itemTextSize];                  // the question, UTF-8
    char options[itemOptions][itemOptionSize];// as printed: 2⁶, 12, "1, 2, 4, 3"
    char values[itemOptions][itemOptionSize]; // a number's decimal text; "" for other options
    char errors[itemOptions][itemTextSize / 2]; // the typical error behind a wrong option
    char errorNames[itemOptions][32];         // its short name ("perechi_ordonate"); "" right
    int correct;                              // 0 .. 3: a to d
    char explanation[itemTextSize];           // why the right option is right, in one line
};

// Whether [u,v] is an edge of the item's undirected graph.
bool adjacent(const ExamItem& item, int u, int v);

// Parameters a teacher fixes for a kind: "n=20;m=12", "tati=6.5.5.2.0.3.3.3".
struct FixedParameters {
    int count;
    char names[mostItemParameters][16];
    char values[mostItemParameters][64];
};

// Parses "n=20;m=12" (names as the JSON writes them); false for a malformed list.
bool parseFixedParameters(const char* text, int length, FixedParameters& fixed);

// Draws an item of the kind with its right option at the position correct (0 .. 3), taking
// the fixed parameters instead of drawing them. False, with a reason in Romanian, when a
// fixed parameter is unknown to the kind or out of its range.
bool drawExamItem(std::mt19937& random, ItemKind kind, int correct, const FixedParameters& fixed,
                  ExamItem& item, char* reason, int reasonSize);
