// A class set: a different graph for every student of a class, each in a graph file that
// "Citire" reads, with all the worksheets in one page and all the answer keys in another.
#pragma once

#include <cstdint>

#include "lessons/teaching_graph.h"
#include "graph/typed_graph.h"

const int mostClassVariants = mostSetVariants;

struct ClassSetRequest {
    int count;          // variants, 1 .. mostClassVariants
    int minVertices;    // smallestVertexRange .. mostTeachingVertices
    int maxVertices;
    int edges;          // 0: drawn once for the set
    std::uint32_t seed; // of the std::mt19937 that draws every graph
    int primStart;      // 0: Prim's runs start at the cheapest edge; else at this vertex, which
                        // every variant has (at most minVertices)
    unsigned sections;  // of the sheets (SheetSection bits)
    const char* folder; // created, or used when empty; UTF-8
    GraphKind kind = graphUndirected; // weighted undirected graphs, or typed as the exam
                        // writes them: directed graphs or rooted trees (no edges, Prim or
                        // sections then)
    int drawing = -1;   // --desen: 1 the worksheets show the drawing, 0 not, -1 the kind's way
};

// Draws the set and writes it into the folder: varianta-01.in .. varianta-NN.in (for directed
// graphs and trees varianta-01.txt .., descriptions as the exam writes them), elevi.html,
// barem.html (which names the command that makes the set again) and barem.json (the seed,
// the options and every variant's answers). Returns 0, or 1 after telling why on standard error: the folder
// holds other files or cannot be made, or a file could not be written (then nothing written
// is left behind). draws: how many graphs were drawn to find the set.
int makeClassSet(const ClassSetRequest& request, long long& draws);
