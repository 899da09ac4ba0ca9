/*
 * Turns what a name is, or why a write failed, into the Romanian message grafuri-fisa shows.
 * Folders and unreadable files are the only graph-file names that get a message.
 */
#include "fisa/file_problems.h"

#include "files/file_names.h"

const char* graphFileNameProblem(const char* graphFile)
{
    switch (nameKind(graphFile)) {
    case nameFolder:
        return "Acesta este un folder, nu un fisier!";
    case nameUnreadableFile:
        return "Fisierul nu poate fi citit!";
    default:
        return nullptr;
    }
}

const char* pageNotWrittenText(WriteProblem problem)
{
    // Only writeNotAFile has its own text; every other problem gets the "cannot be written"
    // message.
    if (problem == writeNotAFile)
        return "Fisa nu a fost scrisa! Acesta nu este un fisier.";
    return "Fisa nu a fost scrisa! Fisierul nu poate fi scris.";
}
