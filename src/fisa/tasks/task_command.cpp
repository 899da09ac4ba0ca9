#include "fisa/tasks/task_command.h"

#include <cstdio>
#include <cstring>

#include "files/file_names.h"
#include "files/folder_list.h"
#include "files/paths.h"
#include "files/safe_write.h"
#include "files/same_file.h"
#include "fisa/cli/arguments.h"
#include "fisa/cli/graph_input.h"
#include "fisa/cli/options.h"
#include "fisa/cli/problems.h"
#include "fisa/tasks/task_report.h"

namespace {

const char reportName[] = "rezultate.html";
const char taskUnreadableText[] = "Fisierul sarcinii nu poate fi citit!";
const char folderUnreadableText[] = "Folderul nu poate fi citit!";
const char notWrittenText[] = "Raportul nu a fost scris! Fisierul nu poate fi scris.";
const char nameTooLongText[] = "Numele fisierului este prea lung!";

const int maxFolderFiles = 500;
const char tooManyFilesText[] = "Folderul are prea multe fisiere de graf (cel mult 500)!";
const char noGraphFilesText[] = "Folderul nu contine niciun fisier de graf (.in sau .txt)!";

// Large, so kept at file scope: the task file's text, the folder's graph files and their rows.
// One name more than the limit is collected: the task file may stand among them.
const int mostNames = maxFolderFiles + 1;
char taskText[maxTaskFileSize + 1];
Task task;
char names[mostNames][maxEntryNameSize];
EntryKind kinds[mostNames];
int nameCount;
bool tooManyFiles;
int sorted[mostNames]; // indexes of names, in name order
FileCheck checks[mostNames];
char problemTexts[mostNames][240]; // why each file was not read, kept for the report
TypedGraph typed;                  // the graph file or description being checked
GraphState checkedGraph;           // as an undirected graph, when it is one or a tree
GraphAnswers undirectedAnswers;    // and its answers, of its kind
DirectedAnswers directedAnswers;
TreeAnswers treeAnswers;

void reportTaskProblem(const char* message, void* taskFile)
{
    reportProblem((const char*)taskFile, message);
}

// Reads and parses the task file, reporting every refused line. False when it is refused.
bool readTask(const char* taskFile)
{
    if (nameKind(taskFile) == nameOther) { // a pipe or a socket, named for what it is
        reportProblem(taskFile, notRegularFileText);
        return false;
    }
    std::FILE* file = openFile(taskFile, "rb");
    if (file == nullptr) {
        reportProblem(taskFile, taskUnreadableText);
        return false;
    }
    size_t length = std::fread(taskText, 1, sizeof taskText, file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        reportProblem(taskFile, taskUnreadableText);
        return false;
    }
    return parseTaskText(taskText, length, task, reportTaskProblem, (void*)taskFile) == 0;
}

// Reads a graph file or a description and computes its answers once: an undirected graph's
// (a tree's also as the undirected graph of its edges), a directed graph's or a tree's own. Returns nullptr, or why it was not read.
const char* readAndAnswer(const char* path, CheckedAnswers& answers)
{
    bool described;
    const char* problem = readGraphOrDescription(path, typed, described, checkedGraph);
    if (problem != nullptr)
        return problem;
    answers = {typed.kind, nullptr, nullptr, nullptr};
    if (typed.kind == graphDirected) {
        computeDirectedAnswers(directedAnswers, typed, 0, 0, 0);
        answers.directed = &directedAnswers;
        return nullptr;
    }
    if (typed.kind == graphTree) {
        computeTreeAnswers(treeAnswers, typed, 0, 0);
        answers.tree = &treeAnswers;
        loadUndirectedGraph(typed, checkedGraph);
    }
    computeGraphAnswers(undirectedAnswers, checkedGraph, 0);
    undirectedAnswers.withCosts = typed.hasCosts;
    answers.undirected = &undirectedAnswers;
    return nullptr;
}

// The graph read against every condition; returns how many are met. The costly answers are
// computed only for a condition that asks them.
int checkGraph(CheckedAnswers& answers, ConditionResult* results)
{
    int met = 0;
    for (int i = 0; i < task.count; i++) {
        results[i] = evaluateConditionOn(task.conditions[i], answers);
        met += results[i].outcome == conditionMet;
    }
    return met;
}

int checkOneGraph(const char* graphFile)
{
    CheckedAnswers answers;
    const char* problem = readAndAnswer(graphFile, answers);
    if (problem != nullptr) {
        reportProblem(graphFile, problem);
        return 1;
    }
    ConditionResult results[maxTaskConditions];
    int met = checkGraph(answers, results);
    for (int i = 0; i < task.count; i++) {
        char condition[conditionTextSize], value[conditionTextSize];
        formatCondition(condition, sizeof condition, task.conditions[i]);
        formatActualValue(value, sizeof value, task.conditions[i], results[i]);
        std::printf("%s: %s, %s\n", condition, value, outcomeText(results[i].outcome));
    }
    std::printf("Conditii indeplinite: %d din %d\n", met, task.count);
    return met == task.count ? 0 : 1;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c;
}

bool endsWith(const char* name, const char* ending)
{
    size_t length = std::strlen(name), endingLength = std::strlen(ending);
    if (length <= endingLength)
        return false;
    for (size_t i = 0; i < endingLength; i++) {
        if (lowerAscii(name[length - endingLength + i]) != ending[i])
            return false;
    }
    return true;
}

bool isGraphFileName(const char* name)
{
    return endsWith(name, ".in") || endsWith(name, ".txt");
}

bool collectName(const char* name, EntryKind kind, void*)
{
    if (!isGraphFileName(name))
        return true;
    if (nameCount == mostNames) {
        tooManyFiles = true;
        return false;
    }
    std::snprintf(names[nameCount], maxEntryNameSize, "%s", name); // every listed name fits
    kinds[nameCount] = kind;
    nameCount++;
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Runs of digits by their value: the length without leading zeros, then the digits.
int compareNumbers(const char*& a, const char*& b)
{
    while (*a == '0' && isDigit(a[1]))
        a++;
    while (*b == '0' && isDigit(b[1]))
        b++;
    const char* startA = a;
    const char* startB = b;
    while (isDigit(*a))
        a++;
    while (isDigit(*b))
        b++;
    if (a - startA != b - startB)
        return a - startA < b - startB ? -1 : 1;
    int order = std::strncmp(startA, startB, (size_t)(a - startA));
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// The order a file manager shows: letter case ignored, numbers by value ("elev2" before
// "elev10"); names that still tie go by their bytes, so the order is total.
int compareNames(const char* a, const char* b)
{
    const char* x = a;
    const char* y = b;
    while (*x != '\0' && *y != '\0') {
        if (isDigit(*x) && isDigit(*y)) {
            int order = compareNumbers(x, y);
            if (order != 0)
                return order;
            continue;
        }
        unsigned char cx = (unsigned char)lowerAscii(*x), cy = (unsigned char)lowerAscii(*y);
        if (cx != cy)
            return cx < cy ? -1 : 1;
        x++;
        y++;
    }
    if (*x != *y)
        return *x == '\0' ? -1 : 1;
    return std::strcmp(a, b);
}

// Insertion sort of the indexes: a class has a few dozen files.
void sortNames()
{
    for (int i = 0; i < nameCount; i++) {
        int j = i;
        for (; j > 0 && compareNames(names[sorted[j - 1]], names[i]) > 0; j--)
            sorted[j] = sorted[j - 1];
        sorted[j] = i;
    }
}

// One row: the file read and checked, or the reason it was not. False for the task file
// itself, which has no row.
bool checkFolderFile(const char* taskFile, const char* folder, int index, FileCheck& check)
{
    char path[maxTargetNameLength + 1];
    check.name = names[index];
    check.problem = nullptr;
    check.metCount = 0;
    if (!joinPath(folder, names[index], path, sizeof path)) {
        check.problem = nameTooLongText;
        return true;
    }
    if (kinds[index] == entryFolder) {
        check.problem = folderNotFileText;
        return true;
    }
    if (kinds[index] == entryOther) {
        check.problem = notRegularFileText;
        return true;
    }
    if (isSameFile(taskFile, path))
        return false;
    CheckedAnswers answers;
    const char* problem = readAndAnswer(path, answers);
    if (problem == nullptr) {
        check.metCount = checkGraph(answers, check.results);
        return true;
    }
    // A description's reason is written where the next file's would go: keep a copy.
    std::snprintf(problemTexts[index], sizeof problemTexts[index], "%s", problem);
    check.problem = problemTexts[index];
    return true;
}

// More graph files than the limit: the task file, when it lies in the folder, is no graph file.
bool holdsTooManyFiles(const char* taskFile, const char* folder)
{
    if (tooManyFiles)
        return true;
    if (nameCount <= maxFolderFiles)
        return false;
    for (int i = 0; i < nameCount; i++) {
        char path[maxTargetNameLength + 1];
        if (joinPath(folder, names[i], path, sizeof path) && isSameFile(taskFile, path))
            return false;
    }
    return true;
}

int checkFolder(const char* taskFile, const char* folder)
{
    char reportPath[maxTargetNameLength + 1];
    if (!joinPath(folder, reportName, reportPath, sizeof reportPath)) {
        reportProblem(folder, notWrittenText);
        return 1;
    }
    nameCount = 0;
    tooManyFiles = false;
    if (!listFolder(folder, collectName, nullptr)) {
        reportProblem(folder, folderUnreadableText);
        return 1;
    }
    if (holdsTooManyFiles(taskFile, folder)) {
        reportProblem(folder, tooManyFilesText);
        return 1;
    }
    sortNames();
    int rows = 0;
    for (int i = 0; i < nameCount; i++)
        rows += checkFolderFile(taskFile, folder, sorted[i], checks[rows]);
    if (rows == 0) { // a report without rows would tell the teacher nothing
        reportProblem(folder, noGraphFilesText);
        return 1;
    }

    TaskReport report = {&task, baseName(taskFile), folder, rows, checks};
    if (!writeFileSafely(reportPath, writeTaskReport, &report)) {
        reportProblem(reportPath, notWrittenText);
        return 1;
    }
    ReportTally tally = tallyReport(report);
    std::printf("%s\n", reportPath);
    std::printf("Fisiere verificate: %d; indeplinesc sarcina: %d; nu o indeplinesc: %d; "
                "nu au putut fi citite: %d\n",
                rows, tally.allMet, tally.notAllMet, tally.notRead);
    return 0;
}

} // namespace

const OptionRow taskOptions[] = {{"--verifica", noValue, 0, 0, nullptr}};
const int taskOptionCount = 1;

int runTaskCheck(int argc, char** argv)
{
    // The task file, then the graph file or folder.
    CommandWords words;
    const OperandRule operands = {
        2, "un nume de fisier nu poate fi gol",
        "\"%s\" este in plus: --verifica cere sarcina si un graf sau un folder"};
    if (!readCommandWords(argc, argv, "--verifica", taskOptions, taskOptionCount, operands,
                          nullptr, words))
        return 2;
    const char* const* given = words.operands;
    if (words.operandCount < 2)
        return usageError("--verifica cere fisierul sarcinii si un graf sau un folder");
    if (!readTask(given[0]))
        return 2;
    if (nameKind(given[1]) == nameFolder)
        return checkFolder(given[0], given[1]);
    return checkOneGraph(given[1]);
}
