#include "fisa/class_set.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include "algorithms/chapter_answers.h"
#include "algorithms/teaching_graph.h"
#include "fisa/answers_json.h"
#include "fisa/command_tools.h"
#include "fisa/html_page.h"
#include "fisa/json_writer.h"
#include "files/file_names.h"
#include "files/folder_list.h"
#include "files/safe_write.h"
#include "graph/graph_files.h"

namespace {

const char usageText[] =
    "Utilizare: grafuri-fisa --clasa N [--varfuri A-B] [--samanta S] FOLDER\n"
    "  N variante (de la 1 la 60), fiecare cu un graf de A pana la B varfuri\n"
    "  (de la 4 la 12; implicit 6-9); aceeasi samanta S (de la 0 la 4294967295)\n"
    "  da din nou aceleasi fise.\n";
const char fourVerticesText[] =
    "Niciun graf de 4 varfuri nu are un varf terminal si cel putin 6 muchii; "
    "alegeti cel putin 5 varfuri.\n";
const char folderInUseText[] =
    "Folderul nu este gol! Setul de fise se scrie intr-un folder nou sau gol.";
const char notAFolderText[] = "Exista un fisier cu acest nume; setul de fise cere un folder.";
const char folderNotMadeText[] = "Folderul nu poate fi creat!";
const char folderUnreadableText[] = "Folderul nu poate fi citit!";
const char nameTooLongText[] = "Numele folderului este prea lung!";
const char notDrawnText[] = "Grafurile variantelor nu au putut fi desenate!";
const char notWrittenText[] = "Setul de fise nu a fost scris! Un fisier nu poate fi scris.";

const int defaultMinVertices = 6;
const int defaultMaxVertices = 9;
const int smallestRangeEnd = 4;
const std::uint32_t largestSeed = 0xFFFFFFFFu;

// Every file name of the set, the folder's included, must fit textBuffer, through which the
// graph files are saved: the longest file name added is "/varianta-60.in" (15 bytes).
const int longestFolderName = (int)sizeof textBuffer - 32;

// The variants of the set being made, kept apart from the graph in memory.
TeachingGraph variants[mostClassVariants];

// A decimal number of digits only (no sign), at most largest.
bool parseNumber(const char* word, unsigned long long largest, unsigned long long& value)
{
    value = 0;
    if (word == nullptr || *word == '\0')
        return false;
    for (const char* p = word; *p != '\0'; p++) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + (unsigned long long)(*p - '0');
        if (value > largest)
            return false;
    }
    return true;
}

// "A-B", smallestRangeEnd <= A <= B <= mostTeachingVertices.
bool parseRange(const char* word, int& low, int& high)
{
    const char* dash = word == nullptr ? nullptr : std::strchr(word, '-');
    if (dash == nullptr || dash - word > 2)
        return false;
    char first[3] = {};
    std::memcpy(first, word, (size_t)(dash - word));
    unsigned long long a, b;
    if (!parseNumber(first, mostTeachingVertices, a) || !parseNumber(dash + 1, mostTeachingVertices, b))
        return false;
    low = (int)a;
    high = (int)b;
    return low >= smallestRangeEnd && low <= high;
}

struct ClassSetLine {
    ClassSetRequest request;
    bool seedGiven;
};

// Each option once, with its value in the next word; exactly one folder.
bool parseClassSetLine(int argc, char** argv, ClassSetLine& line)
{
    line = {{0, defaultMinVertices, defaultMaxVertices, 0, nullptr}, false};
    bool countGiven = false, rangeGiven = false;
    unsigned long long number;
    for (int i = 1; i < argc; i++) {
        const char* word = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (std::strcmp(word, "--clasa") == 0 && !countGiven) {
            if (!parseNumber(value, mostClassVariants, number) || number < 1)
                return false;
            line.request.count = (int)number;
            countGiven = true;
            i++;
        } else if (std::strcmp(word, "--varfuri") == 0 && !rangeGiven) {
            if (!parseRange(value, line.request.minVertices, line.request.maxVertices))
                return false;
            rangeGiven = true;
            i++;
        } else if (std::strcmp(word, "--samanta") == 0 && !line.seedGiven) {
            if (!parseNumber(value, largestSeed, number))
                return false;
            line.request.seed = (std::uint32_t)number;
            line.seedGiven = true;
            i++;
        } else if (std::strncmp(word, "--", 2) == 0 || word[0] == '\0' ||
                   line.request.folder != nullptr) {
            return false;
        } else {
            line.request.folder = word;
        }
    }
    return countGiven && line.request.folder != nullptr;
}

// A seed that differs from run to run: the clock's ticks, mixed so that every bit of the
// result depends on them all.
std::uint32_t seedFromClock()
{
    std::uint64_t ticks = (std::uint64_t)std::chrono::system_clock::now().time_since_epoch().count();
    ticks ^= ticks >> 33;
    ticks *= 0xff51afd7ed558ccdULL;
    ticks ^= ticks >> 33;
    return (std::uint32_t)ticks;
}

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

// The folder's name followed by a file's, in textBuffer.
void nameInFolder(const char* folder, const char* file)
{
    size_t length = std::strlen(folder);
    bool separated = length > 0 && (folder[length - 1] == '/' || folder[length - 1] == '\\');
    std::snprintf(textBuffer, sizeof textBuffer, "%s%s%s", folder, separated ? "" : "/", file);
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

// What a page of the set holds: every variant's worksheet, or every answer key.
struct SetPage {
    int count;
    bool withAnswers;
};

bool writeSheets(std::FILE* file, const void* context)
{
    const SetPage& page = *(const SetPage*)context;
    char title[64];
    std::snprintf(title, sizeof title, "%s: %d %s", page.withAnswers ? "Barem" : "Fișe de lucru",
                  page.count, page.count == 1 ? "variantă" : page.count < 20 ? "variante" : "de variante");
    writePageHead(file, title);
    for (int i = 0; i < page.count; i++) {
        char name[32], heading[32];
        variantFileName(i + 1, page.count, name, sizeof name);
        variantHeading(i + 1, page.count, heading, sizeof heading);
        loadTeachingGraph(variants[i]);
        writeSheet(file, {page.withAnswers, name, heading, 0});
    }
    writePageEnd(file);
    return std::ferror(file) == 0;
}

// A JSON array of the objects that --json writes for each variant, one after another.
bool writeAnswers(std::FILE* file, const void* context)
{
    int count = *(const int*)context;
    std::fputs("[\n", file);
    for (int i = 0; i < count; i++) {
        if (i > 0)
            std::fputs(",\n", file);
        loadTeachingGraph(variants[i]);
        ChapterAnswers answers;
        computeChapterAnswers(answers, 0);
        JsonWriter json;
        jsonStart(json, file);
        writeAnswersJson(json, answers);
    }
    std::fputs("]\n", file);
    return std::ferror(file) == 0;
}

bool writeVariantFiles(const ClassSetRequest& request)
{
    for (int i = 0; i < request.count; i++) {
        char name[32];
        variantFileName(i + 1, request.count, name, sizeof name);
        loadTeachingGraph(variants[i]);
        nameInFolder(request.folder, name);
        if (!saveGraphFile())
            return false;
    }
    return true;
}

const char* const pageNames[] = {"elevi.html", "barem.html", "barem.json"};

bool writePages(const ClassSetRequest& request)
{
    SetPage worksheets = {request.count, false};
    SetPage answerKeys = {request.count, true};
    nameInFolder(request.folder, pageNames[0]);
    if (!writeFileSafely(textBuffer, writeSheets, &worksheets))
        return false;
    nameInFolder(request.folder, pageNames[1]);
    if (!writeFileSafely(textBuffer, writeSheets, &answerKeys))
        return false;
    nameInFolder(request.folder, pageNames[2]);
    return writeFileSafely(textBuffer, writeAnswers, &request.count);
}

// Every level of the name can be a folder of its own: "a/b/c/...".
const int mostMadeFolders = longestFolderName / 2 + 1;
char madeFolders[mostMadeFolders][longestFolderName + 1];

// The folders that making the set's folder creates, the deepest first: the name and each of
// its parents up to the first that exists.
int missingFolders(const char* folder)
{
    char path[longestFolderName + 1];
    std::snprintf(path, sizeof path, "%s", folder);
    int length = (int)std::strlen(path);
    int count = 0;
    while (count < mostMadeFolders) {
        while (length > 1 && isPathSeparator(path[length - 1])) // "clasa/" names "clasa"
            path[--length] = '\0';
        if (length == 0 || nameKind(path) != nameMissing)
            break;
        std::memcpy(madeFolders[count++], path, length + 1);
        while (length > 0 && !isPathSeparator(path[length - 1]))
            length--;
        path[length] = '\0';
    }
    return count;
}

// Removes the folders, the deepest first; a folder that is not empty stays.
void removeFolders(int madeCount)
{
    for (int i = 0; i < madeCount; i++)
        removeName(madeFolders[i]);
}

// Makes the folders, the outermost first. False, with none of them left, when one fails.
bool makeFolders(int madeCount)
{
    for (int i = madeCount - 1; i >= 0; i--) {
        if (!makeFolder(madeFolders[i])) {
            removeFolders(madeCount);
            return false;
        }
    }
    return madeCount > 0;
}

// After a failed write: every file of the set removed, and the folders made for it.
void removeSet(const ClassSetRequest& request, int madeCount)
{
    for (const char* page : pageNames) {
        nameInFolder(request.folder, page);
        removeName(textBuffer);
    }
    for (int i = 0; i < request.count; i++) {
        char name[32];
        variantFileName(i + 1, request.count, name, sizeof name);
        nameInFolder(request.folder, name);
        removeName(textBuffer);
    }
    removeFolders(madeCount);
}

} // namespace

bool asksForClassSet(int argc, char** argv)
{
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--clasa") == 0)
            return true;
    }
    return false;
}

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

    int madeCount = 0;
    if (state == folderMissing) {
        madeCount = missingFolders(request.folder);
        if (!makeFolders(madeCount)) {
            reportProblem(request.folder, folderNotMadeText);
            return 1;
        }
    }
    if (!writeVariantFiles(request) || !writePages(request)) {
        removeSet(request, madeCount);
        reportProblem(request.folder, notWrittenText);
        return 1;
    }
    return 0;
}

int runClassSet(int argc, char** argv)
{
    ClassSetLine line;
    if (!parseClassSetLine(argc, argv, line)) {
        std::fputs(usageText, stderr);
        return 2;
    }
    ClassSetRequest& request = line.request;
    if (request.maxVertices < fewestTeachingVertices) {
        std::fputs(fourVerticesText, stderr);
        std::fputs(usageText, stderr);
        return 2;
    }
    if (!line.seedGiven)
        request.seed = seedFromClock();
    long long draws;
    int status = makeClassSet(request, draws);
    if (status != 0)
        return status;
    std::printf("Folder: %s\nVariante: %d\nSamanta: %lu\n", request.folder, request.count,
                (unsigned long)request.seed);
    return 0;
}
