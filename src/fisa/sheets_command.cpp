// grafuri-fisa [--barem | --elev] [--start K] GRAF [FISA.html]
// grafuri-fisa --json [--start K] GRAF
// Reads a graph file as "Citire" reads it. Without a page name both sheets are written beside
// it, NAME-barem.html (the answer key) and NAME-elev.html (the worksheet); --barem or --elev
// writes only that one; a page name writes one sheet, the answer key unless --elev is given.
// --json writes the answers to standard output instead.
#include "fisa/sheets_command.h"

#include <cstdio>
#include <cstring>

#include "files/safe_write.h"
#include "files/same_file.h"
#include "fisa/answers_json.h"
#include "fisa/command_tools.h"
#include "fisa/file_problems.h"
#include "fisa/html_page.h"
#include "graph/graph_files.h"

namespace {

const char usageText[] =
    "Utilizare: grafuri-fisa [--barem | --elev] [--start K] GRAF [FISA.html]\n"
    "           grafuri-fisa --json [--start K] GRAF\n"
    "           grafuri-fisa --clasa N [--varfuri A-B] [--samanta S] FOLDER\n"
    "           grafuri-fisa --verifica SARCINA GRAF|FOLDER\n";
const char sameFileText[] = "Fisa nu poate fi scrisa peste fisierul grafului!";
const char badStartText[] = "Varful de start nu exista in graf!";

struct CommandLine {
    bool answerKey;      // write the answer key
    bool worksheet;      // write the worksheet
    bool json;           // write the answers as JSON instead
    int start;           // 0: the smallest present vertex
    const char* graphFile;
    const char* pageFile; // nullptr: beside the graph file
};

// A word that names an option; false for a word that is not one.
bool takeOption(CommandLine& line, int argc, char** argv, int& i)
{
    const char* word = argv[i];
    if (std::strcmp(word, "--barem") == 0)
        line.answerKey = true;
    else if (std::strcmp(word, "--elev") == 0)
        line.worksheet = true;
    else if (std::strcmp(word, "--json") == 0)
        line.json = true;
    else if (std::strcmp(word, "--start") == 0 && i + 1 < argc) {
        line.start = parseSmallNumber(argv[++i]);
        return line.start > 0;
    } else
        return false;
    return true;
}

// Options may stand anywhere; any other word starting with "--" is not understood.
bool parseCommandLine(int argc, char** argv, CommandLine& line)
{
    line = {false, false, false, 0, nullptr, nullptr};
    for (int i = 1; i < argc; i++) {
        const char* word = argv[i];
        if (std::strncmp(word, "--", 2) == 0) {
            if (!takeOption(line, argc, argv, i))
                return false;
        } else if (word[0] == '\0')
            return false;
        else if (line.graphFile == nullptr)
            line.graphFile = word;
        else if (line.pageFile == nullptr)
            line.pageFile = word;
        else
            return false;
    }
    if (line.json)
        return !line.answerKey && !line.worksheet && line.pageFile == nullptr &&
               line.graphFile != nullptr;
    // A page name takes one sheet: the answer key unless the worksheet is asked for.
    if (line.pageFile != nullptr && line.answerKey && line.worksheet)
        return false;
    if (!line.answerKey && !line.worksheet) {
        line.answerKey = true;
        line.worksheet = line.pageFile == nullptr;
    }
    return line.graphFile != nullptr;
}

// Writes one sheet to pageFile, or beside the graph file with the given suffix.
bool writeSheetFile(const CommandLine& line, bool withAnswers, const char* suffix)
{
    char defaultName[maxTargetNameLength + 1];
    const char* pageFile = line.pageFile;
    if (pageFile == nullptr) {
        if (!replaceExtension(line.graphFile, suffix, defaultName, sizeof defaultName)) {
            reportProblem(line.graphFile, pageNotWrittenText(writeFailed));
            return false;
        }
        pageFile = defaultName;
    }
    // GRAF-barem.html given as the graph file would otherwise be replaced by its own page.
    if (isSameFile(line.graphFile, pageFile)) {
        reportProblem(pageFile, sameFileText);
        return false;
    }
    SheetOptions options = {withAnswers, baseName(line.graphFile), nullptr, line.start};
    WriteProblem problem = writeOk;
    if (!writeFileSafely(pageFile, writePage, &options, &problem)) {
        reportProblem(pageFile, pageNotWrittenText(problem));
        return false;
    }
    std::printf("%s\n", pageFile);
    return true;
}

int writeJson(const CommandLine& line)
{
    ChapterAnswers answers;
    computeChapterAnswers(answers, line.start);
    JsonWriter json;
    jsonStart(json, stdout);
    writeAnswersJson(json, answers);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

} // namespace

int runSheets(int argc, char** argv)
{
    CommandLine line;
    if (!parseCommandLine(argc, argv, line)) {
        std::fputs(usageText, stderr);
        return 2;
    }
    const char* nameProblem = graphFileNameProblem(line.graphFile);
    if (nameProblem != nullptr) {
        reportProblem(line.graphFile, nameProblem);
        return 1;
    }
    ReadProblem problem = readSavedGraph(line.graphFile);
    if (problem != readOk) {
        reportProblem(line.graphFile, readProblemText(problem));
        return 1;
    }
    if (line.start != 0 && !isPresentVertex(line.start)) {
        reportProblem(line.graphFile, badStartText);
        return 1;
    }
    if (line.json)
        return writeJson(line);
    bool written = true;
    if (line.answerKey)
        written = writeSheetFile(line, true, "-barem.html");
    if (line.worksheet)
        written = writeSheetFile(line, false, "-elev.html") && written;
    return written ? 0 : 1;
}
