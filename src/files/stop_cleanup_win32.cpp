#include "files/stop_cleanup.h"

#include <windows.h>

#include "files/wide_names.h"

namespace {

// The names, one after another in one pool, and where each starts. The console's handler
// runs in a thread of its own; a file it deletes while the writer holds it open (with
// FILE_SHARE_DELETE) goes when the process ends and closes it.
const int mostNames = 96;
const int poolSize = 1 << 17;
wchar_t pool[poolSize];
int starts[mostNames];
bool folders[mostNames];
int poolUsed;
volatile LONG nameCount;

// Held by holdStop; the handler's thread waits for it.
CRITICAL_SECTION guard;
bool guardReady;

void prepareGuard()
{
    if (!guardReady)
        InitializeCriticalSection(&guard);
    guardReady = true;
}

BOOL WINAPI stopHandler(DWORD)
{
    EnterCriticalSection(&guard);
    for (LONG i = nameCount - 1; i >= 0; i--) {
        if (folders[i])
            RemoveDirectoryW(pool + starts[i]);
        else
            DeleteFileW(pool + starts[i]);
    }
    nameCount = 0;
    LeaveCriticalSection(&guard);
    return FALSE; // the next handler, at last the system's, ends the process
}

} // namespace

int removeOnStop(const char* name, bool folder)
{
    if (nameCount == mostNames || poolUsed >= poolSize)
        return -1;
    wchar_t* wide = pool + poolUsed;
    if (!widenName(name, wide, poolSize - poolUsed))
        return -1;
    if (nameCount == 0) {
        prepareGuard();
        SetConsoleCtrlHandler(stopHandler, TRUE);
    }
    int place = nameCount;
    starts[place] = poolUsed;
    folders[place] = folder;
    poolUsed += (int)wcslen(wide) + 1;
    nameCount = place + 1; // the handler sees the name only once it is whole
    return place;
}

void holdStop()
{
    prepareGuard();
    EnterCriticalSection(&guard);
}

void releaseStop()
{
    LeaveCriticalSection(&guard);
}

int nextStopPlace()
{
    return nameCount;
}

void keepFrom(int place)
{
    if (place < 0 || place >= nameCount)
        return;
    nameCount = place;
    poolUsed = starts[place];
    if (place == 0)
        SetConsoleCtrlHandler(stopHandler, FALSE);
}
