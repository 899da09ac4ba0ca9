// The table of the kinds of exam items: a row per kind, with its name (as --itemi and the JSON
// write it), its group, its parameters as the usage names them, whether it has a different
// item for every student of the largest class, and its maker. Lookup, the usage's list and
// the default test all read it; a new kind is a new row and its maker.
#include <cstdio>
#include <cstring>

#include "lessons/exam_items/item_making.h"

namespace {

struct ItemKindRow {
    const char* name;
    ItemGroup group;
    const char* parameters;
    bool servesAnyClass;
    ItemMaker make;
};

const ItemKindRow kinds[] = {
    {"muchii_graf_complet", groupCounting, "n", false, makeCompleteEdges},
    {"numar_grafuri", groupCounting, "n", false, makeGraphCount},
    {"grafuri_partiale", groupCounting, "m", false, makePartialGraphs},
    {"subgrafuri", groupCounting, "n", false, makeSubgraphs},
    {"componente_maxim", groupCounting, "n, m", true, makeMostComponents},
    {"izolate_maxim", groupCounting, "n, m, orientat", true, makeMostIsolated},
    {"muchii_minim_conex", groupCounting, "n", true, makeFewestConnectedEdges},
    {"muchii_maxim_componente", groupCounting, "n, c", true, makeMostEdgesComponents},
    {"muchii_padure", groupCounting, "n, c", true, makeForestEdges},
    {"muchii_de_eliminat_arbore", groupCounting, "n, m", true, makeEdgesToTree},
    {"noduri_muchii_arbore", groupCounting, "n sau m", true, makeTreeEdges},
    {"triunghiuri_complet", groupCounting, "n", false, makeCompleteTriangles},
    {"cicluri_hamiltoniene_complet", groupCounting, "n", false, makeCompleteHamilton},
    {"arce_maxim_fara_circuite", groupCounting, "n", false, makeMostAcyclicArcs},
    {"muchii_eliminate_complet", groupCounting, "n, c, minim", true, makeRemovedFromComplete},
    {"muchii_minim_eulerian", groupCounting, "n, grad", true, makeFewestEulerianEdges},
    {"noduri_maxim_paritate", groupCounting, "m, k, z", true, makeMostVerticesByParity},
    {"secventa_grade", groupDegrees, "n", true, makeDegreeSequence},
    {"muchii_din_grade", groupDegrees, "grade", true, makeEdgesFromDegrees},
    {"grad_varf", groupGraph, "nod, forma", true, makeVertexDegree},
    {"varfuri_terminale", groupGraph, "forma", true, makeTerminalVertices},
    {"numar_componente", groupGraph, "forma", true, makeComponentCount},
    {"muchii_pentru_conex", groupGraph, "forma", true, makeEdgesToConnect},
    {"lant_minim", groupGraph, "x, y, forma", true, makeShortestChain},
    {"numar_triunghiuri", groupGraph, "forma", true, makeTriangleCount},
    {"muchii_pentru_eulerian", groupGraph, "forma", true, makeEdgesToEulerian},
    {"muchii_de_eliminat_componente", groupGraph, "k, forma", true, makeEdgesToComponents},
    {"afirmatie_adevarata", groupGraph, "forma", true, makeTrueStatement},
    {"parcurgere_bf", groupTraversal, "start, forma", true, makeBfsOrder},
    {"parcurgere_df", groupTraversal, "start, forma", true, makeDfsOrder},
    {"frunze", groupStructure, "tati", true, makeLeaves},
    {"inaltime", groupStructure, "tati", true, makeHeight},
    {"radacina", groupStructure, "tati", true, makeRoot},
    {"varf_cei_mai_multi_fii", groupStructure, "tati", true, makeMostSons},
    {"noduri_pe_nivel", groupStructure, "tati, nivel", true, makeLevelCount},
    {"frati", groupStructure, "tati, nod", true, makeBrothers},
    {"descendenti", groupStructure, "tati, nod, arbori", true, makeDescendants},
    {"lant_in_arbore", groupStructure, "tati, x, y, jumatate", true, makeTreeChain},
    {"lant_maxim", groupStructure, "tati", true, makeLongestTreeChain},
    {"vector_tati_valid", groupStructure, "n", true, makeValidFathers},
    {"grad_interior", groupStructure, "nod, egale, divizori", true, makeInDegree},
    {"grad_exterior", groupStructure, "nod, egale, divizori", true, makeOutDegree},
    {"componente_tare_conexe", groupStructure, "", true, makeStrongComponents},
    {"valori_matrice", groupStructure, "divizori", true, makeMatrixOnes},
    {"drum_maxim", groupStructure, "divizori", true, makeLongestPath},
};

const int kindCount = (int)(sizeof kinds / sizeof kinds[0]);

} // namespace

int itemKindCount()
{
    return kindCount;
}

const char* itemKindName(ItemKind kind)
{
    return kind >= 0 && kind < kindCount ? kinds[kind].name : "";
}

ItemGroup itemKindGroup(ItemKind kind)
{
    return kinds[kind].group;
}

const char* itemKindParameters(ItemKind kind)
{
    return kinds[kind].parameters;
}

bool itemKindServesAnyClass(ItemKind kind)
{
    return kinds[kind].servesAnyClass;
}

bool findItemKind(const char* name, int length, ItemKind& kind)
{
    for (int i = 0; i < kindCount; i++) {
        if ((int)std::strlen(kinds[i].name) == length &&
            std::strncmp(name, kinds[i].name, (size_t)length) == 0) {
            kind = i;
            return true;
        }
    }
    return false;
}

bool parseFixedParameters(const char* text, int length, FixedParameters& fixed)
{
    fixed.count = 0;
    int at = 0;
    while (at < length) {
        int end = at;
        while (end < length && text[end] != ';')
            end++;
        int equals = at;
        while (equals < end && text[equals] != '=')
            equals++;
        int nameLength = equals - at, valueLength = end - equals - 1;
        if (equals == end || nameLength < 1 || nameLength >= 16 || valueLength < 1 ||
            valueLength >= 64 || fixed.count == mostItemParameters)
            return false;
        for (int i = 0; i < fixed.count; i++) { // a name given twice
            if ((int)std::strlen(fixed.names[i]) == nameLength &&
                std::strncmp(fixed.names[i], text + at, (size_t)nameLength) == 0)
                return false;
        }
        std::snprintf(fixed.names[fixed.count], 16, "%.*s", nameLength, text + at);
        std::snprintf(fixed.values[fixed.count], 64, "%.*s", valueLength, text + equals + 1);
        fixed.count++;
        at = end + 1;
    }
    return true;
}

bool drawExamItem(std::mt19937& random, ItemKind kind, int correct, const FixedParameters& fixed,
                  ExamItem& item, char* reason, int reasonSize)
{
    std::memset(&item, 0, sizeof item);
    item.kind = kind;
    item.correct = correct;
    Making m = {random, fixed, item, reason, reasonSize, true, {}, 0};
    reason[0] = '\0';
    std::mt19937 before = random;
    kinds[kind].make(m);
    before.discard((unsigned long long)m.idleDraws);
    item.allFixed = before == random;
    for (int i = 0; m.ok && i < fixed.count; i++) {
        if (!m.used[i])
            failMaking(m, "parametrul %s nu este al itemului %s", fixed.names[i], itemKindName(kind));
    }
    return m.ok;
}
