// A rooted tree read from its father vector: its root, the sons of every vertex, the levels and
// the height, the leaves; and the relations between two of its vertices. Written once for the
// answers of trees and for the exam's items about them. Logic only.
#pragma once

#include "graph/graph_state.h"

struct TreeShape {
    int vertexCount;                    // n: the vertices are 1 .. n
    int root;                           // the vertex whose father is 0
    int sonCount[vertexSlots];          // sons[k][0 .. sonCount[k] - 1]: increasing
    int sons[vertexSlots][maxVertices];
    int level[vertexSlots];             // the root on level 0
    int height;                         // the largest level
    int leafCount;                      // leaves[0 .. leafCount - 1]: the vertices without
    int leaves[maxVertices];            // sons, increasing (the root too when it is alone)
};

// The shape of the tree of father[1 .. n] (0 for the root); the vector must be a tree's.
void shapeTree(const int* father, int n, TreeShape& shape);

// Whether k lies below the vertex of in the tree.
bool isDescendant(const int* father, int k, int of);

// Where the chains from x and from y up to the root meet.
int meetingVertex(const int* father, const int* level, int x, int y);

// Whether father[1 .. n] is a tree's: exactly one 0, and from every vertex the fathers lead to
// it within n steps.
bool isFatherVector(const int* father, int n);
