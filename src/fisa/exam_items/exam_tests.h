// grafuri-fisa --grila: tests of exam items, a different test for every student of a class,
// written as the students' pages, the answer key with its grid, the answers as JSON and the
// same items in Moodle's GIFT format.
#pragma once

#include <cstdint>
#include <cstdio>

#include "fisa/cli/options.h"
#include "lessons/exam_items/exam_items.h"
#include "lessons/seeded_draws.h"

const int mostTestItems = 20;

// What the command line asks for: the kinds at each position (with any fixed parameters),
// how many tests, the seed and the folder.
struct ExamRequest {
    int itemCount;
    ItemKind kinds[mostTestItems];
    bool chosen[mostTestItems];        // the kind was named; else drawn once for the class
    FixedParameters fixed[mostTestItems];
    int count;
    std::uint32_t seed;
    int points;                        // of each item (--puncte; 4, as the exam's first subject)
    int officialPoints;                // given "din oficiu" (--oficiu), 0 for none
    int minutes;                       // the working time (--timp), 0 when not given
    const char* folder;
    const char* kindList;              // as given to --itemi, or nullptr
};

// The tests of a class: tests[t][i] is item i of test t.
struct ExamTests {
    int count;
    int itemCount;
    ExamItem (*items)[mostTestItems];
};

// The four files of the tests, each written by writeNewFileSafely (context: ExamPage).
struct ExamPage {
    const ExamRequest* request;
    const ExamTests* tests;
    bool withAnswers;
};
bool writeExamSheets(std::FILE* file, const void* page);
bool writeExamJson(std::FILE* file, const void* page);
bool writeExamGift(std::FILE* file, const void* page);

// Reads --itemi's list, "k1,k2[n=20;m=12],k3", into the request (context): the reader of the
// option's row, for every command that takes it. False after the usage error was reported.
bool readExamKinds(const char* value, void* context);

// Draws the tests of a class from request.seed: the kinds of the default test where --itemi
// named none, then every test, each differing from the others in every item. The same request
// gives the same tests to every command. tests.items must hold request.count tests. False,
// with the reason reported as a wrong usage, when an item cannot be made or cannot differ.
bool drawClassTests(ExamRequest& request, ExamTests& tests);

// The tests as data, as barem.json holds them: the seed, then every test's items with their
// parameters, options, right letter, explanation and the error behind every wrong option.
struct JsonWriter;
void writeExamData(JsonWriter& json, const ExamRequest& request, const ExamTests& tests);

// The graph of an item as the students' page shows it: its drawing, or its adjacency matrix,
// or nothing where the item gives its graph in words.
void writeItemFigure(std::FILE* file, const ExamItem& item);

// The option's letter: 'a' to 'd'.
inline char optionLetter(int option)
{
    return (char)('a' + option);
}

// The command: reads the words after the program's name, draws the tests and writes them.
// Returns the exit code: 0 written, 1 not written, 2 wrong usage.
int runExamTests(int argc, char** argv);

// The kinds of items and the bounds of the values.
void writeExamLimits(std::FILE* out);

// The options of the command, for the table of commands.
extern const OptionRow examOptions[];
extern const int examOptionCount;
