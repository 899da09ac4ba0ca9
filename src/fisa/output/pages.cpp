/*
 * Shared pieces of every sheet: answers built in fixed AnswerText buffers, questions written with
 * their bold answer in an answer key or with a line to write on in a worksheet, and page layout by
 * estimate. Heights are estimated in tenths of a millimetre from letter counts; a worksheet's
 * beginSheet points options.pages at a PageLayout, and each startBlock adds its block's estimated
 * height to it, opening a new printed page with a running head when the block would not fit. Long
 * content is cut into blocks: firstLongRows sizes the first one before its startBlock, and
 * writeLongContent writes it and opens the rest.
 */
#include "fisa/output/pages.h"

#include <cassert>
#include <cstdarg>
#include <cstring>

#include "fisa/output/html_writer.h"
#include "fisa/output/page_head.h"
#include "graph/typed_graph.h"
#include "text/numerals.h"

// The inline line to write on; .linie draws it as a dotted bottom border 70 mm wide, or 30 mm
// inside .alaturi.
const char blankLine[] = "<span class=\"linie\"></span>";

// The sections follow one another in blocks that stay whole on a page (a heading with its
// question, table or picture); a worksheet places its blocks itself, breaking before the block
// that would not fit. Every sheet after the first of a page starts on a new printed page, and
// every row of a table stays whole; a matrix cut by a page repeats its header row. The lines
// to write on are dotted, so that nothing but the pictures' frames draws a long solid line.
const char sheetStyle[] =
    ".fisa+.fisa,.pagina-noua{break-before:page}.restransa{zoom:0.9}\n"
    "section.rezumat,section.rezumat-clasa{break-after:page}\n"
    ".rezumat{font-size:9pt}.rezumat th{width:60mm}.rezumat-clasa .rezumat th{width:auto}\n"
    ".rezumat-clasa tr{break-inside:avoid}\n"
    ".bloc{break-inside:avoid}\n"
    ".antet{font-size:9pt;text-align:right;margin:0 0 1mm}\n"
    ".liber{margin-top:40mm;text-align:center}\n"
    "h1{font-size:15pt;margin:0 0 2mm}h2{font-size:13pt;margin:4mm 0 1.5mm}"
    "h3{font-size:11.5pt;margin:2.5mm 0 1mm}\n"
    "h1,h2,h3{break-after:avoid}\n"
    "p{margin:1mm 0}\n"
    "figure{margin:0 0 4mm;break-inside:avoid}\n"
    "figure>svg{display:block;max-width:100%;height:auto}\n"
    "figcaption,.legenda{font-size:10pt;margin-top:1mm}\n"
    ".legenda svg{vertical-align:middle}\n"
    ".pas-cu-pas figure{display:inline-block;width:48%;margin:0 1% 4mm 0;vertical-align:top}\n"
    ".pas-cu-pas figure>svg{width:100%}\n"
    ".doua{display:flex;gap:6mm;align-items:flex-start}.doua>div{flex:1}\n"
    ".alaturi{display:flex;gap:5mm;align-items:flex-start}.alaturi>section{flex:1}\n"
    ".alaturi>figure{flex:none}.alaturi figcaption{width:0;min-width:100%}\n"
    "table{border-collapse:collapse;margin-bottom:3mm;font-size:10pt}\n"
    "th,td{border:1px solid #999;padding:0.5mm 2mm;text-align:left}\n"
    "tr,tbody.pereche{break-inside:avoid}\n"
    ".gol td{height:4.8mm}\n"
    ".pasi.gol td{width:18mm}.pasi.gol td:first-child{width:10mm}"
    ".pasi.gol td:last-child{width:80mm}.alaturi .pasi.gol td:last-child{width:42mm}\n"
    ".grade td,.grade th{width:9mm;text-align:center}\n"
    ".matrice{font-size:8pt}.matrice td,.matrice th{padding:0 1mm;text-align:center}\n"
    ".matrice.gol td{width:4.5mm;height:4.5mm}\n"
    ".muchii{columns:4;margin:0 0 3mm;padding-left:6mm}.alaturi .muchii{columns:2}\n"
    ".raspuns{font-weight:bold}\n"
    ".cadru{border:0.6mm solid #000;margin:0 0 4mm;box-sizing:border-box}\n"
    ".linie{display:inline-block;width:70mm;border-bottom:1px dotted #000}"
    ".alaturi .linie{width:30mm}\n"
    ".linie.scurta{width:25mm}\n"
    ".perechi{display:flex}.perechi>p{flex:1;margin-right:4mm}.perechi .linie{width:60mm}\n"
    ".linie.lunga{display:block;width:auto;height:6mm}\n";

void clearAnswer(AnswerText& answer)
{
    answer.text[0] = '\0';
    answer.length = 0;
}

// Formats onto the end of the text, cutting at answerTextSize - 1 bytes. vsnprintf returns the
// length it wanted, so on a cut the length only grows to the buffer's end: with room 10 and 15
// bytes wanted, length grows by 9. Debug builds stop on such a cut.
void appendAnswer(AnswerText& answer, const char* format, ...)
{
    int room = answerTextSize - answer.length;
    // A buffer with only the terminator's byte left takes nothing more.
    if (room <= 1)
        return;
    va_list arguments;
    va_start(arguments, format);
    int written = std::vsnprintf(answer.text + answer.length, room, format, arguments);
    va_end(arguments);
    assert(written < room && "an answer longer than answerTextSize");
    if (written > 0)
        answer.length += written < room ? written : room - 1;
}

// An empty list writes the none text; otherwise the vertices are written separated by commas, as
// "3, 5, 8".
void appendVertexList(AnswerText& answer, const int* vertices, int count, const char* none)
{
    if (count == 0)
        appendAnswer(answer, "%s", none);
    for (int i = 0; i < count; i++)
        appendAnswer(answer, i == 0 ? "%d" : ", %d", vertices[i]);
}

namespace {

// The answer key writes the answer in bold after the question; the worksheet writes the given line
// markup in its place.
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

// The labels go in as %s values, since writeHtml's markup may hold no words.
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

// The printed height of an A4 page within its margins (267 mm, less 3 mm for what the
// estimates miss).
const int pageHeight = 2640;
// The width of a letter of the text, on average over a Romanian sentence, and a line.
const int letterWidth = 21;
// Units are tenths of a millimetre, as 2640 for the 264 mm of pageHeight shows: a line of text is
// 5.1 mm.
const int lineHeight = 51;
const int paragraphMargin = 10;
const int inlineLineWidth = 700; // the line to write on after a question
const int shortLineWidth = 250;  // the line for a number
// The running head's line, counted into used at the top of every page that has one.
const int runningHeadHeight = 60;

// The height a page holds of a sheet printed at the layout's scale.
int pageRoom(const PageLayout& pages)
{
    // A sheet shrunk to 90 percent gets more room per page: 2640 * 100 / 90 = 2933.
    return pageHeight * 100 / pages.percent;
}

int letters(const char* text)
{
    // Counts code points, not bytes: "ș" is two bytes but one letter.
    int count = 0;
    for (const unsigned char* c = (const unsigned char*)text; *c != '\0'; c++)
        count += (*c & 0xC0) != 0x80; // UTF-8 continuation bytes are no letter
    return count;
}

} // namespace

// The text's letters are laid end to end, extra added for what follows on the same line, and the
// line count is rounded up, with at least one line. Example: 40 letters and the 700 of an inline
// line in a width of 1800 give 840 + 700 = 1540, one line, so 51 + 10 = 61.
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

int columnQuestionHeight(const char* question, int width)
{
    return paragraphHeightIn(question, columnLineWidth, width);
}

// Captions use their own smaller letter and line and add no paragraph margin.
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

// The question's own paragraph with no line after it, then the full-width blank line below it.
int listQuestionHeight(const char* question)
{
    return paragraphHeight(question, 0) + blankLineHeight;
}

// Opens a block that stays whole, of the estimated height given. Without a layout the block is
// only wrapped, and the style's break-inside rule places it. With one, the page counter and used
// height restart at each new page, the running head is written and counted, and the block's height
// is added afterwards.
void startBlock(std::FILE* file, const SheetOptions& options, int height)
{
    PageLayout* pages = options.pages;
    if (pages == nullptr) {
        writeHtml(file, "<div class=\"bloc\">\n");
        return;
    }
    // The first block of a sheet (page 0) always counts as a new page. Otherwise a page breaks
    // only when the block overflows and the page holds more than its head: with used 2500 a block
    // of 300 breaks (2800 > 2640), but a block of 3000 on a page holding only its head does not,
    // so an oversize block leaves no empty page behind.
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

// How many of count rows, each rowHeight tall under aboveHeight of heading, go into the first
// block. Example: 2640 a page with a head, used 1500, aboveHeight 100, rowHeight 54, 60 rows: 3340
// exceeds the 2580 of a full page, no break comes, so room is 1140 and (1140 - 100) / 54 = 19
// rows. The result is never below 1, so a caller always advances.
int rowsInBlock(const SheetOptions& options, int aboveHeight, int rowHeight, int count)
{
    const PageLayout* pages = options.pages;
    if (pages == nullptr || count <= 0)
        return count;
    // A block that a page holds whole stays whole, here or on the next page.
    int fullPage = pageRoom(*pages) - (pages->runningHead != nullptr ? runningHeadHeight : 0);
    if (aboveHeight + count * rowHeight <= fullPage)
        return count;
    // Where the block starts: on this page when one row fits there, as startBlock decides,
    // else at the top of the next, under its head.
    int room = pageRoom(*pages) - pages->used;
    // The same test startBlock makes, for a block of the heading and a single row.
    bool breaks = pages->page == 0 ||
                  (pages->used + aboveHeight + rowHeight > pageRoom(*pages) &&
                   pages->used > runningHeadHeight);
    if (breaks)
        room = pageRoom(*pages) - (pages->runningHead != nullptr ? runningHeadHeight : 0);
    int rows = (room - aboveHeight) / rowHeight;
    return rows < 1 ? 1 : rows < count ? rows : count;
}

// Sizes the first block of long content, at most breakEvery rows, and stores it in
// content.firstRows, which writeLongContent reads. The returned height belongs to the startBlock
// that opens that block, so this must run before that startBlock, while pages->used still stands
// before the block.
int firstLongRows(const SheetOptions& options, int aboveHeight, LongContent& content)
{
    int wanted = content.count < content.breakEvery ? content.count : content.breakEvery;
    content.firstRows = rowsInBlock(options, aboveHeight + content.headHeight,
                                    content.rowHeight, wanted);
    return aboveHeight + content.headHeight + content.firstRows * content.rowHeight;
}

// One head for each part of breakEvery rows: 30 rows with breakEvery 12 make 3 parts, so 3 heads
// and 30 rows.
int longContentHeight(const LongContent& content)
{
    int parts = (content.count + content.breakEvery - 1) / content.breakEvery;
    return parts * content.headHeight + content.count * content.rowHeight;
}

// Writes the rows in pieces that never cross a multiple of breakEvery; every piece after the first
// closes the open block and opens one sized by rowsInBlock. Without a layout the pieces still
// split at each multiple but stay in the one block.
void writeLongContent(std::FILE* file, const SheetOptions& options, const LongContent& content)
{
    for (int first = 0; first < content.count;) {
        // With breakEvery 12, firstRows 8 and first 8, the boundary is 12, so the next piece holds
        // at most 4 rows.
        int boundary = (first / content.breakEvery + 1) * content.breakEvery;
        int left = (boundary < content.count ? boundary : content.count) - first;
        int rows = first == 0 ? content.firstRows
                              : rowsInBlock(options, content.headHeight, content.rowHeight, left);
        if (first > 0 && options.pages != nullptr) {
            endBlock(file);
            startBlock(file, options, content.headHeight + rows * content.rowHeight);
        }
        content.writeRows(file, content.context, first, rows);
        first += rows;
    }
}

void startBlockOnNextPage(std::FILE* file, const SheetOptions& options)
{
    // A used height past the page's room makes startBlock's test break, since it is also above the
    // running head's height.
    if (options.pages != nullptr)
        options.pages->used = pageRoom(*options.pages) + 1;
    startBlock(file, options, 0);
}

void endBlock(std::FILE* file)
{
    writeHtml(file, "</div>\n");
}

// The heading's height is added to the first block's, so a heading never ends a page alone.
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

// Appends vertices joined by dashes, as "1-4-2", from offset used, and returns the new offset.
// When snprintf cuts the text, the offset is held at size - 1, where the terminator stands.
int appendDashedVertices(char* text, size_t size, int used, const int* vertices, int count)
{
    for (int i = 0; i < count && (size_t)used < size; i++)
        used += std::snprintf(text + used, size - (size_t)used, i == 0 ? "%d" : "-%d", vertices[i]);
    assert((size_t)used < size && "vertices longer than their text");
    return (size_t)used < size ? used : (int)size - 1;
}

// A class set's worksheet ends on an even page, so that the next variant starts on a sheet
// of its own when the set is printed on both sides.
void writeBlankPageToEven(std::FILE* file, const SheetOptions& options)
{
    // Callers must pass a layout; endSheet checks it. A sheet ending on page 3 gets a blank page
    // 4.
    if (options.pages->page % 2 == 0)
        return;
    startBlockOnNextPage(file, options);
    writeHtml(file, "<p class=\"liber\">%s</p>\n",
              "Pagină lăsată liberă, pentru tipărirea pe ambele fețe ale foii.");
    endBlock(file);
}


void variantHeading(int number, int count, char* heading, size_t size)
{
    // Two digits, or three when the set has more than 99 variants: number 7 of 120 gives "Varianta
    // 007".
    std::snprintf(heading, size, "Varianta %0*d", count > 99 ? 3 : 2, number);
}

void variantNumber(int number, int count, char* text, size_t size)
{
    std::snprintf(text, size, "%0*d", count > 99 ? 3 : 2, number);
}

void setPageTitle(const char* words, int count, char* title, size_t size)
{
    std::snprintf(title, size, "%s: %s", words, counted(count, variantNoun));
}

void beginSheet(std::FILE* file, SheetOptions& options, PageLayout& layout, bool compact)
{
    // The running head names the variant when there is one, else the graph. Only a worksheet takes
    // this layout; an answer key keeps the options.pages it came with. A compact sheet is printed
    // at 90 percent by the .restransa zoom, and the layout's percent of 90 lets pageRoom count the
    // larger room that zoom gives.
    layout = {options.variant != nullptr ? options.variant : options.graphName, 0, 0};
    if (!options.withAnswers)
        options.pages = &layout;
    if (compact)
        layout.percent = 90;
    writeHtml(file, compact ? "<div class=\"fisa restransa\">\n" : "<div class=\"fisa\">\n");
}

void endSheet(std::FILE* file, const SheetOptions& options)
{
    // Only worksheets of a class set are padded to an even page.
    if (options.pages != nullptr && options.variant != nullptr)
        writeBlankPageToEven(file, options);
    writeHtml(file, "</div>\n");
}

const char* sheetWords(const SheetOptions& options)
{
    return options.withAnswers ? "Rezolvare: " : "Fișă de lucru: ";
}

void writeSheetHeading(std::FILE* file, const SheetOptions& options, const char* kindWords,
                       const GivenGraph& given)
{
    // The parts' heights in tenths of a millimetre, summed into the heading block's estimate with
    // the statement and the picture.
    const int title = 90, variantLine = 70, nameLines = 80, caption = 60;
    bool drawn = options.withAnswers || options.drawing;
    int statement = given.statement != nullptr ? paragraphHeight(given.statement, 0) : 0;
    writeHtml(file, "<section class=\"graf\">\n");
    startBlock(file, options, title + (options.variant != nullptr ? variantLine : 0) +
                                  (options.withAnswers ? 0 : nameLines) + statement +
                                  given.pictureHeight + (drawn ? 0 : caption));
    if (options.variant != nullptr)
        writeHtml(file, "<h1>%s</h1>\n<p>%s%s%s</p>\n", options.variant, sheetWords(options),
                  kindWords, options.graphName);
    else
        writeHtml(file, "<h1>%s%s%s</h1>\n", sheetWords(options), kindWords, options.graphName);
    if (!options.withAnswers)
        writeNameLines(file);
    if (given.statement != nullptr)
        writeHtml(file, "<p class=\"enunt\">%s</p>\n", given.statement);
    if (drawn) {
        given.picture(file, given.context);
    } else {
        // The frame's height in millimetres from tenths: 455 becomes "45.5mm".
        char height[32];
        std::snprintf(height, sizeof height, "%d.%dmm", given.pictureHeight / 10,
                      given.pictureHeight % 10);
        writeHtml(file, "<p>%s</p>\n<div class=\"cadru\" style=\"height:%s\"></div>\n",
                  given.frameCaption, height);
    }
    writeSectionEnd(file);
}

// An answer key opens with the summary, then every sheet in order, then the closing part if there
// is one. Returns false when the stream reported an error.
bool writeSetPage(std::FILE* file, const SetPage& page)
{
    char title[64];
    setPageTitle(page.withAnswers ? page.keyWords : page.sheetWords, page.count, title,
                 sizeof title);
    writePageHead(file, title, "", page.style);
    if (page.withAnswers) // first the line of every variant, then every key in full
        page.summary(file, page.set);
    for (int i = 0; i < page.count; i++)
        page.sheet(file, page.set, i);
    if (page.withAnswers && page.closing != nullptr)
        page.closing(file, page.set);
    writePageEnd(file);
    return std::ferror(file) == 0;
}

namespace {

const int perRow = 10; // vertices in a row of a table over the vertices

} // namespace

void writeVertexAnswer(std::FILE* file, const SheetOptions& options, int count,
                       const char* question, const char* answer)
{
    // Up to 12 vertices fit on the inline line; more get the long line.
    if (count <= 12)
        writeQuestion(file, options, question, answer);
    else
        writeListQuestion(file, options, question, answer);
}

int vertexAnswerHeight(int count, const char* question)
{
    return count <= 12 ? questionHeight(question) : listQuestionHeight(question);
}

// The vertices 1 .. n, in one static array that every call shares and rewrites; n beyond
// maxVertices fills only maxVertices entries.
const int* firstVertices(int n)
{
    static int vertices[maxVertices];
    for (int k = 1; k <= n && k <= maxVertices; k++)
        vertices[k - 1] = k;
    return vertices;
}

// Splits the vertices into groups of perRow, each in its own tbody.pereche, which stays on one
// page: 23 vertices make groups of 10, 10 and 3. The values are looked up by vertex number,
// values[r][vertex], not by position.
void writeVertexTable(std::FILE* file, const SheetOptions& options, const int* vertices,
                      int count, int rows, const char* const* headings, const int* const* values)
{
    writeHtml(file, options.withAnswers ? "<table class=\"grade\">\n"
                                        : "<table class=\"grade gol\">\n");
    // Each row of vertices stays on one page with the rows of their values.
    for (int first = 0; first < count; first += perRow) {
        int last = first + perRow < count ? first + perRow : count;
        writeHtml(file, "<tbody class=\"pereche\">\n<tr><th>%s</th>", "Vârful");
        for (int i = first; i < last; i++)
            writeHtml(file, "<th>%d</th>", vertices[i]);
        writeHtml(file, "</tr>\n");
        for (int r = 0; r < rows; r++) {
            writeHtml(file, "<tr><th>%s</th>", headings[r]);
            for (int i = first; i < last; i++) {
                if (options.withAnswers)
                    writeHtml(file, "<td>%d</td>", values[r][vertices[i]]);
                else
                    writeHtml(file, "<td></td>");
            }
            writeHtml(file, "</tr>\n");
        }
        writeHtml(file, "</tbody>\n");
    }
    writeHtml(file, "</table>\n");
}

// Each heading adds one line, plus one for every space in it, within the narrow cells of .grade.
// Example: 23 vertices with one heading of two words give 3 lines in each of 3 groups, so 9 rows
// and the 30 of the margin.
int vertexTableHeight(int count, int rows, const char* const* headings)
{
    int lines = 1; // the row of the vertices
    for (int r = 0; r < rows; r++) {
        lines++;
        for (const char* c = headings[r]; *c != '\0'; c++)
            lines += *c == ' ';
    }
    return (count + perRow - 1) / perRow * lines * rowHeight + 30;
}

int vertexTableWidth(int count)
{
    // A heading column of 160 and 120 for each vertex column, up to perRow columns.
    return 160 + 120 * (count < perRow ? count : perRow);
}

namespace {

void writeListRows(std::FILE* file, const void* context, int first, int rows)
{
    const VertexLists& lists = *(const VertexLists*)context;
    for (int row = first; row < first + rows; row++) {
        if (lists.perRow > 1)
            writeHtml(file, "<div class=\"perechi\">\n");
        for (int i = row * lists.perRow; i < (row + 1) * lists.perRow && i < lists.count; i++) {
            AnswerText text;
            clearAnswer(text);
            lists.list(lists.context, lists.vertices[i], text);
            char question[16];
            std::snprintf(question, sizeof question, "%d:", lists.vertices[i]);
            if (lists.perRow > 1)
                writeQuestion(file, *lists.options, question, text.text);
            else
                writeVertexAnswer(file, *lists.options, lists.count, question, text.text);
        }
        if (lists.perRow > 1)
            writeHtml(file, "</div>\n");
    }
}

} // namespace

// Rows here are rows of perRow edges, one row of the .muchii columns each. With perRow 4, first 2
// and rows 3, the edges written are 8 through 19, or fewer at the list's end.
void writeEdgeRows(std::FILE* file, const void* context, int first, int rows)
{
    const EdgeItems& items = *(const EdgeItems*)context;
    int last = (first + rows) * items.perRow < items.count ? (first + rows) * items.perRow
                                                             : items.count;
    writeHtml(file, "<ul class=\"muchii\">\n");
    for (int k = first * items.perRow; k < last; k++) {
        AnswerText edge;
        clearAnswer(edge);
        char pair[32];
        appendAnswer(edge, "%s", pairText(items.directed, items.edges[k].u, items.edges[k].v,
                                           pair, sizeof pair));
        if (items.withCosts)
            appendAnswer(edge, " cost %d", items.edges[k].cost);
        writeHtml(file, "<li>%s</li>\n", edge.text);
    }
    writeHtml(file, "</ul>\n");
}

LongContent edgeItemsContent(const EdgeItems& items)
{
    int rows = (items.count + items.perRow - 1) / items.perRow;
    return {rows, 54, 30, rows > 0 ? rows : 1, writeEdgeRows, &items, 0};
}

LongContent vertexListsContent(const VertexLists& lists)
{
    // The row height is estimated from a two-digit label.
    int rows = (lists.count + lists.perRow - 1) / lists.perRow;
    int height = lists.perRow > 1 ? questionHeight("99:") : vertexAnswerHeight(lists.count, "99:");
    return {rows, height, 0, rows > 0 ? rows : 1, writeListRows, &lists, 0};
}

namespace {

// Rows first .. first + rows - 1 of one block of columns: the block is first / count, its rows
// first % count on.
void writeMatrixRows(std::FILE* file, const void* context, int first, int rows)
{
    const Matrix& m = *(const Matrix*)context;
    // Content row numbers run through the blocks of columns, count rows each. With 30 vertices and
    // 25 columns, row 35 lies in block 1, columns 25 to 29, at matrix row 5. breakEvery equals
    // count, so one call stays within one block.
    int from = first / m.count * m.columns;
    int to = from + m.columns < m.count ? from + m.columns : m.count;
    // The header row repeats on the next page when a matrix is cut by one.
    writeHtml(file, "<table class=\"%s\">\n<thead><tr><th></th>", m.tableClass);
    for (int j = from; j < to; j++)
        writeHtml(file, "<th>%d</th>", m.vertices[j]);
    writeHtml(file, "</tr></thead>\n<tbody>\n");
    for (int r = first % m.count; r < first % m.count + rows; r++) {
        writeHtml(file, "<tr><th>%d</th>", m.vertices[r]);
        for (int j = from; j < to; j++) {
            // The entry is read only when the matrix is filled; a worksheet's cells stay empty.
            int value = m.filled ? m.entry(m.context, m.vertices[r], m.vertices[j]) : 0;
            if (!m.filled)
                writeHtml(file, "<td></td>");
            else if (value == matrixInfinity)
                writeHtml(file, "<td>%s</td>", "∞");
            else
                writeHtml(file, "<td>%d</td>", value);
        }
        writeHtml(file, "</tr>\n");
    }
    writeHtml(file, "</tbody>\n</table>\n");
}

int zeroOrOne(const void* context, int i, int j)
{
    // The context is a matrix with vertexSlots columns, read at the vertex numbers i and j.
    return ((const unsigned char (*)[vertexSlots])context)[i][j];
}

const int zeroOneColumns = 25; // one-digit entries across an A4 page
const int matrixRowHeight = 55;

} // namespace

LongContent matrixContent(const Matrix& m)
{
    // Each block of columns adds count rows, and its head is the header row plus 30 for the
    // table's margin. breakEvery is count, raised to 1 for an empty matrix.
    int blocks = (m.count + m.columns - 1) / m.columns;
    int count = m.count > 0 ? m.count : 1;
    return {blocks * m.count, matrixRowHeight, matrixRowHeight + 30, count, writeMatrixRows, &m,
            0};
}

Matrix zeroOneMatrix(const SheetOptions& options, int n, const unsigned char (*matrix)[vertexSlots])
{
    // The worksheet's class "matrice gol" sizes its empty cells; only the answer key fills them,
    // for the vertices 1 .. n.
    return {options.withAnswers ? "matrice" : "matrice gol", firstVertices(n), n, zeroOneColumns,
            options.withAnswers, zeroOrOne, matrix};
}
