#include "algorithms/cycle_count.h"

#include <memory>
#include <new>

#include "graph/graph_state.h"

namespace {

// The cycles whose smallest vertex is present[s]: the paths from it through the larger
// vertices, counted by the set of vertices they pass and the one they end at; a path of
// length - 1 other vertices whose end is a neighbour of the start closes a cycle. Each cycle
// is found in both directions.
long long cyclesFrom(const GraphState& g, int s, const int* present, int p, int length)
{
    int r = p - 1 - s; // the larger vertices, as bits 0 .. r - 1
    if (r < length - 1)
        return 0;
    auto adjacent = [&](int a, int b) { return g.cost[present[a]][present[b]] > 0; };
    // 80 MB for 20 vertices: a machine that cannot give it gets no count, not a crash.
    std::unique_ptr<unsigned long long[]> paths(new (std::nothrow)
                                                    unsigned long long[(size_t)r << r]());
    if (!paths)
        return -1;
    auto at = [&](unsigned mask, int end) -> unsigned long long& {
        return paths[((size_t)mask * (size_t)r) + (size_t)end];
    };
    for (int j = 0; j < r; j++) {
        if (adjacent(s, s + 1 + j))
            at(1u << j, j) = 1;
    }
    long long found = 0;
    for (unsigned mask = 1; mask < (1u << r); mask++) {
        int count = __builtin_popcount(mask);
        if (count > length - 1)
            continue;
        for (int j = 0; j < r; j++) {
            unsigned long long ways = at(mask, j);
            if (ways == 0)
                continue;
            if (count == length - 1) {
                if (adjacent(s + 1 + j, s))
                    found += (long long)ways;
                continue;
            }
            for (int k = 0; k < r; k++) {
                if (!(mask & (1u << k)) && adjacent(s + 1 + j, s + 1 + k))
                    at(mask | (1u << k), k) += ways;
            }
        }
    }
    return found;
}

} // namespace

long long countCycles(const GraphState& g, int length)
{
    int present[maxVertices], p = 0;
    for (int k = 1; k <= g.vertexCount; k++) {
        if (!g.removed[k])
            present[p++] = k;
    }
    if (p > maxCountedCycleVertices)
        return -1;
    if (length < 3)
        return 0;
    long long found = 0;
    for (int s = 0; s < p; s++) {
        long long from = cyclesFrom(g, s, present, p, length);
        if (from < 0)
            return -2;
        found += from;
    }
    return found / 2;
}
