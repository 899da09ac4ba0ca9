// Every answer about one rooted tree that grafuri-fisa gives: its father vector, root,
// leaves, the sons of every vertex, levels and height, the longest chain from the root, the
// ascendants, descendants and brothers of a vertex, and the father vector when another
// vertex becomes the root. Computed once into one value. Logic only.
#pragma once

#include "algorithms/tree_shape.h"
#include "graph/typed_graph.h"

// The tree's shape (root, sons, levels, height, leaves), then what is asked of it.
struct TreeAnswers : TreeShape {
    int father[vertexSlots];            // 0 for the root
    int chainCount;                     // chain[0 .. chainCount - 1]: the longest elementary
    int chain[maxVertices];             // chain from the root, the first in increasing order
    int vertex;                         // the vertex the ascendants, descendants and brothers
                                        // are asked of
    int ascendantCount;                 // its father first, the root last
    int ascendants[maxVertices];
    int descendantCount;                // increasing
    int descendants[maxVertices];
    int brotherCount;                   // the other sons of its father, increasing
    int brothers[maxVertices];
    int newRoot;                        // the vertex that becomes the root
    int newFather[vertexSlots];         // the father vector then
};

// The adjacency matrix of the tree as an undirected graph: 1 between a father and a son.
void treeAdjacency(const TreeAnswers& answers, unsigned char (*matrix)[vertexSlots]);

// vertex, newRoot: vertices of the tree, or 0 to let the answers choose (the vertex: the
// smallest that is neither the root nor a leaf, else the smallest leaf; the new root: the
// last vertex of the longest chain, else the root itself in a tree of one vertex). False,
// computing nothing, for a vertex not in the tree.
bool computeTreeAnswers(TreeAnswers& answers, const TypedGraph& typed, int vertex, int newRoot);
