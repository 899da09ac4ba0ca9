#include "fisa/class_sets/class_set.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "algorithms/graph_answers.h"
#include "algorithms/teaching_graph.h"
#include "files/file_names.h"
#include "files/folder_list.h"
#include "files/paths.h"
#include "files/safe_write.h"
#include "fisa/cli/problems.h"
#include "fisa/output/json_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/sheets/answers_json.h"
#include "fisa/sheets/sheet_page.h"
#include "graph/graph_files.h"

namespace {

const char folderInUseText[] =
    "Folderul nu este gol! Setul de fise se scrie intr-un folder nou sau gol.";
const char notAFolderText[] = "Exista un fisier cu acest nume; setul de fise cere un folder.";
const char folderNotMadeText[] = "Folderul nu poate fi creat!";
const char folderUnreadableText[] = "Folderul nu poate fi citit!";
const char nameTooLongText[] = "Numele folderului este prea lung!";
const char notDrawnText[] = "Grafurile variantelor nu au putut fi desenate!";
const char notWrittenText[] = "Setul de fise nu a fost scris! Un fisier nu poate fi scris.";

// Room for the folder's name and a file's within the longest name the writer takes.
const int longestFolderName = maxTargetNameLength - 32;
const int pathSize = maxTargetNameLength + 1;

// The variants of the set being made, kept apart from the graph in memory.
TeachingGraph variants[mostClassVariants];

enum FolderState { folderMissing, folderEmpty, folderInUse, folderNotAFolder, folderUnreadable };

bool noteEntry(const char*, EntryKind, void* found)
{
    *(bool*)found = true;
    return false; // one entry is enough
}

FolderState folderState(const char* folder)
{
    switch (nameKind(folder)) {
    case nameMissing:
        return folderMissing;
    case nameFolder:
        break;
    default:
        return folderNotAFolder;
    }
    bool found = false;
    if (!listFolder(folder, noteEntry, &found))
        return folderUnreadable;
    return found ? folderInUse : folderEmpty;
}

// Refuses a folder that cannot take the set, saying why.
bool folderCanTakeSet(const char* folder, FolderState state)
{
    const char* text = state == folderInUse        ? folderInUseText
                       : state == folderNotAFolder ? notAFolderText
                       : state == folderUnreadable ? folderUnreadableText
                                                   : nullptr;
    if (text != nullptr)
        reportProblem(folder, text);
    return text == nullptr;
}

// "varianta-01.in": two digits, three from the hundredth variant on.
void variantFileName(int number, int count, char* name, size_t size)
{
    std::snprintf(name, size, "varianta-%0*d.in", count > 99 ? 3 : 2, number);
}

// "Varianta 01".
void variantHeading(int number, int count, char* heading, size_t size)
{
    std::snprintf(heading, size, "Varianta %0*d", count > 99 ? 3 : 2, number);
}

// What a page of the set holds: every variant's worksheet, or every answer key, from the
// answers computed once per variant.
struct SetPage {
    int count;
    bool withAnswers;
    const GraphAnswers* answers; // answers[0 .. count - 1]
};

bool writeSheets(std::FILE* file, const void* context)
{
    const SetPage& page = *(const SetPage*)context;
    char title[64];
    std::snprintf(title, sizeof title, "%s: %d %s", page.withAnswers ? "Barem" : "Fișe de lucru",
                  page.count, page.count == 1 ? "variantă" : page.count < 20 ? "variante" : "de variante");
    writePageHead(file, title, "", sheetStyle);
    for (int i = 0; i < page.count; i++) {
        char name[32], heading[32];
        variantFileName(i + 1, page.count, name, sizeof name);
        variantHeading(i + 1, page.count, heading, sizeof heading);
        loadTeachingGraph(variants[i]); // the pictures draw the graph in memory
        writeSheet(file, {page.withAnswers, name, heading}, page.answers[i]);
    }
    writePageEnd(file);
    return std::ferror(file) == 0;
}

// A JSON array of the objects that --json writes for each variant, one after another.
bool writeAnswers(std::FILE* file, const void* context)
{
    const SetPage& page = *(const SetPage*)context;
    std::fputs("[\n", file);
    for (int i = 0; i < page.count; i++) {
        if (i > 0)
            std::fputs(",\n", file);
        loadTeachingGraph(variants[i]); // the adjacency lists read the graph in memory
        JsonWriter json;
        jsonStart(json, file);
        writeAnswersJson(json, page.answers[i]);
    }
    std::fputs("]\n", file);
    return std::ferror(file) == 0;
}

bool writeVariantFiles(const ClassSetRequest& request)
{
    char path[pathSize];
    for (int i = 0; i < request.count; i++) {
        char name[32];
        variantFileName(i + 1, request.count, name, sizeof name);
        loadTeachingGraph(variants[i]);
        if (!joinPath(request.folder, name, path, sizeof path) || !saveGraphFileAs(path))
            return false;
    }
    return true;
}

const char* const pageNames[] = {"elevi.html", "barem.html", "barem.json"};

bool writePages(const ClassSetRequest& request, const GraphAnswers* answers)
{
    SetPage worksheets = {request.count, false, answers};
    SetPage answerKeys = {request.count, true, answers};
    bool (*const writers[])(std::FILE*, const void*) = {writeSheets, writeSheets, writeAnswers};
    const SetPage* contexts[] = {&worksheets, &answerKeys, &answerKeys};
    char path[pathSize];
    for (int i = 0; i < 3; i++) {
        if (!joinPath(request.folder, pageNames[i], path, sizeof path) ||
            !writeFileSafely(path, writers[i], contexts[i]))
            return false;
    }
    return true;
}

// The folders that making the set's folder creates, the deepest first: the name and each of
// its parents up to the first that exists, kept as the lengths of their names, which are all
// beginnings of the folder's name.
struct MadeFolders {
    int count;
    int lengths[longestFolderName / 2 + 1];
};

// The first length bytes of the folder's name (length is at most the name's length).
void folderPrefix(const char* folder, int length, char* path)
{
    size_t bytes = length > 0 ? (size_t)length : 0;
    std::memcpy(path, folder, bytes);
    path[bytes] = '\0';
}

void findMissingFolders(const char* folder, MadeFolders& made)
{
    char path[pathSize];
    int length = (int)std::strlen(folder);
    made.count = 0;
    while (made.count < (int)(sizeof made.lengths / sizeof made.lengths[0])) {
        while (length > 1 && isPathSeparator(folder[length - 1])) // "clasa/" names "clasa"
            length--;
        folderPrefix(folder, length, path);
        if (length == 0 || nameKind(path) != nameMissing)
            break;
        made.lengths[made.count++] = length;
        while (length > 0 && !isPathSeparator(folder[length - 1]))
            length--;
    }
}

// Removes the folders, the deepest first; a folder that is not empty stays.
void removeFolders(const char* folder, const MadeFolders& made)
{
    char path[pathSize];
    for (int i = 0; i < made.count; i++) {
        folderPrefix(folder, made.lengths[i], path);
        removeName(path);
    }
}

// Makes the folders, the outermost first. False, with none of them left, when one fails.
bool makeFolders(const char* folder, const MadeFolders& made)
{
    char path[pathSize];
    for (int i = made.count - 1; i >= 0; i--) {
        folderPrefix(folder, made.lengths[i], path);
        if (!makeFolder(path)) {
            removeFolders(folder, made);
            return false;
        }
    }
    return made.count > 0;
}

// After a failed write: every file of the set removed, and the folders made for it.
void removeSet(const ClassSetRequest& request, const MadeFolders& made)
{
    char path[pathSize];
    for (const char* page : pageNames) {
        if (joinPath(request.folder, page, path, sizeof path))
            removeName(path);
    }
    for (int i = 0; i < request.count; i++) {
        char name[32];
        variantFileName(i + 1, request.count, name, sizeof name);
        if (joinPath(request.folder, name, path, sizeof path))
            removeName(path);
    }
    removeFolders(request.folder, made);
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

    std::mt19937 random(request.seed);
    draws = drawClassSet(random, request.count, request.minVertices, request.maxVertices, variants);
    if (draws == 0) {
        reportProblem(request.folder, notDrawnText);
        return 1;
    }
    // Every variant's answers, once, for its worksheet, its answer key and its JSON object.
    std::unique_ptr<GraphAnswers[]> answers(new GraphAnswers[request.count]);
    for (int i = 0; i < request.count; i++) {
        loadTeachingGraph(variants[i]);
        computeGraphAnswers(answers[i], 0);
        answerHamilton(answers[i]);
    }

    static MadeFolders made; // room for every level of the longest name
    made.count = 0;
    if (state == folderMissing) {
        findMissingFolders(request.folder, made);
        if (!makeFolders(request.folder, made)) {
            reportProblem(request.folder, folderNotMadeText);
            return 1;
        }
    }
    if (!writeVariantFiles(request) || !writePages(request, answers.get())) {
        removeSet(request, made);
        reportProblem(request.folder, notWrittenText);
        return 1;
    }
    return 0;
}
