// The exam items about degrees and about a drawn undirected graph: degree sequences, degrees,
// terminal vertices, components, traversals, chains and triangles.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <utility>

#include "lessons/exam_items/exam_item_making.h"
#include "lessons/seeded_draws.h"

namespace {

// Draws a random graph and takes its sorted degrees as the right sequence, then breaks copies of
// it three ways. Draws repeat until the third copy has an even sum, no degree of n and no graph,
// and the second copy's raised entry stays between 0 and n - 1.
void makeDegreeSequence(Making& m)
{
    ExamItem& it = m.item;
    int n = (int)numberParameter(m, "n", 5, 7, 4, 10);
    // numberParameter may clear m.ok; nothing is drawn then.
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
        // The true degrees, sorted descending.
        for (int i = 1; i < n; i++)
            for (int j = i; j > 0 && right[j] > right[j - 1]; j--)
                std::swap(right[j], right[j - 1]);
        // An odd sum: one degree one larger. A degree of n: the largest raised to n, another
        // lowered to keep the sum even. Even, below n, yet no graph: changed until so.
        std::memcpy(wrong[0], right, sizeof right);
        // The right sum is even, so one more on the smallest degree makes it odd. Example:
        // 3,2,2,2,1 becomes 3,2,2,2,2.
        wrong[0][n - 1]++;
        std::memcpy(wrong[1], right, sizeof right);
        // The largest degree is raised to n and the second by the same gap, so the sum grows by
        // twice the gap and stays even. Example: with n = 5, 3,2,2,2,1 gives 5,4,2,2,1.
        wrong[1][1] += n - wrong[1][0];
        wrong[1][0] = n;
        int sum = 0;
        for (int k = 0; k < n; k++)
            sum += wrong[1][k];
        if (sum % 2 != 0)
            wrong[1][1]--;
        std::memcpy(wrong[2], right, sizeof right);
        // a and b may be the same vertex. b's degree moves by one, down unless it is 0. Setting a
        // degree to n - 1 often leaves a sequence no graph has, and the check below keeps only
        // such ones with an even sum.
        int a = drawBelow(m.random, n), b = drawBelow(m.random, n);
        wrong[2][a] = n - 1;
        wrong[2][b] = wrong[2][b] > 0 ? wrong[2][b] - 1 : wrong[2][b] + 1;
        int evenSum = 0, largest = 0;
        for (int k = 0; k < n; k++) {
            evenSum += wrong[2][k];
            largest = wrong[2][k] > largest ? wrong[2][k] : largest;
        }
        // Raising the second degree by the gap can reach n. Example: 4,4,… with n = 5 gives 5,5,…
        // Such draws are retried.
        if (evenSum % 2 == 0 && largest < n && !isGraphical(wrong[2], n) && wrong[1][1] >= 0 &&
            wrong[1][1] < n)
            break;
    }
    // The question shows only sequences, so the drawn graph is cleared.
    it.graph = itemNoGraph;
    it.arcCount = 0;
    // Every sequence written from the largest degree down, so that no order gives one away.
    for (int w = 0; w < 3; w++)
        for (int i = 1; i < n; i++)
            for (int j = i; j > 0 && wrong[w][j] > wrong[w][j - 1]; j--)
                std::swap(wrong[w][j], wrong[w][j - 1]);
    char texts[4][itemOptionSize];
    listText(texts[0], itemOptionSize, right, n, "", ", ", "");
    for (int w = 0; w < 3; w++)
        listText(texts[w + 1], itemOptionSize, wrong[w], n, "", ", ", "");
    setText(it.text, "Care dintre următoarele șiruri poate fi șirul gradelor nodurilor unui graf "
                     "neorientat cu %d noduri?", n);
    setText(it.explanation, "%s: suma gradelor este pară, niciun grad nu atinge %d și graful "
                            "se poate construi", texts[0], n);
    // These three arrays are parallel by index, so each wrong sequence keeps its own name and its
    // own explanation.
    const char* const wrongTexts[] = {texts[1], texts[2], texts[3]};
    const char* const names[] = {"suma_impara", "grad_prea_mare", "nu_se_poate_construi"};
    const char* const errors[] = {
        "suma gradelor este impară, dar ea este de două ori numărul muchiilor",
        "un grad egal cu numărul nodurilor: un nod are cel mult n - 1 vecini",
        "suma este pară și gradele mai mici decât n, dar niciun graf nu le are (Havel-Hakimi)"};
    placeTextOptions(it, texts[0], wrongTexts, names, errors);
}

// Takes the degrees from the fixed "grade" list or, when none is given, from a random graph in
// vertex order. Either way they are checked, so a list that no graph has is refused. Example:
// 3,3,2,2,2 sums to 12, so 6 edges, with the wrong options 12, 5 and 3.
void makeEdgesFromDegrees(Making& m)
{
    ExamItem& it = m.item;
    int degrees[mostItemVertices], n;
    if (!fixedList(m, "grade", degrees, n)) {
        // fixedList returned false here. A cleared m.ok means a malformed list was already
        // reported; otherwise no list was given and one is drawn.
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
    // Records the sequence used, fixed or drawn, as a list parameter of the item.
    addList(it, "grade", degrees, n);
    it.graph = itemNoGraph;
    it.arcCount = 0;
    char list[itemOptionSize];
    listText(list, itemOptionSize, degrees, n, "", ", ", "");
    setText(it.text, "Un graf neorientat are %d noduri, cu gradele %s. Câte muchii are graful?",
            n, list);
    setText(it.explanation, "suma gradelor este de două ori numărul muchiilor: %d/2 = %d", sum,
            sum / 2);
    const Candidate wrong[] = {
        {sum, "suma_gradelor", "suma gradelor, neîmpărțită la 2"},
        {n, "numarul_nodurilor", "numărul nodurilor"},
        {largest, "gradul_maxim", "cel mai mare grad"}};
    placeOptions(it, {sum / 2, "", ""}, wrong, 3, false);
}

// A vertex the teacher fixes: one every drawn graph has, 1 to 6; 0, refused, otherwise.
int fixedVertex(Making& m, const char* name)
{
    // The index is used unchecked, so callers must first find fixedIndex(m, name) >= 0. Values
    // such as "7" or "3x" fail and give 0.
    int i = fixedIndex(m, name);
    char* end;
    long value = std::strtol(m.fixed.values[i], &end, 10);
    if (*end != '\0' || value < 1 || value > 6) {
        failMaking(m, "%s=%s: %s este un nod de la 1 la 6", name, m.fixed.values[i], name);
        return 0;
    }
    return (int)value;
}

// The edges of a shortest chain from x to y (-1 when none), breadth first.
int distance(const ExamItem& it, int x, int y)
{
    // Breadth first from x. Each vertex enters the queue once, so mostItemVertices slots suffice.
    // A level of -1 marks a vertex not yet seen, and it is what is returned when y is unreachable.
    int queue[mostItemVertices], level[mostItemVertices + 1];
    for (int k = 0; k <= mostItemVertices; k++)
        level[k] = -1;
    int count = 0;
    queue[count++] = x;
    level[x] = 0;
    for (int head = 0; head < count; head++) {
        for (int v = 1; v <= it.vertexCount; v++) {
            if (level[v] < 0 && adjacent(it, queue[head], v)) {
                level[v] = level[queue[head]] + 1;
                queue[count++] = v;
            }
        }
    }
    return level[y];
}

// The edges of the chain from x to y that the depth-first search finds: a vertex's father in
// the search is the deepest vertex of the current path adjacent to it, every deeper one being
// finished when it is reached.
int depthFirstChain(const ExamItem& it, int x, int y)
{
    // order receives the preorder of an ascending depth-first search from x. path keeps the
    // current search path.
    int order[mostItemVertices], parent[mostItemVertices + 1] = {};
    bool seen[mostItemVertices + 1] = {};
    int count = 0;
    depthVisit(it, x, true, seen, order, count);
    int path[mostItemVertices], top = 0;
    for (int i = 0; i < count; i++) {
        // A vertex deeper than the father cannot be adjacent to order[i]: had it been, the search
        // would have visited order[i] from it. So popping non-adjacent vertices leaves the father
        // on top.
        while (top > 0 && !adjacent(it, path[top - 1], order[i]))
            top--;
        parent[order[i]] = top > 0 ? path[top - 1] : 0;
        path[top++] = order[i];
    }
    int length = 0;
    // Walks fathers from y to x; the root's father is 0, which also ends the walk. Example: edges
    // 1-2, 2-3 and 1-3 with x = 1 and y = 3 give preorder 1,2,3, so 3's father is 2. That is 2
    // edges, while the shortest chain has 1.
    for (int k = y; k != x && k != 0; k = parent[k])
        length++;
    return length;
}

void makeChainOrTriangles(Making& m, int n)
{
    ExamItem& it = m.item;
    char question[itemTextSize];
    // Graphs are drawn until one has a triangle, for up to 1000 tries. Each triple a < b < c
    // counts once, so the wrong options multiply by 3 (one count per starting vertex) and by 6
    // (starting vertex and direction).
    if (it.kind == itemTriangleCount) {
        int triangles = 0;
        for (int tries = 0; tries < 1000 && triangles == 0; tries++) {
            drawUndirected(m, n, n + 1 + drawBelow(m.random, 4));
            for (int a = 1; a <= n; a++)
                for (int b = a + 1; b <= n; b++)
                    for (int c = b + 1; c <= n; c++)
                        triangles += adjacent(it, a, b) && adjacent(it, b, c) && adjacent(it, a, c);
        }
        describeGraph(m, question, sizeof question);
        setText(it.text, "%sCâte cicluri elementare de lungime 3 are graful? Două cicluri cu "
                         "aceleași muchii sunt același ciclu.", question);
        setText(it.explanation, "tripletele de noduri legate două câte două: %d", triangles);
        const Candidate wrong[] = {
            {3 * triangles, "din_fiecare_nod", "fiecare ciclu numărat din fiecare nod al lui"},
            {6 * triangles, "ordonate", "fiecare ciclu numărat din fiecare nod, în ambele sensuri"},
            {triangles + 1, "unu_in_plus", "o greșeală de numărare: unul în plus"}};
        placeOptions(it, {triangles, "", ""}, wrong, 3, false);
        return;
    }
    // The chain is asked on a connected graph, so distance never returns -1 here.
    drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
    // y is drawn among n - 1 values and shifted past x, so it always differs from x. Example: with
    // x = 3, y = 3 becomes 4, while y = 2 stays 2.
    int x = 1 + drawBelow(m.random, n), y = 1 + drawBelow(m.random, n - 1);
    y += y >= x;
    if (fixedIndex(m, "x") >= 0 || fixedIndex(m, "y") >= 0) { // both fixed, 1 to 6, different
        x = fixedIndex(m, "x") >= 0 ? fixedVertex(m, "x") : 0;
        y = fixedIndex(m, "y") >= 0 ? fixedVertex(m, "y") : 0;
        // Checking m.ok first avoids a second message after fixedVertex has reported one. A
        // missing member of the pair reads as 0 and fails here.
        if (m.ok && (x == 0 || y == 0 || x == y))
            failMaking(m, "x si y: doua noduri diferite, de la 1 la 6");
        if (!m.ok)
            return;
    }
    addParameter(it, "x").value = x;
    addParameter(it, "y").value = y;
    int right = distance(it, x, y);
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCâte muchii are cel mai scurt lanț dintre nodurile %d și %d?", question,
            x, y);
    setText(it.explanation, "parcurgerea în lățime din %d ajunge în %d după %d muchii", x, y, right);
    const Candidate wrong[] = {
        {right + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"},
        {depthFirstChain(it, x, y), "lantul_din_df", "lanțul găsit de parcurgerea în adâncime"},
        {n - 1, "prin_toate_nodurile", "un lanț prin toate nodurile"}};
    placeOptions(it, {right, "", ""}, wrong, 3, false);
}

// The next set of size positions among count, pick[] increasing, after the one in pick; false
// after the last.
bool nextCombination(int* pick, int size, int count)
{
    // Finds the rightmost position that can still grow, position i's ceiling being count - size +
    // i. It increments that position and restarts the later ones right after it, giving
    // lexicographic order. Example: size 2 among 4 goes from {0,3} to {1,2}, and {2,3} is the
    // last. With size 0 the first call returns false, so the empty set is tried once.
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

// The fewest edges that, added to a connected graph, make every degree even: tried by
// size, every set of missing edges of that size (none when the degrees are even already).
int edgesToEulerian(const ExamItem& it)
{
    // Only parity matters: adding edge u-v flips the parity of both u and v. Sets are tried in
    // growing size, so the first all-even result is the minimum. Past 4 added edges, or when fewer
    // pairs are missing than the size, the result is -1.
    int n = it.vertexCount, degree[mostItemVertices + 1];
    degreesOf(it, degree);
    int missing[mostItemVertices * mostItemVertices][2], count = 0;
    for (int u = 1; u <= n; u++)
        for (int v = u + 1; v <= n; v++)
            if (!adjacent(it, u, v)) {
                missing[count][0] = u;
                missing[count++][1] = v;
            }
    for (int size = 0; size <= 4; size++) {
        // {0,1,2,3} is the first combination for every size up to 4; entries past size are
        // ignored.
        int pick[4] = {0, 1, 2, 3};
        if (size > count)
            break;
        while (true) {
            int parity[mostItemVertices + 1];
            for (int k = 1; k <= n; k++)
                parity[k] = degree[k] % 2;
            for (int i = 0; i < size; i++) {
                parity[missing[pick[i]][0]] ^= 1;
                parity[missing[pick[i]][1]] ^= 1;
            }
            bool even = true;
            for (int k = 1; k <= n; k++)
                even = even && parity[k] == 0;
            if (even)
                return size;
            if (!nextCombination(pick, size, count))
                break;
        }
    }
    return -1;
}

void makeEdgesToEulerian(Making& m, int n)
{
    ExamItem& it = m.item;
    int right = -1, odd = 0;
    // right < 1 refuses graphs already all even (0) and those needing more than 4 edges (-1). So
    // the item always asks for at least one edge.
    for (int tries = 0; tries < 1000 && right < 1; tries++) {
        drawConnected(m, n, n + drawBelow(m.random, 4));
        right = edgesToEulerian(it);
    }
    if (right < 1) {
        failMaking(m, "graful nu a putut fi ales");
        return;
    }
    int degree[mostItemVertices + 1];
    degreesOf(it, degree);
    for (int k = 1; k <= n; k++)
        odd += degree[k] % 2;
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCare este numărul minim de muchii care trebuie adăugate pentru ca graful "
                     "să devină eulerian?", question);
    setText(it.explanation, "graful este conex și are %d noduri de grad impar; cu %d muchii noi "
                            "toate gradele devin pare", odd, right);
    // odd / 2 can fall short when two odd vertices are already neighbours. Example: odd vertices 1
    // and 2 joined by an edge cannot take edge 1-2 again, and are instead fixed through a third
    // vertex with two edges.
    const Candidate wrong[] = {
        {odd / 2, "perechi_de_noduri_impare", "nodurile de grad impar unite două câte două, "
                                              "fără a observa că unele sunt deja vecine"},
        {odd, "cate_noduri_impare", "numărul nodurilor de grad impar"},
        {0, "deja_eulerian", "graful socotit eulerian pentru că este conex"}};
    placeOptions(it, {right, "", ""}, wrong, 3, false);
}

// The fewest edges whose removal leaves at least k components: tried by size, every set of
// edges of that size.
int edgesToComponents(const ExamItem& it, int k)
{
    // Every set of removed edges is tried in size order, so the first set that leaves k components
    // is minimal. Removing every edge leaves n components, so an answer exists whenever k ≤ n. The
    // search grows exponentially with the edge count.
    for (int size = 0; size <= it.arcCount; size++) {
        int pick[mostItemArcs];
        for (int i = 0; i < size; i++)
            pick[i] = i;
        while (true) {
            ExamItem rest = it;
            rest.arcCount = 0;
            // pick is increasing, so p walks along it as e advances. Edge e is dropped exactly
            // when it is the next picked index.
            for (int e = 0, p = 0; e < it.arcCount; e++) {
                if (p < size && pick[p] == e)
                    p++;
                else
                    rest.arcs[rest.arcCount++] = it.arcs[e];
            }
            if (componentCount(rest) >= k)
                return size;
            if (!nextCombination(pick, size, it.arcCount))
                break;
        }
    }
    return -1;
}

void makeEdgesToComponents(Making& m, int n)
{
    ExamItem& it = m.item;
    drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
    int k = (int)numberParameter(m, "k", 2, 4, 2, n);
    int right = edgesToComponents(it, k);
    // smallest is the minimum degree, used by the wrong option that isolates k - 1 vertices at
    // that degree each.
    int degree[mostItemVertices + 1], smallest = n;
    degreesOf(it, degree);
    for (int v = 1; v <= n; v++)
        smallest = degree[v] < smallest ? degree[v] : smallest;
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCare este numărul minim de muchii care trebuie eliminate pentru ca graful "
                     "parțial obținut să aibă %d componente conexe?", question, k);
    setText(it.explanation, "încercând mulțimile de muchii în ordinea mărimii, cea mai mică ce "
                            "lasă %d componente are %d muchii", k, right);
    const Candidate wrong[] = {
        {k - 1, "o_muchie_de_componenta", "fiecare muchie eliminată socotită o componentă nouă"},
        {it.arcCount - (n - k), "ramane_o_padure", "eliminate toate muchiile care nu sunt ale "
                                                   "unei păduri cu k componente: m - (n - k)"},
        {(k - 1) * smallest, "noduri_izolate", "izolate k - 1 noduri, fiecare socotit cu gradul "
                                               "minim al grafului"}};
    placeOptions(it, {right, "", ""}, wrong, 3, false);
}

// Whether the connected graph has a cycle through every vertex: every order of the others
// after vertex 1.
bool isHamiltonian(const ExamItem& it)
{
    // Vertex 1 stays first, and next_permutation runs the others from ascending order through all
    // (n - 1)! orders. An order is a cycle when each consecutive pair and the last and first
    // vertices are adjacent.
    int n = it.vertexCount, order[mostItemVertices];
    if (n < 3 || componentCount(it) > 1)
        return false;
    for (int i = 0; i < n; i++)
        order[i] = i + 1;
    do {
        bool cycle = adjacent(it, order[n - 1], order[0]);
        for (int i = 1; i < n && cycle; i++)
            cycle = adjacent(it, order[i - 1], order[i]);
        if (cycle)
            return true;
    } while (std::next_permutation(order + 1, order + n));
    return false;
}

// Four statements about the graph, exactly one of them true: drawn from a pool of statements
// of every kind, each true or made false.
void makeTrueStatement(Making& m, int n)
{
    ExamItem& it = m.item;
    char pool[12][itemOptionSize], reasons[12][itemOptionSize];
    const char* names[12];
    bool truth[12];
    int count = 0, trueOnes = 0;
    // The graph is redrawn until the pool holds at least one true statement and three false ones.
    // Each try rebuilds the pool from count 0, so only the last graph's statements remain. At most
    // six statements are added per try.
    for (int tries = 0; tries < 1000 && (trueOnes == 0 || count - trueOnes < 3); tries++) {
        drawUndirected(m, n, n - 1 + drawBelow(m.random, 4));
        int degree[mostItemVertices + 1];
        degreesOf(it, degree);
        int components = componentCount(it), odd = 0, terminal = 0, isolatedCount = 0;
        for (int k = 1; k <= n; k++) {
            odd += degree[k] % 2;
            terminal += degree[k] == 1;
            isolatedCount += degree[k] == 0;
        }
        bool eulerian = components == 1 && odd == 0;
        bool hamiltonian = isHamiltonian(it);
        // The degree statement is true only when shift is 0; otherwise it claims one more than the
        // real degree. a and b are made distinct as in the chain item.
        int k = 1 + drawBelow(m.random, n), shift = drawBelow(m.random, 2);
        int a = 1 + drawBelow(m.random, n), b = 1 + drawBelow(m.random, n - 1);
        b += b >= a;
        count = 0;
        // add formats the statement with x and y and keeps its truth, its name and the reason
        // shown when it is false.
        auto add = [&](bool value, const char* name, const char* reason, const char* format,
                       int x, int y) {
            std::snprintf(pool[count], itemOptionSize, format, x, y);
            std::snprintf(reasons[count], sizeof reasons[count], "%s", reason);
            names[count] = name;
            truth[count++] = value;
        };
        // Connected or not, one of the two, so that no two options contradict each other.
        if (drawBelow(m.random, 2) == 0)
            add(components == 1, "conexitate", "graful nu este conex", "Graful este conex.", 0, 0);
        else
            add(components > 1, "conexitate", "graful este conex", "Graful nu este conex.", 0, 0);
        // Whether a graph with isolated vertices is Eulerian is read two ways: not asked then.
        if (isolatedCount == 0)
            add(eulerian, "eulerian", "graful nu are un ciclu care să treacă o dată prin fiecare "
                                      "muchie", "Graful este eulerian.", 0, 0);
        add(hamiltonian, "hamiltonian", "graful nu are un ciclu prin toate nodurile",
            "Graful este hamiltonian.", 0, 0);
        add(shift == 0, "grad", "gradul nodului este altul", "Nodul %d are gradul %d.", k,
            degree[k] + shift);
        add(adjacent(it, a, b), "matrice", "cele două noduri nu sunt adiacente",
            "În matricea de adiacență, elementul de pe linia %d și coloana %d este 1.", a, b);
        // The statement always claims exactly 2 terminal vertices, so it is true only when two
        // vertices have degree 1.
        add(terminal == 2, "terminale", "graful nu are exact două noduri terminale",
            "Graful are exact %d noduri terminale.", 2, 0);
        trueOnes = 0;
        for (int i = 0; i < count; i++)
            trueOnes += truth[i];
    }
    if (trueOnes == 0 || count - trueOnes < 3) {
        failMaking(m, "afirmatiile grafului nu au putut fi alese");
        return;
    }
    // One of the true statements, and three false ones, each drawn.
    int trueList[12], trueCount = 0, falseOnes[12], falseCount = 0;
    for (int i = 0; i < count; i++) {
        if (truth[i])
            trueList[trueCount++] = i;
        else
            falseOnes[falseCount++] = i;
    }
    // The right option is drawn among the true statements. The false ones are shuffled and the
    // first three are taken.
    int right = trueList[drawBelow(m.random, trueCount)];
    shuffleInts(m.random, falseOnes, falseCount);
    const char* wrongTexts[3];
    const char* wrongNames[3];
    const char* wrongReasons[3];
    for (int w = 0; w < 3; w++) {
        wrongTexts[w] = pool[falseOnes[w]];
        wrongNames[w] = names[falseOnes[w]];
        wrongReasons[w] = reasons[falseOnes[w]];
    }
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    setText(it.text, "%sCare dintre următoarele afirmații este adevărată?", question);
    setText(it.explanation, "%s", pool[right]);
    placeTextOptions(it, pool[right], wrongTexts, wrongNames, wrongReasons);
}

void makeDrawnGraphItem(Making& m)
{
    ExamItem& it = m.item;
    int n = 6 + drawBelow(m.random, 3);
    int degree[mostItemVertices + 1];
    if (it.kind == itemBfsOrder || it.kind == itemDfsOrder) {
        // Drawn until the right order and the three mistaken ones all differ.
        bool bfs = it.kind == itemBfsOrder;
        int start = 0;
        // A start the teacher fixes is one every graph of the kind has: 1 to 6.
        int fixedStart = fixedIndex(m, "start") >= 0 ? fixedVertex(m, "start") : 0;
        if (!m.ok)
            return;
        int orders[4][mostItemVertices];
        char texts[4][itemOptionSize];
        for (int tries = 0; tries < 10000; tries++) {
            drawConnected(m, n, n + 1 + drawBelow(m.random, 3));
            start = 1 + drawBelow(m.random, n);
            if (fixedStart > 0)
                start = fixedStart;
            // ways[0] is the traversal asked for. The other three are the mistakes named below in
            // the same order, so names and errors must stay aligned with this array.
            const OrderWay ways[] = {bfs ? breadthUp : depthUp, bfs ? depthUp : breadthUp,
                                     bfs ? breadthDown : depthDown, bfs ? levelsSorted : stackDepth};
            bool complete = true, distinct = true;
            for (int w = 0; w < 4; w++) {
                int reached = traversal(it, start, ways[w], orders[w]);
                complete = complete && reached == n;
                // Orders are compared as text, so two traversals giving the same order count as
                // equal and the graph is redrawn.
                listText(texts[w], itemOptionSize, orders[w], reached, "", ", ", "");
            }
            for (int a = 0; a < 4; a++)
                for (int b = a + 1; b < 4; b++)
                    distinct = distinct && std::strcmp(texts[a], texts[b]) != 0;
            if (complete && distinct)
                break;
            // If the last try still lacks four complete and distinct orders, the item fails.
            if (tries == 9999) {
                failMaking(m, "graful parcurgerii nu a putut fi ales");
                return;
            }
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
        return;
    }
    if (it.kind == itemShortestChain || it.kind == itemTriangleCount) {
        makeChainOrTriangles(m, n);
        return;
    }
    if (it.kind == itemEdgesToEulerian) {
        makeEdgesToEulerian(m, n);
        return;
    }
    if (it.kind == itemTrueStatement) {
        makeTrueStatement(m, n);
        return;
    }
    if (it.kind == itemEdgesToComponents) {
        makeEdgesToComponents(m, n);
        return;
    }
    // The remaining kinds use a graph that need not be connected, so isolated vertices and several
    // components occur. Their counts feed the wrong options below.
    drawUndirected(m, n, n - 2 + drawBelow(m.random, 4));
    degreesOf(it, degree);
    char question[itemTextSize];
    describeGraph(m, question, sizeof question);
    int isolated = 0, terminal = 0, secondDegree = 0, components = componentCount(it);
    for (int k = 1; k <= n; k++) {
        isolated += degree[k] == 0;
        terminal += degree[k] == 1;
        secondDegree += degree[k] == 2;
    }
    switch (it.kind) {
    case itemVertexDegree: {
        // A vertex fixed by the teacher is one every graph of the kind has: 1 to 6.
        int k = (int)numberParameter(m, "nod", 1, n, 1, 6);
        // other is the next vertex, wrapping around: with n = 7, k = 7 gives 1.
        int other = k % n + 1;
        setText(it.text, "%sCare este gradul nodului %d?", question, k);
        setText(it.explanation, "gradul nodului %d este numărul vecinilor lui: %d", k, degree[k]);
        const Candidate wrong[] = {
            {degree[other], "alt_nod", "gradul altui nod, al următorului în numerotare"},
            {2 * degree[k], "muchii_de_doua_ori", "fiecare muchie a nodului numărată de două ori"},
            {degree[k] + 1, "numarat_si_nodul", "numărat și nodul însuși"}};
        placeOptions(it, {degree[k], "", ""}, wrong, 3, false);
        break;
    }
    case itemTerminalVertices:
        setText(it.text, "%sCâte noduri terminale are graful?", question);
        setText(it.explanation, "nodurile de grad 1: %d", terminal);
        {
            const Candidate wrong[] = {
                {terminal + isolated, "si_izolatele", "numărate și nodurile izolate (de grad 0)"},
                {isolated, "izolatele", "nodurile izolate în locul celor terminale"},
                {terminal + secondDegree, "si_gradul_2", "numărate și nodurile de grad 2"}};
            placeOptions(it, {terminal, "", ""}, wrong, 3, false);
        }
        break;
    case itemComponentCount:
        setText(it.text, "%sCâte componente conexe are graful?", question);
        setText(it.explanation, "componentele conexe sunt %d (un nod izolat este și el o componentă)",
                components);
        {
            const Candidate wrong[] = {
                {components - isolated, "fara_nodurile_izolate", "nodurile izolate nenumărate ca "
                                                                 "componente"},
                {components + 1, "unu_in_plus", "o greșeală de numărare: unul în plus"},
                {n - it.arcCount, "noduri_minus_muchii", "n - m, ca la o pădure"}};
            placeOptions(it, {components, "", ""}, wrong, 3, false);
        }
        break;
    default: // itemEdgesToConnect
        setText(it.text, "%sCare este numărul minim de muchii care trebuie adăugate pentru ca "
                         "graful să devină conex?", question);
        // c components joined in a chain need c - 1 new edges. Example: a graph with 3 components
        // needs 2.
        setText(it.explanation, "graful are c = %d componente conexe, legate în lanț de c - 1 = %d "
                                "muchii", components, components - 1);
        {
            const Candidate wrong[] = {
                {components, "numarul_componentelor", "numărul componentelor în locul muchiilor"},
                {isolated, "doar_nodurile_izolate", "legate numai nodurile izolate"},
                {components - isolated - 1, "fara_nodurile_izolate", "nodurile izolate nenumărate ca "
                                                                 "componente"}};
            placeOptions(it, {components - 1, "", ""}, wrong, 3, false);
        }
    }
}

} // namespace

void makeGraphItem(Making& m)
{
    // Sends each kind to its maker. Any kind not named here goes to makeDrawnGraphItem, whose last
    // case treats it as itemEdgesToConnect.
    switch (m.item.kind) {
    case itemDegreeSequence:
        makeDegreeSequence(m);
        break;
    case itemEdgesFromDegrees:
        makeEdgesFromDegrees(m);
        break;
    case itemLeaves:
    case itemHeight:
    case itemRoot:
    case itemMostSons:
    case itemLevelCount:
    case itemBrothers:
    case itemDescendants:
    case itemTreeChain:
    case itemLongestTreeChain:
        makeTreeItem(m);
        break;
    case itemValidFathers:
        makeValidFathers(m);
        break;
    case itemInDegree:
    case itemOutDegree:
    case itemStrongComponents:
    case itemMatrixOnes:
    case itemLongestPath:
        makeDirectedItem(m);
        break;
    default:
        makeDrawnGraphItem(m);
    }
}

