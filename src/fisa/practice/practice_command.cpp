/*
 * Reads the command's words against the option table, draws the tests, writes the page through
 * writeFileSafely, then prints the page's name, the number of tests and the seed, so the same page
 * can be written again. readPracticeLine must succeed first: it fills the ExamRequest, and
 * runPractice sizes the item rows by its count before drawClassTests. writePracticePage then reads
 * the request and the tests through one PracticePage. Wrong usage or a failed draw exits with 2,
 * an unwritten page with 1.
 */
#include "fisa/practice/practice_command.h"

#include <memory>

#include "files/safe_write.h"
#include "fisa/cli/arguments.h"
#include "fisa/cli/problems.h"
#include "fisa/practice/practice_page.h"
#include "lessons/seeded_draws.h"

namespace {

const char notWrittenText[] = "Pagina nu a fost scrisa! Fisierul nu poate fi scris.";
const char notAFileText[] = "Pagina nu a fost scrisa! Acesta nu este un fisier.";

// The options of the command, in the order of the table below.
enum PracticeOption { optPractice, optKinds, optCount, optSeed, optionCount };

} // namespace

// Rows are indexed by PracticeOption, so their order must match the enum: words.given and
// words.number are read with the same indices. --teste accepts 1 to largestClass, --samanta 0 to
// largestSeed, and only --itemi has a reader, readExamKinds.
const OptionRow practiceOptions[optionCount] = {
    {"--antrenament", noValue, 0, 0, nullptr},
    {"--itemi", wordValue, 0, 0, readExamKinds},
    {"--teste", numberValue, 1, largestClass, nullptr},
    {"--samanta", numberValue, 0, largestSeed, nullptr},
};
const int practiceOptionCount = optionCount;

namespace {

// Reads the command line into the request and the page's name; the points of an item are the
// exam's four.
bool readPracticeLine(int argc, char** argv, ExamRequest& request, const char*& pageFile)
{
    // Cleared first: when --itemi is absent and kindList stays null, commandText leaves --itemi
    // out of the command the page shows.
    request.itemCount = 0;
    request.kindList = nullptr;
    CommandWords words;
    const OperandRule operands = {1, "numele paginii nu poate fi gol",
                                  "\"%s\" este in plus: antrenamentul se scrie intr-o singura "
                                  "pagina"};
    if (!readCommandWords(argc, argv, "--antrenament", practiceOptions, optionCount, operands,
                          &request, words))
        return false;
    if (words.operandCount == 0) {
        usageError("lipseste numele paginii (de exemplu antrenament.html)");
        return false;
    }
    // Without --teste the page holds defaultPracticeTests (30) tests; without --samanta the seed
    // comes from the clock, and runPractice prints it so the run can be repeated.
    request.count = words.given[optCount] ? (int)words.number[optCount] : defaultPracticeTests;
    request.seed = words.given[optSeed] ? (std::uint32_t)words.number[optSeed] : seedFromClock();
    request.points = 4;
    request.officialPoints = 0;
    request.minutes = 0;
    request.folder = nullptr;
    pageFile = words.operands[0];
    return true;
}

} // namespace

int runPractice(int argc, char** argv)
{
    std::unique_ptr<ExamRequest> request(new ExamRequest);
    const char* pageFile = nullptr;
    if (!readPracticeLine(argc, argv, *request, pageFile))
        return 2;
    // One row of mostTestItems items for each test, sized by the count just read; ExamTests starts
    // with an item count of 0.
    std::unique_ptr<ExamItem[][mostTestItems]> items(new ExamItem[request->count][mostTestItems]);
    ExamTests tests = {request->count, 0, items.get()};
    if (!drawClassTests(*request, tests))
        return 2;
    PracticePage page = {request.get(), &tests};
    WriteProblem problem = writeOk;
    // On failure, a target that is not a file gets its own message; every other problem gets the
    // general one.
    if (!writeFileSafely(pageFile, writePracticePage, &page, &problem)) {
        reportProblem(pageFile, problem == writeNotAFile ? notAFileText : notWrittenText);
        return 1;
    }
    std::printf("Pagina: %s\nTeste: %d\nSamanta: %lu\n", pageFile, request->count,
                (unsigned long)request->seed);
    return 0;
}

void writePracticeLimits(std::FILE* out)
{
    std::fprintf(out, "  --antrenament: o pagina pentru elevi, cu N teste grila (de la 1 la %d, "
                      "implicit %d) ca ale comenzii --grila --clasa N, cu aceiasi itemi si aceeasi "
                      "samanta; fiecare raspuns este corectat si explicat pe loc\n",
                 largestClass, defaultPracticeTests);
}
