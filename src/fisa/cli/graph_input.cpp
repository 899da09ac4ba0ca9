#include "fisa/cli/graph_input.h"

#include "files/file_names.h"
#include "graph/graph_files.h"

const char folderNotFileText[] = "Acesta este un folder, nu un fisier!";
const char notRegularFileText[] = "Nu este un fisier obisnuit!";

const char* readGraphFile(const char* fileName)
{
    // The reader of "Citire" would call all three "Acest fisier nu exista!". A pipe or a
    // socket is refused here, and again by the reader if the name changed meanwhile.
    switch (nameKind(fileName)) {
    case nameFolder:
        return folderNotFileText;
    case nameOther:
        return notRegularFileText;
    case nameUnreadableFile:
        return "Fisierul nu poate fi citit!";
    default:
        break;
    }
    ReadProblem problem = readSavedGraph(fileName);
    return problem == readOk ? nullptr : readProblemText(problem);
}
