/*
 * Draws uniform whole numbers by rejection on raw std::mt19937 outputs, so one seed gives the same
 * draws with any standard library; shuffling and random trees build on drawBelow.
 */
#include "lessons/seeded_draws.h"

#include <cstdint>

namespace {

const int maxDrawnTree = 99;

} // namespace

int drawBelow(std::mt19937& random, int count)
{
    // 2^32 outputs; the last 2^32 mod count of them would favour the small results.
    const std::uint64_t outputs = std::uint64_t(1) << 32;
    // For example, count 3 gives 2^32 mod 3 = 1, so limit is 2^32 - 1 and only the output 2^32 - 1
    // is drawn again.
    const std::uint64_t limit = outputs - outputs % (std::uint64_t)count;
    std::uint64_t value;
    do {
        value = (std::uint32_t)random();
    } while (value >= limit);
    return (int)(value % (std::uint64_t)count);
}

int drawBetween(std::mt19937& random, int low, int high)
{
    return low + drawBelow(random, high - low + 1);
}

void drawFathers(std::mt19937& random, int n, int* father)
{
    // n must not exceed maxDrawnTree, and father must have room for indices up to n.
    int order[maxDrawnTree];
    for (int i = 0; i < n; i++)
        order[i] = i + 1;
    shuffleInts(random, order, n);
    father[order[0]] = 0;
    // Each later vertex gets its father among the vertices before it in order, so no cycle can
    // form.
    for (int i = 1; i < n; i++)
        father[order[i]] = order[drawBelow(random, i)];
}

void shuffleInts(std::mt19937& random, int* values, int count)
{
    for (int i = count - 1; i > 0; i--) {
        // j may equal i, which leaves that value in place.
        int j = drawBelow(random, i + 1);
        int kept = values[i];
        values[i] = values[j];
        values[j] = kept;
    }
}
