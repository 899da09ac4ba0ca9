// Writing HTML and SVG: markup as it stands, every text escaped. A page of grafuri-fisa is made
// only of these calls, so no text, whether a file name, a teacher's comment or one of the
// program's own sentences, can end an element or an attribute, and what is not valid UTF-8
// never reaches the page. Every call with a null file writes nothing, so that a sheet can be
// laid out once without being written, to count its pages.
#pragma once

#include <cstdio>

// Text for an HTML element or attribute: &, <, > and " escaped, control characters and bytes
// that are not valid UTF-8 written as '?', so the page stays valid whatever a file name holds.
void writeHtmlText(std::FILE* file, const char* text);

// Markup with values: markup holds tags, attributes, white space and character references
// only, never words; each %s is a text, written escaped by writeHtmlText, each %d a number,
// %% a percent sign. Markup with anything else between its tags is a mistake of the program,
// which stops a debug build at once.
void writeHtml(std::FILE* file, const char* markup, ...) __attribute__((format(printf, 2, 3)));

// Markup alone, with no values: a piece such as a line to write on, kept in a constant.
void writeHtmlMarkup(std::FILE* file, const char* markup);

// A style sheet of the program's own, for inside <style>: written as it stands (a style sheet
// has no escapes), so it must not hold "</".
void writeHtmlStyle(std::FILE* file, const char* css);

// A script of the program's own, for inside <script>: written as it stands, so it must not
// hold "</" either.
void writeHtmlScript(std::FILE* file, const char* script);

// The length of the well-formed UTF-8 sequence of 2 to 4 bytes starting at text, or 0.
int utf8SequenceLength(const unsigned char* text);
