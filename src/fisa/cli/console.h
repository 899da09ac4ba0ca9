// Windows only: the console as grafuri-fisa uses it. A console program started by a
// double-click, or by dropping a file on it, gets a console window of its own that closes as
// soon as the program ends; one started from a command prompt shares the teacher's window,
// which must be left as it was found.
#pragma once

// The arguments of the wide command line, converted to UTF-8, so that a file name with
// letters outside the ANSI code page (ș, ț) reaches the program whole; argv[argc] is nullptr.
// Also sets the console to print UTF-8, so the names the program prints read as given, and
// arranges for its previous code page to come back when the program ends, however it ends.
char** utf8Arguments(int* argc);

// Puts back the console's code page of before utf8Arguments (again harmless).
void restoreConsoleCodePage();

// Waits for Enter when this process is alone on its console, so the user can read what the
// program printed; returns at once when it was started from a command prompt.
void waitIfOwnConsole();
