#include "files/command_line.h"

#include <cstdlib>

#include <windows.h>
#include <shellapi.h>

namespace {

// One word in UTF-8, allocated for the whole run; nullptr when there is no memory.
char* narrowWord(const wchar_t* word)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, word, -1, nullptr, 0, nullptr, nullptr);
    char* text = size > 0 ? (char*)std::malloc((size_t)size) : nullptr;
    if (text != nullptr)
        WideCharToMultiByte(CP_UTF8, 0, word, -1, text, size, nullptr, nullptr);
    return text;
}

} // namespace

char** utf8Arguments(int& argc, char** argv)
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return argv;
    char** words = (char**)std::calloc((size_t)count + 1, sizeof(char*));
    bool complete = words != nullptr;
    for (int i = 0; complete && i < count; i++) {
        words[i] = narrowWord(wide[i]);
        complete = words[i] != nullptr;
    }
    LocalFree(wide);
    if (!complete)
        return argv; // out of memory: the ANSI words will do
    argc = count;
    return words;
}
