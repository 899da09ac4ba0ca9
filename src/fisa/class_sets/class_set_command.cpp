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
const int smallestRangeEnd = fewestTeachingVertices;
const int fewestSetEdges = fewestTeachingVertices + 2;
const int mostSetEdges = 2 * mostTeachingVertices - 1;

struct ClassSetLine {
    ClassSetRequest request;
    bool countGiven;
    bool rangeGiven;
    bool edgesGiven;
    bool seedGiven;
    bool primGiven;
    bool sectionsGiven;
    bool kindGiven;
};

// --tip orientat, arbore or neorientat (the weighted graphs of the default).
bool takeKind(int argc, char** argv, int& i, ClassSetRequest& request)
{
    const char* value = i + 1 < argc ? argv[i + 1] : "";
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
    i++;
    return true;
}

// "A-B", smallestRangeEnd <= A <= B <= mostTeachingVertices, or "P", the same as "P-P".
bool parseRange(const char* word, int& low, int& high)
{
    const char* dash = std::strchr(word, '-');
    long long single;
    if (dash == nullptr && parseBoundedNumber(word, smallestRangeEnd, mostTeachingVertices, single)) {
        low = high = (int)single;
        return true;
    }
    if (dash == nullptr || dash == word || dash - word > 20)
        return false;
    char first[24] = {};
    std::memcpy(first, word, (size_t)(dash - word));
    long long a, b;
    if (!parseBoundedNumber(first, smallestRangeEnd, mostTeachingVertices, a) ||
        !parseBoundedNumber(dash + 1, smallestRangeEnd, mostTeachingVertices, b) || a > b)
        return false;
    low = (int)a;
    high = (int)b;
    return true;
}

bool takeRange(int argc, char** argv, int& i, ClassSetRequest& request)
{
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (value == nullptr || !parseRange(value, request.minVertices, request.maxVertices)) {
        usageError("--varfuri cere A-B, doua numere cu %d <= A <= B <= %d, sau un singur numar",
                   smallestRangeEnd, mostTeachingVertices);
        return false;
    }
    i++;
    return true;
}

// An option of the command; false, the usage error reported, for a bad one.
bool takeOption(ClassSetLine& line, int argc, char** argv, int& i)
{
    const char* word = argv[i];
    long long number;
    bool repeated = (std::strcmp(word, "--clasa") == 0 && line.countGiven) ||
                    (std::strcmp(word, "--varfuri") == 0 && line.rangeGiven) ||
                    (std::strcmp(word, "--muchii") == 0 && line.edgesGiven) ||
                    (std::strcmp(word, "--samanta") == 0 && line.seedGiven) ||
                    (std::strcmp(word, "--prim-varf") == 0 && line.primGiven) ||
                    (std::strcmp(word, "--sectiuni") == 0 && line.sectionsGiven) ||
                    (std::strcmp(word, "--tip") == 0 && line.kindGiven);
    if (repeated) {
        usageError("optiunea %s apare de doua ori", word);
        return false;
    }
    if (std::strcmp(word, "--clasa") == 0) {
        if (!takeNumberOption(argc, argv, i, 1, mostClassVariants, number))
            return false;
        line.request.count = (int)number;
        line.countGiven = true;
    } else if (std::strcmp(word, "--varfuri") == 0) {
        if (!takeRange(argc, argv, i, line.request))
            return false;
        line.rangeGiven = true;
    } else if (std::strcmp(word, "--muchii") == 0) {
        if (!takeNumberOption(argc, argv, i, fewestSetEdges, mostSetEdges, number))
            return false;
        line.request.edges = (int)number;
        line.edgesGiven = true;
    } else if (std::strcmp(word, "--samanta") == 0) {
        if (!takeNumberOption(argc, argv, i, 0, largestSeed, number))
            return false;
        line.request.seed = (std::uint32_t)number;
        line.seedGiven = true;
    } else if (std::strcmp(word, "--prim-varf") == 0) {
        if (!takeNumberOption(argc, argv, i, 1, mostTeachingVertices, number))
            return false;
        line.request.primStart = (int)number;
        line.primGiven = true;
    } else if (std::strcmp(word, "--sectiuni") == 0) {
        if (!takeSectionsOption(argc, argv, i, line.request.sections))
            return false;
        line.sectionsGiven = true;
    } else if (std::strcmp(word, "--tip") == 0) {
        if (!takeKind(argc, argv, i, line.request))
            return false;
        line.kindGiven = true;
    } else {
        usageError("optiunea %s nu este cunoscuta pentru --clasa", word);
        return false;
    }
    return true;
}

// Each option once, with its value in the next word; exactly one folder.
bool readClassSetLine(int argc, char** argv, ClassSetLine& line)
{
    line = {{0, defaultMinVertices, defaultMaxVertices, 0, 0, 0, allSections, nullptr},
            false, false, false, false, false, false, false};
    for (int i = 1; i < argc; i++) {
        const char* word = argv[i];
        if (isOptionWord(word)) {
            if (!takeOption(line, argc, argv, i))
                return false;
        } else if (word[0] == '\0') {
            usageError("numele folderului nu poate fi gol");
            return false;
        } else if (line.request.folder != nullptr) {
            usageError("\"%s\" este in plus: setul se scrie intr-un singur folder", word);
            return false;
        } else {
            line.request.folder = word;
        }
    }
    if (line.request.folder == nullptr) {
        usageError("lipseste folderul setului de fise");
        return false;
    }
    return true;
}

// Whether some size of the range can make the set: a graph of 5 vertices cannot have its yes/no
// answers varied, and the edges given must suit one of the sizes. Else the usage error says why.
bool setSizesFit(const ClassSetRequest& request)
{
    bool varied = request.count >= variedSetSize;
    int fewestEdges = 0, mostEdges = 0;
    for (int p = request.minVertices; p <= request.maxVertices; p++) {
        int fewest, most;
        if (!edgeRange(p, varied, fewest, most))
            continue;
        if (request.edges == 0 || (request.edges >= fewest && request.edges <= most))
            return true;
        fewestEdges = fewestEdges == 0 ? fewest : fewestEdges;
        mostEdges = most;
    }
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
    ClassSetLine line;
    if (!readClassSetLine(argc, argv, line))
        return 2;
    ClassSetRequest& request = line.request;
    if (request.kind != graphUndirected && (line.edgesGiven || line.primGiven || line.sectionsGiven))
        return usageError("--muchii, --prim-varf si --sectiuni sunt pentru grafurile neorientate "
                          "cu costuri; un set --tip %s are aceleasi intrebari la toate variantele",
                          request.kind == graphDirected ? "orientat" : "arbore");
    if (request.kind == graphUndirected && !setSizesFit(request))
        return 2;
    if (request.primStart > request.minVertices)
        return usageError("--prim-varf %d: fiecare graf al setului trebuie sa aiba varful; "
                          "alegeti cel mult %d (cel mai mic numar de varfuri)",
                          request.primStart, request.minVertices);
    if (!line.seedGiven)
        request.seed = seedFromClock();
    long long draws;
    int status = makeClassSet(request, draws);
    if (status != 0)
        return status;
    std::printf("Folder: %s\nVariante: %d\nSamanta: %lu\n", request.folder, request.count,
                (unsigned long)request.seed);
    return 0;
}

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
