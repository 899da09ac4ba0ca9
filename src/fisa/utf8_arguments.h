// Windows only. The command line as the user typed it, in UTF-8, so that a file name with
// letters outside the ANSI code page (ș, ț) reaches the program whole.
#pragma once

// The arguments of the wide command line, converted to UTF-8; argv[argc] is nullptr. Also
// sets the console to print UTF-8, so the names the program prints read as given.
char** utf8Arguments(int* argc);
