// The exam items that count, without a drawing: edges, graphs, subgraphs, components, trees
// and cycles of graphs given by their sizes.
#include <cstdio>
#include <cstring>

#include "lessons/exam_items/item_making.h"
#include "text/numerals.h"

namespace {

// The fewest vertices that hold m edges (perPair 1) or m arcs (perPair 2): k(k-1)/2 * perPair >= m.
long long fewestVerticesFor(long long m, int perPair)
{
    // Zero edges need no vertex, and any positive count needs at least 2, since one vertex holds
    // no edge. Then k grows until the complete graph (perPair 1) or the complete digraph (perPair
    // 2) on k vertices holds m. k(k-1) is even, so the division by 2 is exact. Example m = 7: as
    // edges it stops at k = 5 (10 >= 7, while 4 vertices hold 6); as arcs at k = 4 (12 >= 7, while
    // 3 hold 6).
    long long k = m == 0 ? 0 : 2;
    while (k * (k - 1) / 2 * perPair < m)
        k++;
    return k;
}

// The edges of c complete components of n vertices in all, their sizes as equal as can be.
long long equalCompleteEdges(long long n, long long c)
{
    // Each round gives the next component rest / i vertices, i being the components still to
    // place, so sizes differ by at most one. The last round, i = 1, takes all that remains, so the
    // sizes sum to n. Example n = 10, c = 3: sizes 3, 3, 4 give 3 + 3 + 6 = 12 edges. A size of 0
    // or 1 adds no edge.
    long long edges = 0, rest = n;
    for (long long i = c; i >= 1; i--) {
        long long size = rest / i;
        edges += size * (size - 1) / 2;
        rest -= size;
    }
    return edges;
}

} // namespace

void makeCompleteEdges(Making& m)
{
    ExamItem& it = m.item;
    // n(n-1) stays within 64 bits even at n = 100000, about 10^10.
    long long n = numberParameter(m, "n", 4, 100, 1, 100000);
    setText(it.text, "Câte muchii are un graf neorientat complet cu %s?", counted(n, nodeNoun));
    setText(it.explanation, "n(n-1)/2 = %lld·%lld/2 = %lld", n, n - 1, n * (n - 1) / 2);
    // Each wrong candidate holds its value, a key and the Romanian wording of the mistake behind
    // it. For n = 4 the answer 6 stands among 12, 3 and 10.
    const Candidate wrong[] = {
        {n * (n - 1), "perechi_ordonate", "fiecare muchie numărată de două ori: n(n-1)"},
        {n - 1, "muchiile_unui_nod", "numai muchiile unui nod: n-1"},
        {n * (n + 1) / 2, "cu_bucle", "numărate și buclele: n(n+1)/2"}};
    placeOptions(it, {n * (n - 1) / 2, "", ""}, wrong, 3, false);
}

void makeGraphCount(Making& m)
{
    ExamItem& it = m.item;
    long long n = numberParameter(m, "n", 3, 32, 1, 32);
    // k counts the possible edges, and the candidates here are exponents of 2, as their texts
    // "2^(...)" show. Example n = 4 gives k = 6, so 2^6 = 64 graphs. The top n, 32, gives k = 496,
    // a power far past 64 bits. This is the only placeOptions call in the file given true.
    long long k = n * (n - 1) / 2;
    setText(it.text, "Câte grafuri neorientate distincte cu %s, numerotate de la 1 la %lld, "
                     "există? Două grafuri sunt distincte dacă au mulțimi de muchii diferite.",
            counted(n, nodeNoun), n);
    setText(it.explanation, "fiecare dintre cele n(n-1)/2 = %lld muchii posibile este sau nu "
                            "în graf: 2^%lld", k, k);
    const Candidate wrong[] = {
        {n * (n - 1), "perechi_ordonate", "muchiile numărate ca perechi ordonate: 2^(n(n-1))"},
        {n, "submultimi_de_noduri", "submulțimile de noduri în loc de muchii: 2^n"},
        {n * (n + 1) / 2, "cu_bucle", "numărate și buclele: 2^(n(n+1)/2)"}};
    placeOptions(it, {k, "", ""}, wrong, 3, true);
}

void makePartialGraphs(Making& m)
{
    ExamItem& it = m.item;
    // m stops at 60 so that 1LL << m, at most 2^60, fits a signed 64-bit number.
    long long e = numberParameter(m, "m", 3, 40, 0, 60);
    setText(it.text, "Un graf neorientat are %s. Câte grafuri parțiale are? Un graf "
                     "parțial păstrează toate nodurile; el însuși și graful parțial fără "
                     "muchii se numără.", counted(e, edgeNoun));
    setText(it.explanation, "fiecare muchie este păstrată sau nu: 2^m = 2^%lld = %lld", e,
            1LL << e);
    // The last candidate, m(m-1)/2 + m + 1, is C(m,2) + C(m,1) + C(m,0): the partial graphs with
    // at most two edges. For m = 3 that is 7, against the right 8.
    const Candidate wrong[] = {
        {(1LL << e) - 1, "fara_graful_fara_muchii", "nenumărat graful parțial fără muchii: 2^m - 1"},
        {(1LL << e) - 2, "fara_cele_doua", "nenumărate graful însuși și cel fără muchii: 2^m - 2"},
        {e * (e - 1) / 2 + e + 1, "cel_mult_doua_muchii", "numărate doar grafurile cu cel mult două muchii"}};
    placeOptions(it, {1LL << e, "", ""}, wrong, 3, false);
}

void makeSubgraphs(Making& m)
{
    ExamItem& it = m.item;
    // n stops at 60 for the same 2^60 limit. Example n = 3: the 7 nonempty subsets of {1, 2, 3}
    // give the 7 subgraphs.
    long long n = numberParameter(m, "n", 3, 40, 1, 60);
    setText(it.text, "Câte subgrafuri are un graf neorientat cu %s? Un subgraf se obține "
                     "eliminând noduri (cu muchiile lor) și are cel puțin un nod; graful însuși "
                     "se numără.", counted(n, nodeNoun));
    setText(it.explanation, "fiecare submulțime nevidă de noduri dă un subgraf: 2^n - 1 = %lld",
            (1LL << n) - 1);
    const Candidate wrong[] = {
        {1LL << n, "cu_submultimea_vida", "numărată și submulțimea vidă: 2^n"},
        {(1LL << n) - 2, "fara_graful_insusi", "nenumărat graful însuși: 2^n - 2"},
        {1LL << (n - 1), "jumatate", "jumătate dintre submulțimi: 2^(n-1)"}};
    placeOptions(it, {(1LL << n) - 1, "", ""}, wrong, 3, false);
}

namespace {

// The answer of componente_maxim: the edges in the smallest complete subgraph that holds them
// (k vertices), the other vertices each a component.
void writeMostComponents(ExamItem& it, long long n, long long e, long long k)
{
    // fewestVerticesFor returns 0 only for zero edges. Raised to 1, that makes n - k + 1 equal n.
    // Example n = 10, m = 7: k = 5, so one component of 5 vertices holds the edges and 5 vertices
    // are isolated, 6 components in all. The wrong counts are then 3, 5 and 7.
    k = k < 1 ? 1 : k; // without edges every vertex is a component of its own
    setText(it.text, "Care este numărul maxim de componente conexe ale unui graf "
                     "neorientat cu %s și %s?", counted(n, nodeNoun), counted(e, edgeNoun));
    setText(it.explanation, "muchiile stau într-un subgraf complet cu cele mai puține "
                            "noduri, k = %lld, iar celelalte noduri sunt izolate, fiecare o "
                            "componentă: %lld - %lld + 1 = %lld", k, n, k, n - k + 1);
    const Candidate wrong[] = {
        {n - e, "fiecare_muchie_uneste_doua", "fiecare muchie unește două componente: n - m (numărul minim)"},
        {e > 0 ? n - k : -1, "uitata_componenta_muchiilor",
         "uitată componenta care ține muchiile: n - k"},
        {e > 0 ? n - k + 2 : -1, "complet_prea_mic", "subgraful complet socotit cu un nod mai puțin: n - (k - 1) + 1"}};
    placeOptions(it, {n - k + 1, "", ""}, wrong, 3, false);
}

// The answer of izolate_maxim: the edges or arcs among the fewest vertices, k, that hold them.
void writeMostIsolated(ExamItem& it, long long n, long long e, long long k, bool directed)
{
    const char* what = directed ? "orientat" : "neorientat";
    const Noun& lines = directed ? arcNoun : edgeNoun;
    // Example n = 10 with 7 edges: k = 5 (10 >= 7), leaving 5 isolated. With 7 arcs, k = 4 (12 >=
    // 7), leaving 6 isolated. With no edges, k = 0 and all n vertices are isolated.
    setText(it.text, "Care este numărul maxim de noduri izolate ale unui graf %s cu %s și %s?",
            what, counted(n, nodeNoun), counted(e, lines));
    setText(it.explanation, "%s stau între cele mai puține noduri care le pot ține, k = %lld "
                            "(k(k-1)%s >= %lld), iar celelalte sunt izolate: %lld - %lld = %lld",
            lines.many, k, directed ? "" : "/2", e, n, k, n - k);
    // The swapped case calls fewestVerticesFor with 1 for arcs and 2 for edges, the reverse of k's
    // call. For 7 arcs among 10 vertices it gives 5 vertices, so the option is 5.
    const Candidate wrong[] = {
        {n - 2 * e, "muchii_disjuncte", "fiecare muchie cu două noduri ale ei: n - 2m"},
        {e > 0 ? n - e - 1 : -1, "muchiile_ca_arbore",
         "muchiile puse într-un arbore: n - (m + 1)"},
        {n - fewestVerticesFor(e, directed ? 1 : 2), directed ? "arce_ca_muchii" : "muchii_ca_arce",
         directed ? "arcele numărate ca muchii: k(k-1)/2 >= m" : "muchiile numărate ca arce: k(k-1) >= m"},
        {n - e, "un_nod_nou_de_muchie", "fiecare muchie cu un singur nod nou: n - m"}};
    placeOptions(it, {n - k, "", ""}, wrong, 4, false);
}

// The most components (or isolated vertices) a graph of n vertices and m edges can have. With
// m fixed, n is drawn among the sizes that hold m edges; with n fixed, m is drawn among the
// counts n holds; a directed graph is drawn where only arcs fit.
void makeMostOfGraph(Making& m, bool isolated)
{
    // Only the isolated-vertices question asks about digraphs, so a fixed m is read as arcs only
    // there, and only when orientat is fixed at 1.
    bool arcsFixed = isolated && fixedOr(m, "orientat", 0, 1, 0) == 1;
    // The limits are the capacity of 1000 vertices, the largest n accepted below: 1000·999 =
    // 999000 arcs, or half that, 499500 edges. -1 marks an m that was not fixed, as the check that
    // follows reads it.
    long long fixedEdges = fixedOr(m, "m", 0, arcsFixed ? 999000 : 499500, -1);
    long long nLow = 8, nHigh = 20;
    // A fixed m lifts n's range to the fewest vertices that hold it. Example: 50 edges need 11
    // vertices (55 >= 50), and 50 arcs need 8 (56 >= 50).
    if (fixedEdges >= 0)
        fitRange(nLow, nHigh, fewestVerticesFor(fixedEdges, arcsFixed ? 2 : 1), 1000);
    long long n = numberParameter(m, "n", nLow, nHigh, 1, 1000);
    // The drawn m goes up to n, at most 12, and is kept within the n(n-1)/2 edges that n vertices
    // hold. The accepted range reaches n(n-1), the arc capacity.
    long long eLow = 2, eHigh = n < 12 ? n : 12;
    fitRange(eLow, eHigh, 0, n * (n - 1) / 2);
    long long e = numberParameter(m, "m", eLow, eHigh, 0, n * (n - 1));
    // When m exceeds what n vertices hold as edges, orientat's lower end becomes 1, so such an m
    // gets a directed graph. The components question never uses arcs and stays at 0.
    long long directed =
        isolated ? numberParameter(m, "orientat", e > n * (n - 1) / 2 ? 1 : 0, 1, 0, 1) : 0;
    // Example n = 5: it holds 10 edges or 20 arcs, so m = 15 is refused unless the graph is
    // directed.
    if (e > n * (n - 1) / (directed ? 1 : 2))
        failMaking(m, "m=%lld: un graf cu %lld varfuri are cel mult %lld %s", e, n,
                   n * (n - 1) / (directed ? 1 : 2), directed ? "arce" : "muchii");
    long long k = fewestVerticesFor(e, directed ? 2 : 1);
    // Returns after any failure, including the capacity check above, so no text is written for a
    // refused item.
    if (!m.ok)
        return;
    if (isolated)
        writeMostIsolated(m.item, n, e, k, directed != 0);
    else
        writeMostComponents(m.item, n, e, k);
}

} // namespace

void makeMostComponents(Making& m)
{
    makeMostOfGraph(m, false);
}

void makeMostIsolated(Making& m)
{
    makeMostOfGraph(m, true);
}

void makeFewestConnectedEdges(Making& m)
{
    ExamItem& it = m.item;
    long long n = numberParameter(m, "n", 5, 80, 2, 100000);
    setText(it.text, "Care este numărul minim de muchii ale unui graf neorientat conex cu %s?",
            counted(n, nodeNoun));
    setText(it.explanation, "un arbore: n - 1 = %lld", n - 1);
    // (n+1)/2 is n/2 rounded up: the fewest edges that touch each vertex once. For 5 vertices that
    // is 3, against the right 4.
    const Candidate wrong[] = {
        {n, "un_ciclu", "un ciclu prin toate nodurile: n"},
        {(n + 1) / 2, "fiecare_nod_atins", "doar fiecare nod atins de o muchie: [(n+1)/2]"},
        {n * (n - 1) / 2, "graful_complet", "muchiile grafului complet: n(n-1)/2"}};
    placeOptions(it, {n - 1, "", ""}, wrong, 3, false);
}

void makeMostEdgesComponents(Making& m)
{
    ExamItem& it = m.item;
    // A fixed c lifts n's lower end, since n vertices hold at most n components. Without a fixed c
    // the default is 2.
    long long fixedComponents = fixedOr(m, "c", 1, 1000, 2);
    long long nLow = 6, nHigh = 30, cLow = 2, cHigh = 5;
    fitRange(nLow, nHigh, fixedComponents, 1000);
    long long n = numberParameter(m, "n", nLow, nHigh, 2, 1000);
    fitRange(cLow, cHigh, 1, n);
    long long c = numberParameter(m, "c", cLow, cHigh, 1, n);
    // One complete component of n - c + 1 vertices plus c - 1 single vertices keeps the most
    // edges. Example n = 10, c = 3: big = 8, giving 28 edges. The wrong options are 21 (a
    // component one vertex smaller), 12 (equal sizes 3, 3, 4) and 7 (a forest).
    long long big = n - c + 1;
    setText(it.text, "Care este numărul maxim de muchii ale unui graf neorientat cu %s și %s?",
            counted(n, nodeNoun), counted(c, componentNoun));
    setText(it.explanation, "componentele dintr-un singur nod (c - 1 = %lld) și una completă cu "
                            "n - c + 1 = %lld noduri: %lld·%lld/2 = %lld", c - 1, big, big,
            big - 1, big * (big - 1) / 2);
    long long even = equalCompleteEdges(n, c);
    const Candidate wrong[] = {
        {(big - 1) * (big - 2) / 2, "componenta_mare_mai_mica", "componenta mare cu un nod mai puțin: (n-c)(n-c-1)/2"},
        {even, "componente_egale", "componente complete de mărimi egale"},
        {n - c, "numarul_minim", "numărul minim de muchii, al unei păduri: n - c"}};
    placeOptions(it, {big * (big - 1) / 2, "", ""}, wrong, 3, false);
}

void makeForestEdges(Making& m)
{
    ExamItem& it = m.item;
    long long fixedComponents = fixedOr(m, "c", 1, 100000, 1);
    long long nLow = 8, nHigh = 30, cLow = 2, cHigh = 5;
    fitRange(nLow, nHigh, fixedComponents, 100000);
    long long n = numberParameter(m, "n", nLow, nHigh, 1, 100000);
    fitRange(cLow, cHigh, 1, n);
    long long c = numberParameter(m, "c", cLow, cHigh, 1, n);
    // A tree of s vertices has s - 1 edges, so c trees on n vertices have n - c. Example: 10
    // vertices in 3 trees have 7 edges, against 9, 8 and 13.
    setText(it.text, "Un graf neorientat fără cicluri are %s și %s. Câte muchii are?",
            counted(n, nodeNoun), counted(c, componentNoun));
    setText(it.explanation, "fiecare componentă este un arbore: n - c = %lld", n - c);
    const Candidate wrong[] = {
        {n - 1, "un_arbore", "numărat ca un singur arbore: n - 1"},
        {n - c + 1, "o_muchie_in_plus", "câte un arbore cu o muchie în plus: n - c + 1"},
        {n + c, "adunate_componentele", "adunat numărul componentelor: n + c"}};
    placeOptions(it, {n - c, "", ""}, wrong, 3, false);
}

void makeEdgesToTree(Making& m)
{
    ExamItem& it = m.item;
    // A connected graph of n vertices has n - 1 to n(n-1)/2 edges.
    long long fixedEdges = fixedOr(m, "m", 0, 499500, -1);
    long long nLow = 6, nHigh = 15;
    if (fixedEdges >= 0) {
        // fewestVerticesFor gives 0 for m = 0, which is raised to a single vertex. The top, m + 1,
        // keeps n - 1 <= m so that a connected graph exists. Example m = 10: n runs from 5 (10
        // edges) to 11 (a tree).
        long long fewest = fewestVerticesFor(fixedEdges, 1);
        fitRange(nLow, nHigh, fewest > 1 ? fewest : 1, fixedEdges + 1);
    }
    long long n = numberParameter(m, "n", nLow, nHigh, 1, 1000);
    // m is drawn from n to n + 8, held between a tree's n - 1 edges and the complete graph's
    // n(n-1)/2. Example n = 6, m = 12: 12 - 5 = 7 edges are removed, against 6, 5 and 8.
    long long eLow = n, eHigh = n + 8;
    fitRange(eLow, eHigh, n - 1, n * (n - 1) / 2);
    long long e = numberParameter(m, "m", eLow, eHigh, n - 1, n * (n - 1) / 2);
    setText(it.text, "Un graf neorientat conex are %s și %s. Câte muchii trebuie eliminate, "
                     "cel puțin, pentru ca graful parțial obținut să fie arbore?",
            counted(n, nodeNoun), counted(e, edgeNoun));
    setText(it.explanation, "un arbore cu n noduri are n - 1 muchii: m - (n - 1) = %lld",
            e - n + 1);
    const Candidate wrong[] = {
        {e - n, "arborele_cu_n_muchii", "un arbore socotit cu n muchii: m - n"},
        {n - 1, "muchiile_arborelui", "muchiile arborelui în loc de cele eliminate: n - 1"},
        {e - n + 2, "arborele_cu_n_minus_2", "un arbore socotit cu n - 2 muchii: m - n + 2"}};
    placeOptions(it, {e - n + 1, "", ""}, wrong, 3, false);
}

void makeTreeEdges(Making& m)
{
    ExamItem& it = m.item;
    // The reverse question, asked with m fixed: the vertices of a tree with m edges.
    if (fixedIndex(m, "m") >= 0) {
        long long e = numberParameter(m, "m", 0, 0, 0, 100000);
        setText(it.text, "Câte noduri are un arbore cu %s?", counted(e, edgeNoun));
        setText(it.explanation, "un arbore cu m muchii are m + 1 noduri: %lld", e + 1);
        const Candidate wrong[] = {
            {e, "ca_un_ciclu", "câte muchii are, ca un ciclu: m"},
            {e - 1, "formula_noduri", "m - 1, formula numărului de muchii aplicată invers"},
            {2 * e, "doua_noduri_de_muchie", "câte două noduri pentru fiecare muchie: 2m"}};
        placeOptions(it, {e + 1, "", ""}, wrong, 3, false);
        return;
    }
    long long n = numberParameter(m, "n", 5, 100, 1, 100000);
    setText(it.text, "Câte muchii are un arbore cu %s?", counted(n, nodeNoun));
    // Example n = 8: 7 edges, against 8, 28 and 6.
    setText(it.explanation, "un arbore cu n noduri are n - 1 muchii: %lld", n - 1);
    const Candidate wrong[] = {
        {n, "ca_un_ciclu", "câte noduri are, ca un ciclu: n"},
        {n * (n - 1) / 2, "graful_complet", "muchiile grafului complet: n(n-1)/2"},
        {n - 2, "doua_in_minus", "n - 2"}};
    placeOptions(it, {n - 1, "", ""}, wrong, 3, false);
}

void makeCompleteTriangles(Making& m)
{
    ExamItem& it = m.item;
    long long n = numberParameter(m, "n", 4, 40, 3, 1000);
    // C(n,3), since any three vertices of a complete graph close a triangle. At n = 1000 the
    // product before division is about 10^9, well within 64 bits. Example n = 6: 20 triangles,
    // against 120, 60 and 15.
    long long right = n * (n - 1) * (n - 2) / 6;
    setText(it.text, "Câte cicluri elementare de lungime 3 are un graf neorientat complet cu "
                     "%s? Două cicluri cu aceleași muchii sunt același ciclu.",
            counted(n, nodeNoun));
    setText(it.explanation, "orice trei noduri dau un ciclu: C(n,3) = %lld·%lld·%lld/6 = %lld",
            n, n - 1, n - 2, right);
    const Candidate wrong[] = {
        {n * (n - 1) * (n - 2), "ordonate", "fiecare ciclu numărat de 6 ori (din fiecare nod, în ambele sensuri)"},
        {n * (n - 1) * (n - 2) / 2, "din_fiecare_nod", "fiecare ciclu numărat de 3 ori (din fiecare nod)"},
        {n * (n - 1) / 2, "perechi", "perechile de noduri: C(n,2)"}};
    placeOptions(it, {right, "", ""}, wrong, 3, false);
}

// The count of Hamilton cycles, (n-1)!/2, and the wrong counts as factorials, written as the
// exam writes them ("9!/2") with their exact decimal values: n goes up to 60, far past what a
// number of 64 bits holds.
void makeCompleteHamilton(Making& m)
{
    ExamItem& it = m.item;
    int n = (int)numberParameter(m, "n", 4, 33, 3, 60);
    setText(it.text, "Câte cicluri hamiltoniene are un graf neorientat complet cu %s? Două "
                     "cicluri cu aceleași muchii sunt același ciclu.", counted(n, nodeNoun));
    setText(it.explanation, "din nodul 1, ordinea celorlalte n - 1 noduri, fiecare ciclu în "
                            "ambele sensuri: (n-1)!/2 = %d!/2", n - 1);
    char texts[itemOptions][itemOptionSize], values[itemOptions][itemOptionSize];
    // texts[0] is the answer; texts 1 to 3 are the wrong ones, in the order of names and errors
    // below. Example n = 10: "9!/2", then "9!", "10!" and "10!/2".
    const int bases[itemOptions] = {n - 1, n - 1, n, n};
    const bool halved[itemOptions] = {true, false, false, true};
    for (int k = 0; k < itemOptions; k++) {
        std::snprintf(texts[k], itemOptionSize, halved[k] ? "%d!/2" : "%d!", bases[k]);
        // Each option also gets the exact decimal of its factorial, halved where its text is.
        writeFactorialValue(values[k], itemOptionSize, bases[k], halved[k]);
    }
    const char* const wrong[] = {texts[1], texts[2], texts[3]};
    const char* const names[] = {"ambele_sensuri", "din_fiecare_nod", "din_fiecare_nod_un_sens"};
    const char* const errors[] = {
        "fiecare ciclu numărat în ambele sensuri: (n-1)!",
        "fiecare ciclu numărat din fiecare nod și în ambele sensuri: n!",
        "fiecare ciclu numărat din fiecare nod: n!/2"};
    placeTextOptions(it, texts[0], wrong, names, errors);
    // Each placed option is matched back to its text, and that text's decimal value is copied, so
    // the values follow the options in the order placeTextOptions left them. For every n the four
    // texts differ in base or in halving, so each option matches exactly one text.
    for (int k = 0; k < itemOptions; k++)
        for (int j = 0; j < itemOptions; j++)
            if (std::strcmp(it.options[k], texts[j]) == 0)
                std::memcpy(it.values[k], values[j], sizeof it.values[k]);
}

void makeMostAcyclicArcs(Making& m)
{
    ExamItem& it = m.item;
    long long n = numberParameter(m, "n", 4, 100, 1, 100000);
    setText(it.text, "Care este numărul maxim de arce ale unui graf orientat cu %s care nu are "
                     "circuite?", counted(n, nodeNoun));
    // Numbering the vertices so that every arc runs from lower to higher keeps out any circuit,
    // with one arc per pair. Example n = 5: 10 arcs, against 20, 4 and 15.
    setText(it.explanation, "un arc de la i la j pentru orice i < j, și niciun arc înapoi: "
                            "n(n-1)/2 = %lld", n * (n - 1) / 2);
    const Candidate wrong[] = {
        {n * (n - 1), "toate_arcele", "toate arcele posibile: n(n-1)"},
        {n - 1, "un_drum", "un singur drum prin toate nodurile: n - 1"},
        {n * (n + 1) / 2, "cu_bucle", "numărate și buclele: n(n+1)/2"}};
    placeOptions(it, {n * (n - 1) / 2, "", ""}, wrong, 3, false);
}

void makeFewestEulerianEdges(Making& m)
{
    ExamItem& it = m.item;
    // A fixed degree d needs d neighbours, so n starts at d + 1, and never below 3. Example: grad
    // = 6 gives n from 7.
    long long fixedDegree = fixedOr(m, "grad", 2, 998, 2);
    long long nLow = 5, nHigh = 30;
    fitRange(nLow, nHigh, fixedDegree + 1 > 3 ? fixedDegree + 1 : 3, 1000);
    long long n = numberParameter(m, "n", nLow, nHigh, 3, 1000);
    long long d = numberParameter(m, "grad", 2, n - 1, 2, n - 1);
    // A drawn odd degree drops to the even one below it: 5 becomes 4. Drawn degrees start at 2, so
    // the result stays at least 2.
    if (m.ok && fixedIndex(m, "grad") < 0) // drawn even
        d -= d % 2;
    // The item's last parameter gets d, so the recorded grad matches the degree in the question.
    m.item.parameters[m.item.parameterCount - 1].value = d;
    // Only a fixed odd grad can reach this, since a drawn one was made even above.
    if (d % 2 != 0)
        failMaking(m, "grad=%lld: un graf eulerian are toate gradele pare", d);
    setText(it.text, "Un graf neorientat eulerian are %s, iar unul dintre ele are gradul "
                     "%lld. Care este numărul minim de muchii ale grafului?",
            counted(n, nodeNoun), d);
    // Example n = 6, d = 4: the other 5 vertices have degree at least 2, so the degrees sum to at
    // least 4 + 10 = 14 and m >= 7. The wrong options are 6, 14 and 9.
    setText(it.explanation, "toate gradele sunt pare și nenule, deci cel puțin 2, iar suma "
                            "lor este 2m: m >= (%lld + 2·%lld)/2 = %lld, și un graf cu atâtea "
                            "muchii există", d, n - 1, n - 1 + d / 2);
    const Candidate wrong[] = {
        {n, "un_ciclu", "un ciclu prin toate nodurile, fără gradul dat"},
        {d + 2 * (n - 1), "suma_gradelor", "suma gradelor, neîmpărțită la 2"},
        {n - 1 + d, "vecinii_fara_perechi", "fiecare vecin al nodului cu încă o muchie a lui"}};
    placeOptions(it, {n - 1 + d / 2, "", ""}, wrong, 3, false);
}

void makeMostVerticesByParity(Making& m)
{
    ExamItem& it = m.item;
    // The k even vertices stand inside a path (m >= k + 1) or on a cycle (m = k >= 3): with k
    // fixed, m is drawn above it.
    long long fixedEven = fixedOr(m, "k", 0, 99999, 0);
    long long eLow = 4, eHigh = 30;
    // k vertices of even degree need at least k + 1 edges to sit inside a path, so a fixed k lifts
    // m's lower end to k + 1.
    fitRange(eLow, eHigh, fixedEven + 1, 100000);
    long long e = numberParameter(m, "m", eLow, eHigh, 1, 100000);
    // A cycle of m >= 3 edges gives m vertices of degree 2. Below 3 edges only a path fits, with m
    // - 1 inner vertices: 2 edges give 1, and 1 edge gives none. The drawn k stays within m/2 and
    // at most 6.
    long long mostEven = e >= 3 ? e : e - 1, kLow = 1, kHigh = e / 2 < 6 ? e / 2 : 6;
    fitRange(kLow, kHigh, 0, mostEven);
    long long even = numberParameter(m, "k", kLow, kHigh, 0, mostEven);
    long long zero = numberParameter(m, "z", 0, 4, 0, 100000);
    if (!m.ok)
        return;
    // Each vertex of even degree has 2, each of odd degree 1: 2m = 2k + odd. The k even
    // vertices inside a path, or on a cycle, and the other edges apart make it so.
    long long right = zero + even + (2 * e - 2 * even);
    setText(it.text, "Un graf neorientat are %s. %s%s, %s, iar toate celelalte noduri au "
                     "gradul impar. Care este numărul maxim de noduri ale grafului?",
            counted(e, edgeNoun), even > 0 ? "Exact " : "",
            countedSubject(even, nodeNoun, "are gradul par și nenul", "au gradul par și nenul"),
            countedSubject(zero, nodeNoun, "este izolat", "sunt izolate"));
    setText(it.explanation, "gradele cele mai mici, 2 pentru cele pare și 1 pentru cele "
                            "impare, dau 2·%lld = 2·%lld + %lld (noduri de grad impar): %lld + "
                            "%lld + %lld = %lld", e, even, 2 * e - 2 * even, zero, even,
            2 * e - 2 * even, right);
    const Candidate wrong[] = {
        {zero + 2 * e, "pare_cu_grad_1", "nodurile de grad par socotite cu gradul 1: z + 2m"},
        {zero + 2 * e - 2 * even, "fara_nodurile_pare", "uitate nodurile de grad par"},
        {right - zero, "fara_izolate", "uitate nodurile izolate"}};
    placeOptions(it, {right, "", ""}, wrong, 3, false);
}

namespace {

// muchii_eliminate_complet with minim=1: the fewest edges removed from K_n so that c
// components of two vertices or more remain.
void writeFewestRemoved(ExamItem& it, long long n, long long c)
{
    // Every component needs two vertices, so all but one are pairs of one edge each, and the rest
    // form one complete component. Example n = 12, c = 3: a component of 12 - 4 = 8 vertices keeps
    // 28 edges and two pairs keep one each, 30 of 66, so 36 are removed. The wrong options are 21,
    // 30 and 2.
    long long all = n * (n - 1) / 2, big = n - 2 * (c - 1);
    long long keep = big * (big - 1) / 2 + (c - 1), single = n - c + 1;
    setText(it.text, "Din graful neorientat complet cu %s se elimină muchii, astfel încât "
                     "graful parțial obținut să aibă %s, %s cu cel puțin două noduri. Care este "
                     "numărul minim de muchii eliminate?",
            counted(n, nodeNoun), counted(c, componentNoun), c == 1 ? "" : "fiecare");
    setText(it.explanation, "rămân cele mai multe muchii cu o componentă completă cu n - "
                            "2(c - 1) = %lld noduri și celelalte cu câte două: %lld - %lld "
                            "= %lld", big, all, keep, all - keep);
    const Candidate wrong[] = {
        {all - single * (single - 1) / 2, "componente_de_un_nod",
         "componente de câte un singur nod, deși trebuie cel puțin două"},
        {keep, "muchiile_ramase", "muchiile rămase în locul celor eliminate"},
        {c - 1, "o_muchie_de_componenta", "câte o muchie pentru fiecare componentă nouă"}};
    placeOptions(it, {all - keep, "", ""}, wrong, 3, false);
}

// The most edges removed from K_n leaving c complete components: the fewest edges stay when
// their sizes are as equal as they can be.
void writeMostRemoved(ExamItem& it, long long n, long long c)
{
    // Example n = 10, c = 3: sizes 3, 3, 4 keep 12 of 45 edges, so 33 go. One component of 8 keeps
    // 28, giving the fewest removed, 17. A forest keeps 7, so 38 are removed.
    long long stay = equalCompleteEdges(n, c);
    long long all = n * (n - 1) / 2, big = n - c + 1;
    setText(it.text, "Din graful neorientat complet cu %s se elimină muchii, astfel încât "
                     "graful parțial obținut să aibă %s, %s un graf complet. Care este numărul "
                     "maxim de muchii eliminate?",
            counted(n, nodeNoun), counted(c, componentNoun),
            c == 1 ? "ea" : "fiecare dintre ele");
    setText(it.explanation, "rămân cele mai puține muchii când componentele au mărimi cât mai "
                            "apropiate: %lld - %lld = %lld", all, stay, all - stay);
    const Candidate wrong[] = {
        {all - big * (big - 1) / 2, "componente_inegale", "o componentă mare și celelalte de "
                                                          "câte un nod: numărul minim"},
        {stay, "muchiile_ramase", "muchiile rămase în locul celor eliminate"},
        {all - (n - c), "ramane_o_padure", "rămân doar muchiile unei păduri: n - c"}};
    placeOptions(it, {all - stay, "", ""}, wrong, 3, false);
}

} // namespace

void makeRemovedFromComplete(Making& m)
{
    // The other question, asked with minim=1: the fewest edges removed so that c
    // components of two vertices or more remain.
    bool fewest = numberParameter(m, "minim", 0, 0, 0, 1) == 1;
    // c components of two vertices or more need 2c vertices.
    long long fixedComponents = fixedOr(m, "c", 1, fewest ? 500 : 1000, 1);
    long long nLow = 6, nHigh = 30, cLow = 2, cHigh = 5;
    // c components of two vertices or more need 2c vertices; single-vertex components need only c.
    // n never goes below 2. Example: c = 4 fixed with minim=1 gives n from 8.
    long long fewestVertices = fewest ? 2 * fixedComponents : fixedComponents;
    fitRange(nLow, nHigh, fewestVertices > 2 ? fewestVertices : 2, 1000);
    long long n = numberParameter(m, "n", nLow, nHigh, 2, 1000);
    // With minim=1 at most n/2 components fit. Example: 11 vertices hold 5 components, four pairs
    // and one of 3.
    long long most = fewest ? n / 2 : n;
    fitRange(cLow, cHigh, 1, most);
    long long c = numberParameter(m, "c", cLow, cHigh, 1, most);
    if (!m.ok)
        return;
    if (fewest)
        writeFewestRemoved(m.item, n, c);
    else
        writeMostRemoved(m.item, n, c);
}

void makeBipartiteEdges(Making& m)
{
    ExamItem& it = m.item;
    long long p = numberParameter(m, "p", 2, 12, 1, 1000);
    long long q = numberParameter(m, "q", 2, 12, 1, 1000);
    setText(it.text, "Un graf neorientat bipartit complet are nodurile împărțite în două mulțimi, "
                     "una cu %s și cealaltă cu %s. Câte muchii are graful?",
            counted(p, nodeNoun), counted(q, nodeNoun));
    setText(it.explanation, "fiecare nod al unei mulțimi este legat de fiecare nod al celeilalte: "
                            "p·q = %lld·%lld = %lld", p, q, p * q);
    // Example p = 3, q = 4: 12 edges. The wrong options are 21 (the complete graph on 7), 3 + 6 =
    // 9 (the edges inside the sets), 24 (each edge counted twice) and 7 (the vertices).
    const Candidate wrong[] = {
        {(p + q) * (p + q - 1) / 2, "graful_complet", "muchiile grafului complet cu p + q noduri"},
        {p * (p - 1) / 2 + q * (q - 1) / 2, "in_interiorul_multimilor",
         "muchiile din interiorul fiecărei mulțimi, nu dintre ele"},
        {2 * p * q, "de_doua_ori", "fiecare muchie numărată din ambele capete"},
        {p + q, "nodurile", "numărul nodurilor"}};
    placeOptions(it, {p * q, "", ""}, wrong, 4, false);
}

void makeRegularGraphEdges(Making& m)
{
    ExamItem& it = m.item;
    // n vertices of degree k exist when k < n and n·k is even.
    long long fixedDegree = fixedOr(m, "k", 1, 999, 2);
    long long nLow = 5, nHigh = 30;
    // A vertex of degree k needs k neighbours, so a fixed k sets n's lower end at k + 1.
    fitRange(nLow, nHigh, fixedDegree + 1, 1000);
    long long n = numberParameter(m, "n", nLow, nHigh, 2, 1000);
    long long k = numberParameter(m, "k", 2, n - 1 < 2 ? 1 : n - 1, 1, n - 1);
    // Example n = 7, k = 5: 35 is odd, so k drops to 4. A drawn k = 1 rises to 2 instead, which
    // odd n >= 3 allows since n - 1 >= 2.
    if (m.ok && fixedIndex(m, "k") < 0 && n % 2 != 0 && k % 2 != 0)
        k = k > 1 ? k - 1 : k + 1; // drawn: an even degree where n is odd
    m.item.parameters[m.item.parameterCount - 1].value = k;
    if (n * k % 2 != 0)
        failMaking(m, "n=%lld, k=%lld: suma gradelor, n·k, trebuie sa fie para", n, k);
    if (!m.ok)
        return;
    setText(it.text, "Un graf neorientat are %s, fiecare de grad %lld. Câte muchii are graful?",
            counted(n, nodeNoun), k);
    // Example n = 7, k = 4: 28/2 = 14 edges, against 28, 21, 6 and 11.
    setText(it.explanation, "suma gradelor este de două ori numărul muchiilor: n·k/2 = "
                            "%lld·%lld/2 = %lld", n, k, n * k / 2);
    const Candidate wrong[] = {
        {n * k, "suma_gradelor", "suma gradelor, neîmpărțită la 2"},
        {n * (n - 1) / 2, "graful_complet", "muchiile grafului complet"},
        {n - 1, "ca_un_arbore", "muchiile unui arbore cu n noduri"},
        {n + k, "adunate", "numărul nodurilor adunat cu gradul"}};
    placeOptions(it, {n * k / 2, "", ""}, wrong, 4, false);
}

void makeFewestVertices(Making& m)
{
    ExamItem& it = m.item;
    long long e = numberParameter(m, "m", 3, 60, 1, 100000);
    // Example m = 7: 5 vertices (10 >= 7), against 8 (a tree), 14 (disjoint edges), 4 (read as
    // arcs, 12 >= 7) and 6 (one more).
    long long right = fewestVerticesFor(e, 1);
    setText(it.text, "Care este numărul minim de noduri ale unui graf neorientat cu %s?",
            counted(e, edgeNoun));
    setText(it.explanation, "n noduri țin cel mult n(n-1)/2 muchii: cel mai mic n cu n(n-1)/2 >= "
                            "%lld este %lld", e, right);
    const Candidate wrong[] = {
        {e + 1, "un_arbore", "un arbore cu m muchii: m + 1"},
        {2 * e, "muchii_disjuncte", "fiecare muchie cu două noduri ale ei: 2m"},
        {fewestVerticesFor(e, 2), "muchii_ca_arce", "muchiile numărate ca arce: n(n-1) >= m"},
        {right + 1, "un_nod_in_plus", "n(n-1)/2 > m în loc de >= m"}};
    placeOptions(it, {right, "", ""}, wrong, 4, false, 1, 1LL << 62);
}
void makeMostVerticesOfDegree(Making& m)
{
    ExamItem& it = m.item;
    // From k(k+1)/2 edges on, [2m/k] vertices of degree k fit: a k-regular graph on them, or
    // one with a single edge out to another vertex where 2m/k·k is odd.
    long long fixedDegree = fixedOr(m, "k", 1, 1000, 2);
    long long eLow = 10, eHigh = 40;
    // A fixed k needs m >= k(k+1)/2, the edges of K_(k+1), so m's lower end moves there. Example:
    // k = 4 needs 10 edges.
    fitRange(eLow, eHigh, fixedDegree * (fixedDegree + 1) / 2, 1000000);
    long long e = numberParameter(m, "m", eLow, eHigh, 1, 1000000);
    long long kHigh = 2;
    // Starting at 2, kHigh rises to the largest k up to 5 with k(k+1)/2 <= m. Example m = 10: 3 (6
    // <= 10) and 4 (10 <= 10) pass and 5 (15) fails, so kHigh = 4.
    while ((kHigh + 1) * (kHigh + 2) / 2 <= e && kHigh < 5)
        kHigh++;
    long long k = numberParameter(m, "k", 2, kHigh, 1, 1000);
    if (m.ok && k * (k + 1) / 2 > e)
        failMaking(m, "m=%lld, k=%lld: m trebuie sa fie cel putin k(k+1)/2 = %lld, pentru ca "
                      "nodurile de grad k sa fie cat permite suma gradelor", e, k,
                   k * (k + 1) / 2);
    if (!m.ok)
        return;
    // Example m = 10, k = 3: 20/3 rounds down to 6, against 3, 7, 4, 10 and 20.
    long long right = 2 * e / k;
    setText(it.text, "Un graf neorientat are %s. Care este numărul maxim de noduri de grad %lld "
                     "pe care le poate avea?", counted(e, edgeNoun), k);
    setText(it.explanation, "suma gradelor este 2m = %lld, deci cel mult [2m/k] = %lld noduri "
                            "au gradul %lld, și un graf cu atâtea există", 2 * e, right, k);
    const Candidate wrong[] = {
        {e / k, "muchii_o_data", "muchiile împărțite la grad, nenumărate din ambele capete"},
        {(2 * e + k - 1) / k, "rotunjit_in_sus", "2m/k rotunjit în sus"},
        {k + 1, "graful_complet", "graful complet cu k + 1 noduri, toate de grad k"},
        {e, "un_nod_pe_muchie", "câte un nod pentru fiecare muchie"},
        {2 * e, "suma_gradelor", "suma gradelor"}};
    placeOptions(it, {right, "", ""}, wrong, 5, false, 1, 2 * e);
}

void makeTreeDegrees(Making& m)
{
    ExamItem& it = m.item;
    // d·k + L + 2(n - k - L) = 2(n - 1): the leaves are L = (d - 2)k + 2, whatever n.
    long long fixedSize = fixedOr(m, "n", 4, 100000, 0);
    long long dLow = 3, dHigh = 5, kLow = 1, kHigh = 5;
    // From n >= k + L = (d - 1)k + 2 with k >= 1, a fixed n allows d up to n - 2 and k up to (n -
    // 2)/(d - 1). Example n = 10, d = 3: k goes up to 4.
    if (fixedSize != 0)
        fitRange(dLow, dHigh, 3, fixedSize - 2);
    long long d = numberParameter(m, "grad", dLow, dHigh, 3, 100000);
    if (fixedSize != 0)
        fitRange(kLow, kHigh, 1, (fixedSize - 2) / (d - 1 > 0 ? d - 1 : 1));
    long long k = numberParameter(m, "k", kLow, kHigh, 1, 100000);
    long long leaves = (d - 2) * k + 2;
    // n is drawn from the k + L vertices the tree needs, up to 8 more of degree 2. Example d = 3,
    // k = 2: L = 4, so n starts at 6. With n = 8 there are two vertices of degree 2, and 3·2 + 4 +
    // 2·2 = 14 = 2·7.
    long long n = numberParameter(m, "n", k + leaves, k + leaves + 8, 4, 100000);
    if (m.ok && k + leaves > n)
        failMaking(m, "n=%lld: cu k=%lld si grad=%lld, frunzele sunt (grad-2)k+2 = %lld, deci "
                      "n >= k + %lld = %lld", n, k, d, leaves, leaves, k + leaves);
    if (!m.ok)
        return;
    setText(it.text, "Un arbore are %s: %s gradul %lld, iar celelalte au gradul 1 sau 2. Câte "
                     "noduri de grad 1 are arborele?",
            counted(n, nodeNoun), countedSubject(k, nodeNoun, "are", "au"), d);
    setText(it.explanation, "suma gradelor este 2(n-1) = %lld; cu L frunze, %lld·%lld + L + "
                            "2(%lld - %lld - L) = %lld, deci L = (%lld - 2)·%lld + 2 = %lld",
            2 * (n - 1), d, k, n, k, 2 * (n - 1), d, k, leaves);
    const Candidate wrong[] = {
        {(d - 2) * k, "fara_cele_doua", "uitate cele două frunze în plus: (d - 2)·k"},
        {d * k, "toti_vecinii", "toți vecinii nodurilor de grad d"},
        {n - k - leaves, "gradul_doi", "nodurile de grad 2 în locul frunzelor"},
        {n - k, "celelalte_noduri", "toate celelalte noduri"},
        {(d - 1) * k, "fiii", "fiii nodurilor de grad d, câte d - 1 fiecare"}};
    placeOptions(it, {leaves, "", ""}, wrong, 5, false, 2, n - k);
}

void makeRuleMatrixValues(Making& m)
{
    ExamItem& it = m.item;
    long long n = numberParameter(m, "n", 6, 30, 2, 1000);
    bool zeros = numberParameter(m, "zerouri", 0, 1, 0, 1) == 1;
    if (!m.ok)
        return;
    // Each i has n/i - 1 multiples above it, and each such pair is an edge. Example n = 6: 5 + 2 +
    // 1 = 8 edges, so 16 ones among 36 elements.
    long long edges = 0; // the pairs i < j with i a divisor of j
    for (long long i = 1; i <= n; i++)
        edges += n / i - 1;
    long long ones = 2 * edges, all = n * n;
    setText(it.text, "Se consideră graful neorientat cu %s, numerotate de la 1 la %lld, în care "
                     "există o muchie între nodurile i și j dacă și numai dacă i ≠ j și unul "
                     "dintre ele este divizor al celuilalt. Câte elemente ale matricei de "
                     "adiacență a grafului sunt egale cu %d?",
            counted(n, nodeNoun), n, zeros ? 0 : 1);
    if (zeros) {
        setText(it.explanation, "graful are %s; matricea are n² = %lld elemente, dintre care "
                                "2m = %lld egale cu 1: %lld egale cu 0", counted(edges, edgeNoun),
                all, ones, all - ones);
        // Zeros include the n on the diagonal. Example n = 6: 20 zeros, against 28, 14, 16 and 7.
        const Candidate wrong[] = {
            {all - edges, "muchia_o_data", "fiecare muchie scăzută o singură dată: n² - m"},
            {all - ones - n, "fara_diagonala", "nenumărate zerourile de pe diagonală"},
            {ones, "unurile", "elementele egale cu 1"},
            {n * (n - 1) / 2 - edges, "deasupra_diagonalei",
             "doar zerourile de deasupra diagonalei"}};
        placeOptions(it, {all - ones, "", ""}, wrong, 4, false, 0, all);
        return;
    }
    setText(it.explanation, "graful are %s, perechile i < j cu i divizor al lui j; fiecare dă "
                            "două elemente egale cu 1, (i,j) și (j,i): %lld",
            counted(edges, edgeNoun), ones);
    // Example n = 6: 16 ones, against 8, 22, 20 and 15.
    const Candidate wrong[] = {
        {edges, "muchia_o_data", "fiecare muchie numărată o singură dată"},
        {ones + n, "cu_diagonala", "numărată și diagonala, pentru că i este divizor al lui i"},
        {all - ones, "zerourile", "elementele egale cu 0"},
        {n * (n - 1) / 2, "graful_complet", "toate perechile de noduri"}};
    placeOptions(it, {ones, "", ""}, wrong, 4, false, 0, all);
}

void makeFewestOnLastLevel(Making& m)
{
    ExamItem& it = m.item;
    long long k = numberParameter(m, "k", 2, 3, 2, 10);
    // h's draw stops at 4 for k = 2 and at 3 for k = 3, keeping k^h at 16 or 27.
    long long h = numberParameter(m, "h", 2, k == 2 ? 4 : 3, 1, 10);
    // The levels above the last hold at most 1 + k + ... + k^(h-1) vertices; the last one the
    // rest, at least one.
    long long above = 0, power = 1;
    // After the loop, above = 1 + k + ... + k^(h-1) and power = k^h, the most the last level
    // holds. Example k = 2, h = 3: above = 7, power = 8.
    for (long long level = 0; level < h; level++, power *= k)
        above += power;
    // n drawn from the 30 counts above the upper levels at most: a draw's range stays small
    long long n = numberParameter(m, "n", above + 2, above + (power < 30 ? power : 30), 2,
                                  1000000);
    // A height-h tree needs at least a path of h + 1 vertices, and holds at most above + power.
    // Example k = 2, h = 3: n runs from 4 to 15.
    if (m.ok && (n < h + 1 || n > above + power))
        failMaking(m, "n=%lld: pentru h=%lld si k=%lld, n este de la h+1 = %lld la %lld", n, h,
                   k, h + 1, above + power);
    if (!m.ok)
        return;
    // Example k = 2, h = 3, n = 10: 10 - 7 = 3 vertices remain on level 3. An n that fits in the
    // levels above, such as 5, still needs one vertex on level h, so the answer is 1.
    long long right = n - above > 1 ? n - above : 1;
    setText(it.text, "Un arbore cu rădăcină are %s și înălțimea %lld, iar fiecare nod are cel mult "
                     "%s. Rădăcina este pe nivelul 0. Care este numărul minim de noduri de pe "
                     "nivelul %lld?", counted(n, nodeNoun), h, counted(k, sonNoun), h);
    // Each term is appended after the ones before, with snprintf bounded by the space left.
    // Example k = 2, h = 3 gives "1 + 2 + 4".
    char sum[200] = "1"; // 1 + k + k^2 + ...: the most vertices on each level above
    for (long long level = 1, most = k; level < h; level++, most *= k) {
        size_t used = std::strlen(sum);
        std::snprintf(sum + used, sizeof sum - used, " + %lld", most);
    }
    setText(it.explanation, "nivelurile de deasupra țin cel mult %s = %lld noduri; pe nivelul "
                            "%lld rămân cel puțin %lld", sum, above, h, right);
    const Candidate wrong[] = {
        {power, "maximul_nivelului", "cele mai multe noduri pe care le poate avea nivelul"},
        {right + 1, "fara_radacina", "nenumărată rădăcina printre nodurile de deasupra"},
        {(n + h) / (h + 1), "impartit_egal", "nodurile împărțite în mod egal pe niveluri"},
        {n - h, "maximul", "cel mai mare număr, cu câte un nod pe celelalte niveluri"}};
    placeOptions(it, {right, "", ""}, wrong, 4, false, 1, n - h);
}
