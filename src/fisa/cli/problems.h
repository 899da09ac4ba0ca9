// How the commands of grafuri-fisa tell the user what went wrong: one line on standard error
// per problem, naming the program and the file or word it is about.
#pragma once

extern const char programName[];

// "grafuri-fisa: NAME: TEXT" on standard error.
void reportProblem(const char* name, const char* text);

#include "files/output_folder.h"

// Why a folder cannot take a command's files, in the words every command shares: a link to
// nothing, a folder that cannot be listed, a name too long, a folder that cannot be made. The
// others (in use, a file of that name, a file not written) each command says in its own words;
// for them this gives "".
const char* outputFolderProblemText(FolderProblem problem);
