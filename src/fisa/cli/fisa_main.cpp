// grafuri-fisa: printable answer keys and worksheets of graph files, their answers as JSON,
// class sets and the check of construction tasks; the commands and their usage stand in one
// table (fisa/cli/commands.cpp). Exit codes: 0 done, 1 a file refused or not written, 2 wrong
// usage.
#include "fisa/cli/commands.h"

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
#ifdef _WIN32
    waitIfOwnConsole();
    restoreConsoleCodePage();
#endif
    return status;
}
