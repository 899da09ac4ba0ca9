// The commands of grafuri-fisa, in one table: the word that chooses each, its usage line, the
// limits of its values and the function that runs it. Dispatch and the usage are made from it.
#pragma once

#include <cstdio>

#include "fisa/cli/options.h"

struct FisaCommand {
    const char* flag;                  // the word that chooses it; nullptr for the default
    const char* synopsis;              // its usage line, after the program's name
    const OptionRow* options;          // the options it takes, its own flag among them
    const int* optionCount;
    void (*writeLimits)(std::FILE* out); // its values' bounds, from the constants that set
                                         // them; nullptr when it has none to state
    int (*run)(int argc, char** argv); // the words after the program's name (argv[0]), UTF-8;
                                       // returns the exit code
};

// The usage of every command, then their limits.
void writeUsage(std::FILE* out);

// Runs the command the words ask for: the one whose flag stands among them, or the default
// (the sheets) when none does. Where the flags of two commands stand, the one that takes the
// other's flag as an option runs (--grila counts its tests with --clasa); two commands at
// once otherwise, or no word at all, are a wrong usage (exit code 2). This table is the only
// dispatcher.
int runCommand(int argc, char** argv);
