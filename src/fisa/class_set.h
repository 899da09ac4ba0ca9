// grafuri-fisa --clasa N [--varfuri A-B] [--samanta S] FOLDER: a class set, a different graph
// for every student of a class, each in a graph file that "Citire" reads, with all the
// worksheets in one page and all the answer keys in another.
#pragma once

#include <cstdint>

const int mostClassVariants = 60;

struct ClassSetRequest {
    int count;          // variants, 1 .. mostClassVariants
    int minVertices;    // 4 .. 12, at most maxVertices
    int maxVertices;
    std::uint32_t seed; // of the std::mt19937 that draws every graph
    const char* folder; // created, or used when empty; UTF-8
};

// Draws the set and writes it into the folder: varianta-01.in .. varianta-NN.in, elevi.html,
// barem.html and barem.json. Returns 0, or 1 after telling why on standard error: the folder
// holds other files or cannot be made, or a file could not be written (then nothing written
// is left behind). draws: how many graphs were drawn to find the set.
int makeClassSet(const ClassSetRequest& request, long long& draws);

// True when one of the words after the program's name is --clasa.
bool asksForClassSet(int argc, char** argv);

// The command: reads the words after the program's name (argv[0]), makes the set and prints
// the folder, the count and the seed. Returns the exit code: 0 written, 1 not written, 2 wrong
// usage (the usage printed, nothing written).
int runClassSet(int argc, char** argv);
