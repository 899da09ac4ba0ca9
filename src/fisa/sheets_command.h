// grafuri-fisa's main command: the answer key and the worksheet of one graph file, or its
// answers as JSON.
#pragma once

// argv[1 .. argc - 1] are the words after the program's name, as UTF-8. Returns the exit code:
// 0 written, 1 the graph file refused or a page not written, 2 wrong usage.
int runSheets(int argc, char** argv);
