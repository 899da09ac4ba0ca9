/*
 * Escapes text for HTML byte by byte. Each non-ASCII lead byte is checked with utf8SequenceLength,
 * so only well-formed UTF-8 sequences are copied whole and anything else becomes '?'.
 */
#include "fisa/html_writer.h"

int utf8SequenceLength(const unsigned char* text)
{
    unsigned char lead = text[0];
    // Leads 0x80 to 0xC1 give 0: these are continuation bytes and the overlong two-byte leads. For
    // example, E2 82 AC gives 3.
    int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead > 0xF4)
        length = 0;
    for (int i = 1; i < length; i++) {
        // A terminating NUL fails this test, so the check never reads past the string's end.
        if ((text[i] & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and code points above U+10FFFF.
    if ((lead == 0xE0 && text[1] < 0xA0) || (lead == 0xED && text[1] > 0x9F) ||
        (lead == 0xF0 && text[1] < 0x90) || (lead == 0xF4 && text[1] > 0x8F))
        return 0;
    return length;
}

void writeHtmlText(std::FILE* file, const char* text)
{
    const unsigned char* p = (const unsigned char*)text;
    while (*p != 0) {
        int length = *p >= 0x80 ? utf8SequenceLength(p) : 1;
        if (*p == '&')
            std::fputs("&amp;", file);
        else if (*p == '<')
            std::fputs("&lt;", file);
        else if (*p == '>')
            std::fputs("&gt;", file);
        else if (*p == '"')
            std::fputs("&quot;", file);
        else if (length == 0 || *p < 0x20 || *p == 0x7F)
            std::fputc('?', file);
        else
            std::fwrite(p, 1, length, file);
        // An invalid byte advances by only one, so each stray continuation byte after it is
        // checked on its own and written as its own '?'.
        p += length == 0 ? 1 : length;
    }
}
