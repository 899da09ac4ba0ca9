#include "algorithms/directed_answers.h"

#include <cstring>
#include <vector>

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

// Breadth first from the start along the arcs; parent[] left for the path (0: not reached).
int breadthFirst(const DirectedAnswers& a, int start, int* order, int* parent)
{
    std::memset(parent, 0, sizeof(int) * vertexSlots);
    int count = 0, head = 0;
    order[count++] = start;
    parent[start] = start;
    while (head < count) {
        int u = order[head++];
        for (int v = 1; v <= a.vertexCount; v++) {
            if (a.arc[u][v] && parent[v] == 0) {
                parent[v] = u;
                order[count++] = v;
            }
        }
    }
    return count;
}

void depthFirst(DirectedAnswers& a, int u, bool* seen)
{
    seen[u] = true;
    a.dfsOrder[a.dfsCount++] = u;
    for (int v = 1; v <= a.vertexCount; v++) {
        if (a.arc[u][v] && !seen[v])
            depthFirst(a, v, seen);
    }
}

void answerPath(DirectedAnswers& a, int from, int to)
{
    int order[maxVertices], parent[vertexSlots];
    int count = breadthFirst(a, from, order, parent);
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

// Warshall's closure of the arcs.
void answerReach(DirectedAnswers& a)
{
    int n = a.vertexCount;
    std::memcpy(a.reach, a.arc, sizeof a.reach);
    for (int k = 1; k <= n; k++) {
        for (int i = 1; i <= n; i++) {
            if (!a.reach[i][k])
                continue;
            for (int j = 1; j <= n; j++)
                a.reach[i][j] |= a.reach[k][j];
        }
    }
}

// Two vertices share a strongly connected component when each reaches the other.
void answerComponents(DirectedAnswers& a)
{
    int n = a.vertexCount;
    a.componentCount = 0;
    for (int k = 1; k <= n; k++) {
        if (a.componentOf[k] != 0)
            continue;
        a.componentOf[k] = ++a.componentCount;
        for (int j = k + 1; j <= n; j++) {
            if (a.reach[k][j] && a.reach[j][k])
                a.componentOf[j] = a.componentCount;
        }
    }
    a.stronglyConnected = a.componentCount == 1;
    // Joining c > 1 components takes as many arcs as the larger of the number of components
    // no arc enters and the number no arc leaves (Eswaran and Tarjan).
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
void answerCircuit(DirectedAnswers& a)
{
    a.circuitCount = 0;
    int s = 1;
    while (s <= a.vertexCount && !a.reach[s][s])
        s++;
    if (s > a.vertexCount)
        return;
    int order[maxVertices], parent[vertexSlots];
    breadthFirst(a, s, order, parent);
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

int bitCount(unsigned bits)
{
    int count = 0;
    for (; bits != 0; bits &= bits - 1)
        count++;
    return count;
}

// The longest circuit whose smallest vertex is s, among the given larger vertices of its
// component: ends[mask] holds, as bits, the vertices a path from s through exactly the
// vertices of mask can end at.
int longestCircuitFrom(const DirectedAnswers& a, int s, const int* others, int k,
                       std::vector<unsigned>& ends)
{
    unsigned predecessors[maxLongestCircuitVertices] = {};
    for (int i = 0; i < k; i++) {
        for (int j = 0; j < k; j++) {
            if (a.arc[others[j]][others[i]])
                predecessors[i] |= 1u << j;
        }
    }
    ends.assign((size_t)1 << k, 0);
    int longest = 0;
    for (int i = 0; i < k; i++) {
        if (a.arc[s][others[i]])
            ends[(size_t)1 << i] = 1u << i;
    }
    for (unsigned mask = 1; mask < (1u << k); mask++) {
        unsigned at = ends[mask];
        if (at == 0)
            continue;
        for (int i = 0; i < k; i++) {
            if ((at >> i & 1u) && a.arc[others[i]][s] && bitCount(mask) + 1 > longest)
                longest = bitCount(mask) + 1;
            if (!(mask >> i & 1u) && (predecessors[i] & at))
                ends[mask | 1u << i] |= 1u << i;
        }
    }
    return longest;
}

void answerLongestCircuit(DirectedAnswers& a)
{
    int n = a.vertexCount;
    for (int c = 1; c <= a.componentCount; c++) {
        int size = 0;
        for (int k = 1; k <= n; k++)
            size += a.componentOf[k] == c;
        if (size > maxLongestCircuitVertices) {
            a.longestCircuit = -1;
            return;
        }
    }
    a.longestCircuit = 0;
    std::vector<unsigned> ends;
    for (int s = 1; s <= n; s++) {
        if (!a.reach[s][s])
            continue;
        int others[maxLongestCircuitVertices], k = 0;
        for (int v = s + 1; v <= n; v++) {
            if (a.componentOf[v] == a.componentOf[s])
                others[k++] = v;
        }
        int longest = longestCircuitFrom(a, s, others, k, ends);
        if (longest > a.longestCircuit)
            a.longestCircuit = longest;
    }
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
    for (int i = 0; i < a.arcCount; i++) {
        const Edge& e = a.arcs[i];
        a.arc[e.u][e.v] = 1;
        a.outDegree[e.u]++;
        a.inDegree[e.v]++;
    }
    a.start = start != 0 ? start : 1;
    int parent[vertexSlots];
    a.bfsCount = breadthFirst(a, a.start, a.bfsOrder, parent);
    bool seen[vertexSlots] = {};
    depthFirst(a, a.start, seen);
    answerPath(a, pathStart, to);
    answerReach(a);
    answerComponents(a);
    answerCircuit(a);
    answerLongestCircuit(a);
    return true;
}
