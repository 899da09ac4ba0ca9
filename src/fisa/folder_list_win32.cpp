/*
 * Lists a folder, tests whether a path is a folder and opens files for reading on Windows. UTF-8
 * names are converted to UTF-16 for the wide API, and the names it finds are converted back to
 * UTF-8. All three functions share the file's widePath buffer and refill it at each call.
 */
#include "fisa/folder_list.h"

#include <cstring>
#include <windows.h>

namespace {

const int maxWidePath = 32768;

// UTF-8 to UTF-16; false when the name is not valid UTF-8 or does not fit.
bool toWide(const char* text, wchar_t* wide, int size)
{
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, size) > 0;
}

bool toUtf8(const wchar_t* wide, char* text, int size)
{
    return WideCharToMultiByte(CP_UTF8, 0, wide, -1, text, size, nullptr, nullptr) > 0;
}

// Device entries are reported as other, so they are never offered as files.
EntryKind kindOf(DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return entryFolder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return entryOther;
    return entryFile;
}

wchar_t widePath[maxWidePath];

} // namespace

bool listFolder(const char* folder, bool (*visit)(const char* name, EntryKind kind, void* context),
                void* context)
{
    // The 3 units held back leave room for the separator, the '*' and the terminator appended
    // below.
    if (!toWide(folder, widePath, maxWidePath - 3))
        return false;
    size_t length = wcslen(widePath);
    // A separator is added unless the path already ends in one or in a drive's colon; "C:" becomes
    // "C:*", which searches the drive's current folder.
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
        if (wcscmp(found.cFileName, L".") == 0 || wcscmp(found.cFileName, L"..") == 0)
            continue;
        if (!toUtf8(found.cFileName, name, sizeof name))
            continue; // cannot happen for a name Windows gives: 260 UTF-16 units fit
        // When visit returns false the listing stops early, but the result is still true.
        if (!visit(name, kindOf(found.dwFileAttributes), context))
            break;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return true;
}

bool isFolder(const char* path)
{
    if (!toWide(path, widePath, maxWidePath))
        return false;
    DWORD attributes = GetFileAttributesW(widePath);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::FILE* openForReading(const char* name)
{
    if (!toWide(name, widePath, maxWidePath))
        return nullptr;
    return _wfopen(widePath, L"rb");
}
