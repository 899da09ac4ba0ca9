// File names cross into Windows as UTF-16: the program keeps them as UTF-8 (what the user
// typed, ș and ț included, which no ANSI code page holds) and every file function it calls is
// the wide one. Windows only.
#pragma once

#include <cstddef>

// The longest name, in UTF-16 units, that these conversions take.
const int maxWideName = 4096;

// UTF-8 to UTF-16 into out (size units, terminator included). False for bytes that are not
// UTF-8 or for a name that does not fit.
bool widenName(const char* utf8, wchar_t* out, int size);

// UTF-16 to UTF-8 into out (size bytes, terminator included); a lone surrogate becomes
// U+FFFD. False when it does not fit.
bool narrowName(const wchar_t* wide, char* out, int size);
