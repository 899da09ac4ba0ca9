// The count of minimum spanning trees against counts known by hand and by Cayley's formula.
#include <gtest/gtest.h>

#include <vector>

#include "algorithms/tree_count.h"

namespace {

struct Graph {
    std::vector<Edge> edges;
    std::vector<int> present;
};

// The complete graph on n vertices, every edge of cost 1.
Graph complete(int n)
{
    Graph g;
    for (int u = 1; u <= n; u++) {
        g.present.push_back(u);
        for (int v = u + 1; v <= n; v++)
            g.edges.push_back({u, v, 1});
    }
    return g;
}

long long count(const Graph& g)
{
    return countMinimumSpanningTrees(g.edges.data(), (int)g.edges.size(), g.present.data(),
                                     (int)g.present.size());
}

} // namespace

TEST(TreeCount, KnownCounts)
{
    struct Row {
        const char* why;
        Graph graph;
        long long trees;
    };
    const Row rows[] = {
        {"a single vertex", {{}, {1}}, 1},
        {"distinct costs: one tree", {{{1, 2, 1}, {2, 3, 2}, {1, 3, 3}}, {1, 2, 3}}, 1},
        {"a triangle of equal costs", {{{1, 2, 4}, {2, 3, 4}, {1, 3, 4}}, {1, 2, 3}}, 3},
        // The cheap edge [1,2] is in every tree; then one of [1,3], [2,3].
        {"a cheap edge and two dear", {{{1, 2, 1}, {2, 3, 4}, {1, 3, 4}}, {1, 2, 3}}, 2},
        {"a cycle of five equal costs",
         {{{1, 2, 2}, {2, 3, 2}, {3, 4, 2}, {4, 5, 2}, {1, 5, 2}}, {1, 2, 3, 4, 5}}, 5},
        {"K4, Cayley's 4^2", complete(4), 16},
        {"K8, Cayley's 8^6", complete(8), 262144},
        // Two triangles of equal costs joined by the cheapest edge: 3 * 3.
        {"two triangles and a bridge",
         {{{1, 2, 5}, {2, 3, 5}, {1, 3, 5}, {4, 5, 5}, {5, 6, 5}, {4, 6, 5}, {3, 4, 1}},
          {1, 2, 3, 4, 5, 6}},
         9},
        {"not connected", {{{1, 2, 1}}, {1, 2, 3}}, 0},
        {"K30 has 30^28 trees, beyond a long long", complete(30), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(count(row.graph), row.trees);
    }
}
