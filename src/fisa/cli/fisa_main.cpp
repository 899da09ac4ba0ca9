// grafuri-fisa: printable answer keys and worksheets of graph files, their answers as JSON,
// class sets, the check of construction tasks and tests of exam items; the commands and their
// usage stand in one table (fisa/cli/commands.cpp). Exit codes: 0 done, 1 a file refused or
// not written, 2 wrong usage.
#include <cstdio>

#include "fisa/cli/commands.h"
#include "fisa/cli/problems.h"

#ifdef _WIN32
#include "fisa/cli/console.h"
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Windows hands the arguments over in its ANSI code page, which has no ș or ț: take them
    // from the wide command line instead, as UTF-8.
    argv = utf8Arguments(&argc);
#endif
    int status = runCommand(argc, argv);
    // What a command printed (verdicts, a seed, a JSON text) must have reached its reader: a
    // full disk or a closed pipe behind standard output is a failure like any other.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "%s: Iesirea standard nu a putut fi scrisa!\n", programName);
        if (status == 0)
            status = 1;
    }
#ifdef _WIN32
    waitIfOwnConsole();
    restoreConsoleCodePage();
#endif
    return status;
}
