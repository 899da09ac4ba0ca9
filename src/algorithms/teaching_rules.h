// The rules that make a graph worth teaching with, which every graph of a class set meets:
// small and connected, a few cycles, distinct small costs so every answer is unique, runs of
// Kruskal's and Prim's algorithms that show what each does, and a clean drawing.
#pragma once

const int maxTeachingCost = 30; // costs are distinct, from 1 to this

// The rules, in the order they are checked.
enum TeachingRule {
    rulesKept,
    ruleSize,       // p vertices numbered 1 .. p, none removed, minVertices <= p <= maxVertices;
                    // p + 2 <= m <= 2p - 1 edges
    ruleCosts,      // the costs distinct, from 1 to maxTeachingCost
    ruleDegrees,    // a vertex of degree 1 and a vertex of degree 3 or more
    ruleConnected,
    ruleDrawing,    // a clean drawing (canvas/clean_drawing.h)
    ruleRejections, // Kruskal's run rejects at least 2 edges
    rulePrimOrder   // Prim's run chooses the tree's edges in another order than Kruskal's
};

// The first rule the graph in memory breaks, or rulesKept.
TeachingRule brokenTeachingRule(int minVertices, int maxVertices);
