// The table of the kinds of exam items: a row per kind, with its name (as --itemi and the JSON
// write it), its group, its parameters as the usage names them, and its maker. Every kind has
// a different item for every student of the largest class. Lookup, the usage's list and
// the default test all read it; a new kind is a new row and its maker.
#include <cstdio>
#include <cstring>

#include "lessons/exam_items/item_making.h"

namespace {

// One row of the kinds table. make receives the Making of a single draw and either fills its item
// or fails it.
struct ItemKindRow {
    const char* name;
    ItemGroup group;
    const char* parameters;
    ItemMaker make;
};

// A kind's number is its row's index, so kind 0 is muchii_graf_complet. Inserting a row in the
// middle renumbers every kind after it.
const ItemKindRow kinds[] = {
    {"muchii_graf_complet", groupCounting, "n", makeCompleteEdges},
    {"numar_grafuri", groupCounting, "n", makeGraphCount},
    {"grafuri_partiale", groupCounting, "m", makePartialGraphs},
    {"subgrafuri", groupCounting, "n", makeSubgraphs},
    {"componente_maxim", groupCounting, "n, m", makeMostComponents},
    {"izolate_maxim", groupCounting, "n, m, orientat", makeMostIsolated},
    {"muchii_minim_conex", groupCounting, "n", makeFewestConnectedEdges},
    {"muchii_maxim_componente", groupCounting, "n, c", makeMostEdgesComponents},
    {"muchii_padure", groupCounting, "n, c", makeForestEdges},
    {"muchii_de_eliminat_arbore", groupCounting, "n, m", makeEdgesToTree},
    {"noduri_muchii_arbore", groupCounting, "n sau m", makeTreeEdges},
    {"triunghiuri_complet", groupCounting, "n", makeCompleteTriangles},
    {"cicluri_hamiltoniene_complet", groupCounting, "n", makeCompleteHamilton},
    {"arce_maxim_fara_circuite", groupCounting, "n", makeMostAcyclicArcs},
    {"muchii_eliminate_complet", groupCounting, "n, c, minim", makeRemovedFromComplete},
    {"muchii_minim_eulerian", groupCounting, "n, grad", makeFewestEulerianEdges},
    {"noduri_maxim_paritate", groupCounting, "m, k, z", makeMostVerticesByParity},
    {"muchii_bipartit_complet", groupCounting, "p, q", makeBipartiteEdges},
    {"graf_regulat", groupCounting, "n, k", makeRegularGraphEdges},
    {"noduri_minim", groupCounting, "m", makeFewestVertices},
    {"noduri_maxim_grad", groupCounting, "m, k", makeMostVerticesOfDegree},
    {"grade_arbore", groupCounting, "n, k, grad", makeTreeDegrees},
    {"valori_matrice_neorientat", groupCounting, "n, zerouri", makeRuleMatrixValues},
    {"noduri_minim_nivel", groupCounting, "k, h, n", makeFewestOnLastLevel},
    {"secventa_grade", groupDegrees, "n", makeDegreeSequence},
    {"muchii_din_grade", groupDegrees, "grade", makeEdgesFromDegrees},
    {"grad_varf", groupGraph, "nod, forma", makeVertexDegree},
    {"varfuri_terminale", groupGraph, "forma", makeTerminalVertices},
    {"numar_componente", groupGraph, "forma", makeComponentCount},
    {"muchii_pentru_conex", groupGraph, "forma", makeEdgesToConnect},
    {"lant_minim", groupGraph, "x, y, forma", makeShortestChain},
    {"numar_triunghiuri", groupGraph, "forma", makeTriangleCount},
    {"muchii_pentru_eulerian", groupGraph, "impare, forma", makeEdgesToEulerian},
    {"muchii_de_eliminat_componente", groupGraph, "k, forma", makeEdgesToComponents},
    {"afirmatie_adevarata", groupGraph, "forma", makeTrueStatement},
    {"numar_cicluri_elementare", groupGraph, "forma", makeElementaryCycles},
    {"cicluri_dupa_adaugare", groupGraph, "x, y, forma", makeCyclesAfterAdding},
    {"lant_sau_ciclu", groupGraph, "ciclu, forma", makeChainOrCycle},
    {"parcurgere_bf", groupTraversal, "start, forma", makeBfsOrder},
    {"parcurgere_df", groupTraversal, "start, forma", makeDfsOrder},
    {"frunze", groupStructure, "tati", makeLeaves},
    {"inaltime", groupStructure, "tati", makeHeight},
    {"radacina", groupStructure, "tati", makeRoot},
    {"varf_cei_mai_multi_fii", groupStructure, "tati", makeMostSons},
    {"noduri_pe_nivel", groupStructure, "tati, nivel", makeLevelCount},
    {"frati", groupStructure, "tati, nod", makeBrothers},
    {"descendenti", groupStructure, "tati, nod, arbori", makeDescendants},
    {"lant_in_arbore", groupStructure, "tati, x, y, jumatate", makeTreeChain},
    {"lant_maxim", groupStructure, "tati", makeLongestTreeChain},
    {"lanturi_intre_frunze", groupStructure, "tati", makeChainsBetweenLeaves},
    {"vector_tati_valid", groupStructure, "n", makeValidFathers},
    {"vector_tati_proprietate", groupStructure, "n, nod, k", makeFathersWithProperty},
    {"arbore_din_matrice", groupStructure, "radacina", makeTreeFromMatrix},
    {"vector_tati_necunoscute", groupStructure, "tati", makeFathersWithUnknowns},
    {"grad_interior", groupStructure, "nod, egale, divizori", makeInDegree},
    {"grad_exterior", groupStructure, "nod, egale, divizori", makeOutDegree},
    {"componente_tare_conexe", groupStructure, "", makeStrongComponents},
    {"valori_matrice", groupStructure, "divizori", makeMatrixOnes},
    {"drum_maxim", groupStructure, "divizori", makeLongestPath},
    {"exterior_mai_mare", groupStructure, "arce", makeOutAboveIn},
    {"interior_la_exterior_maxim", groupStructure, "arce", makeInOfMostOut},
    {"matrice_simetrica", groupStructure, "n", makeSymmetricMatrix},
    {"arce_pentru_componente", groupStructure, "arce", makeArcsToStronglyConnect},
};

// The count is taken from the array itself, so adding a row needs no other change here.
const int kindCount = (int)(sizeof kinds / sizeof kinds[0]);

} // namespace

int itemKindCount()
{
    return kindCount;
}

const char* itemKindName(ItemKind kind)
{
    // An out-of-range kind gets an empty name instead of a read past the table.
    return kind >= 0 && kind < kindCount ? kinds[kind].name : "";
}

ItemGroup itemKindGroup(ItemKind kind)
{
    // Unlike itemKindName, this has no range check; kind must be a valid index here and in
    // itemKindParameters.
    return kinds[kind].group;
}

const char* itemKindParameters(ItemKind kind)
{
    return kinds[kind].parameters;
}

bool findItemKind(const char* name, int length, ItemKind& kind)
{
    for (int i = 0; i < kindCount; i++) {
        // name need not end in a null, since only length characters are compared. The length test
        // keeps lant from matching lant_minim or lant_sau_ciclu.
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
    // n=5;forma=2 is read as names n and forma with values 5 and 2. An empty text gives no
    // parameters and succeeds. A trailing ; is accepted, but an empty part, as in ;;, fails.
    fixed.count = 0;
    int at = 0;
    while (at < length) {
        int end = at;
        while (end < length && text[end] != ';')
            end++;
        int equals = at;
        while (equals < end && text[equals] != '=')
            equals++;
        // The value starts after the first =, so any later = signs stay in it. Names run from 1 to
        // 15 characters, and values must be shorter than fixedValueSize.
        int nameLength = equals - at, valueLength = end - equals - 1;
        // On failure, fixed keeps the entries read before the bad part, and count includes them.
        if (equals == end || nameLength < 1 || nameLength >= 16 || valueLength < 1 ||
            valueLength >= fixedValueSize || fixed.count == mostItemParameters)
            return false;
        for (int i = 0; i < fixed.count; i++) { // a name given twice
            if ((int)std::strlen(fixed.names[i]) == nameLength &&
                std::strncmp(fixed.names[i], text + at, (size_t)nameLength) == 0)
                return false;
        }
        std::snprintf(fixed.names[fixed.count], 16, "%.*s", nameLength, text + at);
        std::snprintf(fixed.values[fixed.count], fixedValueSize, "%.*s", valueLength,
                      text + equals + 1);
        fixed.count++;
        at = end + 1;
    }
    return true;
}

bool drawExamItem(std::mt19937& random, ItemKind kind, int correct, const FixedParameters& fixed,
                  ExamItem& item, char* reason, int reasonSize)
{
    // The item starts zeroed, so a maker needs to set only what it uses.
    std::memset(&item, 0, sizeof item);
    item.kind = kind;
    item.correct = correct;
    // ok starts true, no parameter is marked used, and no idle draw has been counted.
    Making m = {random, fixed, item, reason, reasonSize, true, {}, 0};
    reason[0] = '\0';
    // before is a copy of the generator's state taken before the maker runs.
    std::mt19937 before = random;
    kinds[kind].make(m);
    // The copy is advanced by the number of single-outcome draws. If it then equals the generator,
    // the maker drew nothing else, so allFixed says the item does not depend on the seed. This
    // holds as long as each such draw takes one step.
    before.discard((unsigned long long)m.idleDraws);
    item.allFixed = before == random;
    // The used marks are complete only after the maker has run. A fixed parameter the maker never
    // read through fixedIndex fails the item, unless an earlier failure already set the reason.
    for (int i = 0; m.ok && i < fixed.count; i++) {
        if (!m.used[i])
            failMaking(m, "parametrul %s nu este al itemului %s", fixed.names[i], itemKindName(kind));
    }
    return m.ok;
}
