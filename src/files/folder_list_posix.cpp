#include "files/folder_list.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Follows links: a link to a graph file is a file; a broken link stays entryFile, so reading
// it reports that it cannot be opened.
EntryKind kindOf(const char* folder, const char* name)
{
    char path[4096 + maxEntryNameSize];
    std::snprintf(path, sizeof path, "%s/%s", folder, name);
    struct stat info;
    if (stat(path, &info) != 0 || S_ISREG(info.st_mode))
        return entryFile;
    return S_ISDIR(info.st_mode) ? entryFolder : entryOther;
}

} // namespace

bool listFolder(const char* folder, bool (*visit)(const char* name, EntryKind kind, void* context),
                void* context)
{
    DIR* dir = opendir(folder);
    if (dir == nullptr)
        return false;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (!visit(name, kindOf(folder, name), context))
            break;
    }
    closedir(dir);
    return true;
}
