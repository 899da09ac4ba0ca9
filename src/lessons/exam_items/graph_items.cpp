// The exam items about degrees and about a drawn undirected graph: degree sequences, degrees,
// terminal vertices, components, traversals, chains, triangles, edges to add or remove, and
// statements about the graph.
#include <cstdio>
#include <cstring>
#include <utility>

#include "algorithms/cycle_count.h"
#include "algorithms/subset_search.h"
#include "lessons/exam_items/item_making.h"
#include "text/numerals.h"
#include "lessons/seeded_draws.h"

namespace {

// Three sequences a student might take for degrees, each broken one way: an odd sum, a degree
// of n, and an even sum below n that no graph has. False when the draw did not break the third.
bool breakSequence(Making& m, int n, const int* right, int (*wrong)[mostItemVertices])
{
    // An odd sum: one degree one larger. A degree of n: the largest raised to n, another
    // lowered to keep the sum even. Even, below n, yet no graph: changed until so.
    std::memcpy(wrong[0], right, sizeof(int) * mostItemVertices);
    wrong[0][n - 1]++;
    std::memcpy(wrong[1], right, sizeof(int) * mostItemVertices);
    wrong[1][1] += n - wrong[1][0];
    wrong[1][0] = n;
    int sum = 0;
    for (int k = 0; k < n; k++)
        sum += wrong[1][k];
    if (sum % 2 != 0)
        wrong[1][1]--;
    std::memcpy(wrong[2], right, sizeof(int) * mostItemVertices);
    int a = drawBelow(m.random, n), b = drawBelow(m.random, n);
    wrong[2][a] = n - 1;
    wrong[2][b] = wrong[2][b] > 0 ? wrong[2][b] - 1 : wrong[2][b] + 1;
    int evenSum = 0, largest = 0;
    for (int k = 0; k < n; k++) {
        evenSum += wrong[2][k];
        largest = wrong[2][k] > largest ? wrong[2][k] : largest;
    }
    return evenSum % 2 == 0 && largest < n && !isGraphical(wrong[2], n) && wrong[1][1] >= 0 &&
           wrong[1][1] < n;
}

void sortDecreasing(int* values, int n)
{
    for (int i = 1; i < n; i++)
        for (int j = i; j > 0 && values[j] > values[j - 1]; j--)
            std::swap(values[j], values[j - 1]);
}

} // namespace

void makeDegreeSequence(Making& m)
{
    ExamItem& it = m.item;
    int n = (int)numberParameter(m, "n", 5, 7, 4, 10);
    if (!m.ok)
        return;
    // The right one: the degrees of a random graph; the wrong ones, each broken one way.
    int right[mostItemVertices], wrong[3][mostItemVertices];
    for (int tries = 0; tries < 10000; tries++) {
        drawUndirected(m, n, n - 1 + drawBelow(m.random, n));
        int degree[mostItemVertices + 1];
        degreesOf(it, degree);
        for (int k = 0; k < n; k++)
            right[k] = degree[k + 1];
        sortDecreasing(right, n);
        if (breakSequence(m, n, right, wrong))
            break;
    }
    it.withGraph = false;
    it.arcCount = 0;
    // Every sequence written from the largest degree down, so that no order gives one away.
    for (int w = 0; w < 3; w++)
        sortDecreasing(wrong[w], n);
    char texts[4][itemOptionSize];
    listText(texts[0], itemOptionSize, right, n, "", ", ", "");
    for (int w = 0; w < 3; w++)
        listText(texts[w + 1], itemOptionSize, wrong[w], n, "", ", ", "");
    setText(it.text, "Indicați șirul care poate fi șirul gradelor nodurilor unui graf neorientat "
                     "cu %s.", counted(n, nodeNoun));
    setText(it.explanation, "%s: suma gradelor este pară, niciun grad nu atinge %d și graful "
                            "se poate construi", texts[0], n);
    const char* const wrongTexts[] = {texts[1], texts[2], texts[3]};
    const char* const names[] = {"suma_impara", "grad_prea_mare", "nu_se_poate_construi"};
    const char* const errors[] = {
        "suma gradelor este impară, dar ea este de două ori numărul muchiilor",
        "un grad egal cu numărul nodurilor: un nod are cel mult n - 1 vecini",
        "suma este pară și gradele mai mici decât n, dar niciun graf nu le are (Havel-Hakimi)"};
    placeTextOptions(it, texts[0], wrongTexts, names, errors);
}

void makeEdgesFromDegrees(Making& m)
{
    ExamItem& it = m.item;
    int degrees[mostItemVertices], n;
    if (!fixedList(m, "grade", degrees, n)) {
        if (!m.ok)
            return;
        n = 5 + drawBelow(m.random, 3);
        drawUndirected(m, n, n + drawBelow(m.random, n));
        int degree[mostItemVertices + 1];
        degreesOf(it, degree);
        for (int k = 0; k < n; k++)
            degrees[k] = degree[k + 1];
    }
    int sum = 0, largest = 0;
    for (int k = 0; k < n; k++) {
        sum += degrees[k];
        largest = degrees[k] > largest ? degrees[k] : largest;
    }
    if (sum % 2 != 0 || !isGraphical(degrees, n)) {
        failMaking(m, "grade: sirul nu este al gradelor unui graf neorientat");
        return;
    }
    addList(it, "grade", degrees, n);
    it.withGraph = false;
    it.arcCount = 0;
    char list[itemOptionSize];
    listText(list, itemOptionSize, degrees, n, "", ", ", "");
    setText(it.text, "Un graf neorientat are %s, cu gradele %s. Câte muchii are graful?",
            counted(n, nodeNoun), list);
    setText(it.explanation, "suma gradelor este de două ori numărul muchiilor: %d/2 = %d", sum,
            sum / 2);
    const Candidate wrong[] = {
        {sum, "suma_gradelor", "suma gradelor, neîmpărțită la 2"},
        {n, "numarul_nodurilor", "numărul nodurilor"},
        {largest, "gradul_maxim", "cel mai mare grad"},
        {n - 1, "ca_un_arbore", "muchiile unui arbore cu n noduri: n - 1"}};
    placeOptions(it, {sum / 2, "", ""}, wrong, 4, false, 0, n * (n - 1) / 2);
}

namespace {

// The vertices of a drawn graph: 6 to 8.
int drawnSize(Making& m)
{
    return 6 + drawBelow(m.random, 3);
}

// What the items about a graph read off it: its degrees and how many vertices have each.
struct DrawnGraph {
    int n;
    int degree[mostItemVertices + 1];
    int isolated, terminal, secondDegree, odd, largestDegree, components;
    char question[itemTextSize];
};

// A random graph of n - 2 to n + 1 edges, read and described.
void drawGraphToRead(Making& m, DrawnGraph& d)
{
    ExamItem& it = m.item;
    if (!fixedGraph(m, false)) {
        int n = drawnSize(m);
        drawUndirected(m, n, n - 2 + drawBelow(m.random, 4));
    }
    d.n = it.vertexCount;
    degreesOf(it, d.degree);
    describeGraph(m, d.question, sizeof d.question);
    static Adjacency g;
    itemAdjacency(it, false, g);
    d.components = componentCount(g);
    d.isolated = d.terminal = d.secondDegree = d.odd = d.largestDegree = 0;
    for (int k = 1; k <= d.n; k++) {
        d.isolated += d.degree[k] == 0;
        d.terminal += d.degree[k] == 1;
        d.secondDegree += d.degree[k] == 2;
        d.odd += d.degree[k] % 2;
        d.largestDegree = d.degree[k] > d.largestDegree ? d.degree[k] : d.largestDegree;
    }
}

// A graph to read with an isolated vertex and a component of three vertices or more: the
// questions about components then test what the exam tests, that an isolated vertex is a
// component of its own.
void drawGraphWithIsolated(Making& m, DrawnGraph& d)
{
    for (int tries = 0; tries < 1000; tries++) {
        m.item.parameterCount = 0; // the form is taken again with the graph
        drawGraphToRead(m, d);
        if (graphGiven(m) ||
            (d.isolated > 0 && d.isolated + 2 * (d.components - d.isolated) < d.n))
            return;
    }
}

} // namespace

void makeVertexDegree(Making& m)
{
    ExamItem& it = m.item;
    static DrawnGraph d;
    drawGraphToRead(m, d);
    // A vertex fixed by the teacher is one every graph of the kind has, 1 to 6, or one of the
    // graph given.
    int k = (int)numberParameter(m, "nod", 1, d.n, 1, vertexLimit(m, false, 6));
    if (k > d.n)
        failMaking(m, "nod=%d: graful are %d varfuri", k, d.n);
    if (!m.ok)
        return;
    int other = k % d.n + 1;
    setText(it.text, "%sCare este gradul nodului %d?", d.question, k);
    setText(it.explanation, "gradul nodului %d este numărul vecinilor lui: %d", k, d.degree[k]);
    const Candidate wrong[] = {
        {d.degree[other], "alt_nod", "gradul altui nod, al următorului în numerotare"},
        {2 * d.degree[k], "muchii_de_doua_ori", "fiecare muchie a nodului numărată de două ori"},
        {d.degree[k] + 1, "numarat_si_nodul", "numărat și nodul însuși"},
        {d.largestDegree, "gradul_maxim", "cel mai mare grad al grafului"},
        {d.n - 1 - d.degree[k], "nevecinii", "nodurile care nu îi sunt vecine"}};
    placeOptions(it, {d.degree[k], "", ""}, wrong, 5, false, 0, d.n - 1);
}

void makeTerminalVertices(Making& m)
{
    ExamItem& it = m.item;
    static DrawnGraph d;
    drawGraphToRead(m, d);
    setText(it.text, "%sCâte noduri terminale are graful?", d.question);
    setText(it.explanation, "nodurile de grad 1: %d", d.terminal);
    const Candidate wrong[] = {
        {d.terminal + d.isolated, "si_izolatele", "numărate și nodurile izolate (de grad 0)"},
        {d.isolated, "izolatele", "nodurile izolate în locul celor terminale"},
        {d.terminal + d.secondDegree, "si_gradul_2", "numărate și nodurile de grad 2"},
        {d.odd, "grad_impar", "toate nodurile de grad impar"}};
    placeOptions(it, {d.terminal, "", ""}, wrong, 4, false, 0, d.n);
}

void makeComponentCount(Making& m)
{
    ExamItem& it = m.item;
    static DrawnGraph d;
    drawGraphWithIsolated(m, d);
    setText(it.text, "%sCâte componente conexe are graful?", d.question);
    // The reminder about isolated vertices only where the graph has one.
    setText(it.explanation, "graful are %s%s", counted(d.components, componentNoun),
            d.isolated == 0 ? ""
            : d.isolated == 1 ? " (nodul izolat este și el o componentă)"
                              : " (fiecare nod izolat este și el o componentă)");
    const Candidate wrong[] = {
        {d.components - d.isolated, "fara_nodurile_izolate", "nodurile izolate nenumărate ca "
                                                             "componente"},
        {d.n - it.arcCount, "noduri_minus_muchii", "n - m, ca la o pădure"},
        {d.isolated + 1, "izolate_si_restul", "nodurile izolate, iar restul socotit o singură "
                                              "componentă"},
        {d.components + d.isolated, "izolate_de_doua_ori", "nodurile izolate numărate de două "
                                                           "ori"},
        {d.components - 1, "muchiile_de_adaugat", "muchiile care ar lega componentele, în locul "
                                                  "componentelor"}};
    placeOptions(it, {d.components, "", ""}, wrong, 5, false, 1, d.n);
}

void makeEdgesToConnect(Making& m)
{
    ExamItem& it = m.item;
    static DrawnGraph d;
    drawGraphWithIsolated(m, d);
    setText(it.text, "%sCare este numărul minim de muchii care trebuie adăugate pentru ca "
                     "graful să devină conex?", d.question);
    setText(it.explanation, "componentele conexe ale grafului, c = %d, se leagă în lanț prin "
                            "c - 1 = %d muchii", d.components, d.components - 1);
    const Candidate wrong[] = {
        {d.components, "numarul_componentelor", "numărul componentelor în locul muchiilor"},
        {d.isolated, "doar_nodurile_izolate", "legate numai nodurile izolate"},
        {d.components - d.isolated - 1, "fara_nodurile_izolate", "nodurile izolate nenumărate ca "
                                                                 "componente"},
        {d.n - 1 - it.arcCount, "muchii_pana_la_arbore", "muchiile care lipsesc până la n - 1, "
                                                         "câte are un arbore"},
        {d.components * (d.components - 1) / 2, "toate_perechile", "câte o muchie între oricare "
                                                                   "două componente"}};
    placeOptions(it, {d.components - 1, "", ""}, wrong, 5, false, 0, d.n - 1);
}

void makeTriangleCount(Making& m)
{
    ExamItem& it = m.item;
    bool given = fixedGraph(m, false);
    int n = given ? it.vertexCount : drawnSize(m);
    static Adjacency g;
    int triangles = 0;
    for (int tries = 0; tries < 1000 && triangles == 0; tries++) {
        if (!given)
            drawUndirected(m, n, n + 1 + drawBelow(m.random, 4));
        itemAdjacency(it, false, g);
        triangles = countTriangles(g);
        if (given)
            break;
    }
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCâte cicluri elementare de lungime 3 are graful? Două cicluri cu "
                     "aceleași muchii sunt același ciclu.", question);
    setText(it.explanation, "tripletele de noduri legate două câte două: %d", triangles);
    int degree[mostItemVertices + 1], cherries = 0;
    degreesOf(it, degree);
    for (int v = 1; v <= n; v++)
        cherries += degree[v] * (degree[v] - 1) / 2;
    const Candidate wrong[] = {
        {3 * triangles, "din_fiecare_nod", "fiecare ciclu numărat din fiecare nod al lui"},
        {6 * triangles, "ordonate", "fiecare ciclu numărat din fiecare nod, în ambele sensuri"},
        {cherries, "lanturi_de_lungime_2", "perechile de muchii cu un capăt comun, închise sau "
                                           "nu"}};
    placeOptions(it, {triangles, "", ""}, wrong, 3, false);
}

namespace {

// The edges of the chain from x to y that the depth-first search finds: a vertex's father in
// the search is the deepest vertex of the current path adjacent to it, every deeper one being
// finished when it is reached.
int depthFirstChain(const ExamItem& it, int x, int y)
{
    int order[mostItemVertices], parent[mostItemVertices + 1] = {};
    int count = traversal(it, x, depthUp, order);
    int path[mostItemVertices], top = 0;
    for (int i = 0; i < count; i++) {
        while (top > 0 && !adjacent(it, path[top - 1], order[i]))
            top--;
        parent[order[i]] = top > 0 ? path[top - 1] : 0;
        path[top++] = order[i];
    }
    int length = 0;
    for (int k = y; k != x && k != 0; k = parent[k])
        length++;
    return length;
}

// The two ends of the chain asked about, different: each fixed by the teacher (1 to highest:
// a vertex every graph of the kind has, or one of the graph given) or drawn among the vertices
// other than the other end.
bool chainEnds(Making& m, int n, int highest, int& x, int& y)
{
    bool xFixed = fixedIndex(m, "x") >= 0, yFixed = fixedIndex(m, "y") >= 0;
    x = xFixed ? fixedVertex(m, "x", highest < n ? highest : n) : 0;
    y = yFixed ? fixedVertex(m, "y", highest < n ? highest : n) : 0;
    if (!m.ok)
        return false;
    if (!xFixed) {
        x = 1 + drawBelow(m.random, yFixed ? n - 1 : n);
        x += yFixed && x >= y;
    }
    if (!yFixed) {
        y = 1 + drawBelow(m.random, n - 1);
        y += y >= x;
    }
    if (x == y)
        failMaking(m, "x si y: doua noduri diferite");
    return m.ok;
}

} // namespace

void makeShortestChain(Making& m)
{
    ExamItem& it = m.item;
    bool given = fixedGraph(m, false);
    int n = given ? it.vertexCount : drawnSize(m);
    if (!given)
        drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
    int x, y;
    if (!chainEnds(m, n, vertexLimit(m, false, 6), x, y))
        return;
    addParameter(it, "x").value = x;
    addParameter(it, "y").value = y;
    static Adjacency g;
    itemAdjacency(it, false, g);
    int order[mostItemVertices], distance[vertexSlots];
    int reached = breadthFirst(g, x, order, nullptr, distance);
    int right = distance[y], farthest = distance[order[reached - 1]];
    if (right < 0) {
        failMaking(m, "x si y: graful dat nu are un lant intre %d si %d", x, y);
        return;
    }
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCâte muchii are cel mai scurt lanț dintre nodurile %d și %d?", question,
            x, y);
    setText(it.explanation, "parcurgerea în lățime din %d ajunge în %d după %s", x, y,
            counted(right, edgeNoun));
    const Candidate wrong[] = {
        {right + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"},
        {depthFirstChain(it, x, y), "lantul_din_df", "lanțul găsit de parcurgerea în adâncime"},
        {n - 1, "prin_toate_nodurile", "un lanț prin toate nodurile"},
        {x > y ? x - y : y - x, "diferenta_numerelor", "diferența numerelor celor două noduri"},
        {farthest, "cel_mai_departat", "cel mai lung dintre lanțurile cele mai scurte care pornesc "
                                       "din primul nod"}};
    placeOptions(it, {right, "", ""}, wrong, 5, false, 1, n - 1);
}

namespace {

// The next set of size positions among count, pick[] increasing, after the one in pick; false
// after the last.
bool nextCombination(int* pick, int size, int count)
{
    int i = size - 1;
    while (i >= 0 && pick[i] == count - size + i)
        i--;
    if (i < 0)
        return false;
    pick[i]++;
    for (int j = i + 1; j < size; j++)
        pick[j] = pick[j - 1] + 1;
    return true;
}

// Whether adding the picked missing edges makes every degree even.
bool evensDegrees(const int* degree, int n, const int (*missing)[2], const int* pick, int size)
{
    int parity[mostItemVertices + 1];
    for (int k = 1; k <= n; k++)
        parity[k] = degree[k] % 2;
    for (int i = 0; i < size; i++) {
        parity[missing[pick[i]][0]] ^= 1;
        parity[missing[pick[i]][1]] ^= 1;
    }
    for (int k = 1; k <= n; k++) {
        if (parity[k] != 0)
            return false;
    }
    return true;
}

// The fewest edges that, added to a connected graph, make every degree even: tried by size,
// every set of missing edges of that size (none when the degrees are even already).
int edgesToEulerian(const ExamItem& it)
{
    int n = it.vertexCount, degree[mostItemVertices + 1];
    degreesOf(it, degree);
    int missing[mostItemVertices * mostItemVertices][2], count = 0;
    for (int u = 1; u <= n; u++)
        for (int v = u + 1; v <= n; v++)
            if (!adjacent(it, u, v)) {
                missing[count][0] = u;
                missing[count++][1] = v;
            }
    for (int size = 0; size <= 4 && size <= count; size++) {
        int pick[4] = {0, 1, 2, 3};
        do {
            if (evensDegrees(degree, n, missing, pick, size))
                return size;
        } while (nextCombination(pick, size, count));
    }
    return -1;
}

} // namespace

void makeEdgesToEulerian(Making& m)
{
    ExamItem& it = m.item;
    bool given = fixedGraph(m, false);
    // The count of odd vertices, as the papers fix it (impare, even, 0 to 6), or as drawn.
    bool oddFixed = fixedIndex(m, "impare") >= 0;
    int wantedOdd = oddFixed ? (int)numberParameter(m, "impare", 0, 0, 0, 6) : -1;
    if (oddFixed && wantedOdd % 2 != 0)
        failMaking(m, "impare=%d: un graf are un numar par de noduri de grad impar", wantedOdd);
    int n = given ? it.vertexCount : drawnSize(m);
    n = !given && wantedOdd > n ? wantedOdd : n;
    // A graph given is searched as the drawn ones, by every set of up to four new edges.
    if (given && n > 12)
        failMaking(m, "graf: un graf de cel mult 12 varfuri pentru acest item");
    if (!m.ok)
        return;
    int right = -1, odd = 0, degree[mostItemVertices + 1];
    for (int tries = 0; tries < 1000; tries++) {
        if (!given)
            drawConnected(m, n, n + drawBelow(m.random, 4));
        right = edgesToEulerian(it);
        degreesOf(it, degree);
        odd = 0;
        for (int k = 1; k <= n; k++)
            odd += degree[k] % 2;
        if (given || (oddFixed ? odd == wantedOdd && right >= 0 : right >= 1))
            break;
    }
    if (oddFixed && odd != wantedOdd)
        failMaking(m, "impare=%d: graful dat are %s de grad impar", wantedOdd,
                   counted(odd, consoleVertexNoun));
    if (m.ok && right < 0)
        failMaking(m, given ? "graf: graful dat nu devine eulerian cu cel mult patru muchii noi"
                            : "graful nu a putut fi ales");
    if (!m.ok)
        return;
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCare este numărul minim de muchii care trebuie adăugate pentru ca graful "
                     "să devină eulerian?", question);
    setText(it.explanation, "graful este conex și are %s de grad impar; %s%s toate gradele "
                            "devin pare", counted(odd, nodeNoun), right == 0 ? "deja" : "cu ",
            right == 0 ? "" : counted(right, newEdgeNoun));
    const Candidate wrong[] = {
        {odd / 2, "perechi_de_noduri_impare", "nodurile de grad impar unite două câte două, "
                                              "fără a observa că unele sunt deja vecine"},
        {odd, "cate_noduri_impare", "numărul nodurilor de grad impar"},
        {0, "deja_eulerian", "graful socotit eulerian pentru că este conex"},
        {odd / 2 - 1, "ca_la_lant_eulerian", "unite nodurile de grad impar în afară de două, ca "
                                             "pentru un lanț eulerian"}};
    placeOptions(it, {right, "", ""}, wrong, 4, false);
}

namespace {

// The fewest edges whose removal leaves at least k components: tried by size, every set of
// edges of that size.
int edgesToComponents(const ExamItem& it, int k)
{
    static Adjacency g;
    for (int size = 0; size <= it.arcCount; size++) {
        int pick[mostItemArcs];
        for (int i = 0; i < size; i++)
            pick[i] = i;
        do {
            Edge rest[mostItemArcs];
            int restCount = 0;
            for (int e = 0, p = 0; e < it.arcCount; e++) {
                if (p < size && pick[p] == e)
                    p++;
                else
                    rest[restCount++] = it.arcs[e];
            }
            fillAdjacency(g, it.vertexCount, rest, restCount, false);
            if (componentCount(g) >= k)
                return size;
        } while (nextCombination(pick, size, it.arcCount));
    }
    return -1;
}

} // namespace

void makeEdgesToComponents(Making& m)
{
    ExamItem& it = m.item;
    bool given = fixedGraph(m, false);
    int n = given ? it.vertexCount : drawnSize(m);
    if (!given)
        drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
    // Every set of edges is tried by size: a graph given has at most 20.
    if (given && it.arcCount > 20)
        failMaking(m, "graf: cel mult 20 de muchii pentru acest item");
    // A k the teacher fixes is one every graph of the kind can be split into, 2 to 6, or up
    // to the vertices of the graph given.
    int k = (int)numberParameter(m, "k", 2, 4, 2, given ? (n > 2 ? n : 2) : 6);
    if (!m.ok)
        return;
    int right = edgesToComponents(it, k);
    int degree[mostItemVertices + 1], smallest = n;
    degreesOf(it, degree);
    for (int v = 1; v <= n; v++)
        smallest = degree[v] < smallest ? degree[v] : smallest;
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCare este numărul minim de muchii care trebuie eliminate pentru ca graful "
                     "parțial obținut să aibă %s?", question, counted(k, componentNoun));
    setText(it.explanation, "încercând mulțimile de muchii în ordinea mărimii, cea mai mică ce "
                            "lasă %s are %s", counted(k, componentNoun), counted(right, edgeNoun));
    const Candidate wrong[] = {
        {k - 1, "o_muchie_de_componenta", "fiecare muchie eliminată socotită o componentă nouă"},
        {it.arcCount - (n - k), "ramane_o_padure", "eliminate toate muchiile care nu sunt ale "
                                                   "unei păduri cu k componente: m - (n - k)"},
        {(k - 1) * smallest, "noduri_izolate", "izolate k - 1 noduri, fiecare socotit cu gradul "
                                               "minim al grafului"},
        {it.arcCount - n + 1, "muchii_peste_arbore", "muchiile peste cele ale unui arbore: m - n + 1"},
        {k, "o_muchie_de_fiecare_componenta", "câte o muchie pentru fiecare componentă"}};
    placeOptions(it, {right, "", ""}, wrong, 5, false, 1, it.arcCount);
}

namespace {

// Statements about the graph, each true or false of it, from which the item takes one true
// and three false.
struct Statements {
    int count;
    char texts[12][itemOptionSize];
    char reasons[12][itemOptionSize];
    const char* names[12];
    bool truth[12];
};

void addStatement(Statements& s, bool value, const char* name, const char* reason,
                  const char* format, int x, int y)
{
    std::snprintf(s.texts[s.count], itemOptionSize, format, x, y);
    std::snprintf(s.reasons[s.count], sizeof s.reasons[s.count], "%s", reason);
    s.names[s.count] = name;
    s.truth[s.count++] = value;
}

// A random graph and a statement of every kind about it, each true or made false; returns
// how many are true.
int drawStatements(Making& m, int n, Statements& s)
{
    ExamItem& it = m.item;
    if (!graphGiven(m))
        drawUndirected(m, n, n - 1 + drawBelow(m.random, 4));
    int degree[mostItemVertices + 1];
    degreesOf(it, degree);
    static Adjacency g;
    itemAdjacency(it, false, g);
    int components = componentCount(g), odd = 0, terminal = 0, isolatedCount = 0;
    for (int k = 1; k <= n; k++) {
        odd += degree[k] % 2;
        terminal += degree[k] == 1;
        isolatedCount += degree[k] == 0;
    }
    bool eulerian = components == 1 && odd == 0;
    int vertices[mostItemVertices], cycle[mostItemVertices + 1];
    for (int k = 1; k <= n; k++)
        vertices[k - 1] = k;
    bool hamiltonian = components == 1 && hamiltonCycle(g, vertices, n, cycle) > 0;
    int k = 1 + drawBelow(m.random, n), shift = drawBelow(m.random, 2);
    int a = 1 + drawBelow(m.random, n), b = 1 + drawBelow(m.random, n - 1);
    b += b >= a;
    s.count = 0;
    // Connected or not, one of the two, so that no two options contradict each other.
    if (drawBelow(m.random, 2) == 0)
        addStatement(s, components == 1, "conexitate", "graful nu este conex", "Graful este conex.", 0, 0);
    else
        addStatement(s, components > 1, "conexitate", "graful este conex", "Graful nu este conex.", 0, 0);
    // Whether a graph with isolated vertices is Eulerian is read two ways: not asked then.
    if (isolatedCount == 0)
        addStatement(s, eulerian, "eulerian", "graful nu are un ciclu care să treacă o dată prin "
                                              "fiecare muchie", "Graful este eulerian.", 0, 0);
    addStatement(s, hamiltonian, "hamiltonian", "graful nu are un ciclu prin toate nodurile",
                 "Graful este hamiltonian.", 0, 0);
    addStatement(s, shift == 0, "grad", "gradul nodului este altul", "Nodul %d are gradul %d.", k,
                 degree[k] + shift);
    addStatement(s, adjacent(it, a, b), "matrice", "cele două noduri nu sunt adiacente",
                 "În matricea de adiacență, elementul de pe linia %d și coloana %d este 1.", a, b);
    addStatement(s, terminal == 2, "terminale", "graful nu are exact două noduri terminale",
                 "Graful are exact %d noduri terminale.", 2, 0);
    int trueOnes = 0;
    for (int i = 0; i < s.count; i++)
        trueOnes += s.truth[i];
    return trueOnes;
}

} // namespace

// Four statements about the graph, exactly one of them true: drawn from a pool of statements
// of every kind, each true or made false.
void makeTrueStatement(Making& m)
{
    ExamItem& it = m.item;
    bool given = fixedGraph(m, false);
    int n = given ? it.vertexCount : drawnSize(m);
    // Hamilton cycles are searched over sets of vertices: a graph given has at most 20.
    if (given && n > 20)
        failMaking(m, "graf: un graf de cel mult 20 de varfuri pentru acest item");
    if (!m.ok)
        return;
    static Statements s;
    s.count = 0;
    int trueOnes = 0;
    for (int tries = 0; tries < 1000 && (trueOnes == 0 || s.count - trueOnes < 3); tries++)
        trueOnes = drawStatements(m, n, s);
    if (trueOnes == 0 || s.count - trueOnes < 3) {
        failMaking(m, "afirmatiile grafului nu au putut fi alese");
        return;
    }
    // One of the true statements, and three false ones, each drawn.
    int trueList[12], trueCount = 0, falseOnes[12], falseCount = 0;
    for (int i = 0; i < s.count; i++) {
        if (s.truth[i])
            trueList[trueCount++] = i;
        else
            falseOnes[falseCount++] = i;
    }
    int right = trueList[drawBelow(m.random, trueCount)];
    shuffleInts(m.random, falseOnes, falseCount);
    const char* wrongTexts[3];
    const char* wrongNames[3];
    const char* wrongReasons[3];
    for (int w = 0; w < 3; w++) {
        wrongTexts[w] = s.texts[falseOnes[w]];
        wrongNames[w] = s.names[falseOnes[w]];
        wrongReasons[w] = s.reasons[falseOnes[w]];
    }
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sIndicați afirmația adevărată.", question);
    setText(it.explanation, "%s", s.texts[right]);
    placeTextOptions(it, s.texts[right], wrongTexts, wrongNames, wrongReasons);
}

namespace {

// A connected graph and a start whose traversal and the three mistaken ones all reach every
// vertex and all differ; texts[0] the right order. False when none was found.
bool drawTraversalGraph(Making& m, int n, bool bfs, int fixedStart, int& start,
                        char (*texts)[itemOptionSize])
{
    const OrderWay ways[] = {bfs ? breadthUp : depthUp, bfs ? depthUp : breadthUp,
                             bfs ? breadthDown : depthDown, bfs ? levelsSorted : stackDepth};
    bool given = graphGiven(m);
    for (int tries = 0; tries < 10000; tries++) {
        if (!given)
            drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
        start = 1 + drawBelow(m.random, n);
        if (fixedStart > 0)
            start = fixedStart;
        bool complete = true, distinct = true;
        for (int w = 0; w < 4; w++) {
            int order[mostItemVertices];
            int reached = traversal(m.item, start, ways[w], order);
            complete = complete && reached == n;
            listText(texts[w], itemOptionSize, order, reached, "", ", ", "");
        }
        for (int a = 0; a < 4; a++)
            for (int b = a + 1; b < 4; b++)
                distinct = distinct && std::strcmp(texts[a], texts[b]) != 0;
        if (complete && distinct)
            return true;
    }
    return false;
}

// The order of a traversal, the other traversal's and two mistaken ones as options.
void makeTraversalOrder(Making& m, bool bfs)
{
    ExamItem& it = m.item;
    bool given = fixedGraph(m, false);
    int n = given ? it.vertexCount : drawnSize(m);
    // A start the teacher fixes is one every graph of the kind has, 1 to 6, or one of the graph
    // given.
    int highest = given ? n : 6;
    int fixedStart = fixedIndex(m, "start") >= 0 ? fixedVertex(m, "start", highest) : 0;
    if (!m.ok)
        return;
    char texts[4][itemOptionSize];
    int start = 0;
    if (!drawTraversalGraph(m, n, bfs, fixedStart, start, texts)) {
        failMaking(m, given ? "graf: pe graful dat parcurgerile gresite nu difera toate de cea "
                              "corecta"
                            : "graful parcurgerii nu a putut fi ales");
        return;
    }
    addParameter(it, "start").value = start;
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCare este ordinea în care sunt vizitate nodurile la parcurgerea %s "
                     "din nodul %d? Vecinii unui nod se examinează în ordinea crescătoare a "
                     "numerelor lor.", question, bfs ? "în lățime (BF)" : "în adâncime (DF)",
            start);
    setText(it.explanation, "parcurgerea %s din %d: %s", bfs ? "BF" : "DF", start, texts[0]);
    const char* const wrong[] = {texts[1], texts[2], texts[3]};
    const char* const names[] = {bfs ? "df_in_loc_de_bf" : "bf_in_loc_de_df",
                                 "vecini_descrescator", bfs ? "nivel_sortat" : "df_cu_stiva"};
    const char* const errors[] = {
        bfs ? "parcurgerea în adâncime în locul celei în lățime"
            : "parcurgerea în lățime în locul celei în adâncime",
        "vecinii examinați în ordinea descrescătoare",
        bfs ? "nodurile fiecărui nivel scrise în ordine crescătoare, nu în ordinea descoperirii"
            : "toți vecinii puși pe stivă deodată și socotiți vizitați de atunci"};
    placeTextOptions(it, texts[0], wrong, names, errors);
}

} // namespace

void makeBfsOrder(Making& m)
{
    makeTraversalOrder(m, true);
}

void makeDfsOrder(Making& m)
{
    makeTraversalOrder(m, false);
}

namespace {

// The elementary cycles of the item's graph, with the edge [x,y] added when x is not 0, by
// length into counts; -1, with the reason, when they cannot be counted.
long long cyclesWith(Making& m, int x, int y, long long* counts)
{
    const ExamItem& it = m.item;
    static GraphState g;
    static Edge edges[mostItemArcs + 1];
    int count = it.arcCount;
    for (int i = 0; i < count; i++)
        edges[i] = it.arcs[i];
    if (x != 0)
        edges[count++] = {x, y, 0};
    setEdges(g, it.vertexCount, edges, count, false);
    if (countCyclesByLength(g, counts) != cyclesCounted) {
        failMaking(m, "graf: nu este destula memorie pentru numararea ciclurilor");
        return -1;
    }
    long long total = 0;
    for (int k = 3; k <= maxCountedCycleVertices; k++)
        total += counts[k];
    return total;
}

// The graph given for an item about its cycles (graf, up to the vertices whose cycles are
// counted), or false for one to draw; refused with the reason.
bool takeCycleGraph(Making& m)
{
    bool given = fixedGraph(m, false);
    if (given && m.item.vertexCount > maxCountedCycleVertices)
        failMaking(m, "graf: ciclurile se numara pentru cel mult %d de noduri",
                   maxCountedCycleVertices);
    return given;
}

} // namespace

void makeElementaryCycles(Making& m)
{
    ExamItem& it = m.item;
    bool given = takeCycleGraph(m);
    if (!m.ok)
        return;
    int n = given ? it.vertexCount : 5 + drawBelow(m.random, 3);
    long long counts[maxCountedCycleVertices + 1] = {}, total = 0;
    // A drawn graph with a few cycles, so that they can be found and counted by hand.
    for (int tries = 0; tries < 1000; tries++) {
        if (!given)
            drawUndirected(m, n, n + drawBelow(m.random, 3));
        total = cyclesWith(m, 0, 0, counts);
        if (total < 0)
            return;
        if (given || (total >= 2 && total <= 12))
            break;
    }
    long long fromEveryVertex = 0, longest = 0;
    for (int k = 3; k <= maxCountedCycleVertices; k++) {
        fromEveryVertex += k * counts[k];
        longest = counts[k] > 0 ? counts[k] : longest;
    }
    static Adjacency adjacency;
    itemAdjacency(it, false, adjacency);
    long long cyclomatic = it.arcCount - n + componentCount(adjacency);
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCâte cicluri elementare are graful? Două cicluri cu aceleași muchii sunt "
                     "același ciclu.", question);
    setText(it.explanation, "ciclurile elementare, numărate după lungime: %lld", total);
    const Candidate wrong[] = {
        {counts[3], "doar_triunghiuri", "doar ciclurile de lungime 3"},
        {cyclomatic, "numarul_ciclomatic",
         "numărul ciclomatic m - n + p: ciclurile independente, nu toate"},
        {2 * total, "ambele_sensuri", "fiecare ciclu numărat în ambele sensuri"},
        {fromEveryVertex, "din_fiecare_nod", "fiecare ciclu numărat din fiecare nod al lui"},
        {longest, "doar_cele_mai_lungi", "doar ciclurile cele mai lungi"}};
    placeOptions(it, {total, "", ""}, wrong, 5, false);
}

void makeCyclesAfterAdding(Making& m)
{
    ExamItem& it = m.item;
    bool given = takeCycleGraph(m);
    if (!m.ok)
        return;
    int n = given ? it.vertexCount : 5 + drawBelow(m.random, 3), x = 0, y = 0;
    long long counts[maxCountedCycleVertices + 1] = {}, before = 0, after = 0;
    // A tree or a graph with one cycle, and an edge it lacks: a few cycles to find by hand.
    for (int tries = 0; tries < 1000; tries++) {
        if (!given)
            drawConnected(m, n, n - 1 + drawBelow(m.random, 3));
        if (!chainEnds(m, n, vertexLimit(m, false, 5), x, y))
            return;
        if (adjacent(it, x, y))
            continue;
        before = cyclesWith(m, 0, 0, counts);
        after = cyclesWith(m, x, y, counts);
        if (before < 0 || after < 0)
            return;
        if (given || (after >= 2 && after <= 10))
            break;
    }
    if (adjacent(it, x, y)) {
        failMaking(m, "x si y: muchia [%d,%d] este deja in graf", x, y);
        return;
    }
    addParameter(it, "x").value = x;
    addParameter(it, "y").value = y;
    static Adjacency added; // the graph obtained
    itemAdjacency(it, false, added);
    added.arc[x][y] = added.arc[y][x] = 1;
    long long cyclomatic = it.arcCount + 1 - n + componentCount(added);
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sSe adaugă grafului muchia [%d,%d]. Câte cicluri elementare are graful "
                     "obținut? Două cicluri cu aceleași muchii sunt același ciclu.",
            question, x < y ? x : y, x < y ? y : x);
    setText(it.explanation, "graful avea %lld, iar muchia nouă închide %lld: %lld",
            before, after - before, after);
    const Candidate wrong[] = {
        {before, "fara_muchia_noua", "ciclurile grafului de dinainte de adăugare"},
        {before + 1, "un_singur_ciclu_nou", "o muchie nouă ar închide un singur ciclu"},
        {after - before, "doar_prin_muchia_noua", "doar ciclurile care trec prin muchia nouă"},
        {cyclomatic, "numarul_ciclomatic",
         "numărul ciclomatic m - n + p: ciclurile independente, nu toate"},
        {2 * after, "ambele_sensuri", "fiecare ciclu numărat în ambele sensuri"}};
    placeOptions(it, {after, "", ""}, wrong, 5, false);
}

namespace {

// Extends the elementary chain path[0 .. length - 1] until it closes into a cycle of four
// vertices or more: true, with the cycle in path[0 .. length - 1], when one is found.
bool closeCycle(const Adjacency& g, int* path, int& length, bool* onPath)
{
    int last = path[length - 1];
    if (length >= 4 && g.arc[last][path[0]])
        return true;
    for (int v = 1; v <= g.vertexCount; v++) {
        if (!g.arc[last][v] || onPath[v])
            continue;
        path[length++] = v;
        onPath[v] = true;
        if (closeCycle(g, path, length, onPath))
            return true;
        onPath[v] = false;
        length--;
    }
    return false;
}

// "1, 4, 2, 5": a succession of vertices as an option.
void sequenceText(char* text, const int* vertices, int count)
{
    listText(text, itemOptionSize, vertices, count, "", ", ", "");
}

} // namespace

void makeChainOrCycle(Making& m)
{
    ExamItem& it = m.item;
    bool given = takeCycleGraph(m);
    if (!m.ok)
        return;
    int n = given ? it.vertexCount : drawnSize(m);
    static Adjacency g;
    bool asksCycle = numberParameter(m, "ciclu", 0, 1, 0, 1) == 1;
    int cycle[mostItemVertices + 1], length = 0, shuffled[mostItemVertices + 1];
    bool onPath[vertexSlots], broken = false;
    // A cycle of four vertices or more, and its inner vertices shuffled until two neighbours
    // in the succession are not adjacent; a drawn graph is drawn again until both are found.
    for (int tries = 0; tries < 1000 && !broken; tries++) {
        if (!given)
            drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
        itemAdjacency(it, false, g);
        int start = 1 + drawBelow(m.random, n);
        std::memset(onPath, 0, sizeof onPath);
        cycle[0] = start;
        onPath[start] = true;
        length = 1;
        if (!closeCycle(g, cycle, length, onPath)) {
            length = 0;
            continue;
        }
        for (int shuffles = 0; shuffles < 50 && !broken; shuffles++) {
            std::memcpy(shuffled, cycle, sizeof(int) * (size_t)length);
            shuffleInts(m.random, shuffled + 1, length - 1);
            shuffled[length] = shuffled[0];
            for (int i = 0; i + 1 < length + (asksCycle ? 1 : 0); i++)
                broken = broken || !g.arc[shuffled[i]][shuffled[i + 1]];
        }
    }
    if (!broken) {
        failMaking(m, length == 0 ? "graf: graful dat nu are niciun ciclu elementar cu cel "
                                    "putin patru noduri"
                                  : "graf: nu se gaseste o succesiune gresita pentru variante");
        return;
    }
    cycle[length] = cycle[0];
    int back[mostItemVertices + 2]; // the chain, then back to the vertex before its last
    std::memcpy(back, cycle, sizeof(int) * (size_t)length);
    back[length] = cycle[length - 2];
    int forth[5] = {cycle[0], cycle[1], cycle[2], cycle[1], cycle[0]}; // an edge there and back
    char texts[4][itemOptionSize];
    sequenceText(texts[0], cycle, asksCycle ? length + 1 : length);
    sequenceText(texts[1], shuffled, asksCycle ? length + 1 : length);
    if (asksCycle) {
        sequenceText(texts[2], cycle, length);
        sequenceText(texts[3], forth, 5);
    } else {
        sequenceText(texts[2], cycle, length + 1);
        sequenceText(texts[3], back, length + 1);
    }
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sIndicați succesiunea de noduri care este un %s al grafului.",
            question, asksCycle ? "ciclu elementar" : "lanț elementar");
    setText(it.explanation, "%s: noduri vecine în succesiune sunt adiacente, %s", texts[0],
            asksCycle ? "iar succesiunea se întoarce în primul nod fără să repete alt nod sau "
                        "o muchie"
                      : "și niciun nod nu se repetă");
    const char* const wrong[] = {texts[1], texts[2], texts[3]};
    const char* const cycleNames[] = {"muchie_lipsa", "nu_se_inchide", "muchie_repetata"};
    const char* const chainNames[] = {"muchie_lipsa", "inchis", "nod_repetat"};
    const char* const cycleErrors[] = {
        "două noduri vecine în succesiune nu sunt adiacente",
        "un lanț elementar: nu se întoarce în primul nod",
        "o muchie parcursă dus și întors: nodurile și muchia se repetă"};
    const char* const chainErrors[] = {
        "două noduri vecine în succesiune nu sunt adiacente",
        "primul și ultimul nod coincid: este un ciclu, nu un lanț elementar",
        "un nod se repetă: lanțul nu este elementar"};
    placeTextOptions(it, texts[0], wrong, asksCycle ? cycleNames : chainNames,
                     asksCycle ? cycleErrors : chainErrors);
}
