// Whole numbers drawn from std::mt19937 with a mapping of our own. The generator's outputs are
// fixed by the C++ standard, but the standard library's distributions are not, so a class set
// drawn with them would differ between the native, i686 and x86_64 builds; these do not.
#pragma once

#include <random>

// A seed is any 32-bit number, which std::mt19937 takes whole.
const long long largestSeed = 0xFFFFFFFFLL;

// The largest class: the most variants of a class set, the most tests of exam items.
const int largestClass = 60;

// A number in 0 .. count - 1 (count at least 1), each equally likely: the 32-bit outputs at
// or above the largest multiple of count are drawn again, the others taken modulo count.
int drawBelow(std::mt19937& random, int count);

// A number in low .. high, each equally likely.
int drawBetween(std::mt19937& random, int low, int high);

// Puts values[0 .. count - 1] in a random order (Fisher-Yates, from the end).
void shuffleInts(std::mt19937& random, int* values, int count);

// A random rooted tree of n vertices as its father vector father[1 .. n]: a random root (its
// father 0), then every other vertex, in a random order, the son of a vertex drawn before it.
void drawFathers(std::mt19937& random, int n, int* father);
