// What the sheets of directed graphs and trees share: their page, the tables over the
// vertices 1 .. n and the matrix of zeros and ones.
#include "fisa/sheets/typed_sheets.h"

#include "fisa/output/html_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/output/svg_typed.h"

namespace {

const int perRow = 10;         // vertices in a row of a table of values
const int matrixColumns = 25;  // one-digit entries across an A4 page

// Writes columns first .. last of the matrix for every row 1 .. n; the worksheet's table gets the
// extra class "gol" and empty cells.
void writeMatrixBlock(std::FILE* file, const SheetOptions& options, int n, int first, int last,
                      const unsigned char (*matrix)[vertexSlots])
{
    // The header row repeats on the next page when a matrix is cut by one.
    writeHtml(file, options.withAnswers ? "<table class=\"matrice\">\n<thead><tr><th></th>"
                                        : "<table class=\"matrice gol\">\n<thead><tr><th></th>");
    for (int j = first; j <= last; j++)
        writeHtml(file, "<th>%d</th>", j);
    writeHtml(file, "</tr></thead>\n<tbody>\n");
    for (int i = 1; i <= n; i++) {
        writeHtml(file, "<tr><th>%d</th>", i);
        for (int j = first; j <= last; j++) {
            if (options.withAnswers)
                writeHtml(file, "<td>%d</td>", matrix[i][j]);
            else
                writeHtml(file, "<td></td>");
        }
        writeHtml(file, "</tr>\n");
    }
    writeHtml(file, "</tbody>\n</table>\n");
}

const char* kindWords(const TypedGraph& typed)
{
    return typed.kind == graphTree ? "arborele din fișierul " : "graful orientat din fișierul ";
}

// The height reserved by startBlock adds 90 for the title, 70 more with a variant, 80 for the name
// lines on a worksheet and the figure's height; a worksheet with a variant and a 400 px figure
// reserves 90 + 70 + 80 + 400 = 640.
void writePictureSection(std::FILE* file, const SheetOptions& options, const TypedSheetPage& page)
{
    const int title = 90, nameLines = 80;
    writeHtml(file, "<section class=\"graf\">\n");
    startBlock(file, options, title + (options.variant != nullptr ? 70 : 0) +
                                  (options.withAnswers ? 0 : nameLines) +
                                  typedFigureHeight(*page.layout));
    const char* sheetWords = options.withAnswers ? "Rezolvare: " : "Fișă de lucru: ";
    // With a variant, the variant is the big heading and the sheet's kind and file name go in a
    // paragraph under it.
    if (options.variant != nullptr)
        writeHtml(file, "<h1>%s</h1>\n<p>%s%s%s</p>\n", options.variant, sheetWords,
                  kindWords(*page.typed), options.graphName);
    else
        writeHtml(file, "<h1>%s%s%s</h1>\n", sheetWords, kindWords(*page.typed),
                  options.graphName);
    if (!options.withAnswers)
        writeNameLines(file);
    writeTypedGraphFigure(file, *page.typed, *page.layout,
                          page.typed->kind == graphTree ? "Arborele" : "Graful orientat");
    writeSectionEnd(file);
}

} // namespace

// Vertices come in rows of perRow; each row takes rows + 1 table rows (the vertex numbers plus one
// per value) of rowHeight, plus 30. For n = 23 and rows = 2 that is 3 groups × 3 rows × rowHeight
// + 30.
int vertexValuesHeight(int n, int rows)
{
    return (n + perRow - 1) / perRow * (rows + 1) * rowHeight + 30;
}

void writeVertexValues(std::FILE* file, const SheetOptions& options, int n, int rows,
                       const char* const* headings, const int* const* values)
{
    writeHtml(file, options.withAnswers ? "<table class=\"grade\">\n"
                                        : "<table class=\"grade gol\">\n");
    // Each row of vertices stays on one page with the rows of their values.
    for (int first = 1; first <= n; first += perRow) {
        // The last group is clamped to n: for n = 23 the groups are 1–10, 11–20 and 21–23.
        int last = first + perRow - 1 < n ? first + perRow - 1 : n;
        writeHtml(file, "<tbody class=\"pereche\">\n<tr><th>%s</th>", "Vârful");
        for (int k = first; k <= last; k++)
            writeHtml(file, "<th>%d</th>", k);
        writeHtml(file, "</tr>\n");
        for (int r = 0; r < rows; r++) {
            writeHtml(file, "<tr><th>%s</th>", headings[r]);
            for (int k = first; k <= last; k++) {
                if (options.withAnswers)
                    writeHtml(file, "<td>%d</td>", values[r][k]);
                else
                    writeHtml(file, "<td></td>");
            }
            writeHtml(file, "</tr>\n");
        }
        writeHtml(file, "</tbody>\n");
    }
    writeHtml(file, "</table>\n");
}

void writeVertexAnswer(std::FILE* file, const SheetOptions& options, int n, const char* question,
                       const char* answer)
{
    // Up to 12 vertices the answer goes through writeQuestion, above that through
    // writeListQuestion; vertexAnswerHeight uses the same threshold so the reserved height matches
    // what is written.
    if (n <= 12)
        writeQuestion(file, options, question, answer);
    else
        writeListQuestion(file, options, question, answer);
}

int vertexAnswerHeight(int n, const char* question)
{
    return n <= 12 ? questionHeight(question) : listQuestionHeight(question);
}

int vertexListsHeight(int n)
{
    // One question per vertex, each measured with "99:" as the label for vertex numbers of up to
    // two digits.
    return n * questionHeight("99:");
}

void writeVertexLists(std::FILE* file, const SheetOptions& options, int n,
                      void (*list)(const void* answers, int k, AnswerText& text),
                      const void* answers)
{
    for (int k = 1; k <= n; k++) {
        AnswerText text;
        // Cleared for every vertex so that one vertex's answer does not run into the next; the
        // callback then appends vertex k's list.
        clearAnswer(text);
        list(answers, k, text);
        char question[16];
        std::snprintf(question, sizeof question, "%d:", k);
        writeVertexAnswer(file, options, n, question, text.text);
    }
}

int zeroOneMatrixHeight(int n)
{
    int blocks = (n + matrixColumns - 1) / matrixColumns;
    // Blocks of 25 columns, each with n + 1 rows of 55 plus 30; n = 30 gives 2 blocks of 31 × 55 +
    // 30 = 1735, so 3470 in all.
    return blocks * ((n + 1) * 55 + 30);
}

void writeZeroOneMatrix(std::FILE* file, const SheetOptions& options, int n,
                        const unsigned char (*matrix)[vertexSlots])
{
    for (int first = 1; first <= n; first += matrixColumns) {
        // For n = 30 the blocks are columns 1–25 and 26–30, each with all 30 rows.
        int last = first + matrixColumns - 1 < n ? first + matrixColumns - 1 : n;
        writeMatrixBlock(file, options, n, first, last, matrix);
    }
}

void writeTypedSheet(std::FILE* file, const TypedSheetPage& page)
{
    // A worksheet is laid out in pages, each headed by the variant or the file's name.
    SheetOptions options = page.options;
    // Only the worksheet points options.pages at this local layout, which lives until the function
    // returns; the answer key keeps the pages setting it was given.
    PageLayout layout = {options.variant != nullptr ? options.variant : options.graphName, 0, 0};
    if (!options.withAnswers)
        options.pages = &layout;
    writeHtml(file, "<div class=\"fisa\">\n");
    writePictureSection(file, options, page);
    if (page.directed != nullptr)
        writeDirectedSections(file, options, *page.directed);
    else
        writeTreeSections(file, options, *page.tree);
    // The blank page is added only when pages are tracked and the sheet is a variant.
    if (options.pages != nullptr && options.variant != nullptr)
        writeBlankPageToEven(file, options);
    writeHtml(file, "</div>\n");
}

bool writeTypedSheetPage(std::FILE* file, const void* context)
{
    const TypedSheetPage& page = *(const TypedSheetPage*)context;
    writePageHead(file, page.options.withAnswers ? "Rezolvare: " : "Fișă de lucru: ",
                  page.options.graphName, sheetStyle);
    writeTypedSheet(file, page);
    writePageEnd(file);
    return std::ferror(file) == 0;
}
