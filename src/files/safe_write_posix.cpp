#include "files/safe_write.h"

#include "files/stop_cleanup.h"

#include <cerrno>
#include <cstdio>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file to replace and what must stay of it.
struct Target {
    char name[PATH_MAX];
    bool exists;
    mode_t permissions;
};

// Checks what target names now. A link to a regular file is followed to that file, so the
// link stays a link. A read-only file is not overwritten (rename would replace it: only the
// folder's permissions count there), as Windows refuses to; nor is one that this user may not
// write, as the effective ids decide, although the folder would let anyone replace it.
WriteProblem examineTarget(const char* name, Target& target, bool mayReplace)
{
    target.exists = false;
    target.permissions = 0;
    struct stat link, info;
    if (lstat(name, &link) != 0) {
        // No such file yet (or no such folder, which creating the temporary file finds).
        if (errno != ENOENT || std::strlen(name) >= sizeof target.name)
            return writeFailed;
        std::strcpy(target.name, name);
        return writeOk;
    }
    if (!mayReplace)
        return writeNameTaken;
    if (stat(name, &info) != 0 || !S_ISREG(info.st_mode))
        return writeNotAFile;
    if ((info.st_mode & S_IWUSR) == 0 || faccessat(AT_FDCWD, name, W_OK, AT_EACCESS) != 0)
        return writeFailed;
    target.exists = true;
    target.permissions = info.st_mode & 0777;
    if (S_ISLNK(link.st_mode))
        return realpath(name, target.name) != nullptr ? writeOk : writeFailed;
    if (std::strlen(name) >= sizeof target.name)
        return writeFailed;
    std::strcpy(target.name, name);
    return writeOk;
}

// Creates a new temporary file beside target, exclusively: an existing file or link of the
// name is never opened, another name is tried instead. Mode 0666 before the umask, as fopen
// creates files.
std::FILE* createTemporary(const char* target, char* temp, size_t size)
{
    for (int i = 0; i < temporaryTries; i++) {
        if (!temporaryNameBeside(target, nextTemporaryNumber((unsigned)getpid()), temp, size))
            return nullptr;
        int fd = open(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return nullptr;
        std::FILE* file = fdopen(fd, "w");
        if (file == nullptr) {
            close(fd);
            unlink(temp);
        }
        return file;
    }
    return nullptr;
}

// Writes, flushes to the disk and closes the temporary file.
bool writeTemporary(std::FILE* file, const Target& target,
                    bool (*writeText)(std::FILE* file, const void* context), const void* context)
{
    bool written = (!target.exists || fchmod(fileno(file), target.permissions) == 0) &&
                   writeText(file, context) && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

// Flushes the folder that holds name to the disk, so that the replacement itself, an entry
// of the folder, survives a power cut. Best effort: the file is replaced already, and a
// failure here must not tell the user that the previous file is still there.
void syncFolderOf(const char* name)
{
    char folder[PATH_MAX];
    size_t length = std::strlen(name);
    while (length > 0 && name[length - 1] != '/')
        length--;
    if (length == 0) {
        std::strcpy(folder, ".");
    } else {
        std::memcpy(folder, name, length);
        folder[length] = '\0';
    }
    int fd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Gives the written file the target's name: replacing what is there, or only when nothing
// is, in one step with the check (renameat2; a hard link where a file system lacks it).
WriteProblem placeFile(const char* temp, const char* target, bool mayReplace)
{
    if (mayReplace)
        return std::rename(temp, target) == 0 ? writeOk : writeFailed;
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, temp, AT_FDCWD, target, RENAME_NOREPLACE) == 0)
        return writeOk;
    if (errno != EINVAL && errno != ENOSYS)
        return errno == EEXIST ? writeNameTaken : writeFailed;
#endif
    if (link(temp, target) != 0)
        return errno == EEXIST ? writeNameTaken : writeFailed;
    unlink(temp);
    return writeOk;
}

} // namespace

WriteProblem writeAndPlace(const char* target,
                           bool (*writeText)(std::FILE* file, const void* context),
                           const void* context, bool mayReplace)
{
    size_t length = std::strlen(target);
    if (length == 0 || length > (size_t)maxTargetNameLength)
        return writeFailed;
    Target examined;
    WriteProblem problem = examineTarget(target, examined, mayReplace);
    if (problem != writeOk)
        return problem;
    char temp[PATH_MAX + 32];
    std::FILE* file = createTemporary(examined.name, temp, sizeof temp);
    if (file == nullptr)
        return writeFailed;
    int watched = removeOnStop(temp, false);

    // Past a file size limit a write would stop the process with SIGXFSZ; ignored, the write
    // fails and is reported like any other.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previous);
    bool written = writeTemporary(file, examined, writeText, context);
    sigaction(SIGXFSZ, &previous, nullptr);

    problem = written ? placeFile(temp, examined.name, mayReplace) : writeFailed;
    if (problem == writeOk)
        syncFolderOf(examined.name);
    else
        unlink(temp);
    keepFrom(watched);
    return problem;
}
