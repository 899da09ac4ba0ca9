/*
 * Turns the words of the --clasa command line into a ClassSetRequest and hands it to makeClassSet.
 * readCommandWords walks the words with the classSetOptions table: it bounds the number options
 * itself and passes the word options to the read* functions, which write into the request given as
 * context. runClassSet then checks the rules that join several options (the kind against --muchii,
 * --prim-varf and --sectiuni, the sizes against the edges, Prim's vertex against the smallest
 * size), takes a seed from the clock when none was given, and prints what was made.
 */
#include "fisa/class_sets/class_set_command.h"

#include <cstring>

#include "lessons/teaching_graph.h"
#include "fisa/class_sets/class_set.h"
#include "fisa/cli/arguments.h"
#include "fisa/sheets/sheet_page.h"
#include "fisa/sheets/sheets_command.h"

namespace {

const int defaultMinVertices = 6;
const int defaultMaxVertices = 9;
// The lowest A that --varfuri accepts.
const int smallestRangeEnd = fewestTeachingVertices;
// The bounds the table checks for --muchii; setSizesFit narrows them to the sizes of the range.
const int fewestSetEdges = fewestTeachingVertices + 2;
const int mostSetEdges = 2 * mostTeachingVertices - 1;

// --tip orientat, arbore or neorientat (the weighted graphs of the default).
bool readKind(const char* value, void* context)
{
    // The context is the request that readClassSetLine passes to readCommandWords.
    ClassSetRequest& request = *(ClassSetRequest*)context;
    // A missing value is compared as an empty word, so it reaches the usage error rather than
    // std::strcmp with a null pointer.
    value = value != nullptr ? value : "";
    if (std::strcmp(value, "orientat") == 0)
        request.kind = graphDirected;
    else if (std::strcmp(value, "arbore") == 0)
        request.kind = graphTree;
    else if (std::strcmp(value, "neorientat") == 0)
        request.kind = graphUndirected;
    else {
        usageError("--tip cere orientat, arbore sau neorientat");
        return false;
    }
    return true;
}

// "A-B", smallestRangeEnd <= A <= B <= mostTeachingVertices, or "P", the same as "P-P".
bool parseRange(const char* word, int& low, int& high)
{
    // A word with no dash must be a single number. A dashed word that fails falls through to the
    // split below.
    const char* dash = std::strchr(word, '-');
    long long single;
    if (dash == nullptr && parseBoundedNumber(word, smallestRangeEnd, mostTeachingVertices, single)) {
        low = high = (int)single;
        return true;
    }
    // Refused: a dash first ("-7", no A), or an A longer than 20 bytes, which keeps A and its
    // terminator inside first[24].
    if (dash == nullptr || dash == word || dash - word > 20)
        return false;
    // Zeroed, so the copied A is always terminated.
    char first[24] = {};
    std::memcpy(first, word, (size_t)(dash - word));
    long long a, b;
    // "6-9" gives a = 6 and b = 9. "9-6" is refused by a > b.
    if (!parseBoundedNumber(first, smallestRangeEnd, mostTeachingVertices, a) ||
        !parseBoundedNumber(dash + 1, smallestRangeEnd, mostTeachingVertices, b) || a > b)
        return false;
    // low and high are written only on success, so a refused word leaves the request's range as it
    // was.
    low = (int)a;
    high = (int)b;
    return true;
}

bool readRange(const char* value, void* context)
{
    ClassSetRequest& request = *(ClassSetRequest*)context;
    if (value == nullptr || !parseRange(value, request.minVertices, request.maxVertices)) {
        usageError("--varfuri cere A-B, doua numere cu %d <= A <= B <= %d, sau un singur numar",
                   smallestRangeEnd, mostTeachingVertices);
        return false;
    }
    return true;
}

bool readSections(const char* value, void* context)
{
    return readSectionsOption(value, ((ClassSetRequest*)context)->sections);
}

bool readDrawing(const char* value, void* context)
{
    return readDrawingOption(value, ((ClassSetRequest*)context)->drawing);
}

// The options of the command, in the order of the table below.
enum ClassSetOption { optCount, optKind, optRange, optEdges, optSeed, optPrim, optSections,
                      optDrawing, optionCount };

} // namespace

// One row for each ClassSetOption, in the enum's order, because words.number and words.given are
// indexed by that enum. --prim-varf starts at 1; the 0 that means the cheapest edge comes only
// from the option's absence.
const OptionRow classSetOptions[optionCount] = {
    {"--clasa", numberValue, 1, mostClassVariants, nullptr},
    {"--tip", wordValue, 0, 0, readKind},
    {"--varfuri", wordValue, 0, 0, readRange},
    {"--muchii", numberValue, fewestSetEdges, mostSetEdges, nullptr},
    {"--samanta", numberValue, 0, largestSeed, nullptr},
    {"--prim-varf", numberValue, 1, mostTeachingVertices, nullptr},
    {"--sectiuni", wordValue, 0, 0, readSections},
    {"--desen", wordValue, 0, 0, readDrawing},
};
// Exported for the table of commands in commands.cpp.
const int classSetOptionCount = optionCount;

namespace {

// Each option once, with its value in the next word; exactly one folder.
bool readClassSetLine(int argc, char** argv, ClassSetRequest& request, CommandWords& words)
{
    // kind and drawing keep their member defaults (undirected, -1). The range stays 6-9 unless
    // readRange replaces it.
    request = {0, defaultMinVertices, defaultMaxVertices, 0, 0, 0, allSections, nullptr};
    const OperandRule operands = {1, "numele folderului nu poate fi gol",
                                  "\"%s\" este in plus: setul se scrie intr-un singur folder"};
    if (!readCommandWords(argc, argv, "--clasa", classSetOptions, optionCount, operands, &request,
                          words))
        return false;
    // The operand rule reports a folder that is empty or a second one; this reports a line with no
    // folder at all.
    if (words.operandCount == 0) {
        usageError("lipseste folderul setului de fise");
        return false;
    }
    // Each number has already been bounded by its row of the table.
    request.count = (int)words.number[optCount];
    request.edges = (int)words.number[optEdges];
    request.seed = (std::uint32_t)words.number[optSeed];
    request.primStart = (int)words.number[optPrim];
    request.folder = words.operands[0];
    return true;
}

// Whether some size of the range can make the set: a graph of 5 vertices cannot have its yes/no
// answers varied, and the edges given must suit one of the sizes. Else the usage error says why.
bool setSizesFit(const ClassSetRequest& request)
{
    // From variedSetSize variants on, the yes/no answers must differ between variants, and
    // edgeRange takes that into account for each size.
    bool varied = request.count >= variedSetSize;
    int fewestEdges = 0, mostEdges = 0;
    for (int p = request.minVertices; p <= request.maxVertices; p++) {
        int fewest, most;
        if (!edgeRange(p, varied, fewest, most))
            continue;
        // Edges 0 means the set draws its own count, so any usable size is enough.
        if (request.edges == 0 || (request.edges >= fewest && request.edges <= most))
            return true;
        // For the message: the fewest edges of the first usable size and the most of the last.
        // With a hypothetical 8..12 for 6 vertices, 9..15 for 7, and --muchii 20, it reports 8 and
        // 15.
        fewestEdges = fewestEdges == 0 ? fewest : fewestEdges;
        mostEdges = most;
    }
    // No size of the range was usable.
    if (fewestEdges == 0)
        usageError("--varfuri %d-%d: un set de %d sau mai multe variante cere grafuri de cel "
                   "putin %d varfuri, ca raspunsurile da/nu sa difere de la o varianta la alta",
                   request.minVertices, request.maxVertices, variedSetSize, fewestVariedVertices);
    else
        usageError("--muchii %d: grafurile de %d-%d varfuri ale setului au intre %d si %d muchii",
                   request.edges, request.minVertices, request.maxVertices, fewestEdges, mostEdges);
    return false;
}

} // namespace

int runClassSet(int argc, char** argv)
{
    ClassSetRequest request;
    CommandWords words;
    // readClassSetLine has already reported the reason and the usage.
    if (!readClassSetLine(argc, argv, request, words))
        return 2;
    // Only options given explicitly are refused; their defaults are harmless for these kinds.
    if (request.kind != graphUndirected &&
        (words.given[optEdges] || words.given[optPrim] || words.given[optSections]))
        return usageError("--muchii, --prim-varf si --sectiuni sunt pentru grafurile neorientate "
                          "cu costuri; un set --tip %s are aceleasi intrebari la toate variantele",
                          request.kind == graphDirected ? "orientat" : "arbore");
    if (request.kind == graphUndirected && !setSizesFit(request))
        return 2;
    // Primstart 0 always passes. Every variant has at least minVertices vertices, so --varfuri 6-9
    // --prim-varf 7 is refused: a 6-vertex variant has no vertex 7.
    if (request.primStart > request.minVertices)
        return usageError("--prim-varf %d: fiecare graf al setului trebuie sa aiba varful; "
                          "alegeti cel mult %d (cel mai mic numar de varfuri)",
                          request.primStart, request.minVertices);
    // The seed is printed below, so this set can be made again with --samanta.
    if (!words.given[optSeed])
        request.seed = seedFromClock();
    long long draws;
    // makeClassSet has told why on standard error when it returns 1; that becomes the exit code.
    int status = makeClassSet(request, draws);
    if (status != 0)
        return status;
    std::printf("Folder: %s\nVariante: %d\nSamanta: %lu\n", request.folder, request.count,
                (unsigned long)request.seed);
    return 0;
}

// Printed from the same constants that bound the table, so the usage stays in step with the
// checks.
void writeClassSetLimits(std::FILE* out)
{
    std::fprintf(out, "  T: orientat (grafuri orientate), arbore (arbori cu radacina) sau neorientat"
                      " (implicit: grafuri neorientate cu costuri)\n");
    std::fprintf(out,
                 "  N: variante, de la 1 la %d; A-B: varfurile grafurilor, de la %d la %d (de la "
                 "%d pentru %d variante sau mai multe; implicit %d-%d), sau un singur numar; toate "
                 "variantele au acelasi numar de varfuri\n"
                 "  M: muchiile fiecarui graf, de la %d la %d (implicit alese o data pentru tot "
                 "setul)\n"
                 "  S: samanta, de la 0 la %lld (implicit din ceas); aceeasi samanta da din nou "
                 "aceleasi fise\n",
                 mostClassVariants, smallestRangeEnd, mostTeachingVertices, fewestVariedVertices,
                 variedSetSize, defaultMinVertices, defaultMaxVertices, fewestSetEdges,
                 mostSetEdges, largestSeed);
}
