/*
 * Writes each problem as one line on standard error and holds the folder texts that all commands
 * share; every text returned is a string literal.
 */
#include "fisa/cli/problems.h"

#include <cstdio>

const char programName[] = "grafuri-fisa";

void reportProblem(const char* name, const char* text)
{
    std::fprintf(stderr, "%s: %s: %s\n", programName, name, text);
}

const char* outputFolderProblemText(FolderProblem problem)
{
    switch (problem) {
    case folderBrokenLink:
        return "Numele este o legatura catre un folder care nu exista!";
    case folderUnreadable:
        return "Folderul nu poate fi citit!";
    case folderNameTooLong:
        return "Numele folderului este prea lung!";
    case folderNotMade:
        return "Folderul nu poate fi creat!";
    // Any other problem gives "", which the caller replaces with its own words.
    default:
        return "";
    }
}
