// grafuri-fisa: printable answer keys and worksheets from graph files (sheets_command), and
// their answers as JSON; with --verifica, graphs students drew checked against a task
// (task_check); with --clasa, a class set (class_set). Exit codes: 0 done, 1 a file refused
// or not written, 2 wrong usage.
#include <cstring>

#include "fisa/class_set.h"
#include "fisa/sheets_command.h"
#include "fisa/task_check.h"

#ifdef _WIN32
#include "fisa/console_pause.h"
#include "fisa/utf8_arguments.h"
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Windows hands the arguments over in its ANSI code page, which has no ș or ț: take them
    // from the wide command line instead, as UTF-8.
    argv = utf8Arguments(&argc);
#endif
    int status = argc > 1 && std::strcmp(argv[1], "--verifica") == 0 ? runTaskCheck(argc, argv)
                 : asksForClassSet(argc, argv)                        ? runClassSet(argc, argv)
                                                                      : runSheets(argc, argv);
#ifdef _WIN32
    waitIfOwnConsole();
#endif
    return status;
}
