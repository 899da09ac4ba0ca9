// The frame of every page grafuri-fisa writes: one self-contained HTML file in UTF-8, titled,
// with the print style all its pages share (A4 portrait, the body's font and width) followed
// by the rules of the page's own kind.
#pragma once

#include <cstdio>

// Everything up to and including <body>. The title is title followed by name (both texts,
// escaped); pageRules are the page kind's own style rules.
void writePageHead(std::FILE* file, const char* title, const char* name, const char* pageRules);

// </body> and </html>.
void writePageEnd(std::FILE* file);
