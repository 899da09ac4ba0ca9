#include "files/file_names.h"

#include <windows.h>

#include "files/wide_names.h"

std::FILE* openFile(const char* utf8Name, const char* mode)
{
    wchar_t name[maxWideName + 1];
    wchar_t wideMode[8];
    if (!widenName(utf8Name, name, maxWideName + 1) || !widenName(mode, wideMode, 8))
        return nullptr;
    return _wfopen(name, wideMode);
}

NameKind nameKind(const char* utf8Name)
{
    wchar_t name[maxWideName + 1];
    if (!widenName(utf8Name, name, maxWideName + 1))
        return nameMissing;
    DWORD attributes = GetFileAttributesW(name);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError() == ERROR_ACCESS_DENIED ? nameUnreadableFile : nameMissing;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return nameFolder;
    if (attributes & FILE_ATTRIBUTE_DEVICE)
        return nameOther;
    std::FILE* file = _wfopen(name, L"r");
    if (file == nullptr)
        return nameUnreadableFile;
    std::fclose(file);
    return nameReadableFile;
}

bool isPathSeparator(char c)
{
    return c == '/' || c == '\\' || c == ':';
}

bool makeFolder(const char* utf8Name)
{
    wchar_t name[maxWideName + 1];
    return widenName(utf8Name, name, maxWideName + 1) && CreateDirectoryW(name, nullptr) != 0;
}

bool removeName(const char* utf8Name)
{
    wchar_t name[maxWideName + 1];
    if (!widenName(utf8Name, name, maxWideName + 1))
        return false;
    DWORD attributes = GetFileAttributesW(name);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return RemoveDirectoryW(name) != 0;
    return DeleteFileW(name) != 0;
}
