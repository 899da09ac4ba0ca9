/*
 * Checks the exchange sort of the edge list and the step-by-step Kruskal and Prim runs against
 * hand traces, small edge cases, the largest graph and a brute-force minimum. The tests share
 * global state: makeGraph and the other builders rewrite the graph, buildEdgeList and
 * sortEdgesByCost work on edgeList from index 1, and kruskalSteps or primSteps refill the single
 * record run. The checks then read its count, steps and total. Each test therefore builds its
 * graph before the runs it checks.
 */
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "algorithms/connectivity.h"
#include "algorithms/mst_steps.h"
#include "graph/graph_files.h"
#include "support/brute_force_mst.h"
#include "support/graph_builder.h"

namespace {

// Shared by every test; expectSteps reads whatever the last kruskalSteps or primSteps call left in
// it.
MstSteps run;

void expectSteps(const std::vector<MstStep>& expected)
{
    // Asserting the count first stops the loop from reading steps past the recorded ones when the
    // lengths differ.
    ASSERT_EQ(run.count, (int)expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(run.steps[i].u, expected[i].u);
        EXPECT_EQ(run.steps[i].v, expected[i].v);
        EXPECT_EQ(run.steps[i].cost, expected[i].cost);
        EXPECT_EQ(run.steps[i].verdict, expected[i].verdict);
    }
}

// Edges [1,2] 2, [1,3] 2, [1,4] 5, [2,3] 1, [3,4] 2: equal costs where the exchange sort and
// a stable sort disagree.
void makeWorkedExample()
{
    makeGraph(4, {{1, 2, 2}, {1, 3, 2}, {1, 4, 5}, {2, 3, 1}, {3, 4, 2}});
}

} // namespace

TEST(ExchangeSort, WorkedExampleOrderDiffersFromAStableSort)
{
    makeWorkedExample();
    buildEdgeList();
    sortEdgesByCost(5);
    // Traced through the exchange sort: at i = 1, [2,3] 1 swaps with [1,2] 2 at position 4; at i =
    // 3, [1,2] 2 swaps with [1,4] 5; at i = 4, [1,4] 5 swaps with [3,4] 2. A stable sort would
    // instead keep [1,2] before [1,3].
    const Edge expected[] = {{2, 3, 1}, {1, 3, 2}, {1, 2, 2}, {3, 4, 2}, {1, 4, 5}};
    for (int k = 1; k <= 5; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(edgeList[k].u, expected[k - 1].u);
        EXPECT_EQ(edgeList[k].v, expected[k - 1].v);
        EXPECT_EQ(edgeList[k].cost, expected[k - 1].cost);
    }
}

// The literal exchange sort, entries exchanged whole inside the double loop: the program's
// sort must give exactly its order, equal costs included.
TEST(ExchangeSort, SameOrderAsTheLiteralDoubleLoopOnRandomLists)
{
    std::mt19937 random(4851);
    std::vector<Edge> expected(maxEdges + 1);
    for (int round = 0; round < 60; round++) {
        // Fifty rounds of 1 to 300 entries, then ten of the full maxEdges.
        int m = round < 50 ? 1 + (int)(random() % 300) : maxEdges;
        int spread = 1 + (int)(random() % 6); // few distinct costs: many ties
        for (int k = 1; k <= m; k++)
            expected[k] = edgeList[k] = {k, k + 1, 1 + (int)(random() % spread)};
        if (round == 59) // falling costs: the most exchanges
            for (int k = 1; k <= m; k++)
                expected[k] = edgeList[k] = {k, k + 1, m - k + 1};
        for (int i = 1; i < m; i++)
            for (int j = i + 1; j <= m; j++)
                if (expected[i].cost > expected[j].cost)
                    std::swap(expected[i], expected[j]);
        sortEdgesByCost(m);
        // Checking u and cost is enough, since every entry has v = u + 1 and so u names it.
        for (int k = 1; k <= m; k++)
            ASSERT_TRUE(edgeList[k].u == expected[k].u && edgeList[k].cost == expected[k].cost)
                << "round " << round << ", entry " << k;
    }
}

TEST(ExchangeSort, NothingMovesWithOneEntryOrNone)
{
    edgeList[1] = {1, 2, 9};
    edgeList[2] = {1, 3, 1};
    // Counts 1 and 0 must leave the list alone, including entry 2, which lies beyond both counts.
    sortEdgesByCost(1);
    sortEdgesByCost(0);
    EXPECT_EQ(edgeList[1].cost, 9);
    EXPECT_EQ(edgeList[2].cost, 1);
}

TEST(Kruskal, WorkedExampleStepByStep)
{
    makeWorkedExample();
    kruskalSteps(run);
    // Kruskal walks the sorted list. [1,2] is rejected because 1 and 2 are already joined through
    // 3, and the run stops after the third chosen edge, so [1,4] 5 never appears as a step.
    expectSteps({{2, 3, 1, markChosen},
                 {1, 3, 2, markChosen},
                 {1, 2, 2, markRejected},
                 {3, 4, 2, markChosen}});
    EXPECT_EQ(run.total, 5);
    EXPECT_EQ(chosenCount, 3);
}

TEST(Prim, WorkedExampleStepByStep)
{
    makeWorkedExample();
    primSteps(run);
    // Prim lists only the edges it takes: from [2,3] it takes [1,2] out of the three cost-2 edges
    // leaving {2, 3}, then [3,4], never [1,4] 5.
    expectSteps({{2, 3, 1, markChosen}, {1, 2, 2, markChosen}, {3, 4, 2, markChosen}});
    EXPECT_EQ(run.total, 5);
    EXPECT_EQ(chosenCount, 4);
}

TEST(Prim, StartsAtTheFirstCheapestEdgeNotAtVertexOne)
{
    // Vertex 1's only edge is the dearest, so a start at vertex 1 would put [1,2] first; the
    // expected order puts it last.
    makeGraph(4, {{1, 2, 3}, {2, 3, 1}, {3, 4, 1}});
    primSteps(run);
    expectSteps({{2, 3, 1, markChosen}, {3, 4, 1, markChosen}, {1, 2, 3, markChosen}});
}

TEST(MinimumSpanningTrees, SmallCasesOfBothAlgorithms)
{
    struct Row {
        const char* name;
        void (*build)();
        int steps;
        int total;
    };
    const Row rows[] = {
        {"single present vertex",
         [] {
             // Removing vertices 1 and 2 leaves vertex 3 alone, so the target is zero edges.
             makeGraph(3, {});
             removeTestVertex(1);
             removeTestVertex(2);
         },
         0, 0},
        {"no vertices", [] { makeGraph(0, {}); }, 0, 0},
        {"one edge of cost 7", [] { makeGraph(2, {{1, 2, 7}}); }, 1, 7},
        {"removed vertex lowers the target",
         [] {
             // With vertex 5 removed, three edges span the four vertices left, and the fourth
             // equal-cost edge is never examined, so no rejection is recorded.
             makeGraph(5, {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {1, 4, 1}, {4, 5, 1}});
             removeTestVertex(5);
         },
         3, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.build();
        kruskalSteps(run);
        EXPECT_EQ(run.count, row.steps); // no rejections in these graphs
        EXPECT_EQ(run.total, row.total);
        // Rebuilt so Prim runs on the graph the row describes.
        row.build();
        primSteps(run);
        EXPECT_EQ(run.count, row.steps);
        EXPECT_EQ(run.total, row.total);
    }
}

TEST(MinimumSpanningTrees, LargestGraphCompletesWithEqualAndDistinctCosts)
{
    // Equal costs: Kruskal takes the star around vertex 1 (the first 98 entries), Prim too.
    makeCompleteGraph(maxVertices, [](int, int) { return 1; });
    // On 99 vertices every tree has 98 edges; with all costs equal, Kruskal's step 98 is [1,99].
    kruskalSteps(run);
    EXPECT_EQ(run.count, 98);
    EXPECT_EQ(run.total, 98);
    EXPECT_EQ(run.steps[97].v, 99);
    primSteps(run);
    EXPECT_EQ(run.count, 98);
    EXPECT_EQ(run.total, 98);
    EXPECT_EQ(run.steps[97].u, 1);

    // The largest costs a file accepts: the totals stay far inside the int range.
    makeCompleteGraph(maxVertices, [](int u, int v) { return maxEdgeCost - u * 100 - v; });
    kruskalSteps(run);
    int kruskalTotal = run.total;
    int chosen = 0;
    // Counts the chosen verdicts rather than run.count, because Kruskal also records rejected
    // steps.
    for (int i = 0; i < run.count; i++)
        chosen += run.steps[i].verdict == markChosen;
    EXPECT_EQ(chosen, 98);
    primSteps(run);
    EXPECT_EQ(run.count, 98);
    EXPECT_EQ(run.total, kruskalTotal);
}

// Both totals against the cheapest spanning tree found by trying every subset of n - 1 edges.
TEST(MinimumSpanningTrees, TotalsMatchBruteForceOnRandomGraphs)
{
    std::mt19937 random(20261211);
    for (int round = 0; round < 300; round++) {
        makeSmallRandomGraph(random);
        // Disconnected graphs have no spanning tree and are skipped.
        if (!isConnected())
            continue;
        int best = bruteForceMstTotal();
        SCOPED_TRACE("round " + std::to_string(round));
        kruskalSteps(run);
        EXPECT_EQ(run.total, best);
        primSteps(run);
        EXPECT_EQ(run.total, best);
        // Prim records only chosen edges, so its count is exactly one less than the vertex count.
        EXPECT_EQ(run.count, graph.vertexCount - 1);
    }
}
