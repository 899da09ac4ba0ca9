// The exam items about a directed graph given by its arcs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "lessons/exam_items/exam_item_making.h"
#include "lessons/seeded_draws.h"

namespace {

// The arcs of the longest elementary path from u, over every path through unvisited vertices.
int longestPathFrom(const bool (*arc)[mostItemVertices + 1], int n, int u, bool* visited)
{
    // Marking u before the loop keeps the path elementary, and clearing it at the end backtracks.
    // After a call the visited array is all false again, so the caller may try u on another
    // branch. The result counts arcs and is 0 when u has no unvisited successor. Every elementary
    // path is tried, so the work grows quickly with n.
    visited[u] = true;
    int best = 0;
    for (int v = 1; v <= n; v++) {
        if (arc[u][v] && !visited[v]) {
            int length = 1 + longestPathFrom(arc, n, v, visited);
            best = length > best ? length : best;
        }
    }
    visited[u] = false;
    return best;
}

} // namespace

// Builds a directed-graph item in three stages. It draws the arcs or takes them from the divisor
// rule, then computes in and out degrees and reachability once. After writing the common question
// opening, the item's kind chooses the question, the right answer and the wrong options, each
// named by the mistake it models.
void makeDirectedItem(Making& m)
{
    ExamItem& it = m.item;
    // The exam often gives such a graph by a rule instead of its arcs, an arc from i to j
    // when i is a proper divisor of j: asked for with divizori=1, so that every test of a
    // class has the same form.
    bool byRule = it.kind != itemStrongComponents &&
                  numberParameter(m, "divizori", 0, 0, 0, 1) == 1;
    // Under the rule the graph is drawn larger, since its arcs come from the rule and are not
    // listed in the text.
    int n = byRule ? 8 + drawBelow(m.random, 13) : 5 + drawBelow(m.random, 3);
    // This count matters only for listed arcs. Under the rule it is replaced below by the number
    // of divisor pairs.
    int arcs = n + 2 + drawBelow(m.random, 4);
    it.graph = itemDirected;
    it.vertexCount = n;
    // Each candidate arc u→v is packed as u * 100 + v. Sorting the numbers then orders arcs by
    // tail and then head, and /100 and %100 unpack them, which needs n below 100. Example: 3→12 is
    // 312. Under the rule only pairs where u divides v enter: 2→4 and 2→6, but not 4→6.
    int pairs[mostItemVertices * mostItemVertices], count = 0;
    for (int u = 1; u <= n; u++)
        for (int v = 1; v <= n; v++)
            if (u != v && (!byRule || v % u == 0))
                pairs[count++] = u * 100 + v;
    // The divisor pairs are generated in ascending order already, and all of them are kept. Listed
    // arcs are instead the first entries of a shuffle of all ordered pairs.
    if (byRule)
        arcs = count;
    else
        shuffleInts(m.random, pairs, count);
    // Only the first arcs entries are sorted, by insertion, so the chosen arcs read in increasing
    // order. The rest of pairs is ignored.
    for (int i = 1; i < arcs; i++)
        for (int j = i; j > 0 && pairs[j] < pairs[j - 1]; j--)
            std::swap(pairs[j], pairs[j - 1]);
    it.arcCount = arcs;
    int in[mostItemVertices + 1] = {}, out[mostItemVertices + 1] = {};
    // reach starts as the arc matrix. The triple loop makes reach[i][j] true when some path of at
    // least one arc leads from i to j. Since no arc is a loop, reach[i][i] is true only for a
    // vertex on a circuit. k must be the outermost loop for the closure to be complete.
    bool reach[mostItemVertices + 1][mostItemVertices + 1] = {};
    for (int i = 0; i < arcs; i++) {
        it.arcs[i] = {pairs[i] / 100, pairs[i] % 100, 0};
        out[it.arcs[i].u]++;
        in[it.arcs[i].v]++;
        reach[it.arcs[i].u][it.arcs[i].v] = true;
    }
    for (int k = 1; k <= n; k++)
        for (int i = 1; i <= n; i++)
            for (int j = 1; j <= n; j++)
                reach[i][j] = reach[i][j] || (reach[i][k] && reach[k][j]);
    // The arc list gets half the question's room, so the sentence around it still fits.
    char list[itemTextSize / 2], question[itemTextSize];
    edgeListText(it, list, sizeof list, "(", ")");
    if (byRule)
        std::snprintf(question, sizeof question,
                      "Se consideră graful orientat cu %d noduri, numerotate de la 1 la %d, în "
                      "care există un arc de la nodul i la nodul j dacă și numai dacă i ≠ j și i "
                      "este divizor al lui j. ", n, n);
    else
        std::snprintf(question, sizeof question, "Se consideră graful orientat cu %d noduri, "
                                                 "numerotate de la 1 la %d, și arcele %s. ",
                      n, n, list);
    switch (it.kind) {
    case itemInDegree:
    case itemOutDegree: {
        bool inward = it.kind == itemInDegree;
        // The other question, asked with egale=1: how many vertices have equal in and out
        // degree.
        if (numberParameter(m, "egale", 0, 0, 0, 1) == 1) {
            // equal counts isolated vertices too (0 = 0), which is exactly what the fara_gradele_0
            // option leaves out. Example: in-degrees 1,0,2 and out-degrees 1,0,1 give equal 2,
            // equalNonZero 1, and totals 2,0,3, so evenTotal 2.
            int equal = 0, equalNonZero = 0, evenTotal = 0;
            for (int v = 1; v <= n; v++) {
                equal += in[v] == out[v];
                equalNonZero += in[v] == out[v] && in[v] > 0;
                evenTotal += (in[v] + out[v]) % 2 == 0;
            }
            setText(it.text, "%sCâte noduri au gradul interior egal cu gradul exterior?",
                    question);
            setText(it.explanation, "pentru fiecare nod, arcele care intră și cele care ies: %d "
                                    "noduri le au în număr egal", equal);
            const Candidate wrong[] = {
                {equalNonZero, "fara_gradele_0", "nenumărate nodurile fără niciun arc"},
                {evenTotal, "grad_total_par", "nodurile cu un număr par de arce în total"},
                {n - equal, "cele_diferite", "nodurile cu grade diferite"}};
            placeOptions(it, {equal, "", ""}, wrong, 3, false);
            break;
        }
        // A vertex fixed by the teacher is one every graph of the form has.
        int k = (int)numberParameter(m, "nod", 1, n, 1, byRule ? 8 : 5);
        // This is the degree of k in the direction asked. The wrong options swap the direction or
        // add both directions, as in an undirected graph.
        int right = inward ? in[k] : out[k];
        setText(it.text, "%sCare este gradul %s al nodului %d?", question,
                inward ? "interior" : "exterior", k);
        setText(it.explanation, "arcele care %s nodul %d: %d", inward ? "intră în" : "ies din", k,
                right);
        const Candidate wrong[] = {
            {inward ? out[k] : in[k], inward ? "gradul_exterior" : "gradul_interior",
             inward ? "gradul exterior în locul celui interior" : "gradul interior în locul celui exterior"},
            {in[k] + out[k], "gradul_total", "toate arcele nodului, ca la un graf neorientat"}};
        placeOptions(it, {right, "", ""}, wrong, 2, false);
        break;
    }
    case itemStrongComponents: {
        // Each strong component is counted once, at its smallest vertex: k counts when no smaller
        // j both reaches k and is reached from it. Example: arcs 1→2, 2→1 and 3→1 make 1 and 3
        // firsts, so there are 2 components. Only 1 lies on a circuit, so nontrivial is 1.
        int strong = 0, nontrivial = 0;
        for (int k = 1; k <= n; k++) {
            bool first = true;
            for (int j = 1; j < k; j++)
                first = first && !(reach[k][j] && reach[j][k]);
            strong += first;
            nontrivial += first && reach[k][k]; // the smallest vertex of a component with a circuit
        }
        // componentCount ignores which end of an arc is which, so on this copy it counts the
        // components of the graph with the arcs taken as edges.
        ExamItem loose = it; // the arcs without their direction
        setText(it.text, "%sCâte componente tare conexe are graful?", question);
        setText(it.explanation, "nodurile care ajung fiecare în celălalt formează %d componente",
                strong);
        const Candidate wrong[] = {
            {componentCount(loose), "fara_sensul_arcelor", "componentele conexe, fără sensul arcelor"},
            {n, "fiecare_nod", "fiecare nod socotit o componentă"},
            {nontrivial, "doar_componentele_cu_circuit", "numărate doar componentele cu mai "
                                                         "multe noduri"}};
        placeOptions(it, {strong, "", ""}, wrong, 3, false);
        break;
    }
    case itemLongestPath: {
        // both holds every arc in both directions, for the wrong option that walks arcs backwards.
        bool arc[mostItemVertices + 1][mostItemVertices + 1] = {};
        bool both[mostItemVertices + 1][mostItemVertices + 1] = {};
        for (int i = 0; i < arcs; i++) {
            arc[it.arcs[i].u][it.arcs[i].v] = true;
            both[it.arcs[i].u][it.arcs[i].v] = both[it.arcs[i].v][it.arcs[i].u] = true;
        }
        int longest = 0, loose = 0;
        // One visited array serves every start, since longestPathFrom leaves it all false.
        bool visited[mostItemVertices + 1] = {};
        for (int u = 1; u <= n; u++) {
            int directed = longestPathFrom(arc, n, u, visited);
            longest = directed > longest ? directed : longest;
            // Without the arcs' direction a graph of the rule holds far too many paths to
            // try; its chains of powers of 3 are the error there instead.
            int undirected = byRule ? 0 : longestPathFrom(both, n, u, visited);
            loose = undirected > loose ? undirected : loose;
        }
        // threes counts the arcs of the chain 1→3→9→… over powers of 3 up to n. Example: n = 20
        // reaches 3 and 9, giving 2 arcs.
        int threes = 0;
        for (int power = 3; power <= n; power *= 3)
            threes++;
        setText(it.text, "%sCâte arce are cel mai lung drum elementar al grafului?", question);
        setText(it.explanation, "un drum elementar nu trece de două ori prin același nod; cel mai "
                                "lung are %d arce", longest);
        const Candidate wrong[] = {
            {longest + 1, "noduri_in_loc_de_arce", "numărate nodurile drumului, nu arcele"},
            byRule ? Candidate{threes, "puteri_ale_lui_3", "drumul puterilor lui 3 (1, 3, 9, ...)"}
                   : Candidate{loose, "fara_sensul_arcelor", "arcele parcurse și în sens invers, ca muchii"},
            {n - 1, "prin_toate_nodurile", "un drum prin toate nodurile"}};
        placeOptions(it, {longest, "", ""}, wrong, 3, false);
        break;
    }
    default: // itemMatrixOnes
        // Each arc puts one 1 in the adjacency matrix. With no loops the diagonal is all 0, which
        // the cu_diagonala option miscounts as n more ones.
        setText(it.text, "%sCâte valori egale cu 1 are matricea de adiacență a grafului?",
                question);
        setText(it.explanation, "câte un 1 pentru fiecare arc: %d", arcs);
        {
            const Candidate wrong[] = {
                {2 * arcs, "ca_la_neorientat", "două valori pentru fiecare arc, ca la un graf "
                                               "neorientat"},
                {n * n - arcs, "zerourile", "valorile egale cu 0"},
                {arcs + n, "cu_diagonala", "numărată și diagonala"}};
            placeOptions(it, {arcs, "", ""}, wrong, 3, false);
        }
    }
}
