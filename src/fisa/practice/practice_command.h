// grafuri-fisa --antrenament [--itemi K1,K2,...] [--teste N] [--samanta S] PAGINA.html: a page
// for students to practise on alone, in any browser: the tests of exam items --grila draws for
// a class of N, answered one option at a time, each answer marked and explained at once.
#pragma once

#include <cstdio>

#include "fisa/cli/options.h"

// The command: reads the words after the program's name, draws the tests and writes the page.
// Returns the exit code: 0 written, 1 not written, 2 wrong usage.
int runPractice(int argc, char** argv);

// The bounds of N and what the page holds.
void writePracticeLimits(std::FILE* out);

// The options of the command, for the table of commands.
extern const OptionRow practiceOptions[];
extern const int practiceOptionCount;
