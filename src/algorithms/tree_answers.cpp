/*
 * Fills one TreeAnswers from a typed graph's father vector: shapeTree first, then the longest
 * chain, then the relations of one vertex, then the rerooted father vector. The order matters
 * because the default new root is the chain's last vertex, and chosenVertex reads the sons and
 * leaves that shapeTree set.
 */
#include "algorithms/tree_answers.h"

#include <cstring>

namespace {

// The chain from the root down to k, root first; returns its vertex count.
int chainTo(const TreeAnswers& t, int k, int* chain)
{
    // The root is at level 0, so a chain has level + 1 vertices. It is filled from the back by
    // following fathers: with 7 under 3 under 1, it becomes [1, 3, 7].
    int count = t.level[k] + 1;
    for (int i = count - 1, up = k; i >= 0; i--, up = t.father[up])
        chain[i] = up;
    return count;
}

// Among the deepest vertices, the chain that comes first read as a sequence of numbers.
void answerLongestChain(TreeAnswers& t)
{
    t.chainCount = 0;
    for (int k = 1; k <= t.vertexCount; k++) {
        if (t.level[k] != t.height)
            continue;
        int chain[maxVertices];
        int count = chainTo(t, k, chain);
        // The first deepest vertex is taken. A later one replaces it only at the first differing
        // position where its number is smaller, and since all these chains have the same length,
        // no prefix case arises.
        bool earlier = t.chainCount == 0;
        for (int i = 0; i < count && !earlier; i++) {
            if (chain[i] != t.chain[i]) {
                earlier = chain[i] < t.chain[i];
                break;
            }
        }
        if (earlier) {
            std::memcpy(t.chain, chain, sizeof(int) * (size_t)count);
            t.chainCount = count;
        }
    }
}

void answerVertex(TreeAnswers& t, int k)
{
    t.vertex = k;
    for (int up = t.father[k]; up != 0; up = t.father[up])
        t.ascendants[t.ascendantCount++] = up;
    for (int j = 1; j <= t.vertexCount; j++) {
        // j rises, so descendants and brothers come out in increasing order.
        if (isDescendant(t.father, j, k))
            t.descendants[t.descendantCount++] = j;
        // The father check keeps the root without brothers.
        if (j != k && t.father[k] != 0 && t.father[j] == t.father[k])
            t.brothers[t.brotherCount++] = j;
    }
}

// Turning the chain from the old root to the new one around gives the new fathers.
void answerNewRoot(TreeAnswers& t, int r)
{
    t.newRoot = r;
    // Vertices off the chain keep their fathers. Rerooting 1→3→7 at 7 gives newFather[7] = 0,
    // newFather[3] = 7 and newFather[1] = 3.
    std::memcpy(t.newFather, t.father, sizeof t.newFather);
    int previous = 0;
    for (int k = r; k != 0;) {
        int up = t.father[k];
        t.newFather[k] = previous;
        previous = k;
        k = up;
    }
}

int chosenVertex(const TreeAnswers& t)
{
    for (int k = 1; k <= t.vertexCount; k++) {
        if (k != t.root && t.sonCount[k] > 0)
            return k;
    }
    return t.leafCount > 0 && t.leaves[0] != t.root ? t.leaves[0] : t.root;
}

} // namespace

bool computeTreeAnswers(TreeAnswers& t, const TypedGraph& typed, int vertex, int newRoot)
{
    int n = typed.vertexCount;
    if (vertex < 0 || vertex > n || newRoot < 0 || newRoot > n)
        return false;
    // Zeroes the counts that answerVertex appends to.
    std::memset(&t, 0, sizeof t);
    std::memcpy(t.father, typed.father, sizeof t.father);
    shapeTree(t.father, n, t);
    answerLongestChain(t);
    answerVertex(t, vertex != 0 ? vertex : chosenVertex(t));
    answerNewRoot(t, newRoot != 0 ? newRoot : t.chain[t.chainCount - 1]);
    return true;
}

void treeAdjacency(const TreeAnswers& t, unsigned char (*matrix)[vertexSlots])
{
    // The whole matrix is cleared first. Each edge is then set in both directions, so the matrix
    // is symmetric.
    std::memset(matrix, 0, sizeof(unsigned char) * vertexSlots * vertexSlots);
    for (int k = 1; k <= t.vertexCount; k++) {
        if (t.father[k] != 0)
            matrix[k][t.father[k]] = matrix[t.father[k]][k] = 1;
    }
}
