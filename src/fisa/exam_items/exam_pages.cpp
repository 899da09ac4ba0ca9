// The printed tests: every student's test on pages of its own (each starting on an odd page,
// the variant on every page), and the answer key: first the grid of every variant's letters,
// then each item's right option with its reason and the error behind every wrong one.
#include <cstring>

#include "canvas/typed_layout.h"
#include "fisa/exam_items/exam_tests.h"
#include "fisa/output/html_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/output/svg_typed.h"
#include "fisa/output/pages.h"
#include "text/numerals.h"

namespace {

// These rules follow sheetStyle in the style block that writeExamSheets builds, so where a rule
// here and a sheet rule have equal specificity, the rule here takes effect.
const char examStyle[] =
    ".optiuni{list-style:none;margin:1mm 0 4mm;padding-left:6mm}\n"
    ".optiuni li{margin:0.8mm 0}\n"
    ".item figure{margin:1mm 0 2mm}\n"
    ".grila td,.grila th{text-align:center;padding:0.5mm 3mm}\n"
    ".greseala{font-size:9pt;color:#000}\n";

// The drawing of an item's undirected graph, laid out on the circle.
void writeItemGraph(std::FILE* file, const ExamItem& item)
{
    // The graph and its layout are static, so every drawing reuses the same storage; itemGraph
    // refills the graph for this item before it is laid out, and separateMeetingEdges runs only
    // after layOutTypedGraph has placed the vertices.
    static TypedGraph typed;
    static TypedLayout layout;
    itemGraph(item, typed);
    layOutTypedGraph(typed, layout);
    separateMeetingEdges(typed, layout);
    writeTypedGraphFigure(file, typed, layout, "Graful");
}

// The Matrix hands the item back as a void pointer, so this casts it to an ExamItem and turns
// adjacency into the 1 or 0 the table shows.
int itemEntry(const void* item, int i, int j)
{
    return adjacent(*(const ExamItem*)item, i, j) ? 1 : 0;
}

// The adjacency matrix of an item's graph given so, as a table.
void writeItemMatrix(std::FILE* file, const ExamItem& item)
{
    // The table is square, item.vertexCount by item.vertexCount, and its entries come from
    // itemEntry with &item as context; that pointer only needs to live until writeLongContent
    // returns below.
    Matrix matrix = {"matrice", firstVertices(item.vertexCount), item.vertexCount,
                     item.vertexCount, true, itemEntry, &item};
    LongContent content = matrixContent(matrix);
    // itemHeight already counts (n + 1) rows of 55 plus 30 for this table, so the block that
    // startBlock reserves holds the whole matrix. For n = 5 that adds 6 * 55 + 30 = 360.
    content.firstRows = content.count; // within its item, which fits a page
    writeLongContent(file, SheetOptions{true, "", nullptr}, content);
}

// The height of an item's block, which startBlock uses to keep the item whole: the text, 55 for
// each option and 40, plus the figure's height for form 1 (a matrix) or form 0 (a drawing). Any
// other form adds nothing, because the graph is then given in words.
int itemHeight(const ExamItem& item)
{
    int height = paragraphHeight(item.text, 0) + itemOptions * 55 + 40;
    if (showsUndirectedGraph(item) && item.form == 1)
        height += (item.vertexCount + 1) * 55 + 30;
    else if (showsUndirectedGraph(item) && item.form == 0) {
        // Only the height is needed here, so a graph with the item's vertices and no arcs is laid
        // out in storage of its own, apart from the static objects in writeItemGraph.
        static TypedGraph typed;
        static TypedLayout layout;
        typed.kind = graphUndirected;
        typed.vertexCount = item.vertexCount;
        typed.arcCount = 0;
        layOutTypedGraph(typed, layout);
        height += typedFigureHeight(layout);
    }
    return height;
}

void writeStudentItem(std::FILE* file, const SheetOptions& options, const ExamItem& item,
                      int number, int points)
{
    // The height has to be known before anything is written, because startBlock decides where the
    // block goes.
    startBlock(file, options, itemHeight(item));
    char label[16], worth[16];
    std::snprintf(label, sizeof label, "%d.", number);
    std::snprintf(worth, sizeof worth, "(%dp.)", points);
    writeHtml(file, "<div class=\"item\">\n<p><b>%s</b> %s <b>%s</b></p>\n", label, item.text,
              worth);
    writeItemFigure(file, item);
    writeHtml(file, "<ol class=\"optiuni\">\n");
    for (int k = 0; k < itemOptions; k++) {
        // The extra 4 bytes hold the letter, ')', the space and the terminator; if the option text
        // is longer than itemOptionSize, snprintf truncates it.
        char option[itemOptionSize + 4];
        std::snprintf(option, sizeof option, "%c) %s", optionLetter(k), item.options[k]);
        writeHtml(file, "<li>%s</li>\n", option);
    }
    writeHtml(file, "</ol>\n</div>\n");
    endBlock(file);
}

} // namespace

// Form 0 draws the undirected graph and form 1 prints its matrix. Any other form, or an item with
// no undirected graph, writes nothing.
void writeItemFigure(std::FILE* file, const ExamItem& item)
{
    if (showsUndirectedGraph(item) && item.form == 0)
        writeItemGraph(file, item);
    else if (showsUndirectedGraph(item) && item.form == 1)
        writeItemMatrix(file, item);
}

namespace {

// The instruction as the papers give it, each item's points, the points given "din oficiu"
// and the working time, where the teacher gave them.
void instructionText(const ExamRequest& request, int items, char* text, int size)
{
    // snprintf returns the length it would have written, so used can reach size or more on
    // truncation. Each later append is guarded by used < size, which keeps text + used inside the
    // buffer. With size 600, a first sentence that would need 650 bytes stops every further
    // append.
    int used = std::snprintf(text, (size_t)size, "Pentru fiecare dintre itemii de la 1 la %d, "
                             "încercuiți litera corespunzătoare răspunsului corect; fiecare item "
                             "are exact un răspuns corect și fiecare răspuns corect se notează cu "
                             "%s. ", items, counted(request.points, pointNoun));
    // The sentences on the points given "din oficiu" and on the working time appear only when
    // their values are positive; 0 means the teacher gave none.
    if (request.officialPoints > 0 && used < size)
        used += std::snprintf(text + used, (size_t)(size - used), "Se acordă %s din oficiu. ",
                              counted(request.officialPoints, pointNoun));
    if (request.minutes > 0 && used < size)
        used += std::snprintf(text + used, (size_t)(size - used), "Timpul de lucru: %s. ",
                              counted(request.minutes, minuteNoun));
    if (used < size)
        std::snprintf(text + used, (size_t)(size - used), "Grafurile nu au bucle și nici muchii "
                      "repetate; nodurile sunt numerotate de la 1 la n.");
}

void writeStudentTest(std::FILE* file, const ExamPage& page, int t)
{
    char heading[32];
    variantHeading(t + 1, page.tests->count, heading, sizeof heading);
    SheetOptions options = {false, "", heading};
    PageLayout layout;
    beginSheet(file, options, layout, false);
    char rule[600];
    instructionText(*page.request, page.tests->itemCount, rule, sizeof rule);
    // The heading, the name lines and the instruction form one block, so they stay together on the
    // test's first page.
    startBlock(file, options, 90 + 80 + paragraphHeight(rule, 0));
    writeHtml(file, "<h1>%s</h1>\n", heading);
    writeNameLines(file);
    writeHtml(file, "<p>%s</p>\n", rule);
    endBlock(file);
    for (int i = 0; i < page.tests->itemCount; i++)
        writeStudentItem(file, options, page.tests->items[t][i], i + 1, page.request->points);
    endSheet(file, options);
}

// One line per variant: its number, then the right letter of every item.
void writeGrid(std::FILE* file, const ExamTests& tests)
{
    // The grid comes before the tests of the answer key and shows one row per variant. The header
    // numbers the items from 1, matching writeStudentItem's labels.
    writeHtml(file, "<section class=\"rezumat-clasa\">\n<h1>%s</h1>\n<p>%s</p>\n",
              "Grila de corectare",
              "Litera răspunsului corect al fiecărui item, variantă cu variantă; explicațiile "
              "urmează după grilă.");
    writeHtml(file, "<table class=\"grila\">\n<thead><tr><th>%s</th>", "Varianta");
    for (int i = 0; i < tests.itemCount; i++)
        writeHtml(file, "<th>%d</th>", i + 1);
    writeHtml(file, "</tr></thead>\n<tbody>\n");
    for (int t = 0; t < tests.count; t++) {
        char number[16];
        variantNumber(t + 1, tests.count, number, sizeof number);
        writeHtml(file, "<tr><td>%s</td>", number);
        for (int i = 0; i < tests.itemCount; i++) {
            char letter[2] = {optionLetter(tests.items[t][i].correct), '\0'};
            writeHtml(file, "<td>%s</td>", letter);
        }
        writeHtml(file, "</tr>\n");
    }
    writeHtml(file, "</tbody>\n</table>\n</section>\n");
}

void writeKeyTest(std::FILE* file, const ExamPage& page, int t)
{
    char heading[32];
    variantHeading(t + 1, page.tests->count, heading, sizeof heading);
    SheetOptions options = {true, "", heading};
    PageLayout layout;
    beginSheet(file, options, layout, false);
    writeHtml(file, "<h1>%s</h1>\n", heading);
    for (int i = 0; i < page.tests->itemCount; i++) {
        const ExamItem& item = page.tests->items[t][i];
        // Holds the letter, ')' and the terminator.
        char letter[4] = {optionLetter(item.correct), ')', '\0', '\0'};
        // right holds the letter, ')', a space and the option text; reason holds ": " and the
        // explanation. snprintf truncates whatever is longer.
        char label[16], right[itemOptionSize + 8], reason[itemTextSize + 4];
        std::snprintf(label, sizeof label, "%d.", i + 1);
        std::snprintf(right, sizeof right, "%s %s", letter, item.options[item.correct]);
        std::snprintf(reason, sizeof reason, ": %s", item.explanation);
        writeHtml(file, "<div class=\"bloc\">\n<p><b>%s</b> %s</p>\n", label, item.text);
        writeHtml(file, "<p><span class=\"raspuns\">%s</span>%s</p>\n", right, reason);
        // With a single test there is no other test for it to match, so the note is written only
        // when there are at least two tests.
        if (item.allFixed && page.tests->count > 1)
            writeHtml(file, "<p><i>%s</i></p>\n", "Același item în toate testele: toți parametrii "
                                                  "lui sunt fixați.");
        writeHtml(file, "<ul class=\"greseala\">\n");
        // Only the wrong options are listed, each with the error that leads to it; the right one
        // is skipped here because it is shown above with its explanation.
        for (int k = 0; k < itemOptions; k++) {
            if (k == item.correct)
                continue;
            char wrong[itemOptionSize + itemTextSize];
            std::snprintf(wrong, sizeof wrong, "%c) %s: %s", optionLetter(k), item.options[k],
                          item.errors[k]);
            writeHtml(file, "<li>%s</li>\n", wrong);
        }
        writeHtml(file, "</ul>\n</div>\n");
    }
    endSheet(file, options);
}

} // namespace

namespace {

// SetPage passes its context as a void pointer; this wrapper casts it back to the ExamPage.
void writeGridOf(std::FILE* file, const void* page)
{
    writeGrid(file, *((const ExamPage*)page)->tests);
}

void writeTestOf(std::FILE* file, const void* context, int t)
{
    const ExamPage& page = *(const ExamPage*)context;
    // withAnswers decides which of the two files this SetPage writes: the key's pages or the
    // students' tests.
    if (page.withAnswers)
        writeKeyTest(file, page, t);
    else
        writeStudentTest(file, page, t);
}

} // namespace

bool writeExamSheets(std::FILE* file, const void* context)
{
    const ExamPage& page = *(const ExamPage*)context;
    // sheetStyle comes first, so the exam's rules follow it. If the two together exceed 8192
    // bytes, snprintf truncates the tail.
    static char style[8192]; // the sheets' rules and the tests' own
    std::snprintf(style, sizeof style, "%s%s", sheetStyle, examStyle);
    // &page is the context that writeGridOf and writeTestOf cast back to an ExamPage, so page has
    // to outlive writeSetPage, which it does because it is the caller's context.
    SetPage set = {"Barem", "Teste grilă", style, page.tests->count, page.withAnswers,
                   writeGridOf, writeTestOf, nullptr, &page};
    return writeSetPage(file, set);
}
