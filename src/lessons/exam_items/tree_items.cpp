// The exam items about a rooted tree given by its father vector.
#include <cstdio>
#include <cstring>

#include "algorithms/tree_shape.h"
#include "lessons/exam_items/item_making.h"
#include "text/numerals.h"
#include "lessons/seeded_draws.h"

namespace {

// The descendants of k in the tree of the father vector.
int descendantsOf(const int* father, int n, int k)
{
    int count = 0;
    for (int j = 1; j <= n; j++)
        count += isDescendant(father, j, k);
    return count;
}

// The tree an item asks about, its shape, and the opening of its question.
struct ItemTree {
    int n;
    TreeShape shape;
    int fathersListed; // the vertices with sons: those that stand in the vector
    char question[itemTextSize];
};

// The size of a drawn tree: usually low to high vertices, at least atLeast (a vertex the
// teacher fixed), at most mostDrawnVertices.
int drawnTreeSize(Making& m, long long low, long long high, int atLeast)
{
    fitRange(low, high, atLeast, mostDrawnVertices);
    return (int)low + drawBelow(m.random, (int)(high - low + 1));
}

// The tree of the item: by the rule "the father of i is [i/2]" (byRule), fixed by the teacher
// (tati), or drawn with atLeast vertices; kept in the item with its parameter, its shape read
// and its question opened. False, with the reason, for a fixed vector that is no tree's.
bool takeTree(Making& m, bool byRule, ItemTree& t, int atLeast = 0)
{
    ExamItem& it = m.item;
    int given[mostItemVertices], n = 0;
    int* father = it.father;
    if (byRule) {
        // n the teacher fixes, up to mostItemVertices (a recent paper asks a tree of 50)
        int fixedSize = (int)fixedOr(m, "n", 2, mostItemVertices, 0);
        n = fixedSize != 0 ? fixedSize : drawnTreeSize(m, 10, mostDrawnVertices, atLeast);
        for (int k = 1; k <= n; k++)
            father[k] = k / 2;
    } else if (fixedList(m, "tati", given, n)) {
        for (int k = 1; k <= n; k++)
            father[k] = given[k - 1];
        if (n < 2 || !isFatherVector(father, n)) {
            failMaking(m, "tati: vectorul nu este al unui arbore cu radacina");
            return false;
        }
    } else if (!m.ok) {
        return false;
    } else {
        n = drawnTreeSize(m, 7, 10, atLeast);
        drawFathers(m.random, n, father);
    }
    it.withGraph = true;
    it.graphKind = graphTree;
    it.vertexCount = n;
    if (!byRule)
        addList(it, "tati", father + 1, n);
    else
        addParameter(it, "n").value = n;
    t.n = n;
    shapeTree(father, n, t.shape);
    t.fathersListed = 0;
    for (int k = 1; k <= n; k++) {
        t.fathersListed += t.shape.sonCount[k] > 0;
        if (father[k] != 0)
            it.arcs[it.arcCount++] = {father[k], k, 0};
    }
    char vector[itemOptionSize];
    listText(vector, itemOptionSize, father + 1, n, "(", ",", ")");
    if (byRule)
        std::snprintf(t.question, sizeof t.question,
                      "Se consideră arborele cu rădăcină cu %s, numerotate de la 1 la %d, în care "
                      "tatăl fiecărui nod i > 1 este [i/2], partea întreagă a lui i/2. ",
                      counted(n, nodeNoun), n);
    else
        std::snprintf(t.question, sizeof t.question, "Un arbore cu rădăcină cu %s, numerotate de "
                                                     "la 1 la %d, are vectorul de tați %s. ",
                      counted(n, nodeNoun), n, vector);
    return true;
}

ItemTree tree; // room for the largest tree's sons, so not on the stack

// Forgets a tree taken into the item, to take another.
void dropTree(ExamItem& it)
{
    std::memset(it.father, 0, sizeof it.father);
    it.arcCount = 0;
    it.parameterCount = 0;
}

// The largest vertex a teacher may fix: any of a tree given (tati, or n with the rule), else
// one a drawn tree can have.
int treeVertexLimit(const Making& m)
{
    return givenParameter(m, "tati") || givenParameter(m, "n") ? mostItemVertices
                                                                 : mostDrawnVertices;
}

// The vertex the teacher fixed for the question (nod), or 0: a drawn tree is drawn with at
// least as many vertices.
int fixedNode(Making& m)
{
    return fixedIndex(m, "nod") >= 0 ? fixedVertex(m, "nod", treeVertexLimit(m)) : 0;
}

} // namespace

void makeLeaves(Making& m)
{
    ExamItem& it = m.item;
    if (!takeTree(m, false, tree))
        return;
    int leaves = tree.shape.leafCount, n = tree.n, deepest = 0;
    for (int v = 1; v <= n; v++)
        deepest += tree.shape.level[v] == tree.shape.height;
    setText(it.text, "%sCâte frunze are arborele?", tree.question);
    setText(it.explanation, "nodurile care nu apar în vectorul de tați: %d", leaves);
    const Candidate wrong[] = {
        {tree.fathersListed, "nodurile_cu_fii", "nodurile care apar în vector (cele cu fii)"},
        {leaves + 1, "si_radacina", "numărată și rădăcina"},
        {n - leaves - 1, "fara_radacina", "nodurile interioare, fără rădăcină"},
        {deepest, "ultimul_nivel", "doar nodurile de pe ultimul nivel"}};
    placeOptions(it, {leaves, "", ""}, wrong, 4, false, 1, n - 1);
}

void makeHeight(Making& m)
{
    ExamItem& it = m.item;
    if (!takeTree(m, false, tree))
        return;
    const TreeShape& s = tree.shape;
    int most = 0;
    for (int k = 1; k <= tree.n; k++)
        most = s.sonCount[k] > most ? s.sonCount[k] : most;
    setText(it.text, "%sCare este înălțimea arborelui?", tree.question);
    setText(it.explanation, "cel mai lung lanț de la rădăcină la o frunză are %s",
            counted(s.height, edgeNoun));
    const Candidate wrong[] = {
        {s.height + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"},
        {most, "cei_mai_multi_fii", "cel mai mare număr de fii ai unui nod"},
        {s.height - 1, "fara_ultimul_nivel", "uitat ultimul nivel"},
        {s.leafCount, "frunzele", "numărul frunzelor"}};
    placeOptions(it, {s.height, "", ""}, wrong, 4, false, 1, tree.n - 1);
}

void makeRoot(Making& m)
{
    ExamItem& it = m.item;
    if (!takeTree(m, false, tree))
        return;
    const TreeShape& s = tree.shape;
    int often = 1;
    for (int k = 1; k <= tree.n; k++)
        often = s.sonCount[k] > s.sonCount[often] ? k : often;
    setText(it.text, "%sCare este rădăcina arborelui?", tree.question);
    setText(it.explanation, "nodul al cărui tată este 0: %d", s.root);
    const Candidate wrong[] = {
        {often, "cel_mai_des_tata", "nodul care apare cel mai des în vector"},
        {it.father[1], "tatal_lui_1", "prima valoare a vectorului"},
        {1, "primul_nod", "nodul 1"},
        {it.father[tree.n], "ultima_valoare", "ultima valoare a vectorului"},
        {tree.n, "ultimul_nod", "ultimul nod"}};
    placeOptions(it, {s.root, "", ""}, wrong, 5, false, 1, tree.n);
}

void makeMostSons(Making& m)
{
    ExamItem& it = m.item;
    int best = 1, ties = 0;
    while (true) {
        if (!takeTree(m, false, tree))
            return;
        const TreeShape& s = tree.shape;
        best = 1;
        ties = 0;
        for (int k = 1; k <= tree.n; k++)
            best = s.sonCount[k] > s.sonCount[best] ? k : best;
        for (int k = 1; k <= tree.n; k++)
            ties += s.sonCount[k] == s.sonCount[best];
        if (ties == 1 || m.fixed.count > 0)
            break;
        dropTree(it); // one right answer: another tree
    }
    if (ties > 1) {
        failMaking(m, "tati: mai multe noduri au cel mai mare numar de fii");
        return;
    }
    const TreeShape& s = tree.shape;
    setText(it.text, "%sCare nod are cei mai mulți fii?", tree.question);
    setText(it.explanation, "nodul %d apare %s%s în vectorul de tați", best,
            s.sonCount[best] == 1 ? "" : "de ", counted(s.sonCount[best], timeNoun));
    const Candidate wrong[] = {
        {s.root, "radacina", "rădăcina"},
        {s.sonCount[best], "numarul_fiilor", "numărul fiilor în locul nodului"},
        {best % tree.n + 1, "alt_nod", "un nod vecin în numerotare"},
        {it.father[best] != 0 ? it.father[best] : best, "tatal_lui", "tatăl nodului cu cei mai "
                                                                     "mulți fii"}};
    placeOptions(it, {best, "", ""}, wrong, 4, false, 1, tree.n);
}

void makeLevelCount(Making& m)
{
    ExamItem& it = m.item;
    // A level fixed on a drawn tree is one of its first five, 0 to 4: the tree is drawn again
    // until it reaches that level.
    bool given = fixedIndex(m, "tati") >= 0;
    int fixedLevel = given ? 0 : (int)fixedOr(m, "nivel", 0, 4, 0);
    do {
        dropTree(it);
        if (!takeTree(m, false, tree))
            return;
    } while (tree.shape.height < fixedLevel);
    const TreeShape& s = tree.shape;
    int wanted = (int)numberParameter(m, "nivel", 1, s.height, 0, given ? tree.n : 4);
    int on[mostItemVertices + 2] = {};
    int upTo = 0, deeper = 0;
    for (int k = 1; k <= tree.n; k++) {
        on[s.level[k]]++;
        upTo += s.level[k] <= wanted;
        deeper += s.level[k] > wanted;
    }
    setText(it.text, "%sCâte noduri se află pe nivelul %d? Rădăcina se află pe nivelul 0.",
            tree.question, wanted);
    setText(it.explanation, "nodurile aflate la %s de rădăcină: %d", counted(wanted, edgeNoun),
            on[wanted]);
    const Candidate wrong[] = {
        {wanted > 0 ? on[wanted - 1] : -1, "nivelurile_de_la_1",
         "nivelurile numărate de la 1: nivelul de deasupra"},
        {on[wanted + 1], "nivelul_urmator", "nivelul următor"},
        {on[wanted] + (wanted > 0 ? on[wanted - 1] : 0), "pana_la_nivel",
         "numărate și nodurile nivelului de deasupra"},
        {upTo, "toate_pana_la_nivel", "toate nodurile de la rădăcină până la nivel"},
        {deeper, "sub_nivel", "nodurile de sub nivel"}};
    placeOptions(it, {on[wanted], "", ""}, wrong, 5, false, 0, tree.n - 1);
}

namespace {

// The vertex asked about: the one fixed, or a vertex with a father (and, asked of its
// descendants, with sons when the tree has such a vertex), drawn. 0, refused, for a fixed
// vertex a fixed tree does not have.
int askedVertex(Making& m, bool withSons)
{
    const TreeShape& s = tree.shape;
    int candidates[mostItemVertices], count = 0, k = 0;
    for (int pass = 0; pass < 2 && count == 0; pass++) {
        for (int v = 1; v <= tree.n; v++) {
            if (m.item.father[v] != 0 && (!withSons || s.sonCount[v] > 0 || pass == 1))
                candidates[count++] = v;
        }
    }
    if (fixedIndex(m, "nod") >= 0)
        k = fixedNode(m);
    else
        k = candidates[drawBelow(m.random, count)];
    if (m.ok && k > tree.n)
        failMaking(m, "nod=%d: un nod al arborelui, de la 1 la %d", k, tree.n);
    if (!m.ok)
        return 0;
    addParameter(m.item, "nod").value = k;
    return k;
}

} // namespace

void makeBrothers(Making& m)
{
    ExamItem& it = m.item;
    if (!takeTree(m, false, tree, fixedNode(m)))
        return;
    int k = askedVertex(m, false);
    if (k == 0)
        return;
    const TreeShape& s = tree.shape;
    int sameLevel = 0;
    for (int j = 1; j <= tree.n; j++)
        sameLevel += j != k && s.level[j] == s.level[k];
    int brothers = it.father[k] != 0 ? s.sonCount[it.father[k]] - 1 : 0;
    int grandfather = it.father[k] != 0 ? it.father[it.father[k]] : 0;
    int uncles = grandfather != 0 ? s.sonCount[grandfather] - 1 : 0;
    setText(it.text, "%sCâți frați are nodul %d?", tree.question, k);
    setText(it.explanation, "ceilalți fii ai tatălui său: %d", brothers);
    const Candidate wrong[] = {
        {brothers + 1, "numarat_si_el", "numărat și nodul însuși"},
        {s.sonCount[k], "fiii_in_loc_de_frati", "fiii nodului în locul fraților"},
        {sameLevel, "toate_nodurile_nivelului", "toate celelalte noduri de pe același nivel"},
        {uncles, "fratii_tatalui", "frații tatălui său"},
        {s.level[k], "ascendentii", "ascendenții nodului"}};
    placeOptions(it, {brothers, "", ""}, wrong, 5, false, 0, tree.n - 2);
}

namespace {

// Which of four father vectors gives vertex k the most descendants: four trees drawn until
// their counts differ.
void makeMostDescendants(Making& m)
{
    ExamItem& it = m.item;
    int n = 7 + drawBelow(m.random, 3), k = 1 + drawBelow(m.random, n);
    int fathers[itemOptions][mostItemVertices + 1], counts[itemOptions];
    for (int tries = 0;; tries++) {
        if (tries == 10000) {
            failMaking(m, "arborii nu au putut fi alesi");
            return;
        }
        bool distinct = true;
        for (int t = 0; t < itemOptions; t++) {
            drawFathers(m.random, n, fathers[t]);
            counts[t] = descendantsOf(fathers[t], n, k);
            for (int u = 0; u < t; u++)
                distinct = distinct && counts[u] != counts[t];
        }
        if (distinct)
            break;
    }
    int best = 0;
    for (int t = 1; t < itemOptions; t++)
        best = counts[t] > counts[best] ? t : best;
    addParameter(it, "nod").value = k;
    it.withGraph = false;
    char texts[itemOptions][itemOptionSize], reasons[3][itemOptionSize];
    const char* wrong[3];
    const char* names[3];
    const char* errors[3];
    for (int t = 0, w = 0; t < itemOptions; t++) {
        listText(texts[t], itemOptionSize, fathers[t] + 1, n, "(", ",", ")");
        if (t == best)
            continue;
        std::snprintf(reasons[w], sizeof reasons[w], "aici numărul descendenților nodului %d este "
                      "%d, mai mic", k, counts[t]);
        wrong[w] = texts[t];
        names[w] = "mai_putini_descendenti";
        errors[w] = reasons[w];
        w++;
    }
    setText(it.text, "Indicați vectorul de tați, dintre cei de mai jos, al arborelui cu rădăcină "
                     "cu %s, numerotate de la 1 la %d, în care nodul %d are cei mai mulți "
                     "descendenți.",
            counted(n, nodeNoun), n, k);
    setText(it.explanation, "în arborele %s nodul %d are %s, mai mulți decât în ceilalți",
            texts[best], k, counted(counts[best], descendantNoun));
    placeTextOptions(it, texts[best], wrong, names, errors);
}

} // namespace

void makeDescendants(Making& m)
{
    ExamItem& it = m.item;
    // The other question of descendants, asked with arbori=1: which of four trees gives a
    // vertex the most.
    if (numberParameter(m, "arbori", 0, 0, 0, 1) == 1) {
        makeMostDescendants(m);
        return;
    }
    if (!takeTree(m, false, tree, fixedNode(m)))
        return;
    int k = askedVertex(m, true);
    if (k == 0)
        return;
    const TreeShape& s = tree.shape;
    int descendants = descendantsOf(it.father, tree.n, k), below = 0;
    for (int v = 1; v <= tree.n; v++)
        below += s.level[v] > s.level[k];
    setText(it.text, "%sCâți descendenți are nodul %d?", tree.question, k);
    setText(it.explanation, "nodurile din subarborele lui %d, fără el: %d", k, descendants);
    const Candidate wrong[] = {
        {s.sonCount[k], "doar_fiii", "numai fiii, nu toți descendenții"},
        {descendants + 1, "numarat_si_el", "numărat și nodul însuși"},
        {s.level[k], "ascendentii", "ascendenții în locul descendenților"},
        {below, "nivelurile_de_sub", "toate nodurile de pe nivelurile de sub el"},
        {tree.n - 1 - descendants, "in_afara_subarborelui", "nodurile din afara subarborelui, "
                                                            "fără el"}};
    placeOptions(it, {descendants, "", ""}, wrong, 5, false, 0, tree.n - 1);
}

void makeTreeChain(Making& m)
{
    ExamItem& it = m.item;
    // A chain in the tree of the rule "the father of i is [i/2]", asked with jumatate=1.
    bool byRule = numberParameter(m, "jumatate", 0, 0, 0, 1) == 1;
    // Ends the teacher fixes, 1 to mostItemVertices: a drawn tree is drawn with as many
    // vertices, up to mostDrawnVertices.
    bool xFixed = fixedIndex(m, "x") >= 0, yFixed = fixedIndex(m, "y") >= 0;
    int fixedX = xFixed ? fixedVertex(m, "x", treeVertexLimit(m)) : 0;
    int fixedY = yFixed ? fixedVertex(m, "y", treeVertexLimit(m)) : 0;
    if (!takeTree(m, byRule, tree, fixedX > fixedY ? fixedX : fixedY))
        return;
    int n = tree.n;
    const int* level = tree.shape.level;
    // An end drawn is one of the vertices other than the other end.
    int x = (int)numberParameter(m, "x", 1, yFixed ? n - 1 : n, 1, n);
    if (!xFixed && yFixed) {
        x += x >= fixedY;
        it.parameters[it.parameterCount - 1].value = x;
    }
    int y = (int)numberParameter(m, "y", 1, n - 1, 1, n);
    if (!yFixed) {
        y += y >= x;
        it.parameters[it.parameterCount - 1].value = y;
    }
    if (!m.ok)
        return;
    if (x == y) {
        failMaking(m, "x si y: doua noduri diferite");
        return;
    }
    int a = meetingVertex(it.father, level, x, y);
    int right = level[x] + level[y] - 2 * level[a];
    int difference = level[x] > level[y] ? level[x] - level[y] : level[y] - level[x];
    setText(it.text, "%sCâte muchii are lanțul elementar dintre nodurile %d și %d?", tree.question,
            x, y);
    setText(it.explanation, "de la %d și de la %d în sus până la nodul %d, unde se întâlnesc: "
                            "%d + %d = %d", x, y, a, level[x] - level[a], level[y] - level[a],
            right);
    const Candidate wrong[] = {
        {level[x] + level[y], "prin_radacina", "lanțul dus prin rădăcină"},
        {difference, "diferenta_nivelurilor", "diferența nivelurilor celor două noduri"},
        {right + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"},
        {x > y ? x - y : y - x, "diferenta_numerelor", "diferența numerelor celor două noduri"},
        {tree.shape.height, "inaltimea", "înălțimea arborelui"}};
    placeOptions(it, {right, "", ""}, wrong, 5, false, 1, n - 1);
}

void makeLongestTreeChain(Making& m)
{
    ExamItem& it = m.item;
    if (!takeTree(m, false, tree))
        return;
    const int* level = tree.shape.level;
    int longest = 0; // over every pair, the chain through the vertex where they meet
    for (int x = 1; x <= tree.n; x++) {
        for (int y = x + 1; y <= tree.n; y++) {
            int a = meetingVertex(it.father, level, x, y);
            int length = level[x] + level[y] - 2 * level[a];
            longest = length > longest ? length : longest;
        }
    }
    int height = tree.shape.height;
    setText(it.text, "%sCâte muchii are cel mai lung lanț elementar al arborelui?", tree.question);
    setText(it.explanation, "cel mai lung lanț leagă două noduri terminale și are %s",
            counted(longest, edgeNoun));
    const Candidate wrong[] = {
        {height, "doar_din_radacina", "numai lanțurile care pornesc din rădăcină: înălțimea"},
        {longest + 1, "noduri_in_loc_de_muchii", "numărate nodurile lanțului, nu muchiile"},
        {2 * height, "de_doua_ori_inaltimea", "de două ori înălțimea"},
        {tree.n - 1, "prin_toate_nodurile", "un lanț prin toate nodurile"}};
    placeOptions(it, {longest, "", ""}, wrong, 4, false, 1, tree.n - 1);
}

// Which of four vectors is the father vector of a tree: the right one drawn, the wrong ones
// with two roots, with no root (a cycle through the root), and with a cycle below the root.
void makeValidFathers(Making& m)
{
    ExamItem& it = m.item;
    int n = (int)numberParameter(m, "n", 6, 9, 4, mostDrawnVertices);
    if (!m.ok)
        return;
    int right[mostItemVertices + 1] = {}, wrong[3][mostItemVertices + 1];
    static TreeShape shape;
    do { // a tree with a vertex two levels below the root
        drawFathers(m.random, n, right);
        shapeTree(right, n, shape);
    } while (shape.height < 2);
    int root = shape.root;
    // Two roots: a vertex that is not the root loses its father.
    std::memcpy(wrong[0], right, sizeof right);
    wrong[0][root % n + 1] = 0;
    // No root: the root gets its first deepest descendant as father.
    std::memcpy(wrong[1], right, sizeof right);
    int deepest = root;
    for (int k = 1; k <= n; k++)
        deepest = shape.level[k] > shape.level[deepest] ? k : deepest;
    wrong[1][root] = deepest;
    // A cycle below the root: a vertex whose father is a son of its own chain, the root kept.
    std::memcpy(wrong[2], right, sizeof right);
    int below = right[deepest];
    wrong[2][below] = deepest != below ? deepest : below;
    it.withGraph = false;
    char texts[4][itemOptionSize];
    listText(texts[0], itemOptionSize, right + 1, n, "(", ",", ")");
    for (int w = 0; w < 3; w++)
        listText(texts[w + 1], itemOptionSize, wrong[w] + 1, n, "(", ",", ")");
    setText(it.text, "Indicați vectorul care poate fi vectorul de tați al unui arbore cu rădăcină "
                     "cu %s, numerotate de la 1 la %d.", counted(n, nodeNoun), n);
    setText(it.explanation, "%s: un singur 0, iar din orice nod, urcând din tată în tată, se "
                            "ajunge la rădăcina %d", texts[0], root);
    const char* const wrongTexts[] = {texts[1], texts[2], texts[3]};
    const char* const names[] = {"doua_radacini", "fara_radacina", "ciclu"};
    const char* const errors[] = {"două valori 0: două rădăcini",
                                  "niciun 0: arborele nu are rădăcină",
                                  "urcând din tată în tată, două noduri se învârt într-un ciclu"};
    placeTextOptions(it, texts[0], wrongTexts, names, errors);
}

void makeChainsBetweenLeaves(Making& m)
{
    ExamItem& it = m.item;
    // A drawn tree with three leaves or more, so that the pairs are more than one.
    for (int tries = 0; tries < 1000; tries++) {
        if (!takeTree(m, false, tree))
            return;
        if (tree.shape.leafCount >= 3 || givenParameter(m, "tati"))
            break;
        dropTree(it);
    }
    long long leaves = tree.shape.leafCount, n = tree.n;
    long long right = leaves * (leaves - 1) / 2;
    setText(it.text, "%sCâte lanțuri elementare au ca extremități două frunze ale arborelui? "
                     "Un lanț și inversul lui sunt același lanț.", tree.question);
    setText(it.explanation, "între oricare două noduri ale unui arbore există un singur lanț "
                            "elementar; cu %s, perechile de frunze sunt %lld·%lld/2 = %lld",
            counted(leaves, leafNoun), leaves, leaves - 1, right);
    const Candidate wrong[] = {
        {leaves * (leaves - 1), "ambele_sensuri", "fiecare lanț numărat în ambele sensuri"},
        {leaves * (leaves + 1) / 2, "si_radacina", "numărată și rădăcina ca extremitate"},
        {leaves, "frunzele", "numărul frunzelor"},
        {n - 1, "muchiile", "numărul muchiilor arborelui"}};
    placeOptions(it, {right, "", ""}, wrong, 4, false, right > 0, n * (n - 1) / 2);
}

namespace {

// The father vector father[1 .. n] as the next option, texts[found], unless an option before
// it is the same vector: true, with found counted, when taken.
bool takeVectorOption(char (*texts)[itemOptionSize], int& found, const int* father, int n)
{
    listText(texts[found], itemOptionSize, father + 1, n, "(", ",", ")");
    for (int j = 0; j < found; j++)
        if (std::strcmp(texts[j], texts[found]) == 0)
            return false;
    found++;
    return true;
}

// What a vertex of a drawn tree has that a student may count for its ascendants: the
// ascendants themselves (its level), its descendants and its sons.
enum TreeCount { ascendantCount, descendantCount, sonCount };

int countOf(const int* father, int n, int v, TreeCount what)
{
    static TreeShape shape;
    shapeTree(father, n, shape);
    if (what == ascendantCount)
        return shape.level[v];
    return what == sonCount ? shape.sonCount[v] : descendantsOf(father, n, v);
}

// A tree of n vertices whose vertex v has the count asked, and whose ascendants of v are not
// k (unless the count asked is them): false when 2000 draws found none.
bool drawTreeWith(Making& m, int n, int v, TreeCount what, int value, int k, int* father)
{
    for (int tries = 0; tries < 2000; tries++) {
        drawFathers(m.random, n, father);
        if (countOf(father, n, v, what) == value &&
            (what == ascendantCount || countOf(father, n, v, ascendantCount) != k))
            return true;
    }
    return false;
}

} // namespace

void makeFathersWithProperty(Making& m)
{
    ExamItem& it = m.item;
    // The vertex and the count fixed first, the tree drawn large enough for them.
    long long fixedNode = fixedOr(m, "nod", 1, mostDrawnVertices, 0);
    long long fixedCount = fixedOr(m, "k", 1, 4, 0);
    long long nLow = 7, nHigh = 9, least = fixedCount + 2 > 5 ? fixedCount + 2 : 5;
    fitRange(nLow, nHigh, fixedNode > least ? fixedNode : least, mostDrawnVertices);
    int n = (int)numberParameter(m, "n", nLow, nHigh, 5, mostDrawnVertices);
    int v = (int)numberParameter(m, "nod", 2, n, 1, mostDrawnVertices);
    int k = (int)numberParameter(m, "k", 2, 3, 1, 4);
    if (m.ok && (v > n || k > n - 2))
        failMaking(m, "n=%d: cu nod=%d si k=%d, n este cel putin %d", n, v, k,
                   v > k + 2 ? v : k + 2);
    if (!m.ok)
        return;
    // The right vector, and the wrong ones each true of a count a student takes for the
    // ascendants: one fewer (the vertex itself counted), one more (the root left out), the
    // descendants, the sons.
    int vectors[4][mostItemVertices + 1] = {};
    struct Wanted { TreeCount what; int value; const char* name; const char* error; };
    const Wanted wanted[] = {
        {ascendantCount, k, "", ""},
        {ascendantCount, k - 1, "numarat_si_el", "numărat și nodul însuși printre ascendenți"},
        {descendantCount, k, "descendentii", "numărați descendenții în locul ascendenților"},
        {sonCount, k, "fiii", "numărați fiii nodului în locul ascendenților"},
        {ascendantCount, k + 1, "fara_radacina", "nenumărată rădăcina printre ascendenți"}};
    char texts[5][itemOptionSize];
    const char* wrongTexts[3];
    const char* names[3];
    const char* errors[3];
    int found = 0;
    for (int w = 0; w < 5 && found < 4; w++) {
        if (!drawTreeWith(m, n, v, wanted[w].what, wanted[w].value, k, vectors[found])) {
            if (w == 0)
                break; // no tree has the property: refused below
            continue;
        }
        if (!takeVectorOption(texts, found, vectors[found], n) || found == 1)
            continue;
        wrongTexts[found - 2] = texts[found - 1];
        names[found - 2] = wanted[w].name;
        errors[found - 2] = wanted[w].error;
    }
    if (found < 4) {
        failMaking(m, "n=%d, nod=%d, k=%d: nu se gasesc patru arbori diferiti pentru variante",
                   n, v, k);
        return;
    }
    it.withGraph = false;
    setText(it.text, "Indicați vectorul de tați al unui arbore cu rădăcină cu %s, numerotate de "
                     "la 1 la %d, în care nodul %d are exact %s.",
            counted(n, nodeNoun), n, v, counted(k, ascendantNoun));
    setText(it.explanation, "%s: urcând din tată în tată de la nodul %d până la rădăcină se "
                            "trece prin %s", texts[0], v, counted(k, nodeNoun));
    placeTextOptions(it, texts[0], wrongTexts, names, errors);
}

namespace {

// The father vector of the tree in g hung from root (0 for the root); false when g is not a
// tree (n - 1 edges, every vertex reached).
bool fathersFrom(const Adjacency& g, int edges, int root, int* father)
{
    int order[mostItemVertices], parent[vertexSlots];
    int reached = breadthFirst(g, root, order, parent, nullptr);
    for (int v = 1; v <= g.vertexCount; v++)
        father[v] = v == root ? 0 : parent[v];
    return edges == g.vertexCount - 1 && reached == g.vertexCount;
}

// A drawn tree into the item as an undirected graph, its edges in increasing order.
void drawTreeEdges(Making& m, int n)
{
    ExamItem& it = m.item;
    int father[mostItemVertices + 1];
    drawFathers(m.random, n, father);
    it.withGraph = true;
    it.graphKind = graphUndirected;
    it.vertexCount = n;
    it.arcCount = 0;
    for (int v = 1; v <= n; v++)
        if (father[v] != 0)
            it.arcs[it.arcCount++] = {father[v] < v ? father[v] : v, father[v] < v ? v : father[v],
                                      0};
    sortEdges(it);
}

} // namespace

void makeTreeFromMatrix(Making& m)
{
    ExamItem& it = m.item;
    bool given = fixedGraph(m, false);
    bool rootFixed = fixedIndex(m, "radacina") >= 0;
    int root = rootFixed ? fixedVertex(m, "radacina", vertexLimit(m, false, 6)) : 0;
    if (!m.ok)
        return;
    static Adjacency g;
    int vectors[5][mostItemVertices + 1], n = 0, found = 0;
    char texts[4][itemOptionSize];
    const char* names[3];
    const char* errors[3];
    // The right vector, then the wrong ones: hung from another vertex (a neighbour of the root,
    // then the farthest vertex), every vertex's smallest neighbour taken as its father, the
    // levels in place of the fathers. Drawn again until three differ from it and each other.
    for (int tries = 0; tries < 1000 && found < 4; tries++) {
        if (!given)
            drawTreeEdges(m, 6 + drawBelow(m.random, 3));
        n = it.vertexCount;
        itemAdjacency(it, false, g);
        int r = rootFixed ? root : 1 + drawBelow(m.random, n);
        if (r > n || !fathersFrom(g, it.arcCount, r, vectors[0])) {
            failMaking(m, "graf: graful dat nu este un arbore cu nodul %d", r);
            return;
        }
        root = r;
        int order[mostItemVertices], distance[vertexSlots], neighbour = 0;
        int reached = breadthFirst(g, root, order, nullptr, distance);
        for (int v = n; v >= 1; v--)
            neighbour = g.arc[root][v] ? v : neighbour;
        fathersFrom(g, it.arcCount, neighbour, vectors[1]);
        fathersFrom(g, it.arcCount, order[reached - 1], vectors[4]);
        for (int v = 1; v <= n; v++) {
            int smallest = 0;
            for (int w = n; w >= 1; w--)
                smallest = g.arc[v][w] ? w : smallest;
            vectors[2][v] = v == root ? 0 : smallest;
            vectors[3][v] = distance[v];
        }
        // The name and the error of each vector, by its index (the right one has none).
        const char* const allNames[] = {"", "alta_radacina", "cel_mai_mic_vecin", "nivelurile",
                                        "alta_radacina"};
        const char* const allErrors[] = {
            "", "vectorul arborelui cu altă rădăcină",
            "fiecărui nod i s-a dat ca tată cel mai mic vecin",
            "nivelurile nodurilor în locul taților", "vectorul arborelui cu altă rădăcină"};
        found = 0;
        for (int c = 0; c < 5 && found < 4; c++) {
            if (!takeVectorOption(texts, found, vectors[c], n) || found == 1)
                continue;
            names[found - 2] = allNames[c];
            errors[found - 2] = allErrors[c];
        }
        if (given)
            break;
    }
    if (found < 4) {
        failMaking(m, "graf: arborele dat nu are destui vectori gresiti diferiti pentru variante");
        return;
    }
    addParameter(it, "radacina").value = root;
    it.form = 1;
    addParameter(it, "forma").value = 1;
    setText(it.text, "Se consideră arborele cu %s, numerotate de la 1 la %d, dat prin matricea "
                     "de adiacență de mai jos. Indicați vectorul de tați al arborelui, cu "
                     "rădăcina în nodul %d.", counted(n, nodeNoun), n, root);
    setText(it.explanation, "%s: pornind din rădăcina %d, fiecare vecin încă nevizitat al unui "
                            "nod îi este fiu", texts[0], root);
    const char* const wrong[] = {texts[1], texts[2], texts[3]};
    placeTextOptions(it, texts[0], wrong, names, errors);
}

void makeFathersWithUnknowns(Making& m)
{
    ExamItem& it = m.item;
    int father[mostItemVertices + 1] = {}, given[mostItemVertices], n = 0;
    bool fixed = fixedList(m, "tati", given, n);
    if (!m.ok)
        return;
    static TreeShape shape;
    int x = 0, y = 0; // the two vertices whose fathers are unknown: x has descendants
    for (int tries = 0; tries < 1000 && x == 0; tries++) {
        if (fixed) {
            for (int v = 1; v <= n; v++)
                father[v] = given[v - 1];
            if (n < 4 || !isFatherVector(father, n)) {
                failMaking(m, "tati: vectorul nu este al unui arbore cu radacina cu cel putin 4 "
                              "noduri");
                return;
            }
        } else {
            n = 7 + drawBelow(m.random, 3);
            drawFathers(m.random, n, father);
        }
        shapeTree(father, n, shape);
        int inner[mostItemVertices], innerCount = 0;
        for (int v = 1; v <= n; v++)
            if (father[v] != 0 && shape.sonCount[v] > 0)
                inner[innerCount++] = v;
        if (innerCount == 0) {
            if (fixed)
                break;
            continue;
        }
        x = inner[drawBelow(m.random, innerCount)];
        y = 1 + drawBelow(m.random, n - 2);
        y += y >= (x < shape.root ? x : shape.root);
        y += y >= (x < shape.root ? shape.root : x);
    }
    if (x == 0) {
        failMaking(m, "tati: arborele dat nu are un nod cu fii in afara de radacina");
        return;
    }
    addList(it, "tati", father + 1, n);
    addParameter(it, "x").value = x;
    addParameter(it, "y").value = y;
    int below = shape.sons[x][drawBelow(m.random, shape.sonCount[x])]; // a son of x
    char vector[itemOptionSize] = "(", texts[4][itemOptionSize];
    for (int v = 1; v <= n; v++) {
        char value[16];
        std::snprintf(value, sizeof value, v == x ? "x" : v == y ? "y" : "%d", father[v]);
        std::strncat(vector, value, sizeof vector - std::strlen(vector) - 2);
        std::strncat(vector, v < n ? "," : ")", sizeof vector - std::strlen(vector) - 1);
    }
    const int pairs[4][2] = {{father[x], father[y]}, {0, father[y]}, {father[x], y},
                             {below, father[y]}};
    for (int k = 0; k < 4; k++)
        std::snprintf(texts[k], itemOptionSize, "x = %d, y = %d", pairs[k][0], pairs[k][1]);
    it.withGraph = false;
    setText(it.text, "Un arbore cu rădăcină cu %s, numerotate de la 1 la %d, are vectorul de "
                     "tați %s, în care x și y sunt necunoscute. Indicați valorile pe care le pot "
                     "avea x și y.", counted(n, nodeNoun), n, vector);
    setText(it.explanation, "cu %s, vectorul are un singur 0, iar din orice nod, urcând din tată "
                            "în tată, se ajunge la rădăcina %d", texts[0], shape.root);
    const char* const wrong[] = {texts[1], texts[2], texts[3]};
    const char* const names[] = {"doua_radacini", "propriul_tata", "ciclu"};
    char ownFather[80], cycle[120];
    std::snprintf(ownFather, sizeof ownFather, "nodul %d ar fi propriul lui tată", y);
    std::snprintf(cycle, sizeof cycle, "nodul %d ar avea ca tată pe %d, un fiu al lui: un ciclu",
                  x, below);
    const char* const errors[] = {"un al doilea 0: două rădăcini", ownFather, cycle};
    placeTextOptions(it, texts[0], wrong, names, errors);
}
