/*
 * Writes multiple-choice questions in GIFT text: writeGiftQuestion puts the title between double
 * colons, then the question text and a braced list of options, marked = for the one at index right
 * and ~ for the others. Every title, text, option and feedback passes through writeGiftText's
 * escaping.
 */
#include "fisa/output/gift_writer.h"

namespace {

// Escapes GIFT's marks with a backslash; a line end becomes a space, as a question is written
// on its own lines.
void writeGiftText(std::FILE* file, const char* text)
{
    for (const char* c = text; *c != '\0'; c++) {
        switch (*c) {
        case '~':
        case '=':
        case '#':
        case '{':
        case '}':
        case ':':
        case '\\':
            std::fputc('\\', file);
            std::fputc(*c, file);
            break;
        case '\n':
        case '\r':
            std::fputc(' ', file);
            break;
        default:
            std::fputc(*c, file);
        }
    }
}

} // namespace

void writeGiftComment(std::FILE* file, const char* comment)
{
    std::fputs("// ", file);
    writeGiftText(file, comment);
    std::fputs("\n", file);
}

void writeGiftQuestion(std::FILE* file, const char* title, const char* text,
                       const char* const* options, const char* const* feedback, int count,
                       int right)
{
    std::fputs("::", file);
    writeGiftText(file, title);
    std::fputs("::", file);
    writeGiftText(file, text);
    std::fputs(" {\n", file);
    for (int i = 0; i < count; i++) {
        std::fputs(i == right ? "=" : "~", file);
        writeGiftText(file, options[i]);
        // Feedback is optional for each option: a null array, a null entry or an empty string
        // writes no # part for that option.
        if (feedback != nullptr && feedback[i] != nullptr && feedback[i][0] != '\0') {
            std::fputs(" #", file);
            writeGiftText(file, feedback[i]);
        }
        std::fputs("\n", file);
    }
    std::fputs("}\n\n", file);
}
