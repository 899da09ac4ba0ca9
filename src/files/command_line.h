// The words of a console program's command line as UTF-8 file names.
#pragma once

// On Windows the words read again from the wide command line (argv holds them in the ANSI
// code page, which has no ș or ț), argc set to their number; on POSIX argv as it is.
char** utf8Arguments(int& argc, char** argv);
