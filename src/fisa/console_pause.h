// Windows only. A console program started by a double-click, or by dropping a file on it,
// gets a console window of its own that closes as soon as the program ends.
#pragma once

// Waits for Enter when this process is alone on its console, so the user can read what the
// program printed; returns at once when it was started from a command prompt.
void waitIfOwnConsole();
