// How the commands of grafuri-fisa tell the user what went wrong: one line on standard error
// per problem, naming the program and the file or word it is about.
#pragma once

extern const char programName[];

// "grafuri-fisa: NAME: TEXT" on standard error.
void reportProblem(const char* name, const char* text);
