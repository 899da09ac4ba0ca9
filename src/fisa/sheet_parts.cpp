/*
 * Small builders shared by the sheet's sections. An answer text in a fixed buffer grows by
 * printf-style appends that stop at its end. A question paragraph shows either that answer or an
 * empty line to fill in, as options.withAnswers chooses. Each section is wrapped by
 * writeSectionStart and writeSectionEnd.
 */
#include "fisa/sheet_parts.h"

#include <cstdarg>

const char blankLine[] = "<span class=\"linie\"></span>";

void clearAnswer(AnswerText& answer)
{
    answer.text[0] = '\0';
    answer.length = 0;
}

void appendAnswer(AnswerText& answer, const char* format, ...)
{
    // room counts the terminator, so room 1 leaves space for nothing but the terminator and the
    // text stays as it is.
    int room = answerTextSize - answer.length;
    if (room <= 1)
        return;
    va_list arguments;
    va_start(arguments, format);
    int written = std::vsnprintf(answer.text + answer.length, room, format, arguments);
    va_end(arguments);
    // vsnprintf returns the whole length even when it cuts the text, so length is clamped to room
    // - 1 and stays on the terminator: with room 5 and 8 characters formatted, 4 are kept and
    // length grows by 4.
    if (written > 0)
        answer.length += written < room ? written : room - 1;
}

void appendVertexList(AnswerText& answer, const int* vertices, int count, const char* none)
{
    // An empty list writes the none text instead; vertices {2, 5, 7} give "2, 5, 7".
    if (count == 0)
        appendAnswer(answer, "%s", none);
    for (int i = 0; i < count; i++)
        appendAnswer(answer, i == 0 ? "%d" : ", %d", vertices[i]);
}

namespace {

void writeQuestionWithLine(std::FILE* file, const SheetOptions& options, const char* question,
                           const char* answer, const char* line)
{
    std::fprintf(file, "<p>%s ", question);
    if (options.withAnswers)
        std::fprintf(file, "<span class=\"raspuns\">%s</span>", answer);
    else
        std::fputs(line, file);
    std::fputs("</p>\n", file);
}

} // namespace

void writeQuestion(std::FILE* file, const SheetOptions& options, const char* question,
                   const char* answer)
{
    writeQuestionWithLine(file, options, question, answer, blankLine);
}

void writeListQuestion(std::FILE* file, const SheetOptions& options, const char* question,
                       const char* answer)
{
    writeQuestionWithLine(file, options, question, answer, "<span class=\"linie lunga\"></span>");
}

void writeSectionStart(std::FILE* file, const char* sectionClass, const char* heading)
{
    std::fprintf(file, "<section class=\"%s\">\n<h2>%s</h2>\n", sectionClass, heading);
}

void writeSectionEnd(std::FILE* file)
{
    std::fputs("</section>\n", file);
}
