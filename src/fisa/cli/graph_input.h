// The one way grafuri-fisa's commands read a graph file: as "Citire" reads it, or the reason
// why not, said as the user should hear it.
#pragma once

#include "graph/typed_graph.h"

// Why a folder given as a graph file is not read.
extern const char folderNotFileText[];

// Why a named pipe, a socket or a device given as a file is not read.
extern const char notRegularFileText[];

// Reads a graph file or a typed description (UTF-8 name). A saved graph, or an undirected
// description, is made the graph g; a directed graph or a tree is read into typed only.
// typed.kind says which kind was read, described whether the file was a description (also
// when it was refused). Returns nullptr when it was read; otherwise the reason, a
// description's with its line ("linia 3: ..."): a folder, no regular file, a file that cannot
// be read, or the text "Citire" gives for a missing or refused file.
const char* readGraphOrDescription(const char* fileName, TypedGraph& typed, bool& described,
                                   GraphState& g);
