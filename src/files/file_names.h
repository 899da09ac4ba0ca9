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
// name that is not UTF-8 on Windows. For reading (a mode starting with 'r') only a regular
// file opens: a named pipe, a socket or a device is refused at once, as the opened file itself
// shows, never waited on.
std::FILE* openFile(const char* utf8Name, const char* mode);

NameKind nameKind(const char* utf8Name);

// Whether c separates folders in a path: '/' everywhere, also '\\' and a drive's ':' on
// Windows.
bool isPathSeparator(char c);

// Whether anything has this name, links not followed: a link to nothing counts.
bool nameTaken(const char* utf8Name);

// Whether the name is a regular file (a link not followed) last written more than seconds ago.
bool isOldFile(const char* utf8Name, int seconds);

// Makes one folder (its parent must exist). False when it cannot be made, also when the name
// is taken already.
bool makeFolder(const char* utf8Name);

// Removes a file (never a folder). False when nothing was removed.
bool removeFile(const char* utf8Name);

// Removes a folder that is empty (never a file or a link). False when nothing was removed.
bool removeFolder(const char* utf8Name);
