// The practice page: one HTML file that needs nothing else. The tests are data, written by the
// JSON writer exactly as barem.json holds them, with each drawn graph beside them; a small
// script of the page's own (antrenament.js) shows one test at a time, marks and explains every
// answer and keeps the student's progress in the browser's storage for that page.
#pragma once

#include <cstdio>

#include "fisa/exam_items/exam_tests.h"

const int defaultPracticeTests = 30;

struct PracticePage {
    const ExamRequest* request;
    const ExamTests* tests;
};

// Writes the page (context: PracticePage), as writeFileSafely takes it.
bool writePracticePage(std::FILE* file, const void* context);
