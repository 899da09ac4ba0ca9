// What the sheets of directed graphs and trees share: their frame and page.
#include "fisa/sheets/typed_sheets.h"

#include "fisa/output/html_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/output/svg_typed.h"

namespace {

// The phrase that stands before the file's name in the sheet's heading, chosen by the graph's
// kind.
const char* kindWords(const TypedGraph& typed)
{
    return typed.kind == graphTree ? "arborele din fișierul " : "graful orientat din fișierul ";
}

void drawTypedPicture(std::FILE* file, const void* context)
{
    // The drawing callback gets its context as void*, and it must be the TypedSheetPage passed as
    // &page in the GivenGraph below.
    const TypedSheetPage& page = *(const TypedSheetPage*)context;
    writeTypedGraphFigure(file, *page.typed, *page.layout,
                          page.typed->kind == graphTree ? "Arborele" : "Graful orientat");
}

} // namespace

void writeTypedSheet(std::FILE* file, const TypedSheetPage& page)
{
    SheetOptions options = page.options;
    PageLayout layout;
    beginSheet(file, options, layout, false);
    bool tree = page.typed->kind == graphTree;
    // Filled only for a tree; for a directed graph the GivenGraph gets nullptr instead, so the
    // buffer is not handed on.
    char statement[treeStatementSize];
    if (tree)
        treeStatement(*page.typed, statement, sizeof statement);
    // A tree is given in writing unless the worksheet shows its drawing instead.
    GivenGraph given = {tree && !options.drawing ? statement : nullptr,
                        typedFigureHeight(*page.layout), drawTypedPicture, &page,
                        tree ? "Desenați arborele, cu rădăcina sus și fiii fiecărui vârf sub el:"
                             : "Desenați graful:"};
    writeSheetHeading(file, options, kindWords(*page.typed), given);
    // The directed answers choose the directed sections; when they are nullptr, page.tree must be
    // set.
    if (page.directed != nullptr)
        writeDirectedSections(file, options, *page.directed);
    else
        writeTreeSections(file, options, *page.tree);
    endSheet(file, options);
}

bool writeTypedSheetPage(std::FILE* file, const void* context)
{
    const TypedSheetPage& page = *(const TypedSheetPage*)context;
    writePageHead(file, sheetWords(page.options), page.options.graphName, sheetStyle);
    writeTypedSheet(file, page);
    writePageEnd(file);
    // The result reflects the stream's error flag after every write of the page.
    return std::ferror(file) == 0;
}
