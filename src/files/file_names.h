// File names as the program keeps them, in UTF-8: opening a file by such a name, and asking
// what a name is, on Windows through the wide functions (so a name with ș or ț reaches the file
// the user sees), on POSIX as they are.
#pragma once

#include <cstdio>

// What a name is, links followed.
enum NameKind {
    nameMissing,        // nothing of that name (or a link to nothing)
    nameReadableFile,   // a regular file that can be opened for reading
    nameUnreadableFile, // a regular file that cannot be opened for reading, or a name the
                        // system will not look up for this user
    nameFolder,
    nameOther,          // a device, a pipe, a socket
};

// fopen for a UTF-8 name (_wfopen on Windows). nullptr when it cannot be opened, and for a
// name that is not UTF-8 on Windows.
std::FILE* openFile(const char* utf8Name, const char* mode);

NameKind nameKind(const char* utf8Name);

// Whether c separates folders in a path: '/' everywhere, also '\\' and a drive's ':' on
// Windows.
bool isPathSeparator(char c);

// Makes one folder (its parent must exist). False when it cannot be made.
bool makeFolder(const char* utf8Name);

// Removes a file, or a folder that is empty. False when nothing was removed.
bool removeName(const char* utf8Name);
