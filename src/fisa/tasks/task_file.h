// Task files: UTF-8 text, one condition a line ("KEY OP VALUE", "grad K OP VALUE"), '#'
// starting a comment, blank lines ignored, a byte order mark and CR LF line ends accepted.
// Parsing only; every refused line is reported with its number and the reason, in Romanian.
#pragma once

#include <cstddef>

#include "fisa/tasks/task_conditions.h"

const int maxTaskConditions = 64;
const int maxTaskFileSize = 65536; // bytes; a larger file is refused whole
const int taskDescriptionSize = 400;
const int taskMessageSize = 200;

// Values are integers within this bound either way, so no comparison can overflow.
const int maxTaskValue = 1000000000;

struct Task {
    int count; // conditions[0 .. count - 1], in the order of the file
    TaskCondition conditions[maxTaskConditions];
    // The comment lines above the first condition, joined by spaces: what the task asks, in
    // the teacher's words. UTF-8, cut short at a character boundary when it does not fit.
    char description[taskDescriptionSize];
};

// Receives each refusal: "linia 4: ...", or a text without a line number for the file as a
// whole (a task with no condition).
typedef void (*TaskProblemReport)(const char* message, void* context);

// Parses length bytes of text into task. Returns the number of refusals reported; the task
// is fit to check only when that is 0. Two conditions are the same when they have the same
// key (and vertex) and, for a numeric key, the same operator: a yes/no key stands once.
int parseTaskText(const char* text, size_t length, Task& task, TaskProblemReport report,
                  void* context);
