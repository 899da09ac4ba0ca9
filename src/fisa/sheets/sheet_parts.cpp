#include "fisa/sheets/sheet_parts.h"

#include <cstdarg>

#include "fisa/output/html_writer.h"
#include "fisa/output/svg_drawing.h"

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

void writeNameLines(std::FILE* file)
{
    writeHtml(file, "<p>%s ", "Numele și prenumele:");
    writeHtmlMarkup(file, blankLine);
    writeHtml(file, " %s <span class=\"linie scurta\"></span></p>\n", "Clasa:");
}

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

void writeCountQuestion(std::FILE* file, const SheetOptions& options, const char* question,
                        int count)
{
    char answer[16];
    std::snprintf(answer, sizeof answer, "%d", count);
    writeQuestionWithLine(file, options, question, answer, "<span class=\"linie scurta\"></span>");
}

namespace {

bool shortListFits(const GraphAnswers& a)
{
    return a.presentCount <= 12;
}

} // namespace

void writeVertexListQuestion(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                             const char* question, const char* answer)
{
    if (shortListFits(a))
        writeQuestion(file, options, question, answer);
    else
        writeListQuestion(file, options, question, answer);
}

int vertexListQuestionHeight(const GraphAnswers& a, const char* question)
{
    return shortListFits(a) ? questionHeight(question) : listQuestionHeight(question);
}

int vertexTableHeight(const GraphAnswers& a)
{
    return (a.presentCount + 9) / 10 * 2 * rowHeight + 30;
}

int vertexTableWidth(const GraphAnswers& a)
{
    int perRow = a.presentCount < 10 ? a.presentCount : 10;
    return 160 + 120 * perRow;
}

void writeVertexTable(std::FILE* file, const SheetOptions& options, const GraphAnswers& a,
                      const char* valueHeading, const int* values)
{
    const int perRow = 10;
    writeHtml(file, options.withAnswers ? "<table class=\"grade\">\n"
                                        : "<table class=\"grade gol\">\n");
    // Each row of vertices stays on one page with the row of their values.
    for (int first = 0; first < a.presentCount; first += perRow) {
        int last = first + perRow < a.presentCount ? first + perRow : a.presentCount;
        writeHtml(file, "<tbody class=\"pereche\">\n<tr><th>%s</th>", "Vârful");
        for (int i = first; i < last; i++)
            writeHtml(file, "<th>%d</th>", a.present[i]);
        writeHtml(file, "</tr>\n<tr><th>%s</th>", valueHeading);
        for (int i = first; i < last; i++) {
            if (options.withAnswers)
                writeHtml(file, "<td>%d</td>", values[a.present[i]]);
            else
                writeHtml(file, "<td></td>");
        }
        writeHtml(file, "</tr>\n</tbody>\n");
    }
    writeHtml(file, "</table>\n");
}

namespace {

// The printed height of an A4 page within its margins (267 mm, less 3 mm for what the
// estimates miss).
const int pageHeight = 2640;
// The width of a letter of the text, on average over a Romanian sentence, and a line.
const int letterWidth = 21;
const int lineHeight = 51;
const int paragraphMargin = 10;
const int inlineLineWidth = 700; // the line to write on after a question
const int shortLineWidth = 250;  // the line for a number
const int runningHeadHeight = 60;

// The height a page holds of a sheet printed at the layout's scale.
int pageRoom(const PageLayout& pages)
{
    return pageHeight * 100 / pages.percent;
}

int letters(const char* text)
{
    int count = 0;
    for (const unsigned char* c = (const unsigned char*)text; *c != '\0'; c++)
        count += (*c & 0xC0) != 0x80; // UTF-8 continuation bytes are no letter
    return count;
}

} // namespace

int paragraphHeightIn(const char* text, int extra, int width)
{
    int length = letters(text) * letterWidth + extra;
    int lines = (length + width - 1) / width;
    return (lines < 1 ? 1 : lines) * lineHeight + paragraphMargin;
}

int paragraphHeight(const char* text, int extra)
{
    return paragraphHeightIn(text, extra, textWidth);
}

int columnBesidePicture(const GraphState& g)
{
    return textWidth - 50 - figureWidth(g, "mediu");
}

int columnQuestionHeight(const char* question, int width)
{
    return paragraphHeightIn(question, columnLineWidth, width);
}

int captionHeight(const char* caption, int width)
{
    const int captionLetterWidth = 19, captionLineHeight = 45;
    int lines = (letters(caption) * captionLetterWidth + width - 1) / width;
    return (lines < 1 ? 1 : lines) * captionLineHeight;
}

int questionHeight(const char* question)
{
    return paragraphHeight(question, inlineLineWidth);
}

int countQuestionHeight(const char* question)
{
    return paragraphHeight(question, shortLineWidth);
}

int listQuestionHeight(const char* question)
{
    return paragraphHeight(question, 0) + blankLineHeight;
}

void startBlock(std::FILE* file, const SheetOptions& options, int height)
{
    PageLayout* pages = options.pages;
    if (pages == nullptr) {
        writeHtml(file, "<div class=\"bloc\">\n");
        return;
    }
    if (pages->page == 0 ||
        (pages->used + height > pageRoom(*pages) && pages->used > runningHeadHeight)) {
        // The sheet's first block needs no break: each sheet starts a page of its own.
        writeHtml(file, pages->page == 0 ? "<div class=\"bloc\">\n"
                                         : "<div class=\"bloc pagina-noua\">\n");
        pages->page++;
        pages->used = 0;
        if (pages->runningHead != nullptr) {
            char head[80];
            std::snprintf(head, sizeof head, "%s · pagina %d", pages->runningHead, pages->page);
            writeHtml(file, "<p class=\"antet\">%s</p>\n", head);
            pages->used = runningHeadHeight;
        }
    } else {
        writeHtml(file, "<div class=\"bloc\">\n");
    }
    pages->used += height;
}

void startBlockOnNextPage(std::FILE* file, const SheetOptions& options)
{
    if (options.pages != nullptr)
        options.pages->used = pageRoom(*options.pages) + 1;
    startBlock(file, options, 0);
}

void endBlock(std::FILE* file)
{
    writeHtml(file, "</div>\n");
}

void writeSectionStart(std::FILE* file, const SheetOptions& options, const char* sectionClass,
                       const char* heading, int firstBlockHeight)
{
    writeHtml(file, "<section class=\"%s\">\n", sectionClass);
    startBlock(file, options, headingHeight + firstBlockHeight);
    writeHtml(file, "<h2>%s</h2>\n", heading);
}

void writeSectionEnd(std::FILE* file)
{
    endBlock(file);
    writeHtml(file, "</section>\n");
}

int appendDashedVertices(char* text, size_t size, int used, const int* vertices, int count)
{
    for (int i = 0; i < count && (size_t)used < size; i++)
        used += std::snprintf(text + used, size - (size_t)used, i == 0 ? "%d" : "-%d", vertices[i]);
    return used;
}
