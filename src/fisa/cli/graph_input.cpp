#include "fisa/cli/graph_input.h"

#include "files/file_names.h"
#include "graph/graph_files.h"

const char folderNotFileText[] = "Acesta este un folder, nu un fisier!";

const char* readGraphFile(const char* fileName)
{
    // The reader of "Citire" would call both "Acest fisier nu exista!".
    switch (nameKind(fileName)) {
    case nameFolder:
        return folderNotFileText;
    case nameUnreadableFile:
        return "Fisierul nu poate fi citit!";
    default:
        break;
    }
    ReadProblem problem = readSavedGraph(fileName);
    return problem == readOk ? nullptr : readProblemText(problem);
}
