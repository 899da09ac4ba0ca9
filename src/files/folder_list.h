// The entries of a folder and what they are, by UTF-8 names. Kept apart because each system
// lists folders its own way: opendir on POSIX, FindFirstFileW on Windows.
#pragma once

enum EntryKind {
    entryFile,   // a file, or anything the system cannot tell (reading it says why it fails)
    entryFolder,
    entryOther   // a device, a pipe: nothing to read a graph from
};

// Room for any one name an entry of a folder can have, as UTF-8 with its terminator.
const int maxEntryNameSize = 1024;

// Calls visit(name, kind, context) for every entry of the folder but "." and "..", in the
// order the system gives them; stops when visit returns false. False when the folder cannot
// be read.
bool listFolder(const char* folder, bool (*visit)(const char* name, EntryKind kind, void* context),
                void* context);
