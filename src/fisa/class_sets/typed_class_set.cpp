// The files of a class set of directed graphs or of rooted trees: each variant typed as the
// exam writes it, all worksheets in one page, all answer keys in another (a line per variant
// first), and every answer as JSON.
#include <memory>

#include "fisa/class_sets/class_set_parts.h"
#include "fisa/output/html_writer.h"
#include "fisa/output/json_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/sheets/answers_json.h"
#include "fisa/sheets/sheets_command.h"
#include "fisa/sheets/typed_sheets.h"

namespace {

// The sheet of variant i, as writeTypedSheet takes it.
TypedSheetPage variantSheet(const TypedSetPage& page, int i, const char* name, const char* heading)
{
    const TypedSetContent& c = *page.content;
    bool directed = page.request->kind == graphDirected;
    SheetOptions options = {page.withAnswers, name, heading};
    options.drawing = drawnOnWorksheet(page.request->drawing, page.request->kind);
    return {options, &c.variants[i].graph, &c.layouts[i], directed ? &c.directed[i] : nullptr,
            directed ? nullptr : &c.trees[i]};
}

} // namespace

namespace {

// The sheets of the variants, each with its name and heading, kept for the page.
struct TypedSheets {
    const TypedSetPage* page;
    TypedSheetPage sheets[mostClassVariants];
    char names[mostClassVariants][32];
    char headings[mostClassVariants][32];
};

void writeTypedSummaryOf(std::FILE* file, const void* set)
{
    const TypedSheets& s = *(const TypedSheets*)set;
    writeTypedClassSummary(file, s.sheets, s.page->request->count);
}

void writeTypedVariant(std::FILE* file, const void* set, int i)
{
    writeTypedSheet(file, ((const TypedSheets*)set)->sheets[i]);
}

void writeTypedRemake(std::FILE* file, const void* set)
{
    writeRemakeLine(file, *((const TypedSheets*)set)->page->request);
}

} // namespace

bool writeTypedSetSheets(std::FILE* file, const void* context)
{
    const TypedSetPage& page = *(const TypedSetPage*)context;
    int count = page.request->count;
    std::unique_ptr<TypedSheets> s(new TypedSheets);
    s->page = &page;
    for (int i = 0; i < count; i++) {
        variantFileName(*page.request, i + 1, s->names[i], sizeof s->names[i]);
        variantHeading(i + 1, count, s->headings[i], sizeof s->headings[i]);
        s->sheets[i] = variantSheet(page, i, s->names[i], s->headings[i]);
    }
    return writeSetPage(file, {"Barem", "Fișe de lucru", sheetStyle, count, page.withAnswers,
                               writeTypedSummaryOf, writeTypedVariant, writeTypedRemake, s.get()});
}

bool writeTypedSetAnswers(std::FILE* file, const void* context)
{
    const TypedSetPage& page = *(const TypedSetPage*)context;
    writeSetJsonHead(file, *page.request);
    for (int i = 0; i < page.request->count; i++) {
        if (i > 0)
            std::fputs(",\n", file);
        JsonWriter json;
        jsonStart(json, file);
        if (page.request->kind == graphDirected)
            writeDirectedJson(json, page.content->directed[i]);
        else
            writeTreeJson(json, page.content->trees[i]);
    }
    std::fputs("]\n}\n", file);
    return std::ferror(file) == 0;
}

bool writeVariantDescription(std::FILE* file, const void* context)
{
    const TypedGraph& g = ((const TypedVariant*)context)->graph;
    if (g.kind == graphTree) {
        std::fprintf(file, "arbore %d\n", g.vertexCount);
        for (int k = 1; k <= g.vertexCount; k++)
            std::fprintf(file, k == 1 ? "%d" : " %d", g.father[k]);
        std::fputs("\n", file);
        return std::ferror(file) == 0;
    }
    // The arcs by tail, then head, as the answer key lists them.
    std::fprintf(file, "orientat %d\n", g.vertexCount);
    for (int u = 1; u <= g.vertexCount; u++) {
        int written = 0;
        for (int v = 1; v <= g.vertexCount; v++) {
            for (int i = 0; i < g.arcCount; i++) {
                if (g.arcs[i].u == u && g.arcs[i].v == v)
                    std::fprintf(file, written++ == 0 ? "(%d,%d)" : ", (%d,%d)", u, v);
            }
        }
        if (written > 0)
            std::fputs("\n", file);
    }
    return std::ferror(file) == 0;
}
