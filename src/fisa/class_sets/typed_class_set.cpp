// The files of a class set of directed graphs or of rooted trees: each variant typed as the
// exam writes it, all worksheets in one page, all answer keys in another (a line per variant
// first), and every answer as JSON.
#include <memory>

#include "fisa/class_sets/class_set_parts.h"
#include "fisa/output/html_writer.h"
#include "fisa/output/json_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/sheets/answers_json.h"
#include "fisa/sheets/typed_sheets.h"

namespace {

// The sheet of variant i, as writeTypedSheet takes it.
TypedSheetPage variantSheet(const TypedSetPage& page, int i, const char* name, const char* heading)
{
    const TypedSetContent& c = *page.content;
    bool directed = page.request->kind == graphDirected;
    return {{page.withAnswers, name, heading, allSections}, &c.variants[i].graph, &c.layouts[i],
            directed ? &c.directed[i] : nullptr, directed ? nullptr : &c.trees[i]};
}

} // namespace

bool writeTypedSetSheets(std::FILE* file, const void* context)
{
    const TypedSetPage& page = *(const TypedSetPage*)context;
    int count = page.request->count;
    char title[64];
    std::snprintf(title, sizeof title, "%s: %d %s", page.withAnswers ? "Barem" : "Fișe de lucru",
                  count, count == 1 ? "variantă" : count < 20 ? "variante" : "de variante");
    writePageHead(file, title, "", sheetStyle);
    static char names[mostClassVariants][32], headings[mostClassVariants][32];
    std::unique_ptr<TypedSheetPage[]> sheets(new TypedSheetPage[count]);
    for (int i = 0; i < count; i++) {
        variantFileName(*page.request, i + 1, names[i], sizeof names[i]);
        variantHeading(i + 1, count, headings[i], sizeof headings[i]);
        sheets[i] = variantSheet(page, i, names[i], headings[i]);
    }
    if (page.withAnswers) // first the line of every variant, then every key in full
        writeTypedClassSummary(file, sheets.get(), count);
    for (int i = 0; i < count; i++)
        writeTypedSheet(file, sheets[i]);
    if (page.withAnswers)
        writeRemakeLine(file, *page.request);
    writePageEnd(file);
    return std::ferror(file) == 0;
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
