#include "lessons/typed_class_sets.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "algorithms/directed_answers.h"
#include "lessons/seeded_draws.h"
#include "algorithms/tree_answers.h"

namespace {

// A bound on the graphs drawn for a variant; a few hundred are drawn at most.
const int drawsPerVariant = 200000;

// A directed graph of n vertices and m arcs whose strongly connected components are c groups
// of vertices: the vertices dealt in a random order into c groups of random sizes, a circuit
// through each group of two or more, each group after the first reached by an arc from one
// before it, then the other arcs drawn among the pairs that keep the groups apart (inside a
// group of two or more, or from an earlier group to a later one). Drawing the components
// instead of waiting for random arcs to make them keeps large sets quick. The arcs sorted, as
// the exam lists them. False when the sizes drawn need more than m arcs.
bool drawDigraph(std::mt19937& random, int n, int m, int c, TypedGraph& g)
{
    std::memset(&g, 0, sizeof g);
    g.kind = graphDirected;
    g.vertexCount = n;
    int order[mostTeachingVertices], cuts[mostTeachingVertices];
    for (int i = 0; i < n; i++)
        order[i] = i + 1;
    shuffleInts(random, order, n);
    for (int i = 0; i < n - 1; i++)
        cuts[i] = i + 1;
    shuffleInts(random, cuts, n - 1);
    cuts[c - 1] = n; // the groups end at c - 1 random places and at the last vertex
    for (int i = 1; i < c; i++)
        for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; j--)
            std::swap(cuts[j], cuts[j - 1]);
    int group[mostTeachingVertices + 1], first[4], size[4], needed = c - 1;
    for (int k = 0, at = 0; k < c; at = cuts[k++]) {
        first[k] = at;
        size[k] = cuts[k] - at;
        needed += size[k] >= 2 ? size[k] : 0;
        for (int i = at; i < cuts[k]; i++)
            group[order[i]] = k;
    }
    if (needed > m)
        return false;
    unsigned char has[mostTeachingVertices + 1][mostTeachingVertices + 1] = {};
    auto addArc = [&](int u, int v) {
        has[u][v] = 1;
        g.arcs[g.arcCount++] = {u, v, 0};
    };
    for (int k = 0; k < c; k++) {
        for (int i = 0; size[k] >= 2 && i < size[k]; i++)
            addArc(order[first[k] + i], order[first[k] + (i + 1) % size[k]]);
    }
    for (int k = 1; k < c; k++) {
        int from = drawBelow(random, k);
        addArc(order[first[from] + drawBelow(random, size[from])],
               order[first[k] + drawBelow(random, size[k])]);
    }
    int pairs[mostTeachingVertices * (mostTeachingVertices - 1)], count = 0;
    for (int u = 1; u <= n; u++) {
        for (int v = 1; v <= n; v++) {
            bool inside = group[u] == group[v] && size[group[u]] >= 2;
            if (u != v && !has[u][v] && (inside || group[u] < group[v]))
                pairs[count++] = u * 100 + v;
        }
    }
    if (m - g.arcCount > count)
        return false;
    shuffleInts(random, pairs, count);
    for (int i = 0; g.arcCount < m; i++)
        addArc(pairs[i] / 100, pairs[i] % 100);
    std::sort(g.arcs, g.arcs + g.arcCount,
              [](const Edge& a, const Edge& b) { return a.u != b.u ? a.u < b.u : a.v < b.v; });
    return true;
}

// A random tree: a random root, then every other vertex, in a random order, the son of a
// vertex already in the tree.
void drawTree(std::mt19937& random, int n, TypedGraph& g)
{
    std::memset(&g, 0, sizeof g);
    g.kind = graphTree;
    g.vertexCount = n;
    drawFathers(random, n, g.father);
    for (int k = 1; k <= n; k++) {
        if (g.father[k] == 0)
            g.root = k;
    }
    for (int k = 1; k <= n; k++) {
        if (g.father[k] != 0)
            g.arcs[g.arcCount++] = {g.father[k], k, 0};
    }
}

bool sameArcs(const TypedGraph& a, const TypedGraph& b)
{
    if (a.arcCount != b.arcCount || a.vertexCount != b.vertexCount)
        return false;
    unsigned char has[mostTeachingVertices + 1][mostTeachingVertices + 1] = {};
    for (int i = 0; i < a.arcCount; i++)
        has[a.arcs[i].u][a.arcs[i].v] = 1;
    for (int i = 0; i < b.arcCount; i++) {
        if (!has[b.arcs[i].u][b.arcs[i].v])
            return false;
    }
    return true;
}

enum PathKind { pathAny, pathYes, pathNo };

// Keeps a directed graph's rules; sets the end of its path question.
bool keepsDirectedRules(const TypedGraph& g, const TypedSetShape& shape, PathKind path,
                        int& pathTo, DirectedAnswers& a)
{
    computeDirectedAnswers(a, g, 1, 0, 0);
    if (a.componentCount != shape.components || a.circuitCount == 0)
        return false;
    // Traversals from vertex 1 worth doing: half the vertices or more, in two different orders.
    if (2 * a.bfsCount < g.vertexCount ||
        std::equal(a.bfsOrder, a.bfsOrder + a.bfsCount, a.dfsOrder))
        return false;
    bool balanced = false;
    for (int k = 1; k <= g.vertexCount; k++) {
        if (a.inDegree[k] + a.outDegree[k] == 0)
            return false;
        balanced = balanced || a.inDegree[k] == a.outDegree[k];
    }
    if (!balanced)
        return false;
    // Yes: the last vertex vertex 1's breadth-first search reaches, two arcs away or more;
    // no: the largest vertex it does not reach.
    pathTo = 0;
    if (path != pathNo && a.pathCount >= 3)
        pathTo = a.to;
    for (int k = g.vertexCount; path != pathYes && pathTo == 0 && k > 1; k--) {
        if (!a.reach[1][k])
            pathTo = k;
    }
    return pathTo != 0;
}

// A tree's rules, its height and leaves those of the shape once the first variant set them.
bool keepsTreeRules(const TypedGraph& g, TypedSetShape& shape, TreeAnswers& t)
{
    computeTreeAnswers(t, g, 0, 0);
    if (t.height < 2 || t.height > 4)
        return false;
    if (shape.height != 0 && (t.height != shape.height || t.leafCount != shape.leaves))
        return false;
    bool threeSons = false;
    for (int k = 1; k <= g.vertexCount; k++)
        threeSons = threeSons || t.sonCount[k] >= 3;
    int firstLevel = -1;
    bool twoLevels = false;
    for (int i = 0; i < t.leafCount; i++) {
        int level = t.level[t.leaves[i]];
        twoLevels = twoLevels || (firstLevel >= 0 && level != firstLevel);
        firstLevel = firstLevel < 0 ? level : firstLevel;
    }
    if (!threeSons || !twoLevels)
        return false;
    shape.height = t.height;
    shape.leaves = t.leafCount;
    return true;
}

// A directed graph's component sizes, largest first, as the digits of one number in base 16.
long long componentSizes(const DirectedAnswers& a)
{
    int sizes[4] = {};
    for (int k = 1; k <= a.vertexCount; k++)
        sizes[a.componentOf[k] <= 3 ? a.componentOf[k] : 0]++;
    std::sort(sizes + 1, sizes + 4);
    return sizes[3] * 256 + sizes[2] * 16 + sizes[1];
}

// A tree's vertices per level, as the digits of one number in base 16.
long long levelShape(const TreeAnswers& t)
{
    long long shape = 0;
    for (int level = 0; level <= t.height; level++) {
        int on = 0;
        for (int k = 1; k <= t.vertexCount; k++)
            on += t.level[k] == level;
        shape = shape * 16 + on;
    }
    return shape;
}

// Whether more than most variants before i share the value.
bool tooCommon(const TypedVariant* variants, int i, long long shape, int arcsToAdd, int most,
               bool byArcs)
{
    int same = 0;
    for (int j = 0; j < i; j++)
        same += byArcs ? variants[j].arcsToAdd == arcsToAdd : variants[j].shape == shape;
    return same >= most;
}

// Draws variant i of count; returns the graphs drawn, 0 when none kept the rules within the
// limit. Where the answers to spread run short, the caps are raised, so that a size with few
// shapes still gets its set.
int drawVariant(std::mt19937& random, TypedSetShape& shape, PathKind path, TypedVariant* variants,
                int i, int count)
{
    static DirectedAnswers directed;
    static TreeAnswers tree;
    TypedVariant& v = variants[i];
    bool varied = count >= variedSetSize;
    for (int draws = 1; draws <= drawsPerVariant; draws++) {
        // The caps on a shared answer, doubled every 2000 graphs that miss them.
        int doubled = draws / 2000 < 6 ? draws / 2000 : 6;
        int half = (count + 1) / 2 << doubled, fifth = (count + 4) / 5 << doubled;
        bool kept;
        if (shape.kind == graphDirected) {
            kept = drawDigraph(random, shape.vertices, shape.arcs, shape.components, v.graph) &&
                   keepsDirectedRules(v.graph, shape, path, v.pathTo, directed);
            v.shape = kept ? componentSizes(directed) : 0;
            v.arcsToAdd = kept ? directed.arcsToStrong : 0;
            kept = kept && !(varied && tooCommon(variants, i, v.shape, 0, half, false)) &&
                   !(varied && shape.components == 3 &&
                     tooCommon(variants, i, 0, v.arcsToAdd, half, true));
        } else {
            drawTree(random, shape.vertices, v.graph);
            v.pathTo = 0;
            kept = keepsTreeRules(v.graph, shape, tree);
            v.shape = kept ? levelShape(tree) : 0;
            v.arcsToAdd = 0;
            kept = kept && !(varied && tooCommon(variants, i, v.shape, 0, fifth, false));
        }
        for (int j = 0; kept && j < i; j++)
            kept = !sameArcs(variants[j].graph, v.graph);
        if (kept)
            return draws;
    }
    return 0;
}

} // namespace

namespace {

// The height and leaves of a tree set: those with the most shapes of levels among trees drawn
// by the rules (the first found of the most), so that the variants can differ in their levels
// while they share their height and leaves.
void chooseTreeShape(std::mt19937& random, TypedSetShape& shape)
{
    const int samples = 3000, mostKept = 64;
    struct Kept {
        int height, leaves;
        long long levels;
    };
    static Kept kept[mostKept];
    static TypedGraph g;
    static TreeAnswers t;
    int keptCount = 0, bestShapes = 0;
    for (int i = 0; i < samples; i++) {
        drawTree(random, shape.vertices, g);
        TypedSetShape any = shape;
        any.height = any.leaves = 0; // every height and count of leaves
        if (!keepsTreeRules(g, any, t))
            continue;
        long long levels = levelShape(t);
        int shapes = 1;
        bool known = false;
        for (int j = 0; j < keptCount; j++) {
            bool same = kept[j].height == t.height && kept[j].leaves == t.leafCount;
            known = known || (same && kept[j].levels == levels);
            shapes += same;
        }
        if (known || keptCount == mostKept)
            continue;
        kept[keptCount++] = {t.height, t.leafCount, levels};
        if (shapes > bestShapes) {
            bestShapes = shapes;
            shape.height = t.height;
            shape.leaves = t.leafCount;
        }
    }
}

} // namespace

long long drawTypedClassSet(std::mt19937& random, GraphKind kind, int count, int minVertices,
                            int maxVertices, TypedSetShape& shape, TypedVariant* variants)
{
    shape = {kind, drawBetween(random, minVertices, maxVertices), 0, 0, 0, 0};
    if (kind == graphDirected) {
        shape.arcs = drawBetween(random, shape.vertices + 1, shape.vertices + 4);
        shape.components = drawBetween(random, 2, 3);
    } else if (count >= variedSetSize) {
        chooseTreeShape(random, shape);
    }
    // Half the variants of a varied set with a path, half without, shuffled.
    int paths[mostSetVariants];
    for (int i = 0; i < count; i++)
        paths[i] = count >= variedSetSize ? (i % 2 == 0 ? pathYes : pathNo) : pathAny;
    shuffleInts(random, paths, count);
    long long draws = 0;
    for (int i = 0; i < count; i++) {
        int taken = drawVariant(random, shape, (PathKind)paths[i], variants, i, count);
        if (taken == 0)
            return 0;
        draws += taken;
    }
    return draws;
}
