// What the commands of grafuri-fisa share: file names taken apart and put together, and the
// way a problem is reported.
#pragma once

#include <cstddef>

extern const char programName[];

// The name without its folders.
const char* baseName(const char* path);

// The path with its extension (after the last dot of the name, unless the dot starts it)
// replaced by suffix. False when it would not fit in size bytes.
bool replaceExtension(const char* path, const char* suffix, char* name, size_t size);

// "grafuri-fisa: NAME: TEXT" on standard error.
void reportProblem(const char* fileName, const char* text);

// Reads a whole non-negative decimal number of at most six digits; -1 for anything else.
int parseSmallNumber(const char* text);
