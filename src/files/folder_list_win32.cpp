/*
 * Lists a folder on Windows by building the wide pattern "folder\*" and walking FindFirstFileW and
 * FindNextFileW, handing each entry's UTF-8 name and kind to visit.
 */
#include "files/folder_list.h"

#include <cstring>
#include <windows.h>

#include "files/wide_names.h"

namespace {

const int maxWidePath = 32768;

// Only directories and devices are told apart; every other entry counts as a file.
EntryKind kindOf(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return entryFolder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return entryOther;
    return entryFile;
}

// At 32768 units (64 KiB) this buffer is kept outside the stack.
wchar_t widePath[maxWidePath];

} // namespace

bool listFolder(const char* folder, bool (*visit)(const char* name, EntryKind kind, void* context),
                void* context)
{
    // The 3 units held back leave room for a separator, '*' and the terminator.
    if (!widenName(folder, widePath, maxWidePath - 3))
        return false;
    size_t length = wcslen(widePath);
    // No separator is added after one that is already there: "C:" gives "C:*", and "x" gives
    // "x\*".
    if (length > 0 && widePath[length - 1] != L'\\' && widePath[length - 1] != L'/' &&
        widePath[length - 1] != L':')
        widePath[length++] = L'\\';
    widePath[length++] = L'*';
    widePath[length] = L'\0';
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(widePath, &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND; // an empty drive root has no entry at all
    do {
        char name[maxEntryNameSize];
        // Inside do-while, continue goes to the condition, so FindNextFileW still advances.
        if (wcscmp(found.cFileName, L".") == 0 || wcscmp(found.cFileName, L"..") == 0)
            continue;
        if (!narrowName(found.cFileName, name, sizeof name))
            continue; // cannot happen for a name Windows gives: 260 UTF-16 units fit
        if (!visit(name, kindOf(found.dwFileAttributes), context))
            break;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}
