// What the kinds of exam items share while one is made: its parameters, fixed or drawn, and
// its options placed around the right one. For the files of exam_items only.
#pragma once

#include <random>

#include "algorithms/exam_items.h"

// One numeric option (2 to that number when the item's options are powers) and, for a wrong
// one, its error: a short name and the words a teacher reads.
struct Candidate {
    long long value;
    const char* errorName;
    const char* errorText;
};

struct Making {
    std::mt19937& random;
    const FixedParameters& fixed;
    ExamItem& item;
    char* reason;
    int reasonSize;
    bool ok;
    bool used[mostItemParameters]; // which fixed parameters the kind took
};

// The first failure's reason; the item is then not made.
void failMaking(Making& m, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The fixed parameter of the name, marked as taken, or -1.
int fixedIndex(Making& m, const char* name);

ItemParameter& addParameter(ExamItem& item, const char* name);

// A number parameter: fixed by the teacher within fixLow .. fixHigh, or drawn in low .. high.
long long numberParameter(Making& m, const char* name, long long low, long long high,
                          long long fixLow, long long fixHigh);

// The options of a numeric item: the right one at item.correct, then the first three wrong
// candidates that differ from it and from each other (and are not negative), then counting
// slips of one or two until there are three.
void placeOptions(ExamItem& item, const Candidate& right, const Candidate* wrong, int wrongCount,
                  bool power);

// The options of an item whose options are texts (sequences, orders), all four different: the
// right one at item.correct, the wrong ones in order with their errors.
void placeTextOptions(ExamItem& item, const char* right, const char* const* wrong,
                      const char* const* errorNames, const char* const* errorTexts);

void setText(char* text, const char* format, ...) __attribute__((format(printf, 2, 3)));

// "2⁶" as the exam prints a power, and its value in decimal, exactly ("64").
void writePower(char* text, int size, long long exponent);
void writePowerValue(char* text, int size, long long exponent);

// The kinds' own makers.
void makeCounting(Making& m);
void makeGraphItem(Making& m);
