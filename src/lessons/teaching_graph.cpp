#include "lessons/teaching_graph.h"

#include <algorithm>

#include "lessons/seeded_draws.h"
#include "canvas/clean_drawing.h"

namespace {

const int drawLimit = 1000000;

// Vertices are placed further apart than the drawing rules ask, which leaves room for the
// labels and makes clean drawings more likely; a place is tried this many times.
const int placingSpacing = 100;
const int placingTries = 200;

const int mostCandidates = mostTeachingVertices * (mostTeachingVertices - 1) / 2;

// The graph drawn last, and its answers, to check its kind and its rejections.
GraphState drawn;
GraphAnswers answers;

struct Candidate {
    int u, v;
    long long key; // the squared length times a random factor from 1 to 4: short edges first
};

struct Draft {
    int p;
    int x[mostTeachingVertices + 1];
    int y[mostTeachingVertices + 1];
    int edgeCount;
    int eu[mostTeachingEdges];
    int ev[mostTeachingEdges];
};

long long squaredDistance(const Draft& d, int a, int b)
{
    long long dx = d.x[a] - d.x[b], dy = d.y[a] - d.y[b];
    return dx * dx + dy * dy;
}

bool placeVertices(std::mt19937& random, Draft& d)
{
    for (int k = 1; k <= d.p; k++) {
        bool placed = false;
        for (int tries = 0; tries < placingTries && !placed; tries++) {
            d.x[k] = drawBetween(random, cleanMinX, cleanMaxX);
            d.y[k] = drawBetween(random, cleanMinY, cleanMaxY);
            placed = true;
            for (int j = 1; j < k && placed; j++)
                placed = squaredDistance(d, j, k) >= (long long)placingSpacing * placingSpacing;
        }
        if (!placed)
            return false;
    }
    return true;
}

// No vertex but its ends near the segment u-v.
bool clearOfVertices(const Draft& d, int u, int v)
{
    for (int k = 1; k <= d.p; k++) {
        if (k != u && k != v && segmentPassesNear(d.x[u], d.y[u], d.x[v], d.y[v], d.x[k], d.y[k]))
            return false;
    }
    return true;
}

bool crossesDraftEdge(const Draft& d, int u, int v)
{
    for (int i = 0; i < d.edgeCount; i++) {
        int a = d.eu[i], b = d.ev[i];
        if (a == u || a == v || b == u || b == v)
            continue;
        if (segmentsMeet(d.x[u], d.y[u], d.x[v], d.y[v], d.x[a], d.y[a], d.x[b], d.y[b]))
            return true;
    }
    return false;
}

void addDraftEdge(Draft& d, int u, int v)
{
    d.eu[d.edgeCount] = u;
    d.ev[d.edgeCount] = v;
    d.edgeCount++;
}

// The pairs of vertices other than the terminal one whose segment keeps clear of every
// other vertex, shortest first give or take a random factor.
int listCandidates(std::mt19937& random, const Draft& d, int terminal, Candidate* list)
{
    int count = 0;
    for (int u = 1; u < d.p; u++) {
        for (int v = u + 1; v <= d.p; v++) {
            if (u == terminal || v == terminal || !clearOfVertices(d, u, v))
                continue;
            list[count++] = {u, v, squaredDistance(d, u, v) * (16 + drawBelow(random, 48))};
        }
    }
    // Ties broken by the pair, so the order is one and the same with every library.
    std::sort(list, list + count, [](const Candidate& a, const Candidate& b) {
        if (a.key != b.key)
            return a.key < b.key;
        return a.u != b.u ? a.u < b.u : a.v < b.v;
    });
    return count;
}

// The vertices other than the terminal one (0: none) get coreEdges edges among themselves:
// first a tree that joins them all, then more edges in the candidates' order, none crossing
// another.
bool joinCore(Draft& d, const Candidate* list, int count, int coreEdges, int terminal)
{
    int treeSize = terminal != 0 ? d.p - 2 : d.p - 1;
    int label[mostTeachingVertices + 1];
    for (int k = 1; k <= d.p; k++)
        label[k] = k;
    bool taken[mostCandidates] = {};
    int treeEdges = 0;
    for (int i = 0; i < count && treeEdges < treeSize; i++) {
        int u = list[i].u, v = list[i].v;
        if (label[u] == label[v] || crossesDraftEdge(d, u, v))
            continue;
        int old = label[v];
        for (int k = 1; k <= d.p; k++) {
            if (label[k] == old)
                label[k] = label[u];
        }
        addDraftEdge(d, u, v);
        taken[i] = true;
        treeEdges++;
    }
    if (treeEdges < treeSize)
        return false;
    for (int i = 0; i < count && d.edgeCount < coreEdges; i++) {
        if (!taken[i] && !crossesDraftEdge(d, list[i].u, list[i].v))
            addDraftEdge(d, list[i].u, list[i].v);
    }
    return d.edgeCount == coreEdges;
}

// The terminal vertex's one edge, to the nearest vertex it can reach cleanly.
bool joinTerminal(Draft& d, int terminal)
{
    int best = 0;
    for (int k = 1; k <= d.p; k++) {
        if (k == terminal || !clearOfVertices(d, terminal, k) || crossesDraftEdge(d, terminal, k))
            continue;
        if (best == 0 || squaredDistance(d, terminal, k) < squaredDistance(d, terminal, best))
            best = k;
    }
    if (best == 0)
        return false;
    addDraftEdge(d, std::min(terminal, best), std::max(terminal, best));
    return true;
}

int draftEdgeIndex(const Draft& d, int u, int v)
{
    for (int i = 0; i < d.edgeCount; i++) {
        if ((d.eu[i] == u && d.ev[i] == v) || (d.eu[i] == v && d.ev[i] == u))
            return i;
    }
    return -1;
}

// Whether the segment u-v can join the draft in place of its edge at index skip: clear of
// every other vertex, crossing no other edge.
bool fitsInsteadOf(Draft& d, int u, int v, int skip)
{
    if (!clearOfVertices(d, u, v))
        return false;
    int su = d.eu[skip], sv = d.ev[skip];
    d.eu[skip] = d.ev[skip] = u; // out of the way: it shares an end with u-v
    bool crosses = crossesDraftEdge(d, u, v);
    d.eu[skip] = su;
    d.ev[skip] = sv;
    return !crosses;
}

// Makes every degree even, the edges as many: while two vertices a and b have odd degrees, an
// edge a-x moves to x-b, which evens both and leaves x as it was. False when no move was found.
bool evenDegrees(std::mt19937& random, Draft& d)
{
    for (int tries = 0; tries < 40 * d.p; tries++) {
        int degree[mostTeachingVertices + 1] = {}, odd[mostTeachingVertices], oddCount = 0;
        for (int i = 0; i < d.edgeCount; i++) {
            degree[d.eu[i]]++;
            degree[d.ev[i]]++;
        }
        for (int k = 1; k <= d.p; k++) {
            if (degree[k] % 2 != 0)
                odd[oddCount++] = k;
        }
        if (oddCount == 0)
            return true;
        int a = odd[drawBelow(random, oddCount)], b = odd[drawBelow(random, oddCount)];
        int x = drawBetween(random, 1, d.p);
        int moved = draftEdgeIndex(d, a, x);
        if (a == b || x == b || moved < 0 || draftEdgeIndex(d, x, b) >= 0 ||
            !fitsInsteadOf(d, x, b, moved))
            continue;
        d.eu[moved] = std::min(x, b);
        d.ev[moved] = std::max(x, b);
    }
    return false;
}

// The draft as a graph, with distinct costs from 1 to maxTeachingCost, in a random order, on
// its edges.
void makeDraftGraph(std::mt19937& random, const Draft& d, GraphState& g)
{
    int costs[maxTeachingCost];
    for (int i = 0; i < maxTeachingCost; i++)
        costs[i] = i + 1;
    shuffleInts(random, costs, maxTeachingCost);
    Edge edges[mostTeachingEdges];
    for (int i = 0; i < d.edgeCount; i++)
        edges[i] = {d.eu[i], d.ev[i], costs[i]};
    clearGraph(g);
    setEdges(g, d.p, edges, d.edgeCount, true);
    for (int k = 1; k <= d.p; k++) {
        g.posX[k] = d.x[k];
        g.posY[k] = d.y[k];
    }
}

// One graph of p vertices and m edges drawn into drawn, with a terminal vertex or
// every degree even when asked; false when the draw broke down before that.
bool drawOnce(std::mt19937& random, int p, int m, bool withTerminal, bool evenOnly)
{
    static Draft d;
    d.p = p;
    d.edgeCount = 0;
    if (!placeVertices(random, d))
        return false;
    int terminal = withTerminal ? drawBetween(random, 1, d.p) : 0;
    Candidate list[mostCandidates];
    int count = listCandidates(random, d, terminal, list);
    if (!joinCore(d, list, count, withTerminal ? m - 1 : m, terminal))
        return false;
    if (withTerminal && !joinTerminal(d, terminal))
        return false;
    if (evenOnly && !evenDegrees(random, d))
        return false;
    makeDraftGraph(random, d, drawn);
    return true;
}

// Draws graphs of the set's shape until one keeps every rule, has the answers of its kind,
// rejects the shape's number of edges and differs from the variants before it; stores it.
// Returns the graphs drawn, or 0 when none was found.
int drawVariant(std::mt19937& random, const SetShape& shape, VariantKind kind,
                TeachingGraph* variants, int index)
{
    int p = shape.vertices;
    for (int draws = 1; draws <= drawLimit; draws++) {
        bool withTerminal = kind == variantTerminal || (kind == variantAny && drawBelow(random, 2));
        bool evenOnly = kind == variantEulerHamilton || kind == variantEuler;
        if (!drawOnce(random, p, shape.edges, withTerminal, evenOnly) ||
            brokenTeachingRule(drawn, p, p) != rulesKept)
            continue;
        computeGraphAnswers(answers, drawn, 0);
        if (!hasVariantKind(kind, answers) || rejectedCount(answers.kruskal) != shape.rejected)
            continue;
        storeTeachingGraph(drawn, variants[index]);
        bool repeated = false;
        for (int j = 0; j < index && !repeated; j++)
            repeated = sameEdgesAndCosts(variants[index], variants[j]);
        if (repeated)
            continue;
        return draws;
    }
    return 0;
}

} // namespace

bool edgeRange(int vertices, bool varied, int& fewest, int& most)
{
    // A graph with a terminal vertex keeps the others' m - 1 edges without crossings: at most
    // 3(p - 1) - 6. A varied set needs graphs that are eulerian and hamiltonian at once (a
    // cycle of chords beside the Hamilton cycle: at least p + 3 edges) and eulerian graphs
    // that are not hamiltonian, which more than 2p - 4 edges almost never leave (none below 7
    // vertices): measured over 5,000 draws of each size.
    fewest = vertices + (varied ? 3 : 2);
    most = varied ? 2 * vertices - 4 : std::min(2 * vertices - 1, 3 * vertices - 8);
    bool sizeFits = vertices >= (varied ? fewestVariedVertices : fewestTeachingVertices) &&
                    vertices <= mostTeachingVertices;
    return sizeFits && fewest <= most;
}

namespace {

int drawSetVertices(std::mt19937& random, int minVertices, int maxVertices, int edges, bool varied)
{
    int sizes[mostTeachingVertices + 1], count = 0;
    for (int p = minVertices; p <= maxVertices; p++) {
        int fewest, most;
        if (edgeRange(p, varied, fewest, most) && (edges == 0 || (edges >= fewest && edges <= most)))
            sizes[count++] = p;
    }
    return count == 0 ? 0 : sizes[drawBelow(random, count)];
}

} // namespace

bool drawSetShape(std::mt19937& random, int minVertices, int maxVertices, int edges, bool varied,
                  SetShape& shape)
{
    shape = {drawSetVertices(random, minVertices, maxVertices, edges, varied), edges, 0};
    int fewest, most;
    if (shape.vertices == 0 || !edgeRange(shape.vertices, varied, fewest, most))
        return false;
    if (shape.edges == 0)
        shape.edges = drawBetween(random, fewest, most);
    return true;
}

void storeTeachingGraph(const GraphState& g, TeachingGraph& stored)
{
    static Edge list[maxEdges + 1];
    stored.vertexCount = g.vertexCount;
    for (int k = 1; k <= g.vertexCount; k++) {
        stored.posX[k] = g.posX[k];
        stored.posY[k] = g.posY[k];
    }
    stored.edgeCount = listEdges(g, list);
    for (int i = 0; i < stored.edgeCount; i++)
        stored.edges[i] = list[i + 1];
}

void loadTeachingGraph(const TeachingGraph& stored, GraphState& g)
{
    clearGraph(g);
    setEdges(g, stored.vertexCount, stored.edges, stored.edgeCount, true);
    for (int k = 1; k <= stored.vertexCount; k++) {
        g.posX[k] = stored.posX[k];
        g.posY[k] = stored.posY[k];
    }
}

bool sameEdgesAndCosts(const TeachingGraph& a, const TeachingGraph& b)
{
    if (a.vertexCount != b.vertexCount || a.edgeCount != b.edgeCount)
        return false;
    for (int i = 0; i < a.edgeCount; i++) {
        const Edge &x = a.edges[i], &y = b.edges[i];
        if (x.u != y.u || x.v != y.v || x.cost != y.cost)
            return false;
    }
    return true;
}

void drawVariantKinds(std::mt19937& random, int count, int* kinds)
{
    // A quarter each, in turn, then shuffled: every yes and every no of the three questions
    // stands in at least a quarter of a set of 4 or more.
    const int turn[] = {variantTerminal, variantEulerHamilton, variantEuler, variantHamilton};
    for (int i = 0; i < count; i++)
        kinds[i] = count >= variedSetSize ? turn[i % 4] : variantAny;
    shuffleInts(random, kinds, count);
}

long long drawClassSet(std::mt19937& random, int count, SetShape& shape, TeachingGraph* variants)
{
    int kinds[mostSetVariants];
    drawVariantKinds(random, count, kinds);
    // Two or three rejected edges: the most frequent counts in every shape and kind.
    shape.rejected = drawBetween(random, 2, 3);
    long long draws = 0;
    for (int i = 0; i < count; i++) {
        int taken = drawVariant(random, shape, (VariantKind)kinds[i], variants, i);
        if (taken == 0)
            return 0;
        draws += taken;
    }
    return draws;
}
