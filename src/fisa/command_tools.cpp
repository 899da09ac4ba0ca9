/*
 * File-name helpers and problem reporting shared by the commands; baseName and replaceExtension
 * work only on the bytes of the path, and parseSmallNumber reads small counts from the command
 * line.
 */
#include "fisa/command_tools.h"

#include <cstdio>
#include <cstring>

#include "files/file_names.h"

const char programName[] = "grafuri-fisa";

const char* baseName(const char* path)
{
    const char* base = path;
    for (const char* p = path; *p != '\0'; p++) {
        if (isPathSeparator(*p))
            base = p + 1;
    }
    return base;
}

bool replaceExtension(const char* path, const char* suffix, char* name, size_t size)
{
    const char* base = baseName(path);
    const char* dot = std::strrchr(base, '.');
    // The stem runs up to the dot in the full path. For "dir/a.b/graf" the base has no dot, so the
    // whole path is kept; ".graf" starts with its dot and also keeps it all.
    size_t stem = dot != nullptr && dot != base ? (size_t)(dot - path) : std::strlen(path);
    size_t suffixLength = std::strlen(suffix);
    // The +1 is room for the terminating NUL, which is copied along with the suffix.
    if (stem + suffixLength + 1 > size)
        return false;
    std::memcpy(name, path, stem);
    std::memcpy(name + stem, suffix, suffixLength + 1);
    return true;
}

void reportProblem(const char* fileName, const char* text)
{
    std::fprintf(stderr, "%s: %s: %s\n", programName, fileName, text);
}

int parseSmallNumber(const char* text)
{
    int value = 0;
    int digits = 0;
    for (; text[digits] != '\0'; digits++) {
        // A seventh digit is refused, so the value stays at most 999999 and fits an int; a sign or
        // a space gives -1.
        if (text[digits] < '0' || text[digits] > '9' || digits == 6)
            return -1;
        value = value * 10 + (text[digits] - '0');
    }
    return digits > 0 ? value : -1;
}
