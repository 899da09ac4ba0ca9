#include "fisa/cli/graph_input.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "files/file_names.h"
#include "graph/graph_files.h"

const char folderNotFileText[] = "Acesta este un folder, nu un fisier!";
const char notRegularFileText[] = "Nu este un fisier obisnuit!";

namespace {

// Why the name cannot be read as a file at all, or nullptr.
const char* nameProblem(const char* fileName)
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
        return nullptr;
    }
}

// The line (1 for the first) of the byte at, its line ends as the reader of descriptions takes
// them.
int lineOf(const char* text, const char* at)
{
    int line = 1;
    for (const char* c = text; c < at; c++)
        line += *c == '\n' || (*c == '\r' && c + 1 < at && c[1] != '\n') ||
                (*c == '\r' && c + 1 == at);
    return line;
}

} // namespace

const char* readGraphOrDescription(const char* fileName, TypedGraph& typed, bool& described,
                                   GraphState& g)
{
    described = false;
    const char* problem = nameProblem(fileName);
    if (problem != nullptr)
        return problem;
    std::FILE* file = openFile(fileName, "rb");
    if (file == nullptr)
        return readProblemText(readCannotOpen);
    std::unique_ptr<char[]> text(new char[maxDescriptionBytes + 2]);
    size_t length = std::fread(text.get(), 1, maxDescriptionBytes + 1, file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return readProblemText(readCannotOpen);
    text[length] = '\0';
    if (!isTypedDescription(text.get())) {
        typed.kind = graphUndirected;
        typed.hasCosts = true;
        ReadProblem read = readGraphInto(fileName, g);
        return read == readOk ? nullptr : readProblemText(read);
    }
    described = true;
    static char reason[sizeof(TypedProblem::reason) + 20];
    if (length > (size_t)maxDescriptionBytes) {
        std::snprintf(reason, sizeof reason, "descrierea are mai mult de %ld de octeti",
                      maxDescriptionBytes);
        return reason;
    }
    // A NUL byte would end the text where it stands, and what follows would go unread.
    const char* nul = (const char*)std::memchr(text.get(), '\0', length);
    if (nul != nullptr) {
        std::snprintf(reason, sizeof reason, "linia %d: octetul 0 nu poate sta intr-o descriere",
                      lineOf(text.get(), nul));
        return reason;
    }
    TypedProblem typedProblem;
    if (!readTypedGraph(text.get(), typed, typedProblem)) {
        if (typedProblem.line > 0)
            std::snprintf(reason, sizeof reason, "linia %d: %s", typedProblem.line,
                          typedProblem.reason);
        else
            std::snprintf(reason, sizeof reason, "%s", typedProblem.reason);
        return reason;
    }
    if (typed.kind == graphUndirected)
        loadUndirectedGraph(typed, g);
    return nullptr;
}
