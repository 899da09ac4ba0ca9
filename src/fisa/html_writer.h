// Writing text into an HTML page: every byte that could end an element or an attribute is
// escaped, and what is not valid UTF-8 never reaches the page.
#pragma once

#include <cstdio>

// Text for an HTML element or attribute: &, <, > and " escaped, control characters and bytes
// that are not valid UTF-8 written as '?', so the page stays valid whatever a file name holds.
void writeHtmlText(std::FILE* file, const char* text);

// The length of the well-formed UTF-8 sequence of 2 to 4 bytes starting at text, or 0.
int utf8SequenceLength(const unsigned char* text);
