#include "files/file_names.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opens a file for reading without waiting: a named pipe would otherwise block until someone
// writes into it. Only a regular file is kept, as its descriptor shows (the name may have been
// replaced since anyone looked at it), and it reads blocking as usual from then on.
std::FILE* openRegularFile(const char* name, const char* mode)
{
    int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || fcntl(fd, F_SETFL, 0) != 0) {
        close(fd);
        errno = EINVAL;
        return nullptr;
    }
    std::FILE* file = fdopen(fd, mode);
    if (file == nullptr)
        close(fd);
    return file;
}

} // namespace

std::FILE* openFile(const char* utf8Name, const char* mode)
{
    if (mode[0] == 'r')
        return openRegularFile(utf8Name, mode);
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
    std::FILE* file = openFile(utf8Name, "r");
    if (file == nullptr)
        return nameUnreadableFile;
    std::fclose(file);
    return nameReadableFile;
}

bool nameTaken(const char* utf8Name)
{
    struct stat info;
    return lstat(utf8Name, &info) == 0;
}

bool isOldFile(const char* utf8Name, int seconds)
{
    struct stat info;
    return lstat(utf8Name, &info) == 0 && S_ISREG(info.st_mode) &&
           std::time(nullptr) - info.st_mtime > seconds;
}

bool isPathSeparator(char c)
{
    return c == '/';
}

bool makeFolder(const char* utf8Name)
{
    return mkdir(utf8Name, 0777) == 0;
}

bool removeFile(const char* utf8Name)
{
    return unlink(utf8Name) == 0;
}

bool removeFolder(const char* utf8Name)
{
    return rmdir(utf8Name) == 0;
}
