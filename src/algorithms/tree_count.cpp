#include "algorithms/tree_count.h"

#include <algorithm>
#include <cstring>

namespace {

int leader[vertexSlots]; // union-find over vertex numbers

int find(int k)
{
    while (leader[k] != k)
        k = leader[k] = leader[leader[k]];
    return k;
}

// The Laplacian of one connected part of a weight class's multigraph, without its last row
// and column; its determinant is the part's number of spanning trees.
long long matrix[maxVertices][maxVertices];

// Bareiss's fraction-free elimination: every intermediate value is a minor of the matrix, so
// integers suffice. False when a value leaves the long long range.
bool determinant(int size, long long& result)
{
    long long previous = 1;
    int sign = 1;
    for (int k = 0; k < size; k++) {
        if (matrix[k][k] == 0) {
            int r = k + 1;
            while (r < size && matrix[r][k] == 0)
                r++;
            if (r == size) {
                result = 0;
                return true;
            }
            for (int j = 0; j < size; j++)
                std::swap(matrix[k][j], matrix[r][j]);
            sign = -sign;
        }
        for (int i = k + 1; i < size; i++) {
            for (int j = k + 1; j < size; j++) {
                long long a, b, difference;
                if (__builtin_mul_overflow(matrix[i][j], matrix[k][k], &a) ||
                    __builtin_mul_overflow(matrix[i][k], matrix[k][j], &b) ||
                    __builtin_sub_overflow(a, b, &difference))
                    return false;
                matrix[i][j] = difference / previous;
            }
        }
        previous = matrix[k][k];
    }
    result = size == 0 ? 1 : sign * matrix[size - 1][size - 1];
    return true;
}

// The spanning trees of the part of the multigraph (edges between component leaders) that
// holds the leaders listed.
bool countPart(const int* leaders, int count, const Edge* edges, const int* classEdges,
               int classCount, long long& trees)
{
    int index[vertexSlots];
    for (int i = 0; i < count; i++)
        index[leaders[i]] = i;
    int size = count - 1;
    for (int i = 0; i < size; i++)
        std::memset(matrix[i], 0, sizeof(long long) * (size_t)size);
    for (int c = 0; c < classCount; c++) {
        const Edge& e = edges[classEdges[c]];
        int a = find(e.u), b = find(e.v);
        if (a == b)
            continue;
        bool inPart = false;
        for (int i = 0; i < count && !inPart; i++)
            inPart = leaders[i] == a;
        if (!inPart)
            continue;
        int x = index[a], y = index[b];
        if (x < size)
            matrix[x][x]++;
        if (y < size)
            matrix[y][y]++;
        if (x < size && y < size) {
            matrix[x][y]--;
            matrix[y][x]--;
        }
    }
    return determinant(size, trees);
}

} // namespace

long long countMinimumSpanningTrees(const Edge* edges, int edgeCount, const int* present,
                                    int presentCount)
{
    static int order[maxEdges];
    for (int i = 0; i < edgeCount; i++)
        order[i] = i;
    std::sort(order, order + edgeCount,
              [&](int a, int b) { return edges[a].cost < edges[b].cost; });
    for (int k = 0; k < vertexSlots; k++)
        leader[k] = k;
    long long total = 1;
    for (int first = 0; first < edgeCount;) {
        int last = first;
        while (last < edgeCount && edges[order[last]].cost == edges[order[first]].cost)
            last++;
        // The class's edges between different components split into connected parts, each
        // counted on its own: the components they join, grouped by a second union-find.
        static int partOf[vertexSlots];
        int leaders[maxVertices], leaderCount = 0;
        for (int c = first; c < last; c++) {
            const Edge& e = edges[order[c]];
            for (int end : {find(e.u), find(e.v)}) {
                if (std::find(leaders, leaders + leaderCount, end) == leaders + leaderCount) {
                    leaders[leaderCount++] = end;
                    partOf[end] = end;
                }
            }
        }
        auto part = [&](int k) {
            while (partOf[k] != k)
                k = partOf[k];
            return k;
        };
        for (int c = first; c < last; c++) {
            const Edge& e = edges[order[c]];
            int a = part(find(e.u)), b = part(find(e.v));
            if (a != b)
                partOf[a] = b;
        }
        for (int i = 0; i < leaderCount; i++) {
            int root = part(leaders[i]);
            if (root != leaders[i])
                continue; // each part once, from its root
            int members[maxVertices], memberCount = 0;
            for (int j = 0; j < leaderCount; j++) {
                if (part(leaders[j]) == root)
                    members[memberCount++] = leaders[j];
            }
            long long trees;
            if (!countPart(members, memberCount, edges, order + first, last - first, trees) ||
                __builtin_mul_overflow(total, trees, &total))
                return -1;
        }
        for (int c = first; c < last; c++) {
            const Edge& e = edges[order[c]];
            int a = find(e.u), b = find(e.v);
            if (a != b)
                leader[a] = b;
        }
        first = last;
    }
    for (int i = 1; i < presentCount; i++) {
        if (find(present[i]) != find(present[0]))
            return 0;
    }
    return total;
}
