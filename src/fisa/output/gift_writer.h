// Moodle's GIFT text format, which Moodle and other platforms import as questions: one
// multiple-choice question per call, every text escaped so that none of GIFT's marks
// (~ = # { } :) in it can end a question or an option.
#pragma once

#include <cstdio>

// "// comment" on a line of its own.
void writeGiftComment(std::FILE* file, const char* comment);

// ::title::text{ =right ~wrong ... } with feedback (#...) for each option when given (nullptr
// or "" for none), and a blank line after it.
void writeGiftQuestion(std::FILE* file, const char* title, const char* text,
                       const char* const* options, const char* const* feedback, int count,
                       int right);
