// The graphs of directed class sets, drawn for every size the usage offers and many seeds:
// each variant has the set's arcs and strongly connected components (counted here by a closure
// of its own), no isolated vertex, and differs from the others.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <vector>

#include "lessons/typed_class_sets.h"

namespace {

// Strongly connected components: classes of vertices that reach each other.
int countStrongComponents(const TypedGraph& g)
{
    int n = g.vertexCount;
    std::vector<std::vector<bool>> reach(n + 1, std::vector<bool>(n + 1, false));
    for (int v = 1; v <= n; v++)
        reach[v][v] = true;
    for (int i = 0; i < g.arcCount; i++)
        reach[g.arcs[i].u][g.arcs[i].v] = true;
    for (int k = 1; k <= n; k++)
        for (int i = 1; i <= n; i++)
            for (int j = 1; j <= n; j++)
                reach[i][j] = reach[i][j] || (reach[i][k] && reach[k][j]);
    int components = 0;
    for (int v = 1; v <= n; v++) {
        bool first = true; // v is the smallest vertex of its component
        for (int u = 1; u < v; u++)
            first = first && !(reach[u][v] && reach[v][u]);
        components += first;
    }
    return components;
}

} // namespace

TEST(TypedClassSets, DirectedSetsOfEverySizeAreDrawnForEverySeed)
{
    std::unique_ptr<TypedVariant[]> variants(new TypedVariant[mostSetVariants]);
    for (int n = 5; n <= mostTeachingVertices; n++) {
        for (unsigned seed = 1; seed <= 12; seed++) {
            SCOPED_TRACE("n " + std::to_string(n) + ", seed " + std::to_string(seed));
            std::mt19937 random(seed);
            TypedSetShape shape;
            ASSERT_GT(drawTypedClassSet(random, graphDirected, 30, n, n, shape, variants.get()),
                      0);
            std::set<std::set<std::pair<int, int>>> seen;
            for (int i = 0; i < 30; i++) {
                const TypedGraph& g = variants[i].graph;
                EXPECT_EQ(g.vertexCount, n);
                EXPECT_EQ(g.arcCount, shape.arcs);
                EXPECT_EQ(countStrongComponents(g), shape.components);
                std::set<std::pair<int, int>> arcs;
                std::vector<int> touched(n + 1, 0);
                for (int a = 0; a < g.arcCount; a++) {
                    arcs.insert({g.arcs[a].u, g.arcs[a].v});
                    touched[g.arcs[a].u] = touched[g.arcs[a].v] = 1;
                }
                EXPECT_EQ((int)arcs.size(), g.arcCount);
                for (int v = 1; v <= n; v++)
                    EXPECT_TRUE(touched[v]) << "vertex " << v << " has no arc";
                EXPECT_TRUE(seen.insert(arcs).second) << "variant " << i + 1 << " repeats one";
            }
        }
    }
}
