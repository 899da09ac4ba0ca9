#include <cstring>
#include <memory>
#include <random>

#include "text/numerals.h"
#include "lessons/seeded_draws.h"
#include "files/output_folder.h"
#include "fisa/cli/arguments.h"
#include "fisa/cli/options.h"
#include "fisa/cli/problems.h"
#include "fisa/exam_items/exam_tests.h"

namespace {

const char folderInUseText[] = "Folderul nu este gol! Testele se scriu intr-un folder nou sau gol.";
const char notAFolderText[] = "Exista un fisier cu acest nume; testele cer un folder.";
const char notWrittenText[] = "Testele nu au fost scrise! Un fisier nu poate fi scris.";
const int defaultItems = 5;

// The default test: at each of its five positions one kind of a group, drawn once for the
// class: counting, degrees, a graph to read, a traversal, a structure.
const ItemGroup defaultMix[defaultItems] = {groupCounting, groupDegrees, groupGraph,
                                            groupTraversal, groupStructure};

// One kind of --itemi, "name" or "name[n=20;m=12]", into position i.
bool takeKind(ExamRequest& request, const char* word, int length)
{
    const char* bracket = (const char*)std::memchr(word, '[', (size_t)length);
    int nameLength = bracket != nullptr ? (int)(bracket - word) : length;
    int i = request.itemCount;
    if (i == mostTestItems) {
        usageError("--itemi: un test are cel mult %d itemi", mostTestItems);
        return false;
    }
    if (!findItemKind(word, nameLength, request.kinds[i])) {
        usageError("--itemi: itemul \"%.*s\" nu este cunoscut", nameLength, word);
        return false;
    }
    request.fixed[i].count = 0;
    if (bracket != nullptr &&
        (word[length - 1] != ']' ||
         !parseFixedParameters(bracket + 1, length - nameLength - 2, request.fixed[i]))) {
        usageError("--itemi: parametrii se scriu intre paranteze drepte, nume=valoare despartite "
                   "prin ; (de exemplu componente_maxim[n=20;m=12])");
        return false;
    }
    request.chosen[i] = true;
    request.itemCount++;
    return true;
}

// "k1,k2[n=20;m=12],k3": the commas inside brackets belong to no list.
bool takeKinds(ExamRequest& request, const char* list)
{
    request.itemCount = 0;
    request.kindList = list;
    int start = 0, depth = 0;
    for (int at = 0;; at++) {
        char c = list[at];
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        if ((c == ',' && depth == 0) || c == '\0') {
            if (at == start || !takeKind(request, list + start, at - start)) {
                if (at == start)
                    usageError("--itemi cere numele itemilor, despartite prin virgule");
                return false;
            }
            start = at + 1;
        }
        if (c == '\0')
            return true;
    }
}

} // namespace

bool readExamKinds(const char* value, void* context)
{
    if (value == nullptr) {
        usageError("--itemi cere numele itemilor, despartite prin virgule");
        return false;
    }
    return takeKinds(*(ExamRequest*)context, value);
}

namespace {

// The options of the command, in the order of the table below.
enum ExamOption { optTests, optKinds, optCount, optSeed, optPoints, optOfficial, optMinutes,
                  optionCount };

} // namespace

const OptionRow examOptions[optionCount] = {
    {"--grila", noValue, 0, 0, nullptr},
    {"--itemi", wordValue, 0, 0, readExamKinds},
    {"--clasa", numberValue, 1, largestClass, nullptr},
    {"--samanta", numberValue, 0, largestSeed, nullptr},
    {"--puncte", numberValue, 1, 100, nullptr},
    {"--oficiu", numberValue, 0, 100, nullptr},
    {"--timp", numberValue, 1, 600, nullptr},
};
const int examOptionCount = optionCount;

namespace {

bool readExamLine(int argc, char** argv, ExamRequest& request, bool& seedGiven)
{
    request.itemCount = 0;
    request.kindList = nullptr;
    CommandWords words;
    const OperandRule operands = {1, "numele folderului nu poate fi gol",
                                  "\"%s\" este in plus: testele se scriu intr-un singur folder"};
    if (!readCommandWords(argc, argv, "--grila", examOptions, optionCount, operands, &request,
                          words))
        return false;
    if (words.operandCount == 0) {
        usageError("lipseste folderul testelor");
        return false;
    }
    request.count = words.given[optCount] ? (int)words.number[optCount] : 1;
    seedGiven = words.given[optSeed];
    request.seed = (std::uint32_t)words.number[optSeed];
    request.points = words.given[optPoints] ? (int)words.number[optPoints] : 4;
    request.officialPoints = (int)words.number[optOfficial];
    request.minutes = (int)words.number[optMinutes];
    request.folder = words.operands[0];
    return true;
}

// The kinds of the positions --itemi did not name, drawn once for the class, each among the
// kinds of its group in the table's order.
void drawDefaultKinds(std::mt19937& random, ExamRequest& request)
{
    if (request.itemCount != 0)
        return;
    request.itemCount = defaultItems;
    for (int i = 0; i < defaultItems; i++) {
        ItemKind group[64];
        int count = 0;
        for (ItemKind k = 0; k < itemKindCount(); k++) {
            if (itemKindGroup(k) == defaultMix[i])
                group[count++] = k;
        }
        request.kinds[i] = group[drawBelow(random, count)];
        request.chosen[i] = false;
        request.fixed[i].count = 0;
    }
}

// Each test's right letters: every letter once in each run of four, in a random order, so no
// letter stands more than twice in a test of five.
void drawLetters(std::mt19937& random, int count, int* letters)
{
    for (int start = 0; start < count; start += itemOptions) {
        int run[itemOptions] = {0, 1, 2, 3};
        shuffleInts(random, run, itemOptions);
        for (int i = 0; i < itemOptions && start + i < count; i++)
            letters[start + i] = run[i];
    }
}

// The same question with the same right answer: the order of the options does not count.
bool sameItem(const ExamItem& a, const ExamItem& b)
{
    return a.kind == b.kind && std::strcmp(a.text, b.text) == 0 &&
           std::strcmp(a.options[a.correct], b.options[b.correct]) == 0;
}

// Whether item i of test t repeats an item before it in its test, or, unless the teacher fixed
// it whole, the item at its position in an earlier test.
bool repeats(const ExamTests& tests, int t, int i, const ExamItem& item)
{
    for (int j = 0; j < i; j++) {
        if (sameItem(tests.items[t][j], item))
            return true;
    }
    for (int u = 0; u < t && !item.allFixed; u++) {
        if (sameItem(tests.items[u][i], item))
            return true;
    }
    return false;
}

// Why item i cannot be drawn so that it repeats nothing, reported as a wrong usage.
void reportRepeats(const ExamRequest& request, int i, const ExamItem& item)
{
    const char* name = itemKindName(request.kinds[i]);
    char tests[32];
    countWords(tests, sizeof tests, request.count, Noun{"test", "teste", false});
    if (item.allFixed)
        usageError("--itemi: itemul %s apare de doua ori cu aceiasi parametri in acelasi test",
                   name);
    else if (request.fixed[i].count > 0)
        usageError("--itemi: itemul %s, cu parametrii fixati, nu are destule variante diferite "
                   "pentru %s; alegeti mai putine teste sau fixati mai putini parametri",
                   name, tests);
    else
        usageError("--itemi: itemul %s nu are destule variante diferite pentru %s; "
                   "alegeti mai putine teste sau alt item", name, tests);
}

// Draws every test: an item that repeats one before it in its test, or the item at its
// position in an earlier test, is drawn again, so that each test differs from the others in
// every item and no test asks the same twice; an item the teacher fixed whole is the same in
// every test on purpose. False, with the reason reported, when an item cannot be made or
// cannot differ.
bool drawEveryTest(std::mt19937& random, const ExamRequest& request, ExamTests& tests)
{
    char reason[200];
    for (int t = 0; t < request.count; t++) {
        int letters[mostTestItems];
        drawLetters(random, request.itemCount, letters);
        for (int i = 0; i < request.itemCount; i++) {
            ExamItem& item = tests.items[t][i];
            bool fresh = false;
            for (int tries = 0; tries < 500 && !fresh; tries++) {
                if (!drawExamItem(random, request.kinds[i], letters[i], request.fixed[i], item,
                                  reason, sizeof reason)) {
                    usageError("--itemi: %s", reason);
                    return false;
                }
                fresh = !repeats(tests, t, i, item);
                if (!fresh && item.allFixed) // the same again whatever is drawn
                    break;
            }
            if (!fresh) {
                reportRepeats(request, i, item);
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool drawClassTests(ExamRequest& request, ExamTests& tests)
{
    std::mt19937 random(request.seed);
    drawDefaultKinds(random, request);
    tests.count = request.count;
    tests.itemCount = request.itemCount;
    return drawEveryTest(random, request, tests);
}

namespace {

const char* const fileNames[] = {"elevi.html", "barem.html", "barem.json", "teste.gift"};
const int fileCount = 4;

// The four files, as the folder writer takes them: the students' pages first, whose name
// every class's tests share.
void testFileAt(int index, FolderFile& file, const void* context)
{
    const ExamPage* pages = (const ExamPage*)context; // the students', then the key's
    bool (*writers[])(std::FILE*, const void*) = {writeExamSheets, writeExamSheets, writeExamJson,
                                                  writeExamGift};
    std::snprintf(file.name, sizeof file.name, "%s", fileNames[index]);
    file.writeText = writers[index];
    file.context = &pages[index > 0 ? 1 : 0];
}

// Writes the four files into the folder, all or none; false after saying why not.
bool writeTests(const ExamRequest& request, const ExamTests& tests)
{
    const ExamPage pages[] = {{&request, &tests, false}, {&request, &tests, true}};
    FolderProblem problem = writeOutputFolder(request.folder, fileCount, testFileAt, pages);
    const char* text = problem == folderInUse        ? folderInUseText
                       : problem == folderNotAFolder ? notAFolderText
                       : problem == folderFileFailed ? notWrittenText
                                                     : outputFolderProblemText(problem);
    if (problem != folderWritten)
        reportProblem(request.folder, text);
    return problem == folderWritten;
}

} // namespace

int runExamTests(int argc, char** argv)
{
    std::unique_ptr<ExamRequest> request(new ExamRequest);
    bool seedGiven;
    if (!readExamLine(argc, argv, *request, seedGiven))
        return 2;
    if (!seedGiven)
        request->seed = seedFromClock();
    std::unique_ptr<ExamItem[][mostTestItems]> items(new ExamItem[request->count][mostTestItems]);
    ExamTests tests = {request->count, 0, items.get()};
    if (!drawClassTests(*request, tests))
        return 2;
    if (!writeTests(*request, tests))
        return 1;
    std::printf("Folder: %s\nTeste: %d\nSamanta: %lu\n", request->folder, request->count,
                (unsigned long)request->seed);
    return 0;
}

void writeExamLimits(std::FILE* out)
{
    std::fprintf(out, "  --grila: K1,K2,...: itemii testului, dintre");
    for (ItemKind k = 0; k < itemKindCount(); k++)
        std::fprintf(out, "%s%s", k == 0 ? " " : ", ", itemKindName(k));
    std::fprintf(out, "; parametrii intre paranteze drepte, de exemplu componente_maxim[n=20;m=12]"
                      " (implicit cinci itemi: numarare, grade, un graf, o parcurgere, un arbore "
                      "sau un graf orientat), cel mult %d; N: teste, de la 1 la %d; P: punctele "
                      "fiecarui item, de la 1 la 100 (implicit 4), O: punctele din oficiu (implicit "
                      "niciunul), T: timpul de lucru, in minute\n",
                 mostTestItems, largestClass);
}
