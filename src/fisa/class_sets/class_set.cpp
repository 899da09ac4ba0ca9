#include "fisa/class_sets/class_set.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>

#include "algorithms/graph_answers.h"
#include "lessons/teaching_graph.h"
#include "files/output_folder.h"
#include "fisa/cli/problems.h"
#include "fisa/output/html_writer.h"
#include "fisa/output/json_writer.h"
#include "fisa/output/page_head.h"
#include "fisa/class_sets/class_set_parts.h"
#include "fisa/sheets/answers_json.h"
#include "fisa/sheets/sheet_page.h"
#include "fisa/sheets/sheets_command.h"
#include "fisa/sheets/summary_section.h"
#include "graph/graph_files.h"

namespace {

const char folderInUseText[] =
    "Folderul nu este gol! Setul de fise se scrie intr-un folder nou sau gol.";
const char notAFolderText[] = "Exista un fisier cu acest nume; setul de fise cere un folder.";
const char notDrawnText[] = "Grafurile variantelor nu au putut fi desenate!";
const char notWrittenText[] = "Setul de fise nu a fost scris! Un fisier nu poate fi scris.";

// The variants of the set being made, as they are drawn.
TeachingGraph variants[mostClassVariants];

// Why the set was not written, as the user reads it.
const char* folderProblemText(FolderProblem problem)
{
    switch (problem) {
    case folderInUse:
        return folderInUseText;
    case folderNotAFolder:
        return notAFolderText;
    case folderFileFailed:
        return notWrittenText;
    default:
        return outputFolderProblemText(problem);
    }
}

// What a page of the set holds: every variant's worksheet, or every answer key, from the
// answers computed once per variant.
struct VariantsPage {
    const ClassSetRequest* request;
    bool withAnswers;
    const GraphAnswers* answers; // answers[0 .. count - 1]
};

} // namespace

void variantFileName(const ClassSetRequest& request, int number, char* name, size_t size)
{
    char digits[8];
    variantNumber(number, request.count, digits, sizeof digits);
    std::snprintf(name, size, "varianta-%s.%s", digits,
                  request.kind == graphUndirected ? "in" : "txt");
}

int setOptions(const ClassSetRequest& request, char words[mostOptionWords][optionWordSize])
{
    int count = 0;
    if (request.kind != graphUndirected) {
        std::snprintf(words[count++], optionWordSize, "--tip");
        std::snprintf(words[count++], optionWordSize, "%s",
                      request.kind == graphDirected ? "orientat" : "arbore");
    }
    std::snprintf(words[count++], optionWordSize, "--clasa");
    std::snprintf(words[count++], optionWordSize, "%d", request.count);
    std::snprintf(words[count++], optionWordSize, "--varfuri");
    if (request.minVertices == request.maxVertices)
        std::snprintf(words[count++], optionWordSize, "%d", request.minVertices);
    else
        std::snprintf(words[count++], optionWordSize, "%d-%d", request.minVertices, request.maxVertices);
    if (request.edges != 0) {
        std::snprintf(words[count++], optionWordSize, "--muchii");
        std::snprintf(words[count++], optionWordSize, "%d", request.edges);
    }
    std::snprintf(words[count++], optionWordSize, "--samanta");
    std::snprintf(words[count++], optionWordSize, "%lu", (unsigned long)request.seed);
    if (request.primStart != 0) {
        std::snprintf(words[count++], optionWordSize, "--prim-varf");
        std::snprintf(words[count++], optionWordSize, "%d", request.primStart);
    }
    if (request.sections != allSections) {
        std::snprintf(words[count++], optionWordSize, "--sectiuni");
        sheetSectionNames(request.sections, words[count++], optionWordSize);
    }
    if (request.drawing >= 0) {
        std::snprintf(words[count++], optionWordSize, "--desen");
        std::snprintf(words[count++], optionWordSize, "%s", request.drawing == 1 ? "da" : "nu");
    }
    return count;
}

void writeSetJsonHead(std::FILE* file, const ClassSetRequest& request)
{
    JsonWriter head;
    jsonStart(head, file);
    jsonBeginObject(head);
    jsonKey(head, "samanta");
    jsonLong(head, request.seed);
    jsonKey(head, "optiuni");
    jsonBeginArray(head);
    char words[mostOptionWords][optionWordSize];
    int wordCount = setOptions(request, words);
    for (int i = 0; i < wordCount; i++)
        jsonString(head, words[i]);
    jsonEndArray(head);
    jsonKey(head, "variante");
    std::fputs("[\n", file); // each variant's object exactly as --json writes it
}

void writeRemakeLine(std::FILE* file, const ClassSetRequest& request)
{
    char words[mostOptionWords][optionWordSize];
    int count = setOptions(request, words);
    char command[mostOptionWords * (optionWordSize + 1) + 24] = "grafuri-fisa";
    for (int i = 0; i < count; i++) {
        std::strcat(command, " ");
        std::strcat(command, words[i]);
    }
    // FOLDER as in the usage: the pages do not depend on where the set was written.
    std::strcat(command, " FOLDER");
    writeHtml(file, "<p class=\"refacere\">%s <code>%s</code></p>\n",
              "Setul se face din nou, la fel, cu", command);
}

namespace {

void writeSummaryOf(std::FILE* file, const void* set)
{
    const VariantsPage& page = *(const VariantsPage*)set;
    writeClassSummary(file, page.answers, page.request->count);
}

void writeVariantSheet(std::FILE* file, const void* set, int i)
{
    const VariantsPage& page = *(const VariantsPage*)set;
    char name[32], heading[32];
    variantFileName(*page.request, i + 1, name, sizeof name);
    variantHeading(i + 1, page.request->count, heading, sizeof heading);
    SheetOptions options = {page.withAnswers, name, heading, page.request->sections};
    options.drawing = drawnOnWorksheet(page.request->drawing, graphUndirected);
    writeSheet(file, options, page.answers[i]);
}

// After the last variant: each variant starts a printed page.
void writeRemakeOf(std::FILE* file, const void* set)
{
    writeRemakeLine(file, *((const VariantsPage*)set)->request);
}

bool writeSheets(std::FILE* file, const void* context)
{
    const VariantsPage& page = *(const VariantsPage*)context;
    return writeSetPage(file, {"Barem", "Fișe de lucru", sheetStyle, page.request->count,
                               page.withAnswers, writeSummaryOf, writeVariantSheet,
                               writeRemakeOf, &page});
}

// {"samanta": S, "optiuni": [the options' words], "variante": [the objects that --json
// writes for each variant, one after another]}.
bool writeAnswers(std::FILE* file, const void* context)
{
    const VariantsPage& page = *(const VariantsPage*)context;
    writeSetJsonHead(file, *page.request);
    for (int i = 0; i < page.request->count; i++) {
        if (i > 0)
            std::fputs(",\n", file);
        JsonWriter json;
        jsonStart(json, file);
        writeAnswersJson(json, page.answers[i]);
    }
    std::fputs("]\n}\n", file);
    return std::ferror(file) == 0;
}

const char* const pageNames[] = {"elevi.html", "barem.html", "barem.json"};
const int pageCount = 3;

// The set's files in the order they are written: the pages first, whose names every set
// shares, so that of two runs into one folder the second stops at its first file.
void setFileName(const ClassSetRequest& request, int index, char* name, size_t size)
{
    if (index < pageCount)
        std::snprintf(name, size, "%s", pageNames[index]);
    else
        variantFileName(request, index - pageCount + 1, name, size);
}

// What the set's files are made of: the answers of weighted graphs, or the content of a set of
// directed graphs or trees.
struct SetFiles {
    const ClassSetRequest* request;
    VariantsPage pages[2];      // the worksheets and the answer keys of weighted graphs
    TypedSetPage typedPages[2]; // or of directed graphs or trees
    const TypedSetContent* typed;
};

// File index of the set, as the folder writer takes it.
void setFileAt(int index, FolderFile& file, const void* context)
{
    const SetFiles& set = *(const SetFiles*)context;
    setFileName(*set.request, index, file.name, sizeof file.name);
    int page = index < 2 ? index : 1;
    if (set.typed != nullptr) {
        file.writeText = index >= pageCount ? writeVariantDescription
                         : index < 2        ? writeTypedSetSheets
                                            : writeTypedSetAnswers;
        file.context = index >= pageCount ? (const void*)&set.typed->variants[index - pageCount]
                                          : &set.typedPages[page];
        return;
    }
    file.writeText = index >= pageCount ? writeGraphText : index < 2 ? writeSheets : writeAnswers;
    file.context = index >= pageCount ? (const void*)set.pages[0].answers[index - pageCount].graph
                                      : &set.pages[page];
}

// Writes the set into its folder, all of it or nothing. Returns 0, or 1 after saying why.
int writeSetIntoFolder(const ClassSetRequest& request, const GraphAnswers* answers,
                       const TypedSetContent* typed)
{
    SetFiles set = {&request,
                    {{&request, false, answers}, {&request, true, answers}},
                    {{&request, false, typed}, {&request, true, typed}},
                    typed};
    FolderProblem problem =
        writeOutputFolder(request.folder, pageCount + request.count, setFileAt, &set);
    if (problem != folderWritten)
        reportProblem(request.folder, folderProblemText(problem));
    return problem == folderWritten ? 0 : 1;
}

// A set of directed graphs or trees: drawn, answered once per variant, written.
int makeTypedClassSet(const ClassSetRequest& request, long long& draws)
{
    std::mt19937 random(request.seed);
    int count = request.count;
    std::unique_ptr<TypedVariant[]> variants(new TypedVariant[count]);
    TypedSetShape shape;
    draws = drawTypedClassSet(random, request.kind, count, request.minVertices,
                              request.maxVertices, shape, variants.get());
    if (draws == 0) {
        reportProblem(request.folder, notDrawnText);
        return 1;
    }
    bool directed = request.kind == graphDirected;
    std::unique_ptr<DirectedAnswers[]> directedAnswers(new DirectedAnswers[directed ? count : 0]);
    std::unique_ptr<TreeAnswers[]> treeAnswers(new TreeAnswers[directed ? 0 : count]);
    std::unique_ptr<TypedLayout[]> layouts(new TypedLayout[count]);
    for (int i = 0; i < count; i++) {
        const TypedGraph& g = variants[i].graph;
        if (directed)
            computeDirectedAnswers(directedAnswers[i], g, 1, 1, variants[i].pathTo);
        else
            computeTreeAnswers(treeAnswers[i], g, 0, 0);
        layOutTypedGraph(g, layouts[i]);
    }
    TypedSetContent typed = {variants.get(), directedAnswers.get(), treeAnswers.get(),
                             layouts.get()};
    return writeSetIntoFolder(request, nullptr, &typed);
}

} // namespace

int makeClassSet(const ClassSetRequest& request, long long& draws)
{
    draws = 0;
    FolderProblem problem = checkOutputFolder(request.folder);
    if (problem != folderWritten) {
        reportProblem(request.folder, folderProblemText(problem));
        return 1;
    }
    if (request.kind != graphUndirected)
        return makeTypedClassSet(request, draws);

    // The shape first, once for the set: the vertices, then the edges; then the variants.
    std::mt19937 random(request.seed);
    SetShape shape;
    draws = drawSetShape(random, request.minVertices, request.maxVertices, request.edges,
                         request.count >= variedSetSize, shape)
                ? drawClassSet(random, request.count, shape, variants)
                : 0;
    if (draws == 0) {
        reportProblem(request.folder, notDrawnText);
        return 1;
    }
    // Every variant as a graph, and its answers, once, for its worksheet, its answer key and
    // its JSON object.
    std::unique_ptr<GraphState[]> graphs(new GraphState[request.count]);
    std::unique_ptr<GraphAnswers[]> answers(new GraphAnswers[request.count]);
    for (int i = 0; i < request.count; i++) {
        loadTeachingGraph(variants[i], graphs[i]);
        computeGraphAnswers(answers[i], graphs[i], 0);
        if (request.primStart != 0)
            answerPrimFrom(answers[i], request.primStart); // every variant has the vertex
        answerHamilton(answers[i]);
    }

    return writeSetIntoFolder(request, answers.get(), nullptr);
}
