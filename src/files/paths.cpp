/*
 * Splits and joins paths, treating every character that isPathSeparator accepts as a separator.
 */
#include "files/paths.h"

#include <cstdio>
#include <cstring>

#include "files/file_names.h"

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
    // A dot that starts the base name is no extension: ".profile" with suffix ".txt" gives
    // ".profile.txt". For "a/b.c", stem is 3.
    size_t stem = dot != nullptr && dot != base ? (size_t)(dot - path) : std::strlen(path);
    size_t suffixLength = std::strlen(suffix);
    // The extra 1 is room for the terminator.
    if (stem + suffixLength + 1 > size)
        return false;
    std::memcpy(name, path, stem);
    std::memcpy(name + stem, suffix, suffixLength + 1);
    return true;
}

bool joinPath(const char* folder, const char* name, char* path, size_t size)
{
    size_t length = std::strlen(folder);
#ifdef _WIN32
    const char* separator = "\\";
#else
    const char* separator = "/";
#endif
    if (length > 0 && isPathSeparator(folder[length - 1]))
        separator = "";
    int written = std::snprintf(path, size, "%s%s%s", folder, separator, name);
    // snprintf returns the length the result would need, so a value of size or more means it was
    // cut short.
    return written > 0 && (size_t)written < size;
}
