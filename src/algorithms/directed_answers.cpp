#include "algorithms/directed_answers.h"

#include <cstring>

#include "algorithms/graph_search.h"
#include "algorithms/subset_search.h"

namespace {

void sortArcs(DirectedAnswers& a, const TypedGraph& typed)
{
    a.arcCount = 0;
    for (int u = 1; u <= a.vertexCount; u++) {
        for (int i = 0; i < typed.arcCount; i++) {
            if (typed.arcs[i].u == u)
                a.arcs[a.arcCount++] = typed.arcs[i];
        }
    }
    // Heads increasing within each tail: a short insertion sort over each tail's arcs.
    for (int i = 1; i < a.arcCount; i++) {
        Edge e = a.arcs[i];
        int j = i;
        while (j > 0 && a.arcs[j - 1].u == e.u && a.arcs[j - 1].v > e.v) {
            a.arcs[j] = a.arcs[j - 1];
            j--;
        }
        a.arcs[j] = e;
    }
}

void answerPath(DirectedAnswers& a, const Adjacency& g, int from, int to)
{
    int order[maxVertices], parent[vertexSlots];
    int count = breadthFirst(g, from, order, parent, nullptr);
    // The farthest vertex reached, or the largest other one when none is (none at all in a
    // graph of one vertex: to stays 0).
    if (to == 0)
        to = count > 1 ? order[count - 1] : (from == a.vertexCount ? from - 1 : a.vertexCount);
    a.from = from;
    a.to = to;
    a.pathCount = 0;
    if (to == 0 || parent[to] == 0)
        return;
    int reversed[maxVertices], length = 0;
    for (int k = to; k != from; k = parent[k])
        reversed[length++] = k;
    reversed[length++] = from;
    for (int i = 0; i < length; i++)
        a.path[i] = reversed[length - 1 - i];
    a.pathCount = length;
}

// Joining c > 1 components takes as many arcs as the larger of the number of components no
// arc enters and the number no arc leaves (Eswaran and Tarjan).
void answerArcsToStrong(DirectedAnswers& a)
{
    bool entered[vertexSlots] = {}, left[vertexSlots] = {};
    for (int i = 0; i < a.arcCount; i++) {
        int from = a.componentOf[a.arcs[i].u], to = a.componentOf[a.arcs[i].v];
        if (from != to) {
            left[from] = true;
            entered[to] = true;
        }
    }
    int sources = 0, sinks = 0;
    for (int c = 1; c <= a.componentCount; c++) {
        sources += !entered[c];
        sinks += !left[c];
    }
    a.arcsToStrong = a.componentCount <= 1 ? 0 : (sources > sinks ? sources : sinks);
}

// A shortest circuit through the smallest vertex on any circuit: every vertex of a circuit
// through it is larger.
void answerCircuit(DirectedAnswers& a, const Adjacency& g)
{
    a.circuitCount = 0;
    int s = 1;
    while (s <= a.vertexCount && !a.reach[s][s])
        s++;
    if (s > a.vertexCount)
        return;
    int order[maxVertices], parent[vertexSlots];
    breadthFirst(g, s, order, parent, nullptr);
    int last = 0; // the vertex closest to s with an arc back to it
    for (int i = 1; i < a.vertexCount && last == 0; i++) {
        if (a.arc[order[i]][s])
            last = order[i];
    }
    int reversed[maxVertices], length = 0;
    for (int k = last; k != s; k = parent[k])
        reversed[length++] = k;
    a.circuit[0] = s;
    for (int i = 0; i < length; i++)
        a.circuit[i + 1] = reversed[length - 1 - i];
    a.circuit[length + 1] = s;
    a.circuitCount = length + 2;
}

} // namespace

bool computeDirectedAnswers(DirectedAnswers& a, const TypedGraph& typed, int start, int from,
                            int to)
{
    int n = typed.vertexCount;
    if (start < 0 || start > n || from < 0 || from > n || to < 0 || to > n)
        return false;
    int pathStart = from != 0 ? from : start != 0 ? start : 1;
    if (pathStart == to)
        return false;
    std::memset(&a, 0, sizeof a);
    a.vertexCount = n;
    a.hasCosts = typed.hasCosts;
    sortArcs(a, typed);
    static Adjacency g;
    fillAdjacency(g, n, a.arcs, a.arcCount, true);
    std::memcpy(a.arc, g.arc, sizeof a.arc);
    for (int i = 0; i < a.arcCount; i++) {
        a.outDegree[a.arcs[i].u]++;
        a.inDegree[a.arcs[i].v]++;
    }
    a.start = start != 0 ? start : 1;
    a.bfsCount = breadthFirst(g, a.start, a.bfsOrder, nullptr, nullptr);
    a.dfsCount = depthFirst(g, a.start, a.dfsOrder);
    answerPath(a, g, pathStart, to);
    transitiveClosure(g, a.reach);
    a.componentCount = strongComponents(g, a.reach, a.componentOf);
    a.stronglyConnected = a.componentCount == 1;
    answerArcsToStrong(a);
    answerCircuit(a, g);
    a.longestCircuit = longestCircuit(g, a.componentOf, a.componentCount);
    return true;
}
