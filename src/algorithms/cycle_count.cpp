#include "algorithms/cycle_count.h"

#include <cstddef>
#include <memory>
#include <new>

namespace {

// The cycles whose smallest vertex is present[s]: the paths from it through the larger
// vertices, counted by the set of vertices they pass and the one they end at; a path through
// k other vertices whose end is a neighbour of the start closes a cycle of length k + 1. Each
// cycle is found in both directions. False when the memory could not be had.
bool cyclesFrom(const GraphState& g, int s, const int* present, int p, unsigned long long* found)
{
    int r = p - 1 - s; // the larger vertices, as bits 0 .. r - 1
    if (r < 2)
        return true;
    auto adjacent = [&](int a, int b) { return g.cost[present[a]][present[b]] > 0; };
    // 80 MB for 20 vertices: a machine that cannot give it gets no count, not a crash.
    std::unique_ptr<unsigned long long[]> paths(
        new (std::nothrow) unsigned long long[(std::size_t)r << r]());
    if (!paths)
        return false;
    auto at = [&](unsigned mask, int end) -> unsigned long long& {
        return paths[((std::size_t)mask * (std::size_t)r) + (std::size_t)end];
    };
    for (int j = 0; j < r; j++) {
        if (adjacent(s, s + 1 + j))
            at(1u << j, j) = 1;
    }
    for (unsigned mask = 1; mask < (1u << r); mask++) {
        int others = __builtin_popcount(mask);
        for (int j = 0; j < r; j++) {
            unsigned long long ways = at(mask, j);
            if (ways == 0)
                continue;
            if (others >= 2 && adjacent(s + 1 + j, s))
                found[others + 1] += ways;
            for (int k = 0; k < r; k++) {
                if (!(mask & (1u << k)) && adjacent(s + 1 + j, s + 1 + k))
                    at(mask | (1u << k), k) += ways;
            }
        }
    }
    return true;
}

} // namespace

CycleCountResult countCyclesByLength(const GraphState& g, long long* counts)
{
    int present[maxVertices], p = 0;
    for (int k = 1; k <= g.vertexCount; k++) {
        if (!g.removed[k])
            present[p++] = k;
    }
    unsigned long long found[maxCountedCycleVertices + 1] = {};
    for (int k = 0; k <= maxCountedCycleVertices; k++)
        counts[k] = 0;
    if (p > maxCountedCycleVertices)
        return cyclesTooManyVertices;
    for (int s = 0; s < p; s++) {
        if (!cyclesFrom(g, s, present, p, found))
            return cyclesNoMemory;
    }
    for (int k = 3; k <= maxCountedCycleVertices; k++)
        counts[k] = (long long)(found[k] / 2);
    return cyclesCounted;
}
