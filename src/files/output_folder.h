// The one writer of a folder of files that belong together (a class set, a class's tests): the
// folder new or empty, all of its files written or none. Every command that writes a folder
// writes it through here, so each follows the same rules:
//
//   - a missing folder is made, with its missing parents ("nou/../x" and "x/." read as
//     mkdir -p reads them); an empty one is used;
//   - a temporary file that an interrupted writer left (.grafuri-XXXXXXXX.tmp) is no content:
//     older than a minute it is removed;
//   - a folder holding anything else is refused and left as it was, as is a name that is a
//     file, a link to nothing (a stick not plugged in: never followed into a folder made
//     elsewhere), a folder that cannot be listed, or a name too long for its files;
//   - each file is written as a new file that takes its name only if nothing has it, in the
//     order given, so of two runs into one folder exactly one writes its files and the other
//     stops at its first file, naming the folder in use;
//   - a run that fails, or is asked to stop (Ctrl+C, a closed terminal, a request to end it),
//     removes the files it wrote and then the folders it made, each only while empty.
#pragma once

#include <cstdio>

enum FolderProblem {
    folderWritten,
    folderInUse,       // it holds other files, or another run took a name meanwhile
    folderNotAFolder,  // a file, a device has the name
    folderBrokenLink,  // a link to nothing
    folderUnreadable,  // a folder that cannot be listed
    folderNameTooLong, // no room for its files' names
    folderNotMade,     // it, or a missing parent, could not be made
    folderFileFailed   // a file could not be written
};

// One file of the folder: its name, and the writer of its text with the writer's context.
struct FolderFile {
    char name[32];
    bool (*writeText)(std::FILE* file, const void* context);
    const void* context;
};

// Whether the folder can take the files, before they are made: folderWritten when it is
// missing or empty (its leftovers removed), else why not.
FolderProblem checkOutputFolder(const char* folder);

// Writes count files into the folder (UTF-8), fileAt(index, file, context) telling what file
// index is. Returns folderWritten, or why nothing is left written.
FolderProblem writeOutputFolder(const char* folder, int count,
                                void (*fileAt)(int index, FolderFile& file, const void* context),
                                const void* context);
