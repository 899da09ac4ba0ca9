// Whether two names reach one file, whatever way they spell it ("graf.txt", "./graf.txt", or
// another letter case on Windows). Kept apart because each system answers it its own way.
#pragma once

// True when both files exist and are the same file. Names in UTF-8.
bool isSameFile(const char* a, const char* b);
