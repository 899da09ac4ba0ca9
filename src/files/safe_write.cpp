#include "files/safe_write.h"

#include <cstring>
#include <ctime>

#include "files/file_names.h"

namespace {

// Mixes the bits of x thoroughly (the finaliser of MurmurHash3), so that neighbouring
// inputs give unrelated names.
unsigned mixBits(unsigned x)
{
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

} // namespace

bool temporaryNameBeside(const char* target, unsigned number, char* temp, size_t size)
{
    size_t folder = 0;
    for (size_t i = 0; target[i] != '\0'; i++) {
        if (isPathSeparator(target[i]))
            folder = i + 1;
    }
    int written = std::snprintf(temp, size, "%.*s.grafuri-%08x.tmp", (int)folder, target, number);
    return written > 0 && (size_t)written < size;
}

bool isTemporaryName(const char* name)
{
    const char prefix[] = ".grafuri-";
    const size_t prefixLength = sizeof prefix - 1;
    if (std::strncmp(name, prefix, prefixLength) != 0)
        return false;
    for (size_t i = prefixLength; i < prefixLength + 8; i++) {
        char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return std::strcmp(name + prefixLength + 8, ".tmp") == 0;
}

bool writeFileSafely(const char* target, bool (*writeText)(std::FILE* file, const void* context),
                     const void* context, WriteProblem* problem)
{
    WriteProblem result = writeAndPlace(target, writeText, context, true);
    if (problem != nullptr)
        *problem = result;
    return result == writeOk;
}

bool writeNewFileSafely(const char* target,
                        bool (*writeText)(std::FILE* file, const void* context),
                        const void* context, WriteProblem* problem)
{
    WriteProblem result = writeAndPlace(target, writeText, context, false);
    if (problem != nullptr)
        *problem = result;
    return result == writeOk;
}

unsigned nextTemporaryNumber(unsigned processId)
{
    // The clock and a counter of calls make each number new within the process; the process
    // id keeps two processes that start at once apart. A collision is still possible, and the
    // writer then tries the next number.
    static unsigned calls;
    calls++;
    return mixBits(processId * 0x9E3779B9u ^ mixBits((unsigned)std::time(nullptr)) ^
                   mixBits((unsigned)std::clock() + calls * 0x632BE5ABu));
}
