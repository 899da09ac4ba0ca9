/*
 * Reads a 1-based father vector, 0 marking the root, into a TreeShape and answers ancestry
 * questions by climbing father links. meetingVertex needs the levels that shapeTree computes, and
 * isFatherVector tells whether a vector meets shapeTree's precondition.
 */
#include "algorithms/tree_shape.h"

#include <cstring>

void shapeTree(const int* father, int n, TreeShape& t)
{
    // Zeroing lets sonCount, level and height count up from 0.
    std::memset(&t, 0, sizeof t);
    t.vertexCount = n;
    for (int k = 1; k <= n; k++) {
        if (father[k] == 0)
            t.root = k;
        else
            t.sons[father[k]][t.sonCount[father[k]]++] = k;
        for (int up = father[k]; up != 0; up = father[up])
            t.level[k]++;
        if (t.level[k] > t.height)
            t.height = t.level[k];
    }
    for (int k = 1; k <= n; k++) {
        if (t.sonCount[k] == 0)
            t.leaves[t.leafCount++] = k;
    }
}

bool isDescendant(const int* father, int k, int of)
{
    for (int up = father[k]; up != 0; up = father[up]) {
        if (up == of)
            return true;
    }
    return false;
}

int meetingVertex(const int* father, const int* level, int x, int y)
{
    while (x != y) {
        // Climb from the deeper vertex, x on a tie, until both chains reach one vertex.
        if (level[x] >= level[y])
            x = father[x];
        else
            y = father[y];
    }
    return x;
}

bool isFatherVector(const int* father, int n)
{
    int roots = 0;
    for (int k = 1; k <= n; k++) {
        roots += father[k] == 0;
        int up = k, steps = 0;
        // A chain still nonzero after n steps must repeat a vertex, so a cycle fails.
        while (up != 0 && steps <= n) {
            up = father[up];
            steps++;
        }
        if (up != 0)
            return false;
    }
    return roots == 1;
}
