#include "algorithms/teaching_graph.h"

#include <algorithm>

#include "algorithms/seeded_draws.h"
#include "algorithms/teaching_rules.h"
#include "canvas/clean_drawing.h"

namespace {

const int drawLimit = 1000000;

// Vertices are placed further apart than the drawing rules ask, which leaves room for the
// labels and makes clean drawings more likely; a place is tried this many times.
const int placingSpacing = 100;
const int placingTries = 200;

const int mostCandidates = mostTeachingVertices * (mostTeachingVertices - 1) / 2;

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

// The other vertices get coreEdges edges among themselves: first a tree that joins them all,
// then more edges in the candidates' order, none crossing another.
bool joinCore(Draft& d, const Candidate* list, int count, int coreEdges)
{
    int label[mostTeachingVertices + 1];
    for (int k = 1; k <= d.p; k++)
        label[k] = k;
    bool taken[mostCandidates] = {};
    int treeEdges = 0;
    for (int i = 0; i < count && treeEdges < d.p - 2; i++) {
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
    if (treeEdges < d.p - 2)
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

// Distinct costs from 1 to maxTeachingCost, in a random order, on the draft's edges.
void putDraftInMemory(std::mt19937& random, const Draft& d)
{
    int costs[maxTeachingCost];
    for (int i = 0; i < maxTeachingCost; i++)
        costs[i] = i + 1;
    shuffleInts(random, costs, maxTeachingCost);
    clearGraphState();
    graph.vertexCount = d.p;
    for (int k = 1; k <= d.p; k++) {
        graph.posX[k] = d.x[k];
        graph.posY[k] = d.y[k];
    }
    for (int i = 0; i < d.edgeCount; i++) {
        int u = d.eu[i], v = d.ev[i];
        graph.cost[u][v] = graph.cost[v][u] = costs[i];
        graph.degree[u]++;
        graph.degree[v]++;
    }
    graph.edgeCount = d.edgeCount;
}

// One graph of p vertices drawn and put in memory; false when the draw broke down before that.
bool drawOnce(std::mt19937& random, int p)
{
    static Draft d;
    d.p = p;
    // With a terminal vertex the others hold m - 1 edges without crossings: at most 3(p - 1) - 6.
    int m = drawBetween(random, d.p + 2, std::min(2 * d.p - 1, 3 * d.p - 8));
    d.edgeCount = 0;
    if (!placeVertices(random, d))
        return false;
    int terminal = drawBetween(random, 1, d.p);
    Candidate list[mostCandidates];
    int count = listCandidates(random, d, terminal, list);
    if (!joinCore(d, list, count, m - 1) || !joinTerminal(d, terminal))
        return false;
    putDraftInMemory(random, d);
    return true;
}

} // namespace

int drawTeachingGraph(std::mt19937& random, int minVertices, int maxVertices)
{
    if (maxVertices < fewestTeachingVertices || maxVertices > mostTeachingVertices ||
        minVertices > maxVertices)
        return 0;
    // The size first, each equally likely, then graphs of that size until one keeps the rules:
    // redrawing the size too would favour the sizes whose graphs keep them more often.
    int p = drawBetween(random, std::max(minVertices, fewestTeachingVertices), maxVertices);
    for (int draws = 1; draws <= drawLimit; draws++) {
        if (drawOnce(random, p) && brokenTeachingRule(p, p) == rulesKept)
            return draws;
    }
    return 0;
}

void storeTeachingGraph(TeachingGraph& stored)
{
    stored.vertexCount = graph.vertexCount;
    for (int k = 1; k <= graph.vertexCount; k++) {
        stored.posX[k] = graph.posX[k];
        stored.posY[k] = graph.posY[k];
    }
    buildEdgeList();
    stored.edgeCount = graph.edgeCount;
    for (int i = 0; i < graph.edgeCount; i++)
        stored.edges[i] = edgeList[i + 1];
}

void loadTeachingGraph(const TeachingGraph& stored)
{
    clearGraphState();
    graph.vertexCount = stored.vertexCount;
    for (int k = 1; k <= stored.vertexCount; k++) {
        graph.posX[k] = stored.posX[k];
        graph.posY[k] = stored.posY[k];
    }
    for (int i = 0; i < stored.edgeCount; i++) {
        const Edge& e = stored.edges[i];
        graph.cost[e.u][e.v] = graph.cost[e.v][e.u] = e.cost;
        graph.degree[e.u]++;
        graph.degree[e.v]++;
    }
    graph.edgeCount = stored.edgeCount;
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

long long drawClassSet(std::mt19937& random, int count, int minVertices, int maxVertices,
                       TeachingGraph* variants)
{
    long long draws = 0;
    for (int i = 0; i < count; i++) {
        bool repeated = true;
        while (repeated) {
            int taken = drawTeachingGraph(random, minVertices, maxVertices);
            if (taken == 0)
                return 0;
            draws += taken;
            storeTeachingGraph(variants[i]);
            repeated = false;
            for (int j = 0; j < i && !repeated; j++)
                repeated = sameEdgesAndCosts(variants[i], variants[j]);
        }
    }
    return draws;
}
