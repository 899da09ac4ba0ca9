#include "algorithms/subset_search.h"

#include <cstddef>
#include <vector>

namespace {

int bitCount(unsigned bits)
{
    int count = 0;
    for (; bits != 0; bits &= bits - 1)
        count++;
    return count;
}

// The vertices before each of the given ones, as bits of their positions in the list.
void predecessorBits(const Adjacency& g, const int* vertices, int count, unsigned* before)
{
    for (int i = 0; i < count; i++) {
        before[i] = 0;
        for (int j = 0; j < count; j++) {
            if (g.arc[vertices[j]][vertices[i]])
                before[i] |= 1u << j;
        }
    }
}

// ends[set] holds, as bits of positions, where a path through exactly that set of the listed
// vertices can end; the paths of one vertex are set by the caller. Grows every longer path.
void growPaths(const unsigned* before, int count, std::vector<unsigned>& ends)
{
    for (unsigned set = 1; set < (1u << count); set++) {
        unsigned at = ends[set];
        if (at == 0)
            continue;
        for (int i = 0; i < count; i++) {
            if (!(set >> i & 1u) && (before[i] & at))
                ends[set | 1u << i] |= 1u << i;
        }
    }
}

// The longest circuit whose smallest vertex is s, through the larger vertices of its
// component listed in others.
int longestCircuitFrom(const Adjacency& g, int s, const int* others, int count,
                       std::vector<unsigned>& ends)
{
    unsigned before[maxSubsetVertices];
    predecessorBits(g, others, count, before);
    ends.assign((std::size_t)1 << count, 0);
    for (int i = 0; i < count; i++) {
        if (g.arc[s][others[i]])
            ends[(std::size_t)1 << i] = 1u << i;
    }
    growPaths(before, count, ends);
    int longest = 0;
    for (unsigned set = 1; set < (1u << count); set++) {
        for (int i = 0; i < count; i++) {
            if ((ends[set] >> i & 1u) && g.arc[others[i]][s] && bitCount(set) + 1 > longest)
                longest = bitCount(set) + 1;
        }
    }
    return longest;
}

} // namespace

int hamiltonCycle(const Adjacency& g, const int* vertices, int count, int* cycle)
{
    if (count < 3 || count > maxSubsetVertices)
        return 0;
    unsigned before[maxSubsetVertices];
    predecessorBits(g, vertices, count, before);
    std::vector<unsigned> ends((std::size_t)1 << count, 0);
    ends[1] = 1; // every chain starts at the first vertex
    growPaths(before, count, ends);
    unsigned set = (1u << count) - 1;
    unsigned closing = ends[set] & before[0];
    if (closing == 0)
        return 0;
    // From an end next to the first vertex, each time to the lowest position that ends the
    // chain one vertex shorter and neighbours it.
    int at = __builtin_ctz(closing);
    for (int i = count - 1; i >= 1; i--) {
        cycle[i] = vertices[at];
        unsigned shorter = set & ~(1u << at);
        at = __builtin_ctz(ends[shorter] & before[at]);
        set = shorter;
    }
    cycle[0] = cycle[count] = vertices[0];
    return count + 1;
}

int longestPath(const Adjacency& g)
{
    int n = g.vertexCount;
    if (n > maxSubsetVertices)
        return -1;
    int vertices[maxSubsetVertices];
    for (int k = 1; k <= n; k++)
        vertices[k - 1] = k;
    unsigned before[maxSubsetVertices];
    predecessorBits(g, vertices, n, before);
    std::vector<unsigned> ends((std::size_t)1 << n, 0);
    for (int i = 0; i < n; i++)
        ends[(std::size_t)1 << i] = 1u << i;
    growPaths(before, n, ends);
    int longest = 0;
    for (unsigned set = 1; set < (1u << n); set++) {
        if (ends[set] != 0 && bitCount(set) - 1 > longest)
            longest = bitCount(set) - 1;
    }
    return longest;
}

int longestCircuit(const Adjacency& g, const int* componentOf, int componentCount)
{
    int n = g.vertexCount;
    for (int c = 1; c <= componentCount; c++) {
        int size = 0;
        for (int k = 1; k <= n; k++)
            size += componentOf[k] == c;
        if (size > maxSubsetVertices)
            return -1;
    }
    int longest = 0;
    std::vector<unsigned> ends;
    for (int s = 1; s <= n; s++) {
        int others[maxSubsetVertices], count = 0;
        for (int v = s + 1; v <= n; v++) {
            if (componentOf[v] == componentOf[s])
                others[count++] = v;
        }
        int fromS = longestCircuitFrom(g, s, others, count, ends);
        longest = fromS > longest ? fromS : longest;
    }
    return longest;
}
