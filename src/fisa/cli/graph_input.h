// The one way grafuri-fisa's commands read a graph file: as "Citire" reads it, or the reason
// why not, said as the user should hear it.
#pragma once

// Why a folder given as a graph file is not read.
extern const char folderNotFileText[];

// Why a named pipe, a socket or a device given as a file is not read.
extern const char notRegularFileText[];

// Reads the graph file (UTF-8 name) into memory. Returns nullptr when it was read; otherwise
// the reason, the graph in memory left as it was: a folder, no regular file, a file that
// cannot be read, or the text "Citire" gives for a missing or refused file.
const char* readGraphFile(const char* fileName);
