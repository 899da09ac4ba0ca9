// The report of a task checked against a folder of graph files: rezultate.html, one
// self-contained page that prints on A4, with a row per file. Every mark is a sign and a
// value, so the page reads the same printed in black and white.
#pragma once

#include <cstdio>

#include "fisa/tasks/task_file.h"

// One graph file of the folder, checked.
struct FileCheck {
    const char* name;            // UTF-8, as the folder lists it
    const char* problem;         // nullptr when the graph was read; otherwise why not
    int metCount;                // conditions met
    ConditionResult results[maxTaskConditions];
};

struct TaskReport {
    const Task* task;
    const char* taskName;   // the task file's name, any bytes (escaped on the way out)
    const char* folderName;
    int fileCount;
    const FileCheck* files; // files[0 .. fileCount - 1], in the order of the rows
};

// How the files fared, for the page and the console alike.
struct ReportTally {
    int allMet;
    int notAllMet;
    int notRead;
};

ReportTally tallyReport(const TaskReport& report);

// Writes the whole page; the context is a TaskReport, so that writeFileSafely can call it.
// Returns false when a write failed.
bool writeTaskReport(std::FILE* file, const void* report);
