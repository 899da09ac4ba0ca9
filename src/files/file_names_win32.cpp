/*
 * Windows versions of the file-name helpers: each one widens its UTF-8 name with widenName into a
 * fixed buffer of maxWideName + 1 units and calls the wide Win32 or CRT function. A name that does
 * not widen counts as a failure, or as missing. nameKind builds on openFile, so a readable file is
 * one that opens for reading as a disk file.
 */
#include "files/file_names.h"

#include <io.h>
#include <windows.h>

#include "files/wide_names.h"

std::FILE* openFile(const char* utf8Name, const char* mode)
{
    wchar_t name[maxWideName + 1];
    wchar_t wideMode[8];
    // A mode longer than the eight-unit buffer fails here, as an overlong name does.
    if (!widenName(utf8Name, name, maxWideName + 1) || !widenName(mode, wideMode, 8))
        return nullptr;
    std::FILE* file = _wfopen(name, wideMode);
    // Reading takes only a file on a disk: a named pipe would wait for its other end.
    if (file != nullptr && mode[0] == 'r' &&
        GetFileType((HANDLE)_get_osfhandle(_fileno(file))) != FILE_TYPE_DISK) {
        std::fclose(file);
        return nullptr;
    }
    return file;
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
    // This also fails for a file that is not on a disk, such as a pipe, since openFile refuses
    // those for reading.
    std::FILE* file = openFile(utf8Name, "r");
    if (file == nullptr)
        return nameUnreadableFile;
    std::fclose(file);
    return nameReadableFile;
}

bool isPathSeparator(char c)
{
    // ':' ends a drive prefix, so in "C:x" the name after the separator is "x".
    return c == '/' || c == '\\' || c == ':';
}

bool makeFolder(const char* utf8Name)
{
    wchar_t name[maxWideName + 1];
    // CreateDirectoryW fails when the name exists, so an existing folder also gives false.
    return widenName(utf8Name, name, maxWideName + 1) && CreateDirectoryW(name, nullptr) != 0;
}

bool nameTaken(const char* utf8Name)
{
    wchar_t name[maxWideName + 1];
    return widenName(utf8Name, name, maxWideName + 1) &&
           GetFileAttributesW(name) != INVALID_FILE_ATTRIBUTES;
}

bool isOldFile(const char* utf8Name, int seconds)
{
    wchar_t name[maxWideName + 1];
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!widenName(utf8Name, name, maxWideName + 1) ||
        !GetFileAttributesExW(name, GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER written, current;
    written.LowPart = data.ftLastWriteTime.dwLowDateTime;
    written.HighPart = data.ftLastWriteTime.dwHighDateTime;
    current.LowPart = now.dwLowDateTime;
    current.HighPart = now.dwHighDateTime;
    const unsigned long long ticksPerSecond = 10000000; // file times count 100 ns
    // A write time in the future gives false. The division truncates: 60.9 s old with seconds 60
    // gives 60, not over 60, so false; 61 s gives true.
    return current.QuadPart > written.QuadPart &&
           (current.QuadPart - written.QuadPart) / ticksPerSecond > (unsigned long long)seconds;
}

bool removeFile(const char* utf8Name)
{
    wchar_t name[maxWideName + 1];
    return widenName(utf8Name, name, maxWideName + 1) && DeleteFileW(name) != 0;
}

bool removeFolder(const char* utf8Name)
{
    wchar_t name[maxWideName + 1];
    return widenName(utf8Name, name, maxWideName + 1) && RemoveDirectoryW(name) != 0;
}
