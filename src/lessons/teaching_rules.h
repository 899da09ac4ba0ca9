// The rules that make a graph worth teaching with, which every graph of a class set meets:
// small and connected, a few cycles, distinct small costs so every answer is unique, runs of
// Kruskal's and Prim's algorithms that show what each does, and a clean drawing.
#pragma once

#include "algorithms/graph_answers.h"

const int maxTeachingCost = 30; // costs are distinct, from 1 to this

// The rules, in the order they are checked.
enum TeachingRule {
    rulesKept,
    ruleSize,       // p vertices numbered 1 .. p, none removed, minVertices <= p <= maxVertices;
                    // p + 2 <= m <= 2p - 1 edges (so a vertex of degree 3 or more: the degrees
                    // add up to 2m > 2p)
    ruleCosts,      // the costs distinct, from 1 to maxTeachingCost
    ruleConnected,
    ruleDrawing,    // a clean drawing (canvas/clean_drawing.h)
    ruleRejections, // Kruskal's run rejects at least 2 edges
    rulePrimOrder   // Prim's run chooses the tree's edges in another order than Kruskal's
};

// The first rule the graph breaks, or rulesKept.
TeachingRule brokenTeachingRule(const GraphState& g, int minVertices, int maxVertices);

// The yes/no answers a variant of a class set is drawn to have, so that they differ across
// the set: a terminal vertex (then neither cycle can exist), or none and an Euler cycle, a
// Hamilton cycle or both.
enum VariantKind {
    variantAny,
    variantTerminal,       // a vertex of degree 1
    variantEulerHamilton,  // no terminal vertex; eulerian and hamiltonian
    variantEuler,          // no terminal vertex; eulerian, not hamiltonian
    variantHamilton        // no terminal vertex; hamiltonian, not eulerian
};

// Whether the connected graph whose answers are given (computeGraphAnswers; at most 12
// vertices) has the answers of the kind.
bool hasVariantKind(VariantKind kind, GraphAnswers& answers);

// The edges a run rejects.
int rejectedCount(const MstSteps& run);
