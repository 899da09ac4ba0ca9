#include "files/output_folder.h"

#include <cstring>

#include "files/file_names.h"
#include "files/folder_list.h"
#include "files/paths.h"
#include "files/safe_write.h"
#include "files/stop_cleanup.h"

namespace {

// Room for the folder's name and a file's within the longest name the writer takes.
const int longestFolderName = maxTargetNameLength - 32;
const int pathSize = maxTargetNameLength + 1;

// A temporary file that an interrupted writer left behind goes after this many seconds; a
// newer one may be another run's at work.
const int leftoverAge = 60;

struct FolderLook {
    const char* folder;
    bool found; // an entry that counts as content
};

// Notes the first entry that counts: a hidden temporary file of the writer does not, and is
// removed when it is a leftover.
bool noteEntry(const char* name, EntryKind kind, void* context)
{
    FolderLook& look = *(FolderLook*)context;
    if (kind == entryFile && isTemporaryName(name)) {
        char path[pathSize];
        if (joinPath(look.folder, name, path, sizeof path) && isOldFile(path, leftoverAge))
            removeFile(path);
        return true;
    }
    look.found = true;
    return false; // one entry is enough
}

// folderWritten for an empty folder; missing says whether it is still to be made.
FolderProblem folderState(const char* folder, bool& missing)
{
    missing = false;
    if ((int)std::strlen(folder) > longestFolderName)
        return folderNameTooLong;
    if (!nameTaken(folder)) { // a link, even to nothing, is not missing
        missing = true;
        return folderWritten;
    }
    switch (nameKind(folder)) {
    case nameFolder:
        break;
    case nameMissing:
        return folderBrokenLink;
    default:
        return folderNotAFolder;
    }
    FolderLook look = {folder, false};
    if (!listFolder(folder, noteEntry, &look))
        return folderUnreadable;
    return look.found ? folderInUse : folderWritten;
}

// The folders that making the folder creates, the deepest first: the name and each of its
// parents up to the first that exists, kept as the lengths of their names, which are all
// beginnings of the folder's name. Those from firstMade on were made by this run.
struct MadeFolders {
    int count;
    int firstMade;
    int lengths[longestFolderName / 2 + 1];
};

// The first length bytes of the folder's name (length is at most the name's length).
void folderPrefix(const char* folder, int length, char* path)
{
    size_t bytes = length > 0 ? (size_t)length : 0;
    std::memcpy(path, folder, bytes);
    path[bytes] = '\0';
}

// Whether the last part of the first length bytes of the name is "." or "..": such a part
// names a folder that exists once the parts before it do, and is never made.
bool endsInDots(const char* folder, int length)
{
    int start = length;
    while (start > 0 && !isPathSeparator(folder[start - 1]))
        start--;
    int dots = length - start;
    return (dots == 1 || dots == 2) && folder[start] == '.' && folder[length - 1] == '.';
}

// The missing folders of the name, links not followed: a link to nothing is no missing folder.
void findMissingFolders(const char* folder, MadeFolders& made)
{
    char path[pathSize];
    int length = (int)std::strlen(folder);
    made.count = 0;
    while (made.count < (int)(sizeof made.lengths / sizeof made.lengths[0])) {
        while (length > 1 && isPathSeparator(folder[length - 1])) // "clasa/" names "clasa"
            length--;
        if (length == 0)
            break;
        if (!endsInDots(folder, length)) {
            folderPrefix(folder, length, path);
            if (nameTaken(path))
                break;
            made.lengths[made.count++] = length;
        }
        while (length > 0 && !isPathSeparator(folder[length - 1]))
            length--;
    }
    made.firstMade = made.count;
}

// Removes the folders this run made, the deepest first, only while they are empty.
void removeFolders(const char* folder, const MadeFolders& made)
{
    char path[pathSize];
    for (int i = made.firstMade; i < made.count; i++) {
        folderPrefix(folder, made.lengths[i], path);
        removeFolder(path);
    }
}

// Makes the folders, the outermost first; one that another program made meanwhile is used as
// it is. False, with none of this run's left, when one cannot be made.
bool makeFolders(const char* folder, MadeFolders& made)
{
    char path[pathSize];
    for (int i = made.count - 1; i >= 0; i--) {
        folderPrefix(folder, made.lengths[i], path);
        if (makeFolder(path)) {
            made.firstMade = i;
            removeOnStop(path, true);
        } else if (nameKind(path) != nameFolder) {
            removeFolders(folder, made);
            return false;
        }
    }
    return true;
}

// Writes the files, each as a new file; returns how many were written, problem receiving why
// the next one was not.
int writeFiles(const char* folder, int count,
               void (*fileAt)(int index, FolderFile& file, const void* context),
               const void* context, WriteProblem& problem)
{
    problem = writeOk;
    for (int i = 0; i < count; i++) {
        FolderFile file;
        fileAt(i, file, context);
        char path[pathSize];
        problem = writeFailed;
        if (!joinPath(folder, file.name, path, sizeof path))
            return i;
        holdStop(); // the file is registered before a stop can clean up
        bool written = writeNewFileSafely(path, file.writeText, file.context, &problem);
        if (written)
            removeOnStop(path, false);
        releaseStop();
        if (!written)
            return i;
    }
    return count;
}

// After a failed write: the files this run wrote, and the folders it made.
void removeWritten(const char* folder, int written,
                   void (*fileAt)(int index, FolderFile& file, const void* context),
                   const void* context, const MadeFolders& made)
{
    for (int i = 0; i < written; i++) {
        FolderFile file;
        fileAt(i, file, context);
        char path[pathSize];
        if (joinPath(folder, file.name, path, sizeof path))
            removeFile(path);
    }
    removeFolders(folder, made);
}

} // namespace

FolderProblem checkOutputFolder(const char* folder)
{
    bool missing;
    return folderState(folder, missing);
}

FolderProblem writeOutputFolder(const char* folder, int count,
                                void (*fileAt)(int index, FolderFile& file, const void* context),
                                const void* context)
{
    bool missing;
    FolderProblem state = folderState(folder, missing);
    if (state != folderWritten)
        return state;
    static MadeFolders made; // room for every level of the longest name
    made.count = made.firstMade = 0;
    // What this run makes goes again if it is asked to stop before the last file is written.
    int stopPlace = nextStopPlace();
    if (missing) {
        findMissingFolders(folder, made);
        if (!makeFolders(folder, made)) {
            keepFrom(stopPlace);
            return folderNotMade;
        }
    }
    WriteProblem problem;
    int written = writeFiles(folder, count, fileAt, context, problem);
    if (problem == writeOk) {
        keepFrom(stopPlace);
        return folderWritten;
    }
    removeWritten(folder, written, fileAt, context, made);
    keepFrom(stopPlace);
    // A name taken meanwhile: another run (or someone) writes into the same folder.
    return problem == writeNameTaken ? folderInUse : folderFileFailed;
}
