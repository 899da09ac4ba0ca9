// The rules every graph of a class set meets: the drawing's geometry at its limits, and each
// rule refusing a graph that breaks it alone.
#include <gtest/gtest.h>

#include "lessons/teaching_rules.h"
#include "canvas/clean_drawing.h"
#include "support/graph_builder.h"

namespace {

// A graph that keeps every rule: 8 vertices, 10 edges, vertex 3 terminal; the triangles
// 1-2-7, 4-5-6 and 4-5-8 each lose one edge to the tree.
const int fixtureX[] = {0, 150, 260, 148, 666, 482, 335, 430, 614};
// Indexed by vertex number; entry 0 is unused.
const int fixtureY[] = {0, 529, 604, 331, 299, 60, 239, 588, 49};

void makeFixture()
{
    makeGraph(8, {{1, 2, 3}, {1, 3, 30}, {1, 6, 4}, {1, 7, 19}, {2, 7, 20}, {4, 5, 24},
                  {4, 6, 14}, {4, 8, 12}, {5, 6, 10}, {5, 8, 7}});
    for (int k = 1; k <= 8; k++)
        placeVertex(k, fixtureX[k], fixtureY[k]);
}

void setCost(int u, int v, int cost)
{
    // Writes both halves of the cost matrix, where 0 stands for no edge; degrees and the edge
    // count are left as they are.
    graph.cost[u][v] = graph.cost[v][u] = cost;
}

void removeEdge(int u, int v)
{
    // Unlike setCost alone, this also lowers both degrees and the edge count, so the counts match
    // the matrix for the size rule.
    setCost(u, v, 0);
    graph.degree[u]--;
    graph.degree[v]--;
    graph.edgeCount--;
}

// Costs along the tree 1-2, 1-7, 1-3, 1-6, 6-4, 4-5, 4-8 in this order, then the rest.
void setCosts(const int (*costs)[3], int count)
{
    for (int i = 0; i < count; i++)
        setCost(costs[i][0], costs[i][1], costs[i][2]);
}

} // namespace

TEST(CleanDrawing, GeometryAtTheLimits)
{
    struct Meet {
        int ax, ay, bx, by, cx, cy, dx, dy;
        bool meet;
        const char* why;
    };
    const Meet meets[] = {
        {0, 0, 10, 10, 0, 10, 10, 0, true, "a cross"},
        {0, 0, 10, 0, 5, 0, 5, 10, true, "an end on the other segment"},
        {0, 0, 10, 0, 5, 1, 5, 10, false, "an end one pixel off"},
        {0, 0, 10, 0, 5, 0, 20, 0, true, "along one line, overlapping"},
        {0, 0, 10, 0, 11, 0, 20, 0, false, "along one line, apart"},
        {0, 0, 10, 0, 0, 5, 10, 5, false, "parallel"},
        {0, 0, 10, 10, 20, 0, 12, 8, false, "the lines cross beyond an end"},
    };
    for (const Meet& row : meets) {
        SCOPED_TRACE(row.why);
        // Each case is checked in both argument orders; touching and overlapping along one line
        // count as meeting.
        EXPECT_EQ(segmentsMeet(row.ax, row.ay, row.bx, row.by, row.cx, row.cy, row.dx, row.dy),
                  row.meet);
        EXPECT_EQ(segmentsMeet(row.cx, row.cy, row.dx, row.dy, row.ax, row.ay, row.bx, row.by),
                  row.meet);
    }

    struct Near {
        int ax, ay, bx, by, x, y;
        bool near;
        const char* why;
    };
    // The limit is strict, under 20 px, and past an end the distance is to that end. For the
    // slanted edge of length 50, (31,8) lies |40·31 − 30·8| / 50 = 20 away and (27,11) lies 750 /
    // 50 = 15 away.
    const Near nears[] = {
        {0, 0, 100, 0, 50, 20, false, "exactly 20 from the middle"},
        {0, 0, 100, 0, 50, 19, true, "19 from the middle"},
        {0, 0, 100, 0, 119, 0, true, "19 beyond the end"},
        {0, 0, 100, 0, 120, 0, false, "20 beyond the end"},
        {0, 0, 30, 40, 31, 8, false, "a slanted edge, exactly 20 away"},
        {0, 0, 30, 40, 27, 11, true, "a slanted edge, 15 away"},
    };
    for (const Near& row : nears) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(segmentPassesNear(row.ax, row.ay, row.bx, row.by, row.x, row.y), row.near);
    }

    LabelBox label = {100, 100, 16, 16}; // pixels 100 .. 115 both ways

    struct Cover {
        int x, y;
        bool covers;
        const char* why;
    };
    // Covered means under 12 px from the box, whose sides lie at 100 and 116: distances 100 − 88 =
    // 12 and 128 − 116 = 12 do not cover, 11 does. From the corner (100,100), (93,90) is √149 ≈
    // 12.2 away and (93,91) is √130 ≈ 11.4.
    const Cover covers[] = {
        {88, 108, false, "a circle touching the left side"},
        {89, 108, true, "one pixel closer"},
        {128, 108, false, "touching the right side"},
        {93, 90, false, "near the corner, 12.2 away"},
        {93, 91, true, "near the corner, 11.4 away"},
        {108, 108, true, "on the label"},
    };
    for (const Cover& row : covers) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(labelCoversVertex(label, row.x, row.y), row.covers);
    }

    // A box covers x to x + width − 1, so a box starting at 116 only touches, while one at 115
    // shares a pixel.
    EXPECT_FALSE(labelsOverlap(label, {116, 100, 8, 16})) << "side by side";
    EXPECT_FALSE(labelsOverlap(label, {100, 116, 8, 16})) << "one above the other";
    EXPECT_TRUE(labelsOverlap(label, {115, 115, 8, 16})) << "one corner pixel shared";
    EXPECT_TRUE(labelsOverlap({115, 115, 8, 16}, label)) << "the same, the other way";
}

TEST(CleanDrawing, EachFaultFoundOnItsOwn)
{
    struct Row {
        int vertex, x, y;
        DrawingFault fault;
        const char* why;
    };
    // Each row moves one vertex of the fixture so that exactly one fault appears; vertex 8 refused
    // at y 39 shows the clean area starts at y 40.
    const Row rows[] = {
        {0, 0, 0, drawingClean, "the fixture as it is"},
        {8, 614, 39, faultOutside, "one pixel above the clean area"},
        {3, 75, 502, faultTooClose, "vertex 3 79 px from vertex 1"},
        {3, 341, 600, faultCrossing, "edge 1-3 across edge 2-7"},
        {3, 180, 446, faultGrazing, "vertex 3 beside edge 1-6"},
        {3, 250, 411, faultLabelOnVertex, "vertex 3 on the label of 1-6"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // Rebuilt each row so a vertex moved in one row does not carry into the next.
        makeFixture();
        if (row.vertex != 0)
            placeVertex(row.vertex, row.x, row.y);
        EXPECT_EQ(drawingFault(graph), row.fault);
    }

    // Two long parallel edges 21 px apart: clear of each other's ends, but their labels,
    // 15 px apart both ways, overlap.
    makeGraph(4, {{1, 2, 10}, {3, 4, 11}});
    placeVertex(1, 100, 100);
    placeVertex(2, 300, 300);
    placeVertex(3, 170, 140);
    placeVertex(4, 260, 230);
    EXPECT_EQ(drawingFault(graph), faultLabelsOverlap);
    // Takes 3-4 out of the matrix and the edge count, leaving no second label to overlap.
    setCost(3, 4, 0);
    graph.edgeCount--;
    EXPECT_EQ(drawingFault(graph), drawingClean) << "one edge alone";

    // A line through another edge's label, where the cost reads as the line's: two edges from
    // vertex 2 at a narrow angle, the lower one through the label of the upper, 11 px under
    // its line.
    makeGraph(3, {{1, 2, 10}, {2, 3, 11}});
    placeVertex(1, 380, 100);
    placeVertex(2, 700, 100);
    placeVertex(3, 60, 146);
    EXPECT_EQ(drawingFault(graph), faultLabelOnEdge);
    // Moving vertex 3 down widens the angle at vertex 2, so the lower edge clears the upper edge's
    // label.
    placeVertex(3, 60, 250);
    EXPECT_EQ(drawingFault(graph), drawingClean) << "the lower edge clear of the label";
}

TEST(TeachingRules, EachRuleRefusesAGraphThatBreaksIt)
{
    // Kruskal takes the tree edges first: no rejection.
    static const int treeFirst[][3] = {{1, 2, 1}, {1, 7, 2},  {1, 3, 3},  {1, 6, 4},  {4, 6, 5},
                                       {4, 5, 6}, {4, 8, 7}, {2, 7, 28}, {5, 6, 29}, {5, 8, 30}};
    // 2-7 and 5-6 rejected, but each tree edge in cost order touches the ones before it, so
    // Prim, starting at 1-2, takes them in Kruskal's order.
    static const int growingTree[][3] = {{1, 2, 1}, {1, 7, 2}, {2, 7, 3}, {1, 3, 4}, {1, 6, 5},
                                         {4, 6, 6}, {4, 5, 7}, {5, 6, 8}, {4, 8, 9}, {5, 8, 10}};
    struct Row {
        const char* why;
        void (*change)();
        int minVertices, maxVertices;
        TeachingRule rule;
    };
    // The fixture has 8 vertices and 10 edges, the fewest allowed since p + 2 = 10, while 2p − 1 =
    // 15 is the most; its costs, 3 to 30, are all distinct. A cost of 31 leaves the allowed range,
    // and 4 repeats the cost of 1-6.
    const Row rows[] = {
        {"the fixture as it is", [] {}, 5, 12, rulesKept},
        {"the fixture at the ends of its range", [] {}, 8, 8, rulesKept},
        {"8 vertices, above the range", [] {}, 5, 7, ruleSize},
        {"8 vertices, below the range", [] {}, 9, 12, ruleSize},
        {"vertex 3 removed", [] { removeTestVertex(3); }, 5, 12, ruleSize},
        {"9 edges, fewer than p + 2", [] { removeEdge(2, 7); }, 5, 12, ruleSize},
        {"16 edges, more than 2p - 1",
         [] {
             for (Edge e : {Edge{2, 6, 21}, {3, 6, 22}, {6, 7, 23}, {6, 8, 25}, {2, 3, 26},
                            {3, 7, 27}})
                 addTestEdge(e.u, e.v, e.cost);
         },
         5, 12, ruleSize},
        {"a cost of 31", [] { setCost(1, 3, 31); }, 5, 12, ruleCosts},
        {"a cost of 0 on an edge kept", [] { graph.cost[1][3] = 0; }, 5, 12, ruleCosts},
        {"two edges of cost 4", [] { setCost(1, 2, 4); }, 5, 12, ruleCosts},
        {"1-6 moved into the other half, now a K4",
         [] {
             // Without 1-6 the graph falls into {1,2,3,7} and {4,5,6,8}; adding 6-8 keeps the edge
             // count at 10 and completes the second half into a K4.
             removeEdge(1, 6);
             addTestEdge(6, 8, 4);
         },
         5, 12, ruleConnected},
        {"vertex 3 too close to vertex 1", [] { placeVertex(3, 75, 502); }, 5, 12, ruleDrawing},
        {"the tree's edges cheapest", [] { setCosts(treeFirst, 10); }, 5, 12, ruleRejections},
        {"the tree growing in cost order", [] { setCosts(growingTree, 10); }, 5, 12,
         rulePrimOrder},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        makeFixture();
        // The change runs on a fresh fixture, so only the row's own rule breaks.
        row.change();
        EXPECT_EQ(brokenTeachingRule(graph, row.minVertices, row.maxVertices), row.rule);
    }
}
