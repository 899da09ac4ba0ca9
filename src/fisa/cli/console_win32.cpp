#include "fisa/cli/console.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A command line holds at most 32,767 UTF-16 units, each of at most 3 bytes in UTF-8.
const int maxArguments = 16384;
const int storageSize = 3 * 32768 + maxArguments;

char storage[storageSize];
char* arguments[maxArguments + 1];

// The console's output code page before the program changed it; 0 when it did not.
UINT previousCodePage;

// Ctrl+C, Ctrl+Break or the console window closed: the code page comes back before the
// system ends the process.
BOOL WINAPI onConsoleEvent(DWORD)
{
    restoreConsoleCodePage();
    return FALSE; // the default handling follows: the process ends
}

} // namespace

char** utf8Arguments(int* argc)
{
    previousCodePage = GetConsoleOutputCP();
    if (previousCodePage != 0 && previousCodePage != CP_UTF8) {
        SetConsoleOutputCP(CP_UTF8);
        std::atexit(restoreConsoleCodePage);
        SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    } else {
        previousCodePage = 0;
    }
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    int used = 0;
    int kept = 0;
    for (int i = 0; wide != nullptr && i < count && i < maxArguments; i++) {
        int length = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, storage + used,
                                         storageSize - used, nullptr, nullptr);
        if (length <= 0)
            break;
        arguments[kept++] = storage + used;
        used += length;
    }
    LocalFree(wide);
    arguments[kept] = nullptr;
    *argc = kept;
    return arguments;
}

void restoreConsoleCodePage()
{
    if (previousCodePage != 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        SetConsoleOutputCP(previousCodePage);
    }
}

void waitIfOwnConsole()
{
    // A command prompt shares its console with the programs it starts.
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1)
        return;
    DWORD mode;
    if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) // input redirected
        return;
    std::fputs("Apasati Enter pentru a inchide fereastra.", stdout);
    std::fflush(stdout);
    int c = std::getchar();
    while (c != '\n' && c != EOF)
        c = std::getchar();
}
