#include "fisa/output/html_writer.h"

#include <cassert>
#include <cstdarg>
#include <cstring>

namespace {

// Whether a piece of markup holds only tags, white space and character references between
// its tags ("<td>&nbsp;</td>" yes, "<p>Vârful</p>" no). A value of %s or %d counts as
// between tags but is no part of the piece.
bool isMarkupOnly(const char* markup, size_t length, bool& insideTag)
{
    for (size_t i = 0; i < length; i++) {
        char c = markup[i];
        if (c == '<')
            insideTag = true;
        else if (c == '>')
            insideTag = false;
        else if (!insideTag && c == '&') {
            while (i < length && markup[i] != ';')
                i++;
        } else if (!insideTag && c != ' ' && c != '\n')
            return false;
    }
    return true;
}

// Writes the markup up to its next conversion and returns where that conversion starts.
const char* writeMarkupPiece(std::FILE* file, const char* markup, bool& insideTag)
{
    const char* end = std::strchr(markup, '%');
    if (end == nullptr)
        end = markup + std::strlen(markup);
    size_t length = (size_t)(end - markup);
    bool markupOnly = isMarkupOnly(markup, length, insideTag);
    assert(markupOnly && "words belong in a %s value of writeHtml, where they are escaped");
    (void)markupOnly;
    std::fwrite(markup, 1, length, file);
    return end;
}

} // namespace

int utf8SequenceLength(const unsigned char* text)
{
    unsigned char lead = text[0];
    int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (lead > 0xF4)
        length = 0;
    for (int i = 1; i < length; i++) {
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
    if (file == nullptr)
        return;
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
        p += length == 0 ? 1 : length;
    }
}

void writeHtml(std::FILE* file, const char* markup, ...)
{
    if (file == nullptr)
        return;
    va_list values;
    va_start(values, markup);
    bool insideTag = false;
    const char* p = markup;
    while (*p != '\0') {
        p = writeMarkupPiece(file, p, insideTag);
        if (*p == '\0')
            break;
        char conversion = p[1];
        if (conversion == 'd')
            std::fprintf(file, "%d", va_arg(values, int));
        else if (conversion == 's')
            writeHtmlText(file, va_arg(values, const char*));
        else if (conversion == '%')
            std::fputc('%', file);
        else {
            assert(!"writeHtml takes %s, %d and %% only");
            break;
        }
        p += 2;
    }
    va_end(values);
}

void writeHtmlMarkup(std::FILE* file, const char* markup)
{
    if (file == nullptr)
        return;
    bool insideTag = false;
    const char* end = writeMarkupPiece(file, markup, insideTag);
    assert(*end == '\0' && "markup alone holds no %");
    (void)end;
}

namespace {

// Text of the program's own for inside <style> or <script>, which have no escapes: written as
// it stands, so it must not hold "</", which would end its element.
void writeVerbatim(std::FILE* file, const char* text)
{
    if (file == nullptr)
        return;
    assert(std::strstr(text, "</") == nullptr && "a style sheet or a script cannot hold </");
    std::fputs(text, file);
}

} // namespace

void writeHtmlStyle(std::FILE* file, const char* css)
{
    writeVerbatim(file, css);
}

void writeHtmlScript(std::FILE* file, const char* script)
{
    writeVerbatim(file, script);
}
