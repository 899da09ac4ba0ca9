#include "fisa/sheets/sheet_parts.h"

#include <cstdarg>

#include "fisa/output/html_writer.h"

const char blankLine[] = "<span class=\"linie\"></span>";

void clearAnswer(AnswerText& answer)
{
    answer.text[0] = '\0';
    answer.length = 0;
}

void appendAnswer(AnswerText& answer, const char* format, ...)
{
    int room = answerTextSize - answer.length;
    if (room <= 1)
        return;
    va_list arguments;
    va_start(arguments, format);
    int written = std::vsnprintf(answer.text + answer.length, room, format, arguments);
    va_end(arguments);
    if (written > 0)
        answer.length += written < room ? written : room - 1;
}

void appendVertexList(AnswerText& answer, const int* vertices, int count, const char* none)
{
    if (count == 0)
        appendAnswer(answer, "%s", none);
    for (int i = 0; i < count; i++)
        appendAnswer(answer, i == 0 ? "%d" : ", %d", vertices[i]);
}

namespace {

void writeQuestionWithLine(std::FILE* file, const SheetOptions& options, const char* question,
                           const char* answer, const char* line)
{
    writeHtml(file, "<p>%s ", question);
    if (options.withAnswers)
        writeHtml(file, "<span class=\"raspuns\">%s</span>", answer);
    else
        writeHtmlMarkup(file, line);
    writeHtml(file, "</p>\n");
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

void writeVertexTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                      const char* valueHeading, const int* values)
{
    const int perRow = 10;
    writeHtml(file, options.withAnswers ? "<table class=\"grade\">\n"
                                        : "<table class=\"grade gol\">\n");
    for (int first = 0; first < a.presentCount; first += perRow) {
        int last = first + perRow < a.presentCount ? first + perRow : a.presentCount;
        writeHtml(file, "<tr><th>%s</th>", "Vârful");
        for (int i = first; i < last; i++)
            writeHtml(file, "<th>%d</th>", a.present[i]);
        writeHtml(file, "</tr>\n<tr><th>%s</th>", valueHeading);
        for (int i = first; i < last; i++) {
            if (options.withAnswers)
                writeHtml(file, "<td>%d</td>", values[a.present[i]]);
            else
                writeHtml(file, "<td></td>");
        }
        writeHtml(file, "</tr>\n");
    }
    writeHtml(file, "</table>\n");
}

void writeSectionStart(std::FILE* file, const char* sectionClass, const char* heading)
{
    writeHtml(file, "<section class=\"%s\">\n<h2>%s</h2>\n", sectionClass, heading);
}

void writeSectionEnd(std::FILE* file)
{
    writeHtml(file, "</section>\n");
}

int appendDashedVertices(char* text, size_t size, int used, const int* vertices, int count)
{
    for (int i = 0; i < count && (size_t)used < size; i++)
        used += std::snprintf(text + used, size - (size_t)used, i == 0 ? "%d" : "-%d", vertices[i]);
    return used;
}
