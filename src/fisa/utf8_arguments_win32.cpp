/*
 * Converts each argument of the wide command line into UTF-8 inside one static buffer and returns
 * a static array of pointers into it. The result stays valid for the whole process, and a second
 * call overwrites it.
 */
#include "fisa/utf8_arguments.h"

#include <windows.h>

#include <shellapi.h>

namespace {

// A command line holds at most 32,767 UTF-16 units, each of at most 3 bytes in UTF-8.
const int maxArguments = 16384;
// 32768 × 3 bytes hold any command line, plus one terminating zero per argument.
const int storageSize = 3 * 32768 + maxArguments;

char storage[storageSize];
char* arguments[maxArguments + 1];

} // namespace

char** utf8Arguments(int* argc)
{
    SetConsoleOutputCP(CP_UTF8);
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
