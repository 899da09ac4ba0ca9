#include "fisa/console_pause.h"

#include <windows.h>

#include <cstdio>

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
