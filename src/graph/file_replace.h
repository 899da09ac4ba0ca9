// Writing a file without ever leaving it half written, and the two file-system operations
// whose safe form differs between Windows and POSIX.
#pragma once

#include <cstdio>

// The longest target name writeFileSafely accepts.
const int maxTargetNameLength = 4096;

// Writes a whole text file: writeText(file, context) writes the text into a temporary file
// beside target, which is flushed to the disk and then replaces target in one step. Returns
// false, with a previous target untouched and no temporary file left, when the name is empty
// or too long or when anything fails, writeText returning false included.
bool writeFileSafely(const char* target, bool (*writeText)(std::FILE* file, const void* context),
                     const void* context);

// Pushes the written contents of an open file down to the disk.
bool flushToDisk(std::FILE* file);

// Replaces target by temp in one step; on failure target is left as it was.
bool replaceFile(const char* temp, const char* target);
