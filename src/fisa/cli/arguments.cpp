/*
 * Reads bounded numbers from the command line and reports wrong usage. Every error goes through
 * usageError, which prints the reason, then the usage of every command through writeUsage, and
 * returns exit code 2 for the caller to return.
 */
#include "fisa/cli/arguments.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "fisa/cli/commands.h"
#include "fisa/cli/problems.h"

int usageError(const char* format, ...)
{
    std::fprintf(stderr, "%s: ", programName);
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    writeUsage(stderr);
    return 2;
}

bool takeNumberOption(int argc, char** argv, int& i, long long low, long long high,
                      long long& value)
{
    const char* option = argv[i];
    if (i + 1 >= argc) {
        usageError("dupa %s trebuie un numar de la %lld la %lld", option, low, high);
        return false;
    }
    // i is moved to the value, so the caller's loop goes on after it.
    const char* word = argv[++i];
    if (!parseBoundedNumber(word, low, high, value)) {
        // The word is quoted as far as it is printable ASCII, so the line stays readable.
        char shown[40];
        size_t n = 0;
        // n + 4 < 40 shows at most 35 bytes and leaves room for the terminator. The "..." is a
        // separate argument, added only when the word was cut.
        for (const char* p = word; *p != '\0' && n + 4 < sizeof shown; p++)
            shown[n++] = *p >= ' ' && *p <= '~' ? *p : '?';
        shown[n] = '\0';
        usageError("%s \"%s%s\": trebuie un numar intreg de la %lld la %lld", option, shown,
                   std::strlen(word) > n ? "..." : "", low, high);
        return false;
    }
    return true;
}

bool isOptionWord(const char* word)
{
    return std::strncmp(word, "--", 2) == 0;
}

std::uint32_t seedFromClock()
{
    std::uint64_t ticks = (std::uint64_t)std::chrono::system_clock::now().time_since_epoch().count();
    // Shifts and a multiply spread the high bits of the ticks into the low 32 bits that the cast
    // keeps.
    ticks ^= ticks >> 33;
    ticks *= 0xff51afd7ed558ccdULL;
    ticks ^= ticks >> 33;
    return (std::uint32_t)ticks;
}
