/*
 * Opens each name for no data access and compares the volume serial number and the two halves of
 * the file index that Windows reports for the handle. A name that fails to convert, open or report
 * makes the answer false.
 */
#include "files/same_file.h"

#include <windows.h>

#include "files/wide_names.h"

namespace {

// The volume and the file's index on it name a file uniquely; a folder is opened too.
bool fileIdentity(const char* name, BY_HANDLE_FILE_INFORMATION& info)
{
    wchar_t wide[maxWideName + 1];
    if (!widenName(name, wide, maxWideName + 1))
        return false;
    // Desired access 0 asks only for the file's information. The three share flags let the open
    // succeed while other handles hold the file for reading, writing or deletion.
    HANDLE file = CreateFileW(wide, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    return known;
}

} // namespace

bool isSameFile(const char* a, const char* b)
{
    BY_HANDLE_FILE_INFORMATION infoA, infoB;
    if (!fileIdentity(a, infoA) || !fileIdentity(b, infoB))
        return false;
    return infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
           infoA.nFileIndexHigh == infoB.nFileIndexHigh &&
           infoA.nFileIndexLow == infoB.nFileIndexLow;
}
