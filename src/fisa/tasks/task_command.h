// grafuri-fisa --verifica SARCINA GRAF|FOLDER: checks the graphs students drew against a
// construction task. With a graph file it prints one line per condition; with a folder it
// checks every .in and .txt file in it and writes FOLDER/rezultate.html.
#pragma once

#include "fisa/cli/options.h"

// The words after the program's name (argv[0]), UTF-8, "--verifica" among them. Returns the
// exit code:
// for a graph file 0 when every condition is met, 1 when one is not or the file is refused;
// for a folder 0 when the report was written, 1 when not; 2 for wrong usage or a task file
// that is refused, in which case nothing is written.
int runTaskCheck(int argc, char** argv);

// The options of the command, for the table of commands.
extern const OptionRow taskOptions[];
extern const int taskOptionCount;
