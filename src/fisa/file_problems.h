// What grafuri-fisa tells the user about a name it was given that it cannot use, where the
// reader of "Citire" or the safe writer alone could not name the cause.
#pragma once

#include "files/safe_write.h"

// Why the graph file cannot be read, when the name itself is the cause: a folder, or a file
// that cannot be opened for reading. nullptr otherwise: the reader then reads the file (and
// says "Acest fisier nu exista!" for a missing one).
const char* graphFileNameProblem(const char* graphFile);

// Why the page was not written (problem is not writeOk).
const char* pageNotWrittenText(WriteProblem problem);
