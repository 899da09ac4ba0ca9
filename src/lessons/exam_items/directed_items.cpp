// The exam items about a directed graph given by its arcs.
#include <cstdio>
#include <utility>

#include "algorithms/subset_search.h"
#include "lessons/exam_items/item_making.h"
#include "text/numerals.h"
#include "lessons/seeded_draws.h"

namespace {

// The directed graph an item asks about, what it reads off it, and the opening of its question.
struct ItemDigraph {
    int n;
    bool byRule;
    int in[mostItemVertices + 1], out[mostItemVertices + 1];
    Adjacency arcs;
    unsigned char reach[vertexSlots][vertexSlots];
    char question[itemTextSize];
};

// A random directed graph of 5 to 7 vertices, or the graph of the rule (its n drawn from 8 to
// 20, or fixed by the teacher up to 60), into the item, its arcs listed in increasing order,
// as the exam lists them.
void drawDigraph(Making& m, bool byRule)
{
    ExamItem& it = m.item;
    int fixedSize = byRule ? (int)fixedOr(m, "n", 2, 60, 0) : 0;
    int n = byRule ? 8 + drawBelow(m.random, 13) : 5 + drawBelow(m.random, 3);
    int arcs = n + 2 + drawBelow(m.random, 4);
    n = fixedSize != 0 ? fixedSize : n;
    it.withGraph = true;
    it.graphKind = graphDirected;
    it.vertexCount = n;
    if (byRule) {
        divisorEdges(it, n);
        return;
    }
    int pairs[mostItemVertices * mostItemVertices], count = 0;
    for (int u = 1; u <= n; u++)
        for (int v = 1; v <= n; v++)
            if (u != v)
                pairs[count++] = u * 100 + v;
    shuffleInts(m.random, pairs, count);
    for (int i = 1; i < arcs; i++)
        for (int j = i; j > 0 && pairs[j] < pairs[j - 1]; j--)
            std::swap(pairs[j], pairs[j - 1]);
    it.arcCount = arcs;
    for (int i = 0; i < arcs; i++)
        it.arcs[i] = {pairs[i] / 100, pairs[i] % 100, 0};
}

// The graph of a directed item: given by the teacher (arce, with n), by the rule (an arc from
// i to j when i is a proper divisor of j, asked for with divizori=1 where the kind allows it,
// so that every test of a class has the same form), or drawn; read and described.
void takeDigraph(Making& m, bool ruleAllowed, ItemDigraph& d)
{
    ExamItem& it = m.item;
    d.byRule = ruleAllowed && numberParameter(m, "divizori", 0, 0, 0, 1) == 1;
    if (d.byRule || !fixedGraph(m, true))
        drawDigraph(m, d.byRule);
    int n = it.vertexCount;
    d.n = n;
    for (int k = 0; k <= mostItemVertices; k++)
        d.in[k] = d.out[k] = 0;
    for (int i = 0; i < it.arcCount; i++) {
        d.out[it.arcs[i].u]++;
        d.in[it.arcs[i].v]++;
    }
    itemAdjacency(it, true, d.arcs);
    transitiveClosure(d.arcs, d.reach);
    char list[itemTextSize - 256];
    edgeListText(it, list, sizeof list, "(", ")");
    if (d.byRule)
        std::snprintf(d.question, sizeof d.question,
                      "Se consideră graful orientat cu %s, numerotate de la 1 la %d, în care "
                      "există un arc de la nodul i la nodul j dacă și numai dacă i ≠ j și i este "
                      "divizor al lui j. ", counted(n, nodeNoun), n);
    else
        std::snprintf(d.question, sizeof d.question, "Se consideră graful orientat cu %s, "
                                                     "numerotate de la 1 la %d, și arcele %s. ",
                      counted(n, nodeNoun), n, list);
}

ItemDigraph digraph; // its matrices are large, so not on the stack

// The arcs of the longest elementary path that starts at vertex from: every path tried, which
// the items' graphs allow (at most 20 vertices for this question).
int longestFrom(const Adjacency& g, int from, bool* visited)
{
    visited[from] = true;
    int longest = 0;
    for (int v = 1; v <= g.vertexCount; v++) {
        if (g.arc[from][v] && !visited[v]) {
            int length = 1 + longestFrom(g, v, visited);
            longest = length > longest ? length : longest;
        }
    }
    visited[from] = false;
    return longest;
}

// How many vertices have equal in and out degree (egale=1).
void writeEqualDegrees(ExamItem& it, const ItemDigraph& d)
{
    int equal = 0, equalNonZero = 0, evenTotal = 0;
    for (int v = 1; v <= d.n; v++) {
        equal += d.in[v] == d.out[v];
        equalNonZero += d.in[v] == d.out[v] && d.in[v] > 0;
        evenTotal += (d.in[v] + d.out[v]) % 2 == 0;
    }
    setText(it.text, "%sCâte noduri au gradul interior egal cu gradul exterior?", d.question);
    setText(it.explanation, "pentru fiecare nod, arcele care intră și cele care ies: %d "
                            "noduri le au în număr egal", equal);
    const Candidate wrong[] = {
        {equalNonZero, "fara_gradele_0", "nenumărate nodurile fără niciun arc"},
        {evenTotal, "grad_total_par", "nodurile cu un număr par de arce în total"},
        {d.n - equal, "cele_diferite", "nodurile cu grade diferite"}};
    placeOptions(it, {equal, "", ""}, wrong, 3, false, 0, d.n);
}

// The in or the out degree of a vertex, or, asked with egale=1, how many vertices have equal
// in and out degree.
void makeDegreeItem(Making& m, bool inward)
{
    ExamItem& it = m.item;
    takeDigraph(m, true, digraph);
    const ItemDigraph& d = digraph;
    if (numberParameter(m, "egale", 0, 0, 0, 1) == 1) {
        writeEqualDegrees(it, d);
        return;
    }
    // A vertex fixed by the teacher is one every graph of the form has.
    int k = (int)numberParameter(m, "nod", 1, d.n, 1,
                                 givenParameter(m, "arce") || givenParameter(m, "n") ? d.n
                                 : d.byRule                                        ? 8
                                                                                   : 5);
    int right = inward ? d.in[k] : d.out[k], other = k % d.n + 1, neighbours = 0;
    int largest = 0;
    for (int v = 1; v <= d.n; v++) {
        neighbours += d.arcs.arc[k][v] || d.arcs.arc[v][k];
        int degree = inward ? d.in[v] : d.out[v];
        largest = degree > largest ? degree : largest;
    }
    setText(it.text, "%sCare este gradul %s al nodului %d?", d.question,
            inward ? "interior" : "exterior", k);
    setText(it.explanation, "arcele care %s nodul %d: %d", inward ? "intră în" : "ies din", k,
            right);
    const Candidate wrong[] = {
        {inward ? d.out[k] : d.in[k], inward ? "gradul_exterior" : "gradul_interior",
         inward ? "gradul exterior în locul celui interior" : "gradul interior în locul celui exterior"},
        {d.in[k] + d.out[k], "gradul_total", "toate arcele nodului, ca la un graf neorientat"},
        {inward ? d.in[other] : d.out[other], "alt_nod", "gradul altui nod, al următorului în "
                                                         "numerotare"},
        {neighbours, "vecinii", "vecinii nodului, fără sensul arcelor"},
        {largest, "gradul_maxim", "cel mai mare grad al grafului, de același fel"}};
    placeOptions(it, {right, "", ""}, wrong, 5, false, 0, d.n - 1);
}

} // namespace

void makeInDegree(Making& m)
{
    makeDegreeItem(m, true);
}

void makeOutDegree(Making& m)
{
    makeDegreeItem(m, false);
}

void makeStrongComponents(Making& m)
{
    ExamItem& it = m.item;
    takeDigraph(m, false, digraph);
    const ItemDigraph& d = digraph;
    int componentOf[vertexSlots];
    int strong = strongComponents(d.arcs, d.reach, componentOf), nontrivial = 0, onCircuits = 0;
    for (int k = 1; k <= d.n; k++) {
        onCircuits += d.reach[k][k];
        bool first = true; // the smallest vertex of its component
        for (int j = 1; j < k; j++)
            first = first && componentOf[j] != componentOf[k];
        nontrivial += first && d.reach[k][k]; // of a component with a circuit
    }
    static Adjacency loose; // the arcs without their direction
    itemAdjacency(it, false, loose);
    setText(it.text, "%sCâte componente tare conexe are graful?", d.question);
    setText(it.explanation, "nodurile care ajung fiecare în celălalt formează împreună o "
                            "componentă tare conexă: %d", strong);
    const Candidate wrong[] = {
        {componentCount(loose), "fara_sensul_arcelor", "componentele conexe, fără sensul arcelor"},
        {d.n, "fiecare_nod", "fiecare nod socotit o componentă"},
        {nontrivial, "doar_componentele_cu_circuit", "numărate doar componentele cu mai "
                                                     "multe noduri"},
        {onCircuits, "nodurile_pe_circuite", "nodurile aflate pe circuite"}};
    placeOptions(it, {strong, "", ""}, wrong, 4, false, 1, d.n);
}

void makeLongestPath(Making& m)
{
    ExamItem& it = m.item;
    takeDigraph(m, true, digraph);
    const ItemDigraph& d = digraph;
    // Paths are searched over sets of vertices: a graph of at most 20.
    if (d.n > 20) {
        failMaking(m, "arce: un graf de cel mult 20 de varfuri pentru acest item");
        return;
    }
    bool visited[vertexSlots] = {};
    int fromOne = longestFrom(d.arcs, 1, visited);
    int longest = longestPath(d.arcs), componentOf[vertexSlots];
    int components = strongComponents(d.arcs, d.reach, componentOf);
    int circuit = longestCircuit(d.arcs, componentOf, components);
    // Without the arcs' direction a graph of the rule holds far too many paths to try; its
    // chains of powers of 3 are the error there instead.
    static Adjacency loose;
    itemAdjacency(it, false, loose);
    int undirected = d.byRule ? 0 : longestPath(loose);
    int threes = 0;
    for (int power = 3; power <= d.n; power *= 3)
        threes++;
    setText(it.text, "%sCâte arce are cel mai lung drum elementar al grafului?", d.question);
    setText(it.explanation, "un drum elementar nu trece de două ori prin același nod; cel mai "
                            "lung are %s", counted(longest, arcNoun));
    const Candidate wrong[] = {
        {longest + 1, "noduri_in_loc_de_arce", "numărate nodurile drumului, nu arcele"},
        d.byRule ? Candidate{threes, "puteri_ale_lui_3", "drumul puterilor lui 3 (1, 3, 9, ...)"}
                 : Candidate{undirected, "fara_sensul_arcelor", "arcele parcurse și în sens invers, ca muchii"},
        {d.n - 1, "prin_toate_nodurile", "un drum prin toate nodurile"},
        {circuit, "cel_mai_lung_circuit", "cel mai lung circuit în locul drumului"},
        {fromOne, "din_nodul_1", "doar drumurile care pornesc din nodul 1"}};
    placeOptions(it, {longest, "", ""}, wrong, 5, false, 1, d.n - 1);
}

void makeMatrixOnes(Making& m)
{
    ExamItem& it = m.item;
    takeDigraph(m, true, digraph);
    int arcs = it.arcCount, n = digraph.n;
    setText(it.text, "%sCâte valori egale cu 1 are matricea de adiacență a grafului?",
            digraph.question);
    setText(it.explanation, "câte un 1 pentru fiecare arc: %d", arcs);
    const Candidate wrong[] = {
        {2 * arcs, "ca_la_neorientat", "două valori pentru fiecare arc, ca la un graf "
                                       "neorientat"},
        {n * n - arcs, "zerourile", "valorile egale cu 0"},
        {arcs + n, "cu_diagonala", "numărată și diagonala"}};
    placeOptions(it, {arcs, "", ""}, wrong, 3, false, 0, n * (n - 1));
}

void makeOutAboveIn(Making& m)
{
    ExamItem& it = m.item;
    takeDigraph(m, false, digraph);
    const ItemDigraph& d = digraph;
    int above = 0, atLeast = 0, below = 0, differ = 0, sinks = 0, sources = 0;
    for (int v = 1; v <= d.n; v++) {
        sinks += d.out[v] == 0;
        sources += d.in[v] == 0 && d.out[v] > 0;
        above += d.out[v] > d.in[v];
        atLeast += d.out[v] >= d.in[v];
        below += d.out[v] < d.in[v];
        differ += d.out[v] != d.in[v];
    }
    setText(it.text, "%sCâte noduri au gradul exterior mai mare decât gradul interior?",
            d.question);
    setText(it.explanation, "pentru fiecare nod, arcele care ies și cele care intră: %d noduri "
                            "au mai multe arce care ies", above);
    const Candidate wrong[] = {
        {atLeast, "mai_mare_sau_egal", "numărate și nodurile cu grade egale"},
        {below, "invers", "nodurile cu gradul interior mai mare"},
        {differ, "diferite", "toate nodurile cu grade diferite"},
        {sources, "fara_arce_care_intra", "doar nodurile în care nu intră niciun arc"},
        {d.n - sinks, "cu_arce_care_ies", "toate nodurile din care iese un arc"}};
    placeOptions(it, {above, "", ""}, wrong, 5, false, 0, d.n);
}

void makeInOfMostOut(Making& m)
{
    ExamItem& it = m.item;
    const ItemDigraph& d = digraph;
    int best = 0, ties = 0;
    // One vertex of the largest out-degree, so that the question has one answer.
    for (int tries = 0; tries < 1000 && ties != 1; tries++) {
        m.item.parameterCount = 0;
        takeDigraph(m, false, digraph);
        ties = 0;
        best = 1;
        for (int v = 2; v <= d.n; v++)
            best = d.out[v] > d.out[best] ? v : best;
        for (int v = 1; v <= d.n; v++)
            ties += d.out[v] == d.out[best];
        if (givenParameter(m, "arce"))
            break;
    }
    if (m.ok && ties != 1)
        failMaking(m, "arce: %s au cel mai mare grad exterior; intrebarea cere unul singur",
                   counted(ties, consoleVertexNoun));
    if (!m.ok)
        return;
    int mostIn = 0, second = best == 1 ? 2 : 1;
    for (int v = 1; v <= d.n; v++) {
        mostIn = d.in[v] > mostIn ? d.in[v] : mostIn;
        second = v != best && d.out[v] > d.out[second] ? v : second;
    }
    setText(it.text, "%sCare este gradul interior al nodului cu cel mai mare grad exterior?",
            d.question);
    setText(it.explanation, "nodul %d are cel mai mare grad exterior, %d, iar gradul lui interior "
                            "este %d", best, d.out[best], d.in[best]);
    const Candidate wrong[] = {
        {d.out[best], "gradul_exterior", "gradul exterior al nodului în locul celui interior"},
        {mostIn, "gradul_interior_maxim", "cel mai mare grad interior al grafului"},
        {best, "nodul", "nodul în locul gradului"},
        {d.in[best] + d.out[best], "gradul_total", "toate arcele nodului"},
        {d.out[second], "al_doilea", "gradul exterior al nodului următor ca grad exterior"}};
    placeOptions(it, {d.in[best], "", ""}, wrong, 5, false, 0, d.n - 1);
}
void makeSymmetricMatrix(Making& m)
{
    ExamItem& it = m.item;
    long long n = numberParameter(m, "n", 4, 30, 3, 1000);
    if (!m.ok)
        return;
    // True of every directed graph with a symmetric matrix; and false of some or of all.
    const char* const truths[] = {
        "Numărul arcelor grafului este par.",
        "Fiecare nod are gradul interior egal cu gradul exterior.",
        "Pentru orice arc (x,y) al grafului, și (y,x) este arc al grafului."};
    char most[120];
    std::snprintf(most, sizeof most, "Graful are cel mult %s.", counted(n * (n - 1) / 2, arcNoun));
    const char* const falsehoods[] = {
        "Graful este tare conex.", "Graful nu are niciun circuit.",
        "Numărul arcelor grafului este impar.", most,
        "Graful are cel puțin un nod cu gradul exterior 0."};
    const char* const names[] = {"tare_conex", "fara_circuite", "impar", "arce_ca_muchii",
                                 "un_nod_fara_arce"};
    const char* const reasons[] = {
        "o matrice simetrică nu leagă toate nodurile: graful poate avea mai multe componente",
        "arcele (x,y) și (y,x) formează un circuit",
        "arcele vin în perechi, (x,y) și (y,x)",
        "arcele numărate ca muchii: graful cu toate arcele are n(n-1) arce",
        "graful cu toate arcele are matricea simetrică și niciun nod fără arce care ies"};
    int order[5] = {0, 1, 2, 3, 4};
    shuffleInts(m.random, order, 5);
    const char* wrong[3];
    const char* errorNames[3];
    const char* errorTexts[3];
    for (int w = 0; w < 3; w++) {
        wrong[w] = falsehoods[order[w]];
        errorNames[w] = names[order[w]];
        errorTexts[w] = reasons[order[w]];
    }
    const char* right = truths[drawBelow(m.random, 3)];
    setText(it.text, "Un graf orientat cu %s are matricea de adiacență simetrică față de "
                     "diagonala principală. Indicați afirmația adevărată pentru orice astfel de "
                     "graf.", counted(n, nodeNoun));
    setText(it.explanation, "matricea simetrică înseamnă că (x,y) este arc exact când (y,x) "
                            "este arc: arcele vin în perechi, iar fiecare nod are tot atâtea "
                            "arce care intră câte ies");
    placeTextOptions(it, right, wrong, errorNames, errorTexts);
}

void makeArcsToStronglyConnect(Making& m)
{
    ExamItem& it = m.item;
    const ItemDigraph& d = digraph;
    int componentOf[vertexSlots], strong = 1;
    // A drawn graph of three strongly connected components or more, so that arcs are missing.
    for (int tries = 0; tries < 1000 && strong < 3; tries++) {
        m.item.parameterCount = 0;
        takeDigraph(m, false, digraph);
        strong = strongComponents(d.arcs, d.reach, componentOf);
        if (givenParameter(m, "arce"))
            break;
    }
    // In the graph of the components, the sources (no arc comes in from another component)
    // and the sinks (none goes out); Eswaran and Tarjan: max(sources, sinks) arcs make it
    // strongly connected, none when it already is.
    bool entered[vertexSlots] = {}, left[vertexSlots] = {};
    for (int u = 1; u <= d.n; u++) {
        for (int v = 1; v <= d.n; v++) {
            if (d.arcs.arc[u][v] && componentOf[u] != componentOf[v]) {
                left[componentOf[u]] = true;
                entered[componentOf[v]] = true;
            }
        }
    }
    int sources = 0, sinks = 0;
    bool seen[vertexSlots] = {};
    for (int v = 1; v <= d.n; v++) {
        int c = componentOf[v];
        if (seen[c])
            continue;
        seen[c] = true;
        sources += !entered[c];
        sinks += !left[c];
    }
    // A strongly connected graph is one component, both source and sink, and needs no arc.
    int neededIn = strong == 1 ? 0 : sources, neededOut = strong == 1 ? 0 : sinks;
    int right = neededIn > neededOut ? neededIn : neededOut;
    int unreached = 0, noneIn = 0, noneOut = 0; // pairs without a path; vertices without arcs
    for (int u = 1; u <= d.n; u++) {
        noneIn += d.in[u] == 0;
        noneOut += d.out[u] == 0;
        for (int v = 1; v <= d.n; v++)
            unreached += u != v && !d.reach[u][v];
    }
    setText(it.text, "%sCare este numărul minim de arce care trebuie adăugate grafului pentru ca "
                     "el să devină tare conex?", d.question);
    setText(it.explanation, "graful are %s; componentele în care nu intră niciun arc de la "
                            "altele sunt %d, iar cele din care nu iese niciun arc spre altele "
                            "sunt %d: sunt necesare și ajung max(%d, %d), adică %s",
            counted(strong, strongComponentNoun), neededIn, neededOut, neededIn, neededOut,
            counted(right, arcNoun));
    const Candidate wrong[] = {
        {strong - 1, "componente_minus_unu", "câte un arc pentru fiecare componentă în plus"},
        {strong, "cate_unul_pe_componenta", "câte un arc pentru fiecare componentă tare conexă"},
        {sources + sinks, "surse_si_destinatii",
         "câte un arc pentru fiecare componentă fără arce care intră și pentru fiecare fără arce "
         "care ies"},
        {sources < sinks ? sources : sinks, "minimul", "cel mai mic dintre cele două numere"},
        {noneIn > noneOut ? noneIn : noneOut, "nodurile_fara_arce",
         "nodurile fără arce care intră sau care ies, în locul componentelor"},
        {unreached, "perechi_fara_drum", "câte un arc pentru fiecare pereche de noduri fără drum"}};
    placeOptions(it, {right, "", ""}, wrong, 6, false, 0, d.n * (d.n - 1));
}
