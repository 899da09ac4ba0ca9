#include "files/file_names.h"

#include <cerrno>

#include <sys/stat.h>

std::FILE* openFile(const char* utf8Name, const char* mode)
{
    return std::fopen(utf8Name, mode);
}

NameKind nameKind(const char* utf8Name)
{
    struct stat info;
    if (stat(utf8Name, &info) != 0)
        return errno == EACCES ? nameUnreadableFile : nameMissing;
    if (S_ISDIR(info.st_mode))
        return nameFolder;
    if (!S_ISREG(info.st_mode))
        return nameOther;
    std::FILE* file = std::fopen(utf8Name, "r");
    if (file == nullptr)
        return nameUnreadableFile;
    std::fclose(file);
    return nameReadableFile;
}

bool isPathSeparator(char c)
{
    return c == '/';
}

bool makeFolder(const char* utf8Name)
{
    return mkdir(utf8Name, 0777) == 0;
}

bool removeName(const char* utf8Name)
{
    return std::remove(utf8Name) == 0;
}
