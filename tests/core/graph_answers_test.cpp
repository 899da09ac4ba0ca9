// The answers about a graph, on small graphs drawn by hand, where the conventions decide the answer:
// ties in the traversals, the edges of the Euler and Hamilton questions, removed vertices.
// Random graphs against an independent oracle are in tests/fisa/answers_oracle.py.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "algorithms/graph_answers.h"
#include "support/graph_builder.h"

namespace {

GraphAnswers a; // large, so not on the stack

std::vector<int> listOf(const int* values, int count)
{
    return std::vector<int>(values, values + count);
}

} // namespace

TEST(GraphAnswers, TraversalsVisitNeighboursInIncreasingOrder)
{
    struct Row {
        const char* name;
        std::function<void()> build;
        int start;
        std::vector<int> bfs, dfs;
    };
    const Row rows[] = {
        // 1 - 4, 1 - 2, 2 - 3, 3 - 4: the square. BF takes 2 before 4; DF goes 1 2 3 4.
        {"square", [] { makeGraph(4, {{1, 4, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}}); }, 0,
         {1, 2, 4, 3}, {1, 2, 3, 4}},
        // A star at 3 with a tail 5 - 6 behind 1: DF goes deep into 1's branch first.
        {"deep before wide", [] { makeGraph(6, {{3, 1, 1}, {3, 2, 1}, {3, 4, 1}, {1, 5, 1}, {5, 6, 1}}); },
         3, {3, 1, 2, 4, 5, 6}, {3, 1, 5, 6, 2, 4}},
        // Only the start's component is traversed; vertex 2 is removed.
        {"component of the start", [] {
             makeGraph(5, {{1, 3, 1}, {2, 3, 1}, {4, 5, 1}});
             removeTestVertex(2);
         },
         0, {1, 3}, {1, 3}},
        {"isolated start", [] { makeGraph(3, {{2, 3, 1}}); }, 0, {1}, {1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.build();
        ASSERT_TRUE(computeGraphAnswers(a, graph, row.start));
        EXPECT_EQ(listOf(a.bfsOrder, a.bfsCount), row.bfs);
        EXPECT_EQ(listOf(a.dfsOrder, a.dfsCount), row.dfs);
    }
}

TEST(GraphAnswers, EulerAndHamilton)
{
    struct Row {
        const char* name;
        std::function<void()> build;
        bool eulerian;
        HamiltonAnswer hamiltonian;
    };
    const Row rows[] = {
        {"triangle", [] { makeGraph(3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}}); }, true, hamiltonYes},
        {"path", [] { makeGraph(3, {{1, 2, 1}, {2, 3, 1}}); }, false, hamiltonNo},
        {"no edge", [] { makeGraph(1, {}); }, false, hamiltonNo},
        {"one edge", [] { makeGraph(2, {{1, 2, 1}}); }, false, hamiltonNo},
        // Two triangles sharing vertex 3: every degree even, no cycle through all five once.
        {"bow tie", [] { makeGraph(5, {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}, {3, 4, 1}, {3, 5, 1}, {4, 5, 1}}); },
         true, hamiltonNo},
        // A triangle and an isolated vertex: Euler ignores it, Hamilton cannot pass it.
        {"triangle and isolated vertex", [] { makeGraph(4, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}}); }, true,
         hamiltonNo},
        {"two triangles apart", [] {
             makeGraph(6, {{1, 2, 1}, {2, 3, 1}, {1, 3, 1}, {4, 5, 1}, {5, 6, 1}, {4, 6, 1}});
         },
         false, hamiltonNo},
        // K4: every degree 3, Hamiltonian, not Eulerian.
        {"complete on four", [] { makeGraph(4, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 3, 1}, {2, 4, 1}, {3, 4, 1}}); },
         false, hamiltonYes},
        // The cycle 1-2-3-4-5 after vertex 6, its hub, was removed.
        {"cycle left by a removed hub", [] {
             makeGraph(6, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {1, 5, 1}, {6, 1, 1}, {6, 3, 1}});
             removeTestVertex(6);
         },
         true, hamiltonYes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.build();
        ASSERT_TRUE(computeGraphAnswers(a, graph, 0));
        EXPECT_EQ(a.eulerian, row.eulerian);
        EXPECT_EQ(answerHamilton(a), row.hamiltonian);
    }
}

TEST(GraphAnswers, HamiltonAboveTwentyVerticesIsNotComputed)
{
    makeCompleteGraph(21, [](int, int) { return 1; });
    computeGraphAnswers(a, graph, 0);
    EXPECT_EQ(answerHamilton(a), hamiltonNotComputed);
    makeCompleteGraph(20, [](int, int) { return 1; });
    computeGraphAnswers(a, graph, 0);
    EXPECT_EQ(answerHamilton(a), hamiltonYes);
}

TEST(GraphAnswers, DegreesComponentsAndCounts)
{
    // Vertex 2 removed; 1-3-4 a path, 5 isolated, 6-7 an edge, 8-9-10 a triangle.
    makeGraph(10, {{1, 2, 5}, {1, 3, 1}, {3, 4, 2}, {6, 7, 3}, {8, 9, 1}, {9, 10, 1}, {8, 10, 1}});
    removeTestVertex(2);
    ASSERT_TRUE(computeGraphAnswers(a, graph, 0));
    EXPECT_EQ(listOf(a.present, a.presentCount), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(a.edgeCount, 6);
    EXPECT_EQ(a.maxDegree, 2);
    EXPECT_EQ(a.minDegree, 0);
    EXPECT_EQ(a.isolatedCount, 1);
    EXPECT_EQ(a.terminalCount, 4); // 1, 4, 6, 7
    EXPECT_EQ(a.oddDegreeCount, 4);
    EXPECT_EQ(a.componentCount, 4);
    const int expectedComponent[] = {0, 1, 0, 1, 1, 2, 3, 3, 4, 4, 4};
    for (int k = 1; k <= 10; k++)
        EXPECT_EQ(a.componentOf[k], expectedComponent[k]) << "vertex " << k;
    EXPECT_FALSE(a.connected);
    EXPECT_EQ(a.edgesToConnect, 3);
    EXPECT_EQ(a.edgesToRemoveForForest, 1); // 6 - 9 + 4
    EXPECT_EQ(a.edgesToComplete, 30);       // 36 - 6
    EXPECT_EQ(a.triangleCount, 1);
    for (int k = 0; k <= 10; k++)
        EXPECT_EQ(a.parent[k], 0) << "no tree in a graph that is not connected";

    // A start that is not present is refused.
    EXPECT_FALSE(computeGraphAnswers(a, graph, 2));
    EXPECT_FALSE(computeGraphAnswers(a, graph, 11));
}

TEST(GraphAnswers, ParentVectorHangsPrimsTreeFromTheStart)
{
    // Prim starts at the cheapest edge 3-4 and takes 2-3, then 1-2 (not the dearer 1-4).
    makeGraph(4, {{1, 2, 2}, {2, 3, 3}, {3, 4, 1}, {1, 4, 9}});
    computeGraphAnswers(a, graph, 0);
    const int fromOne[] = {0, 0, 1, 2, 3};
    for (int k = 0; k <= 4; k++)
        EXPECT_EQ(a.parent[k], fromOne[k]) << "vertex " << k;
    computeGraphAnswers(a, graph, 3);
    const int fromThree[] = {0, 2, 3, 0, 3};
    for (int k = 0; k <= 4; k++)
        EXPECT_EQ(a.parent[k], fromThree[k]) << "vertex " << k;
}

TEST(GraphAnswers, EmptyGraph)
{
    makeGraph(0, {});
    ASSERT_TRUE(computeGraphAnswers(a, graph, 0));
    EXPECT_EQ(a.presentCount, 0);
    EXPECT_EQ(a.start, 0);
    EXPECT_EQ(a.bfsCount, 0);
    EXPECT_EQ(a.componentCount, 0);
    EXPECT_TRUE(a.connected);
    EXPECT_EQ(a.edgesToConnect, 0);
    EXPECT_FALSE(a.eulerian);
    EXPECT_EQ(answerHamilton(a), hamiltonNo);
}

// The Hamilton search runs only when asked, and answers for the graph the value was computed
// from, whatever the graph in memory has become since.
TEST(GraphAnswers, HamiltonOnlyWhenAskedAndForTheGraphComputed)
{
    makeGraph(4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {1, 4, 1}});
    computeGraphAnswers(a, graph, 0);
    EXPECT_EQ(a.hamiltonian, hamiltonNotAsked);
    makeGraph(4, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}});
    EXPECT_EQ(answerHamilton(a), hamiltonYes);
    EXPECT_EQ(a.hamiltonian, hamiltonYes);
}

// Both runs, the totals and the edge list are kept in the value, as the window's runs give
// them; a graph that is not connected has no runs.
TEST(GraphAnswers, KeepsBothRunsAndTheTotals)
{
    makeGraph(4, {{1, 2, 2}, {2, 3, 3}, {3, 4, 1}, {1, 4, 9}, {2, 4, 3}});
    computeGraphAnswers(a, graph, 0);
    static MstSteps expected;
    kruskalSteps(expected);
    ASSERT_EQ(a.kruskal.count, expected.count);
    for (int i = 0; i < expected.count; i++) {
        EXPECT_EQ(a.kruskal.steps[i].u, expected.steps[i].u);
        EXPECT_EQ(a.kruskal.steps[i].v, expected.steps[i].v);
        EXPECT_EQ(a.kruskal.steps[i].verdict, expected.steps[i].verdict);
    }
    primSteps(expected);
    EXPECT_EQ(a.prim.count, expected.count);
    EXPECT_EQ(a.treeCost, 6);
    EXPECT_EQ(a.totalCost, 18);
    ASSERT_EQ(a.edgeCount, 5);
    EXPECT_EQ(a.edges[0].u * 10 + a.edges[0].v, 12);
    EXPECT_EQ(a.edges[4].u * 10 + a.edges[4].v, 34); // row-major order, not sorted by cost

    makeGraph(4, {{1, 2, 2}, {3, 4, 1}});
    computeGraphAnswers(a, graph, 0);
    EXPECT_EQ(a.kruskal.count, 0);
    EXPECT_EQ(a.prim.count, 0);
    EXPECT_EQ(a.treeCost, 0);
}
