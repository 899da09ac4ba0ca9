// The lesson graphs of examples/, read through the program's own reader: each must show what
// its line in the guides says (connected or not, the tree each algorithm builds, step by step),
// and each small one must be drawn clearly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "algorithms/connectivity.h"
#include "algorithms/mst_steps.h"
#include "canvas/geometry.h"
#include "graph/graph_files.h"
#include "graph/graph_state.h"

namespace {

MstSteps run;

const int C = markChosen;
const int R = markRejected;

void readLesson(const char* name)
{
    std::string path = std::string(GRAFURI_EXAMPLES_DIR) + "/" + name;
    ASSERT_EQ(readSavedGraph(path.c_str()), readOk) << path;
}

void expectSteps(const std::vector<MstStep>& expected)
{
    ASSERT_EQ(run.count, (int)expected.size());
    for (int i = 0; i < run.count; i++) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(run.steps[i].u, expected[i].u);
        EXPECT_EQ(run.steps[i].v, expected[i].v);
        EXPECT_EQ(run.steps[i].cost, expected[i].cost);
        EXPECT_EQ(run.steps[i].verdict, expected[i].verdict);
    }
}

// The chosen edges as a 0/1 matrix, to compare the trees of the two algorithms.
std::vector<int> treeOf(const MstSteps& steps)
{
    std::vector<int> tree(vertexSlots * vertexSlots, 0);
    for (int i = 0; i < steps.count; i++)
        if (steps.steps[i].verdict == markChosen)
            tree[steps.steps[i].u * vertexSlots + steps.steps[i].v] = 1;
    return tree;
}

int longestRunOfRejections(const MstSteps& steps)
{
    int longest = 0, current = 0;
    for (int i = 0; i < steps.count; i++) {
        current = steps.steps[i].verdict == markRejected ? current + 1 : 0;
        longest = current > longest ? current : longest;
    }
    return longest;
}

double distance(int x1, int y1, int x2, int y2)
{
    return std::sqrt(double(x1 - x2) * (x1 - x2) + double(y1 - y2) * (y1 - y2));
}

double distanceToSegment(int px, int py, int ax, int ay, int bx, int by)
{
    double dx = bx - ax, dy = by - ay;
    double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return std::sqrt((px - ax - t * dx) * (px - ax - t * dx) + (py - ay - t * dy) * (py - ay - t * dy));
}

// A cost label as painting places it: the top-left corner at the edge's integer midpoint.
// The cell is taken as 8 px a digit and 16 px high, the system font's size.
struct Cell {
    int left, top, right, bottom;
};

Cell labelCell(int u, int v)
{
    int x = (graph.posX[u] + graph.posX[v]) / 2, y = (graph.posY[u] + graph.posY[v]) / 2;
    int digits = (int)std::to_string(graph.cost[u][v]).size();
    return {x, y, x + 8 * digits, y + 16};
}

bool overlap(const Cell& a, const Cell& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the line of an edge runs through a cell, followed pixel by pixel.
bool crosses(const Edge& e, const Cell& cell)
{
    int dx = graph.posX[e.v] - graph.posX[e.u], dy = graph.posY[e.v] - graph.posY[e.u];
    int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i <= steps; i++) {
        double x = graph.posX[e.u] + dx * double(i) / steps;
        double y = graph.posY[e.u] + dy * double(i) / steps;
        if (x >= cell.left && x <= cell.right && y >= cell.top && y <= cell.bottom)
            return true;
    }
    return false;
}

// Every vertex can be told from its neighbours. Returns "" or the first fault found.
std::string crowdedVertices()
{
    for (int a = 1; a <= graph.vertexCount; a++)
        for (int b = a + 1; b <= graph.vertexCount; b++)
            if (isPresentVertex(a) && isPresentVertex(b) &&
                distance(graph.posX[a], graph.posY[a], graph.posX[b], graph.posY[b]) <= hitRadius)
                return "vertices " + std::to_string(a) + " and " + std::to_string(b) + " overlap";
    return "";
}

// A small graph drawn clearly: no edge passes through a vertex that is not its own, no cost
// label lies under a vertex or another label or is crossed by another edge, and no edge is so
// nearly vertical or horizontal that its zone, where no vertex may be put, stretches across
// the whole canvas.
std::string unclearDrawing()
{
    std::vector<Edge> edges;
    for (int u = 1; u <= graph.vertexCount; u++)
        for (int v = u + 1; v <= graph.vertexCount; v++)
            if (graph.cost[u][v] > 0)
                edges.push_back({u, v, graph.cost[u][v]});
    for (const Edge& e : edges) {
        std::string edge = "edge [" + std::to_string(e.u) + "," + std::to_string(e.v) + "]";
        if (std::abs(graph.posX[e.u] - graph.posX[e.v]) < edgeTolerance ||
            std::abs(graph.posY[e.u] - graph.posY[e.v]) < edgeTolerance)
            return edge + " has a zone across the canvas";
        Cell label = labelCell(e.u, e.v);
        for (int k = 1; k <= graph.vertexCount; k++) {
            if (!isPresentVertex(k))
                continue;
            Cell circle = {graph.posX[k] - vertexRadius, graph.posY[k] - vertexRadius,
                           graph.posX[k] + vertexRadius + 1, graph.posY[k] + vertexRadius + 1};
            if (overlap(label, circle))
                return edge + ": its cost lies under vertex " + std::to_string(k);
            if (k != e.u && k != e.v &&
                distanceToSegment(graph.posX[k], graph.posY[k], graph.posX[e.u], graph.posY[e.u],
                                  graph.posX[e.v], graph.posY[e.v]) <= hitRadius)
                return edge + " passes by vertex " + std::to_string(k);
        }
        for (const Edge& other : edges) {
            if (other.u == e.u && other.v == e.v)
                continue;
            if (overlap(label, labelCell(other.u, other.v)))
                return edge + ": its cost overlaps another cost";
            if (crosses(other, label))
                return edge + ": its cost is crossed by another edge";
        }
    }
    return "";
}

} // namespace

TEST(LessonGraphs, ReadAndDrawnClearly)
{
    const char* const small[] = {"lucrat.in", "insule.in", "egale.in", "ciclu.in", "clasic.in", "zece.in"};
    for (const char* name : small) {
        SCOPED_TRACE(name);
        readLesson(name);
        EXPECT_EQ(crowdedVertices(), "");
        EXPECT_EQ(unclearDrawing(), "");
    }
    readLesson("limita.in");
    EXPECT_EQ(crowdedVertices(), "");
}

TEST(LessonGraphs, IslandsAreNotConnected)
{
    readLesson("insule.in");
    EXPECT_FALSE(isConnected());
    EXPECT_EQ(graph.vertexCount, 8);
    EXPECT_EQ(totalCost(), 21);
}

// The small connected lessons, each with both runs step by step. Both trees cost the same;
// where costs tie, the two algorithms may choose different trees.
TEST(LessonGraphs, StepsOfBothAlgorithms)
{
    struct Lesson {
        const char* file;
        const char* shows;
        std::vector<MstStep> kruskal;
        std::vector<MstStep> prim;
        int total;
        int rejectionsInARow; // the longest run of Kruskal's rejections
        bool treesDiffer;
    };
    const Lesson lessons[] = {
        {"lucrat.in", "the worked example: Kruskal rejects [1,2], Prim takes it instead of [1,3]",
         {{2, 3, 1, C}, {1, 3, 2, C}, {1, 2, 2, R}, {3, 4, 2, C}},
         {{2, 3, 1, C}, {1, 2, 2, C}, {3, 4, 2, C}},
         5, 1, true},
        {"egale.in",
         "eleven of twelve edges cost 2: the exchange sort sends [1,2] from the first place to "
         "the eighth, and Kruskal's tree is complete before it; Prim walks round the rim from "
         "[4,5] and takes it",
         {{4, 5, 1, C}, {1, 6, 2, C}, {1, 7, 2, C}, {2, 3, 2, C}, {2, 7, 2, C}, {3, 4, 2, C}},
         {{4, 5, 1, C}, {3, 4, 2, C}, {2, 3, 2, C}, {1, 2, 2, C}, {1, 6, 2, C}, {1, 7, 2, C}},
         11, 0, true},
        {"ciclu.in",
         "two groups of four joined by one dear edge: once each group is a tree, Kruskal "
         "rejects their six other edges in a row before the link",
         {{1, 2, 1, C}, {3, 4, 1, C}, {5, 6, 1, C}, {7, 8, 1, C}, {6, 7, 2, C}, {2, 3, 2, C},
          {5, 7, 3, R}, {1, 3, 3, R}, {6, 8, 3, R}, {2, 4, 3, R}, {5, 8, 4, R}, {1, 4, 4, R},
          {3, 5, 5, C}},
         {{1, 2, 1, C}, {2, 3, 2, C}, {3, 4, 1, C}, {3, 5, 5, C}, {5, 6, 1, C}, {6, 7, 2, C},
          {7, 8, 1, C}},
         13, 6, false},
        {"clasic.in",
         "the nine-vertex graph of the textbooks, a to i numbered 1 to 9: Kruskal takes [2,3] "
         "(b-c), Prim [1,8] (a-h), both of cost 8",
         {{7, 8, 1, C}, {6, 7, 2, C}, {3, 9, 2, C}, {3, 6, 4, C}, {1, 2, 4, C}, {7, 9, 6, R},
          {3, 4, 7, C}, {8, 9, 7, R}, {2, 3, 8, C}, {1, 8, 8, R}, {4, 5, 9, C}},
         {{7, 8, 1, C}, {6, 7, 2, C}, {3, 6, 4, C}, {3, 9, 2, C}, {3, 4, 7, C}, {1, 8, 8, C},
          {1, 2, 4, C}, {4, 5, 9, C}},
         37, 1, true},
        {"zece.in", "ten vertices for a worksheet: Kruskal rejects [1,2] at step 7",
         {{3, 4, 2, C}, {5, 8, 2, C}, {1, 5, 3, C}, {6, 7, 3, C}, {9, 10, 3, C}, {2, 5, 4, C},
          {1, 2, 4, R}, {8, 9, 4, C}, {3, 6, 4, C}, {2, 6, 5, C}},
         {{3, 4, 2, C}, {3, 6, 4, C}, {6, 7, 3, C}, {2, 6, 5, C}, {1, 2, 4, C}, {1, 5, 3, C},
          {5, 8, 2, C}, {8, 9, 4, C}, {9, 10, 3, C}},
         30, 1, true},
    };
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(std::string(lesson.file) + ", " + lesson.shows);
        readLesson(lesson.file);
        ASSERT_TRUE(isConnected());
        kruskalSteps(run);
        expectSteps(lesson.kruskal);
        EXPECT_EQ(run.total, lesson.total);
        EXPECT_EQ(longestRunOfRejections(run), lesson.rejectionsInARow);
        std::vector<int> kruskalTree = treeOf(run);
        primSteps(run);
        expectSteps(lesson.prim);
        EXPECT_EQ(run.total, lesson.total);
        EXPECT_EQ(treeOf(run) != kruskalTree, lesson.treesDiffer);
    }
}

// Every edge costs its length in pixels: the tree is the outer ring of 60 and the inner ring
// of 39, each without one piece, joined by one of the shortest links between the rings, of
// cost 54: [24,76] for Kruskal, [6,64] for Prim.
TEST(LessonGraphs, CompleteGraphAtTheLimit)
{
    readLesson("limita.in");
    EXPECT_EQ(graph.vertexCount, maxVertices);
    EXPECT_EQ(graph.edgeCount, maxEdges);
    ASSERT_TRUE(isConnected());
    kruskalSteps(run);
    EXPECT_EQ(run.total, 3621);
    EXPECT_EQ(run.count, 100); // 98 chosen, and the two pieces that would close a ring
    EXPECT_EQ(longestRunOfRejections(run), 1);
    std::vector<int> kruskalTree = treeOf(run);
    EXPECT_EQ(kruskalTree[24 * vertexSlots + 76], 1);
    primSteps(run);
    EXPECT_EQ(run.total, 3621);
    EXPECT_EQ(run.count, 98);
    EXPECT_EQ(treeOf(run)[6 * vertexSlots + 64], 1);
    EXPECT_NE(treeOf(run), kruskalTree);
}
