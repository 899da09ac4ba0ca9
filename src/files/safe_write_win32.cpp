#include "files/safe_write.h"

#include <cstring>
#include <cwchar>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "files/stop_cleanup.h"
#include "files/wide_names.h"

namespace {

const int temporaryNameSize = maxTargetNameLength + 32;

// A handle to the file a name reaches, opened for no access at all, so that nothing but its
// kind is asked of it; a folder opens too.
bool isDiskFile(const wchar_t* name)
{
    HANDLE file = CreateFileW(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return true; // held open by another program, say: the move decides
    bool disk = GetFileType(file) == FILE_TYPE_DISK;
    CloseHandle(file);
    return disk;
}

// Checks what target names now: nothing yet, a file that may be replaced, or something that
// is no file. A read-only file is not overwritten: Windows refuses that move by itself, Wine
// does not, so the attribute is checked here too.
WriteProblem examineTarget(const wchar_t* target, bool mayReplace)
{
    DWORD attributes = GetFileAttributesW(target);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? writeOk
                                                                             : writeFailed;
    }
    if (!mayReplace)
        return writeNameTaken;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
        return writeNotAFile;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return writeFailed;
    return isDiskFile(target) ? writeOk : writeNotAFile;
}

// Creates a new temporary file beside target with CREATE_NEW, which never opens an existing
// file: another name is tried instead; its name into temp and, in UTF-8, into name, each of
// size units. Text mode, as fopen's "w". It is opened with FILE_SHARE_DELETE, so that an interrupt may remove
// it while it is written (files/stop_cleanup.h).
std::FILE* createTemporary(const char* target, wchar_t* temp, int size, char* name)
{
    for (int i = 0; i < temporaryTries; i++) {
        unsigned number = nextTemporaryNumber((unsigned)GetCurrentProcessId());
        if (!temporaryNameBeside(target, number, name, size) ||
            !widenName(name, temp, size))
            return nullptr;
        HANDLE handle = CreateFileW(temp, GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
                continue;
            return nullptr;
        }
        int fd = _open_osfhandle((intptr_t)handle, _O_WRONLY | _O_TEXT);
        if (fd < 0) {
            CloseHandle(handle);
            DeleteFileW(temp);
            return nullptr;
        }
        std::FILE* file = _fdopen(fd, "w");
        if (file == nullptr) {
            _close(fd);
            DeleteFileW(temp);
        }
        return file;
    }
    return nullptr;
}

} // namespace

WriteProblem writeAndPlace(const char* target,
                           bool (*writeText)(std::FILE* file, const void* context),
                           const void* context, bool mayReplace)
{
    size_t length = std::strlen(target);
    wchar_t wideTarget[maxTargetNameLength + 1];
    if (length == 0 || length > (size_t)maxTargetNameLength ||
        !widenName(target, wideTarget, maxTargetNameLength + 1))
        return writeFailed;
    WriteProblem problem = examineTarget(wideTarget, mayReplace);
    if (problem != writeOk)
        return problem;
    wchar_t temp[temporaryNameSize];
    char narrowTemp[temporaryNameSize];
    std::FILE* file = createTemporary(target, temp, temporaryNameSize, narrowTemp);
    if (file == nullptr)
        return writeFailed;
    int watched = removeOnStop(narrowTemp, false);
    bool written = writeText(file, context) && std::fflush(file) == 0 &&
                   _commit(_fileno(file)) == 0;
    written = std::fclose(file) == 0 && written;
    // rename() refuses an existing target on Windows; MoveFileExW replaces it in one step, or,
    // without MOVEFILE_REPLACE_EXISTING, takes the name only when nothing has it.
    DWORD flags = MOVEFILE_WRITE_THROUGH | (mayReplace ? MOVEFILE_REPLACE_EXISTING : 0);
    problem = writeFailed;
    if (written && MoveFileExW(temp, wideTarget, flags))
        problem = writeOk;
    else if (written && (GetLastError() == ERROR_ALREADY_EXISTS ||
                         GetLastError() == ERROR_FILE_EXISTS))
        problem = writeNameTaken;
    if (problem != writeOk)
        DeleteFileW(temp);
    keepFrom(watched);
    return problem;
}
