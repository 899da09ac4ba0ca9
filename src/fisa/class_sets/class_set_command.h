// grafuri-fisa --clasa N [--tip T] [--varfuri A-B] [--muchii M] [--samanta S] [--prim-varf P]
// [--sectiuni L] FOLDER: a class set made from the command line.
#pragma once

#include <cstdio>

#include "fisa/cli/options.h"

// The command: reads the words after the program's name (argv[0]), makes the set and prints
// the folder, the count and the seed. Returns the exit code: 0 written, 1 not written, 2 wrong
// usage (the reason and the usage printed, nothing written).
int runClassSet(int argc, char** argv);

// The bounds of N, A-B and S, and what the seed gives.
void writeClassSetLimits(std::FILE* out);

// The options of the command, for the table of commands.
extern const OptionRow classSetOptions[];
extern const int classSetOptionCount;
