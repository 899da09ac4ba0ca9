#include "fisa/class_sets/class_set.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "algorithms/graph_answers.h"
#include "lessons/teaching_graph.h"
#include "files/file_names.h"
#include "files/folder_list.h"
#include "files/paths.h"
#include "files/safe_write.h"
#include "fisa/cli/problems.h"
#include "fisa/output/html_writer.h"
#include "fisa/output/json_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/class_sets/class_set_parts.h"
#include "fisa/sheets/answers_json.h"
#include "fisa/sheets/sheet_page.h"
#include "fisa/sheets/summary_section.h"
#include "graph/graph_files.h"

namespace {

const char folderInUseText[] =
    "Folderul nu este gol! Setul de fise se scrie intr-un folder nou sau gol.";
const char notAFolderText[] = "Exista un fisier cu acest nume; setul de fise cere un folder.";
const char brokenLinkText[] = "Numele este o legatura catre un folder care nu exista!";
const char folderNotMadeText[] = "Folderul nu poate fi creat!";
const char folderUnreadableText[] = "Folderul nu poate fi citit!";
const char nameTooLongText[] = "Numele folderului este prea lung!";
const char notDrawnText[] = "Grafurile variantelor nu au putut fi desenate!";
const char notWrittenText[] = "Setul de fise nu a fost scris! Un fisier nu poate fi scris.";

// Room for the folder's name and a file's within the longest name the writer takes.
const int longestFolderName = maxTargetNameLength - 32;
const int pathSize = maxTargetNameLength + 1;

// The variants of the set being made, as they are drawn.
TeachingGraph variants[mostClassVariants];

enum FolderState {
    folderMissing,
    folderEmpty,
    folderInUse,
    folderNotAFolder,
    folderBrokenLink,
    folderUnreadable
};

// A temporary file that an interrupted writer left behind goes after this many seconds; a
// newer one may be another run's at work.
const int leftoverAge = 60;

struct FolderLook {
    const char* folder;
    bool found; // an entry that counts as content
};

// Notes the first entry that counts: a hidden temporary file of the writer does not, and is
// removed when it is a leftover.
bool noteEntry(const char* name, EntryKind kind, void* context)
{
    FolderLook& look = *(FolderLook*)context;
    if (kind == entryFile && isTemporaryName(name)) {
        char path[pathSize];
        if (joinPath(look.folder, name, path, sizeof path) && isOldFile(path, leftoverAge))
            removeFile(path);
        return true;
    }
    look.found = true;
    return false; // one entry is enough
}

FolderState folderState(const char* folder)
{
    if (!nameTaken(folder)) // a link, even to nothing, is not missing
        return folderMissing;
    switch (nameKind(folder)) {
    case nameFolder:
        break;
    case nameMissing:
        return folderBrokenLink;
    default:
        return folderNotAFolder;
    }
    FolderLook look = {folder, false};
    if (!listFolder(folder, noteEntry, &look))
        return folderUnreadable;
    return look.found ? folderInUse : folderEmpty;
}

// Refuses a folder that cannot take the set, saying why.
bool folderCanTakeSet(const char* folder, FolderState state)
{
    const char* text = state == folderInUse        ? folderInUseText
                       : state == folderNotAFolder ? notAFolderText
                       : state == folderBrokenLink ? brokenLinkText
                       : state == folderUnreadable ? folderUnreadableText
                                                   : nullptr;
    if (text != nullptr)
        reportProblem(folder, text);
    return text == nullptr;
}


// What a page of the set holds: every variant's worksheet, or every answer key, from the
// answers computed once per variant.
struct VariantsPage {
    const ClassSetRequest* request;
    bool withAnswers;
    const GraphAnswers* answers; // answers[0 .. count - 1]
};

} // namespace

void variantFileName(const ClassSetRequest& request, int number, char* name, size_t size)
{
    char digits[8];
    variantNumber(number, request.count, digits, sizeof digits);
    std::snprintf(name, size, "varianta-%s.%s", digits,
                  request.kind == graphUndirected ? "in" : "txt");
}

int setOptions(const ClassSetRequest& request, char words[mostOptionWords][optionWordSize])
{
    int count = 0;
    if (request.kind != graphUndirected) {
        std::snprintf(words[count++], optionWordSize, "--tip");
        std::snprintf(words[count++], optionWordSize, "%s",
                      request.kind == graphDirected ? "orientat" : "arbore");
    }
    std::snprintf(words[count++], optionWordSize, "--clasa");
    std::snprintf(words[count++], optionWordSize, "%d", request.count);
    std::snprintf(words[count++], optionWordSize, "--varfuri");
    if (request.minVertices == request.maxVertices)
        std::snprintf(words[count++], optionWordSize, "%d", request.minVertices);
    else
        std::snprintf(words[count++], optionWordSize, "%d-%d", request.minVertices, request.maxVertices);
    if (request.edges != 0) {
        std::snprintf(words[count++], optionWordSize, "--muchii");
        std::snprintf(words[count++], optionWordSize, "%d", request.edges);
    }
    std::snprintf(words[count++], optionWordSize, "--samanta");
    std::snprintf(words[count++], optionWordSize, "%lu", (unsigned long)request.seed);
    if (request.primStart != 0) {
        std::snprintf(words[count++], optionWordSize, "--prim-varf");
        std::snprintf(words[count++], optionWordSize, "%d", request.primStart);
    }
    if (request.sections != allSections) {
        std::snprintf(words[count++], optionWordSize, "--sectiuni");
        sheetSectionNames(request.sections, words[count++], optionWordSize);
    }
    return count;
}

void writeSetJsonHead(std::FILE* file, const ClassSetRequest& request)
{
    JsonWriter head;
    jsonStart(head, file);
    jsonBeginObject(head);
    jsonKey(head, "samanta");
    jsonLong(head, request.seed);
    jsonKey(head, "optiuni");
    jsonBeginArray(head);
    char words[mostOptionWords][optionWordSize];
    int wordCount = setOptions(request, words);
    for (int i = 0; i < wordCount; i++)
        jsonString(head, words[i]);
    jsonEndArray(head);
    jsonKey(head, "variante");
    std::fputs("[\n", file); // each variant's object exactly as --json writes it
}

void writeRemakeLine(std::FILE* file, const ClassSetRequest& request)
{
    char words[mostOptionWords][optionWordSize];
    int count = setOptions(request, words);
    char command[mostOptionWords * (optionWordSize + 1) + 24] = "grafuri-fisa";
    for (int i = 0; i < count; i++) {
        std::strcat(command, " ");
        std::strcat(command, words[i]);
    }
    // FOLDER as in the usage: the pages do not depend on where the set was written.
    std::strcat(command, " FOLDER");
    writeHtml(file, "<p class=\"refacere\">%s <code>%s</code></p>\n",
              "Setul se face din nou, la fel, cu", command);
}

namespace {

void writeSummaryOf(std::FILE* file, const void* set)
{
    const VariantsPage& page = *(const VariantsPage*)set;
    writeClassSummary(file, page.answers, page.request->count);
}

void writeVariantSheet(std::FILE* file, const void* set, int i)
{
    const VariantsPage& page = *(const VariantsPage*)set;
    char name[32], heading[32];
    variantFileName(*page.request, i + 1, name, sizeof name);
    variantHeading(i + 1, page.request->count, heading, sizeof heading);
    writeSheet(file, {page.withAnswers, name, heading, page.request->sections}, page.answers[i]);
}

// After the last variant: each variant starts a printed page.
void writeRemakeOf(std::FILE* file, const void* set)
{
    writeRemakeLine(file, *((const VariantsPage*)set)->request);
}

bool writeSheets(std::FILE* file, const void* context)
{
    const VariantsPage& page = *(const VariantsPage*)context;
    return writeSetPage(file, {"Barem", "Fișe de lucru", sheetStyle, page.request->count,
                               page.withAnswers, writeSummaryOf, writeVariantSheet,
                               writeRemakeOf, &page});
}

// {"samanta": S, "optiuni": [the options' words], "variante": [the objects that --json
// writes for each variant, one after another]}.
bool writeAnswers(std::FILE* file, const void* context)
{
    const VariantsPage& page = *(const VariantsPage*)context;
    writeSetJsonHead(file, *page.request);
    for (int i = 0; i < page.request->count; i++) {
        if (i > 0)
            std::fputs(",\n", file);
        JsonWriter json;
        jsonStart(json, file);
        writeAnswersJson(json, page.answers[i]);
    }
    std::fputs("]\n}\n", file);
    return std::ferror(file) == 0;
}

const char* const pageNames[] = {"elevi.html", "barem.html", "barem.json"};
const int pageCount = 3;

// The set's files in the order they are written: the pages first, whose names every set
// shares, so that of two runs into one folder the second stops at its first file.
void setFileName(const ClassSetRequest& request, int index, char* name, size_t size)
{
    if (index < pageCount)
        std::snprintf(name, size, "%s", pageNames[index]);
    else
        variantFileName(request, index - pageCount + 1, name, size);
}

// Writes file index of a set of directed graphs or trees.
void writeTypedSetFile(const ClassSetRequest& request, int index, const TypedSetContent& typed,
                       const char* path, WriteProblem& problem)
{
    if (index >= pageCount) {
        writeNewFileSafely(path, writeVariantDescription, &typed.variants[index - pageCount],
                           &problem);
        return;
    }
    TypedSetPage page = {&request, index > 0, &typed};
    writeNewFileSafely(path, index < 2 ? writeTypedSetSheets : writeTypedSetAnswers, &page,
                       &problem);
}

// Writes file index of the set as a new file: it never replaces one. typed: the content of a
// set of directed graphs or trees, nullptr for one of weighted graphs.
WriteProblem writeSetFile(const ClassSetRequest& request, int index, const GraphAnswers* answers,
                          const TypedSetContent* typed)
{
    char name[32], path[pathSize];
    setFileName(request, index, name, sizeof name);
    if (!joinPath(request.folder, name, path, sizeof path))
        return writeFailed;
    WriteProblem problem = writeFailed;
    if (typed != nullptr) {
        writeTypedSetFile(request, index, *typed, path, problem);
        return problem;
    }
    if (index >= pageCount) {
        writeNewFileSafely(path, writeGraphText, answers[index - pageCount].graph, &problem);
        return problem;
    }
    VariantsPage page = {&request, index > 0, answers};
    writeNewFileSafely(path, index < 2 ? writeSheets : writeAnswers, &page, &problem);
    return problem;
}

// The folders that making the set's folder creates, the deepest first: the name and each of
// its parents up to the first that exists, kept as the lengths of their names, which are all
// beginnings of the folder's name. Those from firstMade on were made by this run.
struct MadeFolders {
    int count;
    int firstMade;
    int lengths[longestFolderName / 2 + 1];
};

// The first length bytes of the folder's name (length is at most the name's length).
void folderPrefix(const char* folder, int length, char* path)
{
    size_t bytes = length > 0 ? (size_t)length : 0;
    std::memcpy(path, folder, bytes);
    path[bytes] = '\0';
}

// Whether the last part of the first length bytes of the name is "." or "..": such a part
// names a folder that exists once the parts before it do, and is never made.
bool endsInDots(const char* folder, int length)
{
    int start = length;
    while (start > 0 && !isPathSeparator(folder[start - 1]))
        start--;
    int dots = length - start;
    return (dots == 1 || dots == 2) && folder[start] == '.' && folder[length - 1] == '.';
}

// The missing folders of the name, links not followed: a link to nothing is no missing folder.
void findMissingFolders(const char* folder, MadeFolders& made)
{
    char path[pathSize];
    int length = (int)std::strlen(folder);
    made.count = 0;
    while (made.count < (int)(sizeof made.lengths / sizeof made.lengths[0])) {
        while (length > 1 && isPathSeparator(folder[length - 1])) // "clasa/" names "clasa"
            length--;
        if (length == 0)
            break;
        if (!endsInDots(folder, length)) {
            folderPrefix(folder, length, path);
            if (nameTaken(path))
                break;
            made.lengths[made.count++] = length;
        }
        while (length > 0 && !isPathSeparator(folder[length - 1]))
            length--;
    }
    made.firstMade = made.count;
}

// Removes the folders this run made, the deepest first, only while they are empty.
void removeFolders(const char* folder, const MadeFolders& made)
{
    char path[pathSize];
    for (int i = made.firstMade; i < made.count; i++) {
        folderPrefix(folder, made.lengths[i], path);
        removeFolder(path);
    }
}

// Makes the folders, the outermost first; one that another program made meanwhile is used as
// it is. False, with none of this run's left, when one cannot be made.
bool makeFolders(const char* folder, MadeFolders& made)
{
    char path[pathSize];
    for (int i = made.count - 1; i >= 0; i--) {
        folderPrefix(folder, made.lengths[i], path);
        if (makeFolder(path)) {
            made.firstMade = i;
        } else if (nameKind(path) != nameFolder) {
            removeFolders(folder, made);
            return false;
        }
    }
    return true;
}

// After a failed write: the files this run wrote, and the folders it made.
void removeSet(const ClassSetRequest& request, int written, const MadeFolders& made)
{
    char name[32], path[pathSize];
    for (int i = 0; i < written; i++) {
        setFileName(request, i, name, sizeof name);
        if (joinPath(request.folder, name, path, sizeof path))
            removeFile(path);
    }
    removeFolders(request.folder, made);
}

// Writes every file of the set, each as a new file. Returns how many were written; problem
// receives why the next one was not (writeOk when all were).
int writeSet(const ClassSetRequest& request, const GraphAnswers* answers,
             const TypedSetContent* typed, WriteProblem& problem)
{
    int total = pageCount + request.count;
    problem = writeOk;
    for (int i = 0; i < total; i++) {
        problem = writeSetFile(request, i, answers, typed);
        if (problem != writeOk)
            return i;
    }
    return total;
}

// Makes the folder when it is missing, writes the set, and removes what it wrote when a file
// fails. Returns 0, or 1 after saying why.
int writeSetIntoFolder(const ClassSetRequest& request, FolderState state,
                       const GraphAnswers* answers, const TypedSetContent* typed)
{
    static MadeFolders made; // room for every level of the longest name
    made.count = made.firstMade = 0;
    if (state == folderMissing) {
        findMissingFolders(request.folder, made);
        if (!makeFolders(request.folder, made)) {
            reportProblem(request.folder, folderNotMadeText);
            return 1;
        }
    }
    WriteProblem problem;
    int written = writeSet(request, answers, typed, problem);
    if (problem != writeOk) {
        removeSet(request, written, made);
        // A name taken meanwhile: another run (or someone) writes into the same folder.
        reportProblem(request.folder, problem == writeNameTaken ? folderInUseText : notWrittenText);
        return 1;
    }
    return 0;
}

// A set of directed graphs or trees: drawn, answered once per variant, written.
int makeTypedClassSet(const ClassSetRequest& request, FolderState state, long long& draws)
{
    std::mt19937 random(request.seed);
    int count = request.count;
    std::unique_ptr<TypedVariant[]> variants(new TypedVariant[count]);
    TypedSetShape shape;
    draws = drawTypedClassSet(random, request.kind, count, request.minVertices,
                              request.maxVertices, shape, variants.get());
    if (draws == 0) {
        reportProblem(request.folder, notDrawnText);
        return 1;
    }
    bool directed = request.kind == graphDirected;
    std::unique_ptr<DirectedAnswers[]> directedAnswers(new DirectedAnswers[directed ? count : 0]);
    std::unique_ptr<TreeAnswers[]> treeAnswers(new TreeAnswers[directed ? 0 : count]);
    std::unique_ptr<TypedLayout[]> layouts(new TypedLayout[count]);
    for (int i = 0; i < count; i++) {
        const TypedGraph& g = variants[i].graph;
        if (directed)
            computeDirectedAnswers(directedAnswers[i], g, 1, 1, variants[i].pathTo);
        else
            computeTreeAnswers(treeAnswers[i], g, 0, 0);
        layOutTypedGraph(g, layouts[i]);
    }
    TypedSetContent typed = {variants.get(), directedAnswers.get(), treeAnswers.get(),
                             layouts.get()};
    return writeSetIntoFolder(request, state, nullptr, &typed);
}

} // namespace

int makeClassSet(const ClassSetRequest& request, long long& draws)
{
    draws = 0;
    if ((int)std::strlen(request.folder) > longestFolderName) {
        reportProblem(request.folder, nameTooLongText);
        return 1;
    }
    FolderState state = folderState(request.folder);
    if (!folderCanTakeSet(request.folder, state))
        return 1;
    if (request.kind != graphUndirected)
        return makeTypedClassSet(request, state, draws);

    // The shape first, once for the set: the vertices, then the edges; then the variants.
    std::mt19937 random(request.seed);
    SetShape shape;
    draws = drawSetShape(random, request.minVertices, request.maxVertices, request.edges,
                         request.count >= variedSetSize, shape)
                ? drawClassSet(random, request.count, shape, variants)
                : 0;
    if (draws == 0) {
        reportProblem(request.folder, notDrawnText);
        return 1;
    }
    // Every variant as a graph, and its answers, once, for its worksheet, its answer key and
    // its JSON object.
    std::unique_ptr<GraphState[]> graphs(new GraphState[request.count]);
    std::unique_ptr<GraphAnswers[]> answers(new GraphAnswers[request.count]);
    for (int i = 0; i < request.count; i++) {
        loadTeachingGraph(variants[i], graphs[i]);
        computeGraphAnswers(answers[i], graphs[i], 0);
        if (request.primStart != 0)
            answerPrimFrom(answers[i], request.primStart); // every variant has the vertex
        answerHamilton(answers[i]);
    }

    return writeSetIntoFolder(request, state, answers.get(), nullptr);
}
