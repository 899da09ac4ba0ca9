// grafuri-fisa GRAF [FISA.html]: reads a graph file as "Citire" reads it and writes a
// printable page, the answer key by default, the worksheet for the students with --elev.
// Exit codes: 0 written, 1 the graph file refused or the page not written, 2 wrong usage.
#include <cstdio>
#include <cstring>

#include "fisa/class_set.h"
#include "fisa/html_page.h"
#include "fisa/same_file.h"
#include "graph/file_replace.h"
#include "graph/graph_files.h"

#ifdef _WIN32
#include "fisa/console_pause.h"
#endif

namespace {

const char programName[] = "grafuri-fisa";
const char usageText[] = "Utilizare: grafuri-fisa [--elev] GRAF [FISA.html]\n";
const char notWrittenText[] = "Fisa nu a fost scrisa! Fisierul nu poate fi scris.";
const char sameFileText[] = "Fisa nu poate fi scrisa peste fisierul grafului!";

struct CommandLine {
    bool worksheet;
    const char* graphFile;
    const char* pageFile; // nullptr: beside the graph file
};

// --elev may stand anywhere; any other word starting with "--" is not understood.
bool parseCommandLine(int argc, char** argv, CommandLine& line)
{
    line = {false, nullptr, nullptr};
    for (int i = 1; i < argc; i++) {
        const char* word = argv[i];
        if (std::strcmp(word, "--elev") == 0)
            line.worksheet = true;
        else if (std::strncmp(word, "--", 2) == 0 || word[0] == '\0')
            return false;
        else if (line.graphFile == nullptr)
            line.graphFile = word;
        else if (line.pageFile == nullptr)
            line.pageFile = word;
        else
            return false;
    }
    return line.graphFile != nullptr;
}

// --clasa anywhere asks for a class set, which reads the rest of the words itself.
bool asksForClassSet(int argc, char** argv)
{
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--clasa") == 0)
            return true;
    }
    return false;
}

bool isSeparator(char c)
{
#ifdef _WIN32
    return c == '/' || c == '\\' || c == ':';
#else
    return c == '/';
#endif
}

// The name without its folders.
const char* baseName(const char* path)
{
    const char* base = path;
    for (const char* p = path; *p != '\0'; p++) {
        if (isSeparator(*p))
            base = p + 1;
    }
    return base;
}

// The graph file's name with its extension replaced by .html (added when there is none; a
// dot that starts the name is no extension). False when it would not fit.
bool makeDefaultPageName(const char* graphFile, char* name, size_t size)
{
    const char* base = baseName(graphFile);
    const char* dot = std::strrchr(base, '.');
    size_t stem = dot != nullptr && dot != base ? (size_t)(dot - graphFile) : std::strlen(graphFile);
    const char extension[] = ".html";
    if (stem + sizeof extension > size)
        return false;
    std::memcpy(name, graphFile, stem);
    std::memcpy(name + stem, extension, sizeof extension);
    return true;
}

void reportProblem(const char* fileName, const char* text)
{
    std::fprintf(stderr, "%s: %s: %s\n", programName, fileName, text);
}

int makePage(const CommandLine& line)
{
    ReadProblem problem = readSavedGraph(line.graphFile);
    if (problem != readOk) {
        reportProblem(line.graphFile, readProblemText(problem));
        return 1;
    }
    char defaultName[maxTargetNameLength + 1];
    const char* pageFile = line.pageFile;
    if (pageFile == nullptr) {
        if (!makeDefaultPageName(line.graphFile, defaultName, sizeof defaultName)) {
            reportProblem(line.graphFile, notWrittenText);
            return 1;
        }
        pageFile = defaultName;
    }
    // GRAF.html given as the graph file would otherwise be replaced by its own page.
    if (isSameFile(line.graphFile, pageFile)) {
        reportProblem(pageFile, sameFileText);
        return 1;
    }
    PageOptions options = {!line.worksheet, baseName(line.graphFile)};
    if (!writeFileSafely(pageFile, writePage, &options)) {
        reportProblem(pageFile, notWrittenText);
        return 1;
    }
    std::printf("%s\n", pageFile);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line;
    int status = 2;
    if (asksForClassSet(argc, argv))
        status = runClassSet(argc, argv);
    else if (parseCommandLine(argc, argv, line))
        status = makePage(line);
    else
        std::fputs(usageText, stderr);
#ifdef _WIN32
    waitIfOwnConsole();
#endif
    return status;
}
