// The one way the program speaks to the user: modal boxes owned by the main window, most
// refusals preceded by the error beep.
#pragma once

#include <windows.h>

// MessageBoxA(owner, text, caption, MB_OK).
void showBox(HWND owner, const char* text, const char* caption);

// MessageBeep(MB_ICONHAND). Every beep of the program goes through here.
void errorBeep();
extern int beepCount; // beeps since start, so which boxes came with one can be told apart
