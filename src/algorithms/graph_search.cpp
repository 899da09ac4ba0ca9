/*
 * Runs the shared searches on an Adjacency matrix, which is built either from an edge list or from
 * a GraphState's present vertices. Breadth-first search drives the distances and the connected
 * components, while depth-first search follows the recursive order using an explicit stack. For
 * directed work, Warshall's closure comes first and strongComponents then reads it. Every scan
 * goes through v = 1 .. n in increasing order, so neighbour order is always ascending.
 */
#include "algorithms/graph_search.h"

#include <cstring>

void fillAdjacency(Adjacency& g, int n, const Edge* edges, int count, bool directed)
{
    // Clearing first leaves every arc not listed at 0, including rows beyond n.
    std::memset(&g, 0, sizeof g);
    g.vertexCount = n;
    for (int i = 0; i < count; i++) {
        g.arc[edges[i].u][edges[i].v] = 1;
        if (!directed)
            g.arc[edges[i].v][edges[i].u] = 1;
    }
}

void adjacencyOf(const GraphState& graph, Adjacency& g)
{
    std::memset(&g, 0, sizeof g);
    int n = graph.vertexCount;
    g.vertexCount = n;
    for (int u = 1; u <= n; u++) {
        // A removed vertex keeps an all-zero row and column, so every search passes over it.
        for (int v = 1; v <= n; v++)
            g.arc[u][v] = graph.cost[u][v] > 0 && isPresentVertex(graph, u) &&
                          isPresentVertex(graph, v);
    }
}

int breadthFirst(const Adjacency& g, int start, int* order, int* parent, int* distance)
{
    int from[vertexSlots] = {}, steps[vertexSlots];
    int count = 0;
    // from[start] = start marks start as reached, because 0 means unreached; start must be 1 .. n.
    from[start] = start;
    steps[start] = 0;
    order[count++] = start;
    // order doubles as the queue: head reads entries while count appends new ones.
    for (int head = 0; head < count; head++) {
        int u = order[head];
        for (int v = 1; v <= g.vertexCount; v++) {
            if (g.arc[u][v] && from[v] == 0) {
                from[v] = u;
                steps[v] = steps[u] + 1;
                order[count++] = v;
            }
        }
    }
    for (int k = 0; k < vertexSlots; k++) {
        if (parent != nullptr)
            parent[k] = from[k];
        if (distance != nullptr)
            distance[k] = from[k] != 0 ? steps[k] : -1;
    }
    return count;
}

int depthFirst(const Adjacency& g, int start, int* order)
{
    // The stack keeps where each vertex's scan of its neighbours stands, so the order is the
    // recursive one without recursion.
    bool visited[vertexSlots] = {};
    int stack[maxVertices];
    int next[vertexSlots]; // the next neighbour to look at, per vertex on the stack
    int depth = 0, count = 0;
    visited[start] = true;
    order[count++] = start;
    stack[depth++] = start;
    next[start] = 1;
    while (depth > 0) {
        int u = stack[depth - 1];
        int v = next[u];
        // Skips non-neighbours and visited vertices, resuming where u's scan stopped.
        while (v <= g.vertexCount && !(g.arc[u][v] && !visited[v]))
            v++;
        // With u = 2 and neighbours 3 and 5, next[2] becomes 4 after 3 is entered, so 5 is found
        // once 3 is finished.
        next[u] = v + 1;
        if (v > g.vertexCount) {
            depth--;
            continue;
        }
        visited[v] = true;
        order[count++] = v;
        stack[depth++] = v;
        next[v] = 1;
    }
    return count;
}

int connectedComponents(const Adjacency& g, const int* vertices, int count, int* componentOf)
{
    std::memset(componentOf, 0, sizeof(int) * vertexSlots);
    int components = 0;
    int order[maxVertices];
    for (int i = 0; i < count; i++) {
        // The vertex is already labelled by an earlier search, which is why numbering follows the
        // order of the list given.
        if (componentOf[vertices[i]] != 0)
            continue;
        components++;
        int reached = breadthFirst(g, vertices[i], order, nullptr, nullptr);
        for (int r = 0; r < reached; r++)
            componentOf[order[r]] = components;
    }
    return components;
}

int componentCount(const Adjacency& g)
{
    int vertices[maxVertices], componentOf[vertexSlots];
    for (int k = 1; k <= g.vertexCount; k++)
        vertices[k - 1] = k;
    // A vertex with no arcs counts as a component of its own.
    return connectedComponents(g, vertices, g.vertexCount, componentOf);
}

int countTriangles(const Adjacency& g)
{
    int n = g.vertexCount;
    int count = 0;
    for (int u = 1; u <= n; u++) {
        for (int v = u + 1; v <= n; v++) {
            if (!g.arc[u][v])
                continue;
            // Requiring u < v < w counts the triangle 1, 2, 3 once, at u = 1, v = 2, w = 3.
            for (int w = v + 1; w <= n; w++)
                count += g.arc[u][w] && g.arc[v][w];
        }
    }
    return count;
}

void transitiveClosure(const Adjacency& g, unsigned char (*reach)[vertexSlots])
{
    int n = g.vertexCount;
    // Starting from single arcs, reach[i][i] becomes 1 only when i lies on a cycle.
    std::memcpy(reach, g.arc, sizeof g.arc);
    for (int k = 1; k <= n; k++) {
        for (int i = 1; i <= n; i++) {
            // After round k, reach covers paths whose inner vertices are all in 1 .. k.
            if (!reach[i][k])
                continue;
            for (int j = 1; j <= n; j++)
                reach[i][j] |= reach[k][j];
        }
    }
}

int strongComponents(const Adjacency& g, const unsigned char (*reach)[vertexSlots],
                     int* componentOf)
{
    int n = g.vertexCount, count = 0;
    std::memset(componentOf, 0, sizeof(int) * vertexSlots);
    for (int k = 1; k <= n; k++) {
        if (componentOf[k] != 0)
            continue;
        componentOf[k] = ++count;
        // Smaller j need no check: a mutual reach between j and k would have labelled k from j
        // already.
        for (int j = k + 1; j <= n; j++) {
            if (reach[k][j] && reach[j][k])
                componentOf[j] = count;
        }
    }
    return count;
}
