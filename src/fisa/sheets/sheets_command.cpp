#include "fisa/sheets/sheets_command.h"

#include <cstring>
#include <memory>

#include "files/paths.h"
#include "files/safe_write.h"
#include "files/same_file.h"
#include "fisa/cli/arguments.h"
#include "fisa/cli/graph_input.h"
#include "fisa/cli/problems.h"
#include "fisa/sheets/answers_json.h"
#include "fisa/sheets/sheet_page.h"

namespace {

const char sameFileText[] = "Fisa nu poate fi scrisa peste fisierul grafului!";
const char badStartText[] = "Varful de start nu exista in graf!";
const char badPrimStartText[] = "Varful din care porneste algoritmul lui Prim nu exista in graf!";
const char noVertexText[] = "Graful nu are niciun varf; fisele cer un graf cu muchii.";
const char noEdgeText[] = "Graful nu are nicio muchie; fisele cer un graf cu muchii.";
const char notWrittenText[] = "Fisa nu a fost scrisa! Fisierul nu poate fi scris.";
const char notAFileText[] = "Fisa nu a fost scrisa! Acesta nu este un fisier.";

struct CommandLine {
    bool answerKey;       // write the answer key
    bool worksheet;       // write the worksheet
    bool json;            // write the answers as JSON instead
    int start;            // 0: the smallest present vertex
    int primStart;        // 0: Prim's run starts at the cheapest edge, as the window's
    unsigned sections;    // of the sheets (SheetSection bits)
    const char* graphFile;
    const char* pageFile; // nullptr: beside the graph file
};

} // namespace

bool takeSectionsOption(int argc, char** argv, int& i, unsigned& sections)
{
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value == nullptr || !parseSheetSections(value, sections)) {
        usageError("--sectiuni cere numele sectiunilor, despartite prin virgule: %s",
                   allSectionNames);
        return false;
    }
    i++;
    return true;
}

namespace {

// An option word; false, the usage error reported, for one that is not understood here or a
// bad value. A repeated option is taken again, the last value counting.
bool takeOption(CommandLine& line, int argc, char** argv, int& i)
{
    const char* word = argv[i];
    long long start;
    if (std::strcmp(word, "--barem") == 0)
        line.answerKey = true;
    else if (std::strcmp(word, "--elev") == 0)
        line.worksheet = true;
    else if (std::strcmp(word, "--json") == 0)
        line.json = true;
    else if (std::strcmp(word, "--start") == 0) {
        if (!takeNumberOption(argc, argv, i, 1, maxVertices, start))
            return false;
        line.start = (int)start;
    } else if (std::strcmp(word, "--prim-varf") == 0) {
        if (!takeNumberOption(argc, argv, i, 1, maxVertices, start))
            return false;
        line.primStart = (int)start;
    } else if (std::strcmp(word, "--sectiuni") == 0) {
        if (!takeSectionsOption(argc, argv, i, line.sections))
            return false;
    } else {
        usageError("optiunea %s nu este cunoscuta aici", word);
        return false;
    }
    return true;
}

// Options may stand anywhere; the first other word names the graph file, the second the page.
bool readWords(int argc, char** argv, CommandLine& line)
{
    line = {false, false, false, 0, 0, allSections, nullptr, nullptr};
    for (int i = 1; i < argc; i++) {
        const char* word = argv[i];
        if (isOptionWord(word)) {
            if (!takeOption(line, argc, argv, i))
                return false;
        } else if (word[0] == '\0') {
            usageError("un nume de fisier nu poate fi gol");
            return false;
        } else if (line.graphFile == nullptr) {
            line.graphFile = word;
        } else if (line.pageFile == nullptr) {
            line.pageFile = word;
        } else {
            usageError("\"%s\" este in plus", word);
            return false;
        }
    }
    if (line.graphFile == nullptr) {
        usageError("lipseste fisierul grafului");
        return false;
    }
    return true;
}

// The words of the sheets: one page name takes one sheet, the answer key unless the
// worksheet is asked for.
bool readSheetsLine(int argc, char** argv, CommandLine& line)
{
    if (!readWords(argc, argv, line))
        return false;
    if (line.pageFile != nullptr && line.answerKey && line.worksheet) {
        usageError("o singura fisa se scrie intr-un fisier cu nume dat: --barem sau --elev");
        return false;
    }
    if (!line.answerKey && !line.worksheet) {
        line.answerKey = true;
        line.worksheet = line.pageFile == nullptr;
    }
    return true;
}

bool readJsonLine(int argc, char** argv, CommandLine& line)
{
    if (!readWords(argc, argv, line))
        return false;
    if (line.answerKey || line.worksheet) {
        usageError("--json scrie raspunsurile, nu fise: fara --barem si --elev");
        return false;
    }
    if (line.pageFile != nullptr) {
        usageError("--json scrie pe iesirea standard: \"%s\" este in plus", line.pageFile);
        return false;
    }
    if (line.sections != allSections) {
        usageError("--json scrie toate raspunsurile: fara --sectiuni");
        return false;
    }
    return true;
}

// The graph in memory and its answers, or the reason why not on standard error (exit code 1).
bool readGraphAndAnswer(const CommandLine& line, GraphAnswers& answers)
{
    const char* problem = readGraphFile(line.graphFile);
    if (problem != nullptr) {
        reportProblem(line.graphFile, problem);
        return false;
    }
    if (!computeGraphAnswers(answers, line.start)) {
        reportProblem(line.graphFile, badStartText);
        return false;
    }
    if (line.primStart != 0 && !answerPrimFrom(answers, line.primStart)) {
        reportProblem(line.graphFile, badPrimStartText);
        return false;
    }
    answerHamilton(answers); // every sheet and the JSON ask it
    return true;
}

// Writes one sheet to pageFile, or beside the graph file with the given suffix.
bool writeSheetFile(const CommandLine& line, const GraphAnswers& answers, bool withAnswers,
                    const char* suffix)
{
    char defaultName[maxTargetNameLength + 1];
    const char* pageFile = line.pageFile;
    if (pageFile == nullptr) {
        if (!replaceExtension(line.graphFile, suffix, defaultName, sizeof defaultName)) {
            reportProblem(line.graphFile, notWrittenText);
            return false;
        }
        pageFile = defaultName;
    }
    // GRAF-barem.html given as the graph file would otherwise be replaced by its own page.
    if (isSameFile(line.graphFile, pageFile)) {
        reportProblem(pageFile, sameFileText);
        return false;
    }
    SheetPage page = {{withAnswers, baseName(line.graphFile), nullptr, line.sections}, &answers};
    WriteProblem problem = writeOk;
    if (!writeFileSafely(pageFile, writeSheetPage, &page, &problem)) {
        reportProblem(pageFile, problem == writeNotAFile ? notAFileText : notWrittenText);
        return false;
    }
    std::printf("%s\n", pageFile);
    return true;
}

} // namespace

int runSheets(int argc, char** argv)
{
    CommandLine line;
    if (!readSheetsLine(argc, argv, line))
        return 2;
    std::unique_ptr<GraphAnswers> answers(new GraphAnswers);
    if (!readGraphAndAnswer(line, *answers))
        return 1;
    if (answers->edgeCount == 0) { // every question of the sheets is about edges
        reportProblem(line.graphFile, answers->presentCount == 0 ? noVertexText : noEdgeText);
        return 1;
    }
    bool written = true;
    if (line.answerKey)
        written = writeSheetFile(line, *answers, true, "-barem.html");
    if (line.worksheet)
        written = writeSheetFile(line, *answers, false, "-elev.html") && written;
    return written ? 0 : 1;
}

int runJson(int argc, char** argv)
{
    CommandLine line;
    if (!readJsonLine(argc, argv, line))
        return 2;
    std::unique_ptr<GraphAnswers> answers(new GraphAnswers);
    if (!readGraphAndAnswer(line, *answers))
        return 1;
    JsonWriter json;
    jsonStart(json, stdout);
    writeAnswersJson(json, *answers);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

void writeSheetLimits(std::FILE* out)
{
    std::fprintf(out, "  K: varful din care pornesc parcurgerile, de la 1 la %d (implicit cel mai"
                      " mic varf)\n",
                 maxVertices);
    std::fprintf(out, "  P: varful din care porneste algoritmul lui Prim, de la 1 la %d (implicit"
                      " de la muchia de cost minim, ca programul)\n",
                 maxVertices);
    std::fprintf(out, "  L: sectiunile fiselor, despartite prin virgule, din %s (implicit toate)\n",
                 allSectionNames);
}
