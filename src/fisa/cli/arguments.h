// Reading a command line: whole numbers within bounds, the values of options, and the report
// of a wrong usage, which says what was wrong before the usage of every command.
#pragma once

#include <cstdint>

#include "text/whole_number.h"

// "grafuri-fisa: REASON" and the usage on standard error; returns 2, the exit code of a wrong
// usage. The reason is printf-style, ASCII like every console message.
int usageError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The value of the option argv[i] (its next word), a whole number from low to high; i moves
// to the value. False, after the usage error has been reported, when there is no next word or
// it is not such a number.
bool takeNumberOption(int argc, char** argv, int& i, long long low, long long high,
                      long long& value);

// Whether the word looks like an option ("--" and more).
bool isOptionWord(const char* word);

// A seed that differs from run to run, for a command whose seed was not given: the clock's
// ticks, mixed so that every bit of the result depends on them all.
std::uint32_t seedFromClock();
