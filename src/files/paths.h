// File names taken apart and put together: the one place that knows how a path is joined on
// this system. UTF-8 names, as the program keeps them.
#pragma once

#include <cstddef>

// The name without its folders.
const char* baseName(const char* path);

// The path with its extension (after the last dot of the name, unless the dot starts it)
// replaced by suffix. False when it would not fit in size bytes.
bool replaceExtension(const char* path, const char* suffix, char* name, size_t size);

// FOLDER and NAME as one path, with the system's separator between them ('\' on Windows, '/'
// elsewhere) unless the folder's name ends in one. False when it would not fit in size bytes.
bool joinPath(const char* folder, const char* name, char* path, size_t size);
