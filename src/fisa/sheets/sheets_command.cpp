#include "fisa/sheets/sheets_command.h"

#include <cstring>
#include <memory>

#include "files/paths.h"
#include "files/safe_write.h"
#include "files/same_file.h"
#include "fisa/cli/arguments.h"
#include "fisa/cli/graph_input.h"
#include "fisa/cli/options.h"
#include "fisa/cli/problems.h"
#include "fisa/sheets/answers_json.h"
#include "fisa/sheets/sheet_page.h"
#include "fisa/sheets/typed_sheets.h"

namespace {

const char sameFileText[] = "Fisa nu poate fi scrisa peste fisierul grafului!";
const char badStartText[] = "Varful de start nu exista in graf!";
const char badPrimStartText[] = "Varful din care porneste algoritmul lui Prim nu exista in graf!";
const char noVertexText[] = "Graful nu are niciun varf; fisele cer un graf cu muchii.";
const char noEdgeText[] = "Graful nu are nicio muchie; fisele cer un graf cu muchii.";
const char noCostsText[] = "Graful nu are costuri, deci nici arbore partial de cost minim: "
                           "sectiunile kruskal si prim nu au nicio intrebare; alegeti si altele.";
const char notWrittenText[] = "Fisa nu a fost scrisa! Fisierul nu poate fi scris.";
const char notAFileText[] = "Fisa nu a fost scrisa! Acesta nu este un fisier.";
const char noArcText[] = "Graful nu are niciun arc; fisele cer un graf cu arce.";
const char badPathText[] = "Drumul se cere intre doua varfuri diferite ale grafului!";
const char badTreeVertexText[] = "Varful cerut nu exista in arbore!";

struct CommandLine {
    bool answerKey;       // write the answer key
    bool worksheet;       // write the worksheet
    bool json;            // write the answers as JSON instead
    int start;            // 0: the smallest present vertex
    int primStart;        // 0: Prim's run starts at the cheapest edge, as the window's
    unsigned sections;    // of the sheets (SheetSection bits)
    int from, to;         // a directed graph's path question; 0: the sheet chooses
    int vertex;           // a tree's vertex asked about; 0: the sheet chooses
    int newRoot;          // a tree's other root; 0: the sheet chooses
    int drawing;          // 1 the worksheet shows the drawing, 0 it does not, -1 the kind's
                          // own way (a tree given in writing, the other graphs drawn)
    const char* graphFile;
    const char* pageFile; // nullptr: beside the graph file
};

} // namespace

bool readDrawingOption(const char* value, int& drawing)
{
    bool yes = value != nullptr && std::strcmp(value, "da") == 0;
    if (!yes && (value == nullptr || std::strcmp(value, "nu") != 0)) {
        usageError("--desen cere da sau nu");
        return false;
    }
    drawing = yes ? 1 : 0;
    return true;
}

bool drawnOnWorksheet(int drawing, GraphKind kind)
{
    return drawing >= 0 ? drawing == 1 : kind != graphTree;
}

bool readSectionsOption(const char* value, unsigned& sections)
{
    if (value == nullptr || !parseSheetSections(value, sections)) {
        usageError("--sectiuni cere numele sectiunilor, despartite prin virgule: %s",
                   allSectionNames);
        return false;
    }
    return true;
}

namespace {

bool readSections(const char* value, void* context)
{
    return readSectionsOption(value, ((CommandLine*)context)->sections);
}

bool readDrawing(const char* value, void* context)
{
    return readDrawingOption(value, ((CommandLine*)context)->drawing);
}

// The options of the sheets and of --json, in the order of the table below.
enum SheetOption { optKey, optWorksheet, optJson, optStart, optPrim, optFrom, optTo, optVertex,
                   optNewRoot, optSections, optDrawing, optionCount };

} // namespace

const OptionRow sheetOptions[optionCount] = {
    {"--barem", noValue, 0, 0, nullptr},
    {"--elev", noValue, 0, 0, nullptr},
    {"--json", noValue, 0, 0, nullptr},
    {"--start", numberValue, 1, maxVertices, nullptr},
    {"--prim-varf", numberValue, 1, maxVertices, nullptr},
    {"--de-la", numberValue, 1, maxVertices, nullptr},
    {"--la", numberValue, 1, maxVertices, nullptr},
    {"--varf", numberValue, 1, maxVertices, nullptr},
    {"--radacina", numberValue, 1, maxVertices, nullptr},
    {"--sectiuni", wordValue, 0, 0, readSections},
    {"--desen", wordValue, 0, 0, readDrawing},
};
const int sheetOptionCount = optionCount;

namespace {

// Options may stand anywhere, each once; the first other word names the graph file, the second
// the page.
bool readWords(int argc, char** argv, CommandLine& line)
{
    line = {false, false, false, 0, 0, allSections, 0, 0, 0, 0, -1, nullptr, nullptr};
    CommandWords words;
    const OperandRule operands = {2, "un nume de fisier nu poate fi gol", "\"%s\" este in plus"};
    if (!readCommandWords(argc, argv, nullptr, sheetOptions, sheetOptionCount, operands, &line,
                          words))
        return false;
    if (words.operandCount == 0) {
        usageError("lipseste fisierul grafului");
        return false;
    }
    line.answerKey = words.given[optKey];
    line.worksheet = words.given[optWorksheet];
    line.json = words.given[optJson];
    line.start = (int)words.number[optStart];
    line.primStart = (int)words.number[optPrim];
    line.from = (int)words.number[optFrom];
    line.to = (int)words.number[optTo];
    line.vertex = (int)words.number[optVertex];
    line.newRoot = (int)words.number[optNewRoot];
    line.graphFile = words.operands[0];
    line.pageFile = words.operandCount > 1 ? words.operands[1] : nullptr;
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
    if (line.sections != allSections || line.drawing >= 0) {
        usageError("--json scrie toate raspunsurile: fara --sectiuni si --desen");
        return false;
    }
    return true;
}

// A graph read and answered: an undirected graph with its answers, or a directed graph or a
// tree with the answers of its kind and its picture's layout.
struct AnsweredGraph {
    GraphState graph;
    TypedGraph typed;
    bool described;          // typed as a description, not a saved graph file
    GraphAnswers undirected;
    DirectedAnswers directed;
    TreeAnswers tree;
    TypedLayout layout;
};

// An option given for a kind of graph it does not apply to, or nullptr.
const char* misplacedOption(const CommandLine& line, GraphKind kind)
{
    if (kind != graphDirected && (line.from != 0 || line.to != 0))
        return "--de-la si --la sunt pentru grafuri orientate";
    if (kind != graphTree && (line.vertex != 0 || line.newRoot != 0))
        return "--varf si --radacina sunt pentru arbori";
    if (kind != graphUndirected && (line.primStart != 0 || line.sections != allSections))
        return "--prim-varf si --sectiuni sunt pentru grafuri neorientate";
    if (kind == graphTree && line.start != 0)
        return "--start este pentru grafuri: un arbore se parcurge din radacina";
    return nullptr;
}

// The undirected graph's answers; false, the reason reported, when not.
bool answerUndirected(const CommandLine& line, const GraphState& g, GraphAnswers& answers)
{
    if (!computeGraphAnswers(answers, g, line.start)) {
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

bool answerTyped(const CommandLine& line, AnsweredGraph& read)
{
    const TypedGraph& typed = read.typed;
    if (line.start > typed.vertexCount) {
        reportProblem(line.graphFile, badStartText);
        return false;
    }
    if (typed.kind == graphDirected &&
        !computeDirectedAnswers(read.directed, typed, line.start, line.from, line.to)) {
        reportProblem(line.graphFile, badPathText);
        return false;
    }
    if (typed.kind == graphTree &&
        !computeTreeAnswers(read.tree, typed, line.vertex, line.newRoot)) {
        reportProblem(line.graphFile, badTreeVertexText);
        return false;
    }
    layOutTypedGraph(typed, read.layout);
    return true;
}

// Reads the graph file and answers it. Returns 0, or the exit code after the reason is
// reported on standard error: 2 for a refused description or an option of another kind of
// graph, 1 otherwise.
int readAndAnswer(const CommandLine& line, AnsweredGraph& read)
{
    const char* problem =
        readGraphOrDescription(line.graphFile, read.typed, read.described, read.graph);
    if (problem != nullptr) {
        reportProblem(line.graphFile, problem);
        return read.described ? 2 : 1;
    }
    problem = misplacedOption(line, read.typed.kind);
    if (problem != nullptr) {
        reportProblem(line.graphFile, problem);
        return 2;
    }
    bool answered = read.typed.kind == graphUndirected
                        ? answerUndirected(line, read.graph, read.undirected)
                                                       : answerTyped(line, read);
    read.undirected.withCosts = read.typed.hasCosts;
    return answered ? 0 : 1;
}

// Writes one sheet to pageFile, or beside the graph file with the given suffix.
bool writeSheetFile(const CommandLine& line, const AnsweredGraph& read, bool withAnswers,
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
    SheetOptions options = {withAnswers, baseName(line.graphFile), nullptr, line.sections};
    options.drawing = drawnOnWorksheet(line.drawing, read.typed.kind);
    SheetPage page = {options, &read.undirected};
    TypedSheetPage typedPage = {options, &read.typed, &read.layout,
                                read.typed.kind == graphDirected ? &read.directed : nullptr,
                                read.typed.kind == graphTree ? &read.tree : nullptr};
    bool undirected = read.typed.kind == graphUndirected;
    WriteProblem problem = writeOk;
    if (!writeFileSafely(pageFile, undirected ? writeSheetPage : writeTypedSheetPage,
                         undirected ? (const void*)&page : (const void*)&typedPage, &problem)) {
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
    std::unique_ptr<AnsweredGraph> read(new AnsweredGraph);
    int failed = readAndAnswer(line, *read);
    if (failed != 0)
        return failed;
    const GraphAnswers& answers = read->undirected;
    // Every question of the sheets is about edges or arcs; a tree of one vertex still has
    // its root, leaves and levels.
    if (read->typed.kind != graphTree &&
        (read->typed.kind == graphUndirected ? answers.edgeCount : read->directed.arcCount) == 0) {
        bool noVertex = read->typed.kind == graphUndirected && answers.presentCount == 0;
        reportProblem(line.graphFile, noVertex                                 ? noVertexText
                                      : read->typed.kind == graphDirected ? noArcText
                                                                          : noEdgeText);
        return read->described ? 2 : 1;
    }
    // A graph without costs has no spanning tree to build: sections of nothing but the runs
    // would leave a sheet with the picture alone.
    if (read->typed.kind == graphUndirected && !answers.withCosts &&
        (line.sections & ~(unsigned)(sectionKruskal | sectionPrim)) == 0) {
        reportProblem(line.graphFile, noCostsText);
        return 2;
    }
    bool written = true;
    if (line.answerKey)
        written = writeSheetFile(line, *read, true, "-barem.html");
    if (line.worksheet)
        written = writeSheetFile(line, *read, false, "-elev.html") && written;
    return written ? 0 : 1;
}

int runJson(int argc, char** argv)
{
    CommandLine line;
    if (!readJsonLine(argc, argv, line))
        return 2;
    std::unique_ptr<AnsweredGraph> read(new AnsweredGraph);
    int failed = readAndAnswer(line, *read);
    if (failed != 0)
        return failed;
    JsonWriter json;
    jsonStart(json, stdout);
    if (read->typed.kind == graphDirected)
        writeDirectedJson(json, read->directed);
    else if (read->typed.kind == graphTree)
        writeTreeJson(json, read->tree);
    else
        writeAnswersJson(json, read->undirected);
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
    std::fprintf(out, "  GRAF: un fisier salvat de grafuri sau o descriere scrisa ca la examen,"
                      " care incepe cu neorientat N, orientat N sau arbore N\n");
    std::fprintf(out, "  X, Y: intre ce varfuri se cere un drum, intr-un graf orientat (implicit"
                      " le alege fisa)\n");
    std::fprintf(out, "  V, R: varful despre care se intreaba si noua radacina, intr-un arbore"
                      " (implicit le alege fisa)\n");
    std::fprintf(out, "  D: da sau nu, daca fisa de lucru arata desenul grafului (implicit da; "
                      "pentru un arbore nu: se da vectorul de tati, iar elevul il deseneaza)\n");
}
