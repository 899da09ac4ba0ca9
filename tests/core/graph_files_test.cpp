/*
 * Tests the graph file layer against the shared global `graph`, `selectedVertex` and `textBuffer`:
 * laying vertices out on a circle, loading the initial file, saving a graph and reading it back,
 * refusing malformed files with a named reason, and failing saves that leave the old file alone.
 * Each test first resets the state with clearGraphState, makeGraph or the builder helpers, then
 * works inside a TempFolder. Bare names such as "RuriDU.in" land in that folder, and some tests
 * count its files through ".". A save takes its target name from `textBuffer`, so setFileName must
 * run before saveGraphFile. Reads report a ReadProblem code, and a refused read must leave the
 * earlier state untouched.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "graph/graph_files.h"
#include "graph/graph_state.h"
#include "support/graph_builder.h"
#include "support/temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace {

struct Point {
    int x, y;
};

// Entry i is compared with vertex i + 1 because vertices are numbered from 1. Only as many
// vertices as there are entries are checked, so a one-entry list checks vertex 1 alone, as for the
// five-vertex file at 134.
void expectPositions(const std::vector<Point>& positions)
{
    for (size_t i = 0; i < positions.size(); i++) {
        SCOPED_TRACE("vertex " + std::to_string(i + 1));
        EXPECT_EQ(graph.posX[i + 1], positions[i].x);
        EXPECT_EQ(graph.posY[i + 1], positions[i].y);
    }
}

void setFileName(const char* name)
{
    // "%s" copies the name unchanged, cutting it to the buffer size and always ending it with a
    // terminator; saveGraphFile writes to whatever name is held here.
    std::snprintf(textBuffer, sizeof textBuffer, "%s", name);
}

#ifdef _WIN32
// Saved files end lines the platform's way, so the byte-for-byte expectations build every line
// with this ending.
const std::string lineEnd = "\r\n";
#else
const std::string lineEnd = "\n";
#endif

// The graph of the seven-line example: vertex 3 of 4 removed, edges {1,2} 7 and {2,4} 3.
void makeSevenLineExample()
{
    makeGraph(4, {{1, 2, 7}, {2, 4, 3}});
    // The removed vertex keeps its number: the file gets vertex lines for 1, 2 and 4 only, as the
    // expected text at 187 shows.
    removeTestVertex(3);
    placeVertex(1, 570, 300);
    placeVertex(2, 300, 30);
    placeVertex(4, 299, 570);
}

} // namespace

// The rows put vertex 1 at (570,300), then go up the screen first: for n = 4 vertex 2 is at
// (300,30). Coordinates are truncated, not rounded, so a value landing just below a whole number
// gives 299, as for n = 2's vertex 2.
TEST(CircleLayout, PlacesVerticesEvenlyWithTruncation)
{
    struct Row {
        int n;
        std::vector<Point> positions;
    };
    const Row rows[] = {
        {1, {{570, 300}}},
        {2, {{570, 300}, {30, 299}}},
        {3, {{570, 300}, {165, 66}, {164, 533}}},
        {4, {{570, 300}, {300, 30}, {30, 299}, {299, 570}}},
        {6, {{570, 300}, {435, 66}, {165, 66}, {30, 299}, {164, 533}, {434, 533}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("n = " + std::to_string(row.n));
        // Each row starts from a cleared state, so positions left by a previous count cannot pass
        // for the new layout.
        clearGraphState();
        // Only the count is set: the layout needs no edges.
        graph.vertexCount = row.n;
        layOutOnCircle();
        expectPositions(row.positions);
    }
}

// The same table in every build: the native one, x86_64 and i686 (whose x87 unit once put
// four coordinates one pixel off).
TEST(CircleLayout, EveryCountMatchesTheDoublePrecisionTable)
{
    struct Row {
        int n, k, x, y;
    };
    const Row table[] = {
#include "data/circle_layout.inc"
    };
    // Rows are one per (n, k) with 1 ≤ k ≤ n for n = 1..99, so 1 + 2 + … + 99 = 4950; a short or
    // extra include fails here before any comparison.
    ASSERT_EQ(std::size(table), 99u * 100 / 2);
    int n = 0;
    for (const Row& row : table) {
        // Rows of one count come together, so the layout is run once per count, not once per row.
        if (row.n != n) {
            n = row.n;
            clearGraphState();
            graph.vertexCount = n;
            layOutOnCircle();
        }
        EXPECT_EQ(graph.posX[row.k], row.x) << "n = " << n << ", vertex " << row.k;
        EXPECT_EQ(graph.posY[row.k], row.y) << "n = " << n << ", vertex " << row.k;
    }
}

TEST(CircleLayout, EveryVertexOfEveryCountStaysOnTheCanvas)
{
    // ASSERT ends the test at the first stray coordinate instead of reporting thousands.
    for (int n = 1; n <= maxVertices; n++) {
        clearGraphState();
        graph.vertexCount = n;
        layOutOnCircle();
        for (int k = 1; k <= n; k++) {
            ASSERT_GE(graph.posX[k], 30) << n;
            ASSERT_LE(graph.posX[k], 570) << n;
            ASSERT_GE(graph.posY[k], 30) << n;
            ASSERT_LE(graph.posY[k], 570) << n;
        }
    }
}

TEST(InitialFile, LoadsCountsEdgesAndCircle)
{
    TempFolder folder;
    writeBytes("RuriDU.in", "5 0\n");
    clearGraphState();
    // A selection is set beforehand to show that loading clears both selected vertices.
    selectedVertex = 3;
    secondVertex = 2;
    loadInitialGraph();
    EXPECT_EQ(graph.vertexCount, 5);
    EXPECT_EQ(graph.edgeCount, 0);
    EXPECT_EQ(graph.removedCount, 0);
    EXPECT_EQ(selectedVertex, 0);
    EXPECT_EQ(secondVertex, 0);
    expectPositions({{570, 300}});

    // The edge triples are (1,2,7), (2,4,3) and (3,4,1), the last split across a line break. After
    // the declared 3 edges the rest is never read. Vertex 4 touches {2,4} and {3,4}, so its degree
    // is 2.
    writeBytes("RuriDU.in", "4\t3\r\n1 2 7\r\n  2 4 3 3 4\n1\n trailing words are ignored");
    clearGraphState();
    loadInitialGraph();
    EXPECT_EQ(graph.vertexCount, 4);
    EXPECT_EQ(graph.edgeCount, 3);
    EXPECT_EQ(graph.cost[1][2], 7);
    EXPECT_EQ(graph.cost[2][1], 7);
    EXPECT_EQ(graph.cost[3][4], 1);
    EXPECT_EQ(graph.degree[4], 2);
    expectPositions({{570, 300}, {300, 30}, {30, 299}, {299, 570}});
}

TEST(InitialFile, MissingOrMalformedLeavesTheGraphEmpty)
{
    TempFolder folder;
    // In order: no file, an empty file, fewer edges than declared, a self-loop, and a vertex count
    // past the limit.
    const char* texts[] = {nullptr, "", "3 2\n1 2 5\n", "3 1\n1 1 5\n", "120 0\n"};
    for (const char* text : texts) {
        SCOPED_TRACE(text ? text : "(no file)");
        // Removing first makes the null case really have no file; removing a missing file is not
        // an error.
        std::filesystem::remove("RuriDU.in");
        if (text)
            writeBytes("RuriDU.in", text);
        clearGraphState();
        loadInitialGraph();
        EXPECT_EQ(graph.vertexCount, 0);
        EXPECT_EQ(graph.edgeCount, 0);
        // The first edge of the short file is not kept either: a failed load keeps no part of the
        // file.
        EXPECT_EQ(graph.cost[1][2], 0);
    }
}

// loadInitialGraph reads only the counts and edges of a saved file, so removed vertex 3 comes back
// and every vertex goes back to the circle.
TEST(InitialFile, SavedFileLoadsWithEveryVertexOnTheCircle)
{
    TempFolder folder;
    makeSevenLineExample();
    setFileName("RuriDU.in");
    ASSERT_TRUE(saveGraphFile());
    clearGraphState();
    loadInitialGraph();
    EXPECT_EQ(graph.vertexCount, 4);
    EXPECT_EQ(graph.removedCount, 0);
    EXPECT_EQ(graph.removed[3], 0);
    EXPECT_EQ(graph.edgeCount, 2);
    EXPECT_EQ(graph.cost[2][4], 3);
    expectPositions({{570, 300}, {300, 30}, {30, 299}, {299, 570}});
}

TEST(SavedFile, SevenLineExampleIsWrittenByteForByte)
{
    TempFolder folder;
    makeSevenLineExample();
    setFileName("graf.txt");
    ASSERT_TRUE(saveGraphFile());
    // Vertex count, edge count, each edge as "u v cost", then one "k x y" line per present vertex.
    const char* lines[] = {"4", "2", "1 2 7", "2 4 3", "1 570 300", "2 300 30", "4 299 570"};
    std::string expected;
    for (const char* line : lines)
        expected += line + lineEnd;
    EXPECT_EQ(readBytes("graf.txt"), expected);
    // Nothing but the target is left in the folder.
    int files = 0;
    // Only regular files are counted; exactly one means no temporary file from the save is left.
    for (auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(SavedFile, GraphWithoutEdgesHasOnlyVertexLines)
{
    TempFolder folder;
    makeGraph(2, {});
    placeVertex(1, 10, 20);
    placeVertex(2, 30, 40);
    setFileName("gol.txt");
    ASSERT_TRUE(saveGraphFile());
    // The edge count line is written even when it is 0.
    EXPECT_EQ(readBytes("gol.txt"), "2" + lineEnd + "0" + lineEnd + "1 10 20" + lineEnd +
                                        "2 30 40" + lineEnd);
}

TEST(SavedFile, SaveThenReadReproducesTheGraph)
{
    TempFolder folder;
    // Cost 100000, position (0,0) and position (755,650) are the largest and smallest values
    // accepted, per the refusals of 100001, 756 and 651 in the malformed table.
    makeGraph(6, {{1, 2, 9}, {2, 6, 1}, {4, 6, 100000}, {1, 4, 3}});
    removeTestVertex(3);
    placeVertex(6, 0, 0);
    placeVertex(5, 755, 650);
    GraphState saved = graph;
    setFileName("copie.txt");
    ASSERT_TRUE(saveGraphFile());

    // A different graph and a selection are put in place, so the read must replace them rather
    // than merge into them.
    makeGraph(2, {{1, 2, 1}});
    selectedVertex = 2;
    ASSERT_EQ(readSavedGraph("copie.txt"), readOk);
    EXPECT_EQ(selectedVertex, 0);
    // Vertex 3, removed before saving, has no vertex line, so the read marks it removed again.
    EXPECT_EQ(graph.removedCount, 1);
    EXPECT_TRUE(sameSavedGraph(graph, saved));
}

TEST(SavedFile, RemovedVertexRoundTrips)
{
    TempFolder folder;
    makeSevenLineExample();
    setFileName("g.txt");
    ASSERT_TRUE(saveGraphFile());
    clearGraphState();
    ASSERT_EQ(readSavedGraph("g.txt"), readOk);
    EXPECT_EQ(graph.vertexCount, 4);
    EXPECT_EQ(graph.removed[3], 1);
    EXPECT_EQ(graph.removedCount, 1);
}

TEST(SavedFile, SmallerGraphClearsRemovedFlagsAboveItsCount)
{
    TempFolder folder;
    // Three vertex lines over a six-vertex graph with vertex 5 removed: the read must clear flags
    // above the new count, and removedCount must drop to 0.
    writeBytes("mic.txt", "3\n1\n1 3 4\n1 100 100\n2 200 100\n3 300 300\n");
    makeGraph(6, {});
    removeTestVertex(5);
    ASSERT_EQ(readSavedGraph("mic.txt"), readOk);
    EXPECT_EQ(graph.removed[5], 0);
    EXPECT_EQ(graph.removedCount, 0);
    EXPECT_EQ(graph.vertexCount, 3);
}

TEST(SavedFile, InitialFormatIsLaidOutOnTheCircle)
{
    TempFolder folder;
    // A file with counts and edges but no vertex lines is accepted: no vertex is marked removed,
    // and all of them go on the circle.
    writeBytes("initial.txt", "4 2\n1 2 3\n3 4 5\n");
    makeGraph(2, {});
    ASSERT_EQ(readSavedGraph("initial.txt"), readOk);
    EXPECT_EQ(graph.removedCount, 0);
    EXPECT_EQ(graph.edgeCount, 2);
    expectPositions({{570, 300}, {300, 30}, {30, 299}, {299, 570}});
}

TEST(SavedFile, MissingFileChangesNothing)
{
    TempFolder folder;
    makeGraph(3, {{1, 2, 5}});
    selectedVertex = 2;
    GraphState before = graph;
    EXPECT_EQ(readSavedGraph("nu-exista.txt"), readCannotOpen);
    // An empty name is reported the same way as a missing file.
    EXPECT_EQ(readSavedGraph(""), readCannotOpen);
    EXPECT_TRUE(sameGraphBytes(graph, before));
    EXPECT_EQ(selectedVertex, 2);
}

TEST(SavedFile, MalformedFilesAreRefusedWholeWithTheirReason)
{
    struct Row {
        const char* text;
        ReadProblem problem;
    };
    // Each row names the first problem met; checks run from the counts through the edges to the
    // vertex lines. In the last of the first group, edge {1,2} is valid, but only vertices 1 and 3
    // get lines, so the edge touches a vertex without a line and the whole file is refused.
    const Row rows[] = {
        {"", readBadVertexCount},
        {"abc", readBadVertexCount},
        {"-1 0", readBadVertexCount},
        {"100 0", readBadVertexCount},
        {"99999999999999999999 0", readBadVertexCount},
        {"3", readBadEdgeCount},
        {"3 x", readBadEdgeCount},
        {"3 -1", readBadEdgeCount},
        {"3 4", readBadEdgeCount}, // a triangle has at most 3 edges
        {"3 2\n1 2 5\n", readMissingEdges},
        {"3 2\n1 2 5\n2 3", readMissingEdges},
        {"3 1\n1 4 5\n", readBadEndpoint},
        {"3 1\n0 2 5\n", readBadEndpoint},
        {"3 1\n2 2 5\n", readSelfLoop},
        {"3 2\n1 2 5\n2 1 6\n", readRepeatedEdge},
        {"3 1\n1 2 0\n", readBadCost},
        {"3 1\n1 2 -4\n", readBadCost},
        {"3 1\n1 2 100001\n", readBadCost},
        {"3 0\n4 10 10\n", readBadVertexLine},
        {"3 0\n0 10 10\n", readBadVertexLine},
        {"3 0\n1 10 10\n1 20 20\n", readRepeatedVertexLine},
        {"3 0\n1 10\n", readIncompleteVertexLine},
        {"3 0\n1 10 x\n", readIncompleteVertexLine},
        {"3 0\n1 -1 10\n", readBadPosition},
        {"3 0\n1 756 10\n", readBadPosition},
        {"3 0\n1 10 651\n", readBadPosition},
        {"3 1\n1 2 5\n1 10 10\n3 10 10\n", readEdgeWithoutVertex},
        // A number glued to other characters is never cut to its leading digits: it is a bad
        // value of its place.
        {"1.5 0", readBadVertexCount},
        {"3e0 0", readBadVertexCount},
        {"3 1.0\n", readBadEdgeCount},
        {"3 1\n1.5 2 5\n", readBadEndpoint},
        {"3 1\n1 2x 5\n", readBadEndpoint},
        {"3 1\n2 3 1.5\n", readBadCost}, // once read as cost 1
        {"3 1\n2 3 1.5", readBadCost},
        {"3 1\n1 2 1e3\n", readBadCost},
        {"3 1\n1 2 5abc\n", readBadCost},
        {"3 1\n1 2 4.0\n", readBadCost},
        {"3 1\n1 2 +7-\n", readBadCost},
        {"3 0\n1 10 10\n2x 5 5\n", readBadVertexLine},
        {"3 0\n1 10 10\n2.0 5 5\n", readBadVertexLine},
        {"3 0\n1 10.5 10\n", readBadPosition},
        {"3 0\n1 10 10,\n", readBadPosition},
        {"3 0\n1 10 10sfarsit\n", readBadPosition}, // the end of the vertex lines, but glued
        // Only a whole byte order mark, and only at the start.
        {"\xEF\xBB" "3 0\n", readBadVertexCount},
        {"\xEF" "3 0\n", readBadVertexCount},
        {"\xEF\xBB\xBF\xEF\xBB\xBF" "3 0\n", readBadVertexCount},
        {" \xEF\xBB\xBF" "3 0\n", readBadVertexCount},
        {"3\n\xEF\xBB\xBF" "0\n", readBadEdgeCount},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        writeBytes("rau.txt", row.text);
        // Every row starts from the same non-empty graph with a removed vertex and a selection, so
        // even a partial change by a refused read shows up.
        makeGraph(5, {{1, 2, 8}, {3, 4, 2}});
        removeTestVertex(5);
        selectedVertex = 3;
        GraphState before = graph;
        EXPECT_EQ(readSavedGraph("rau.txt"), row.problem);
        EXPECT_TRUE(sameGraphBytes(graph, before));
        EXPECT_EQ(selectedVertex, 3);
    }
}

TEST(SavedFile, AcceptsSignsAnyWhitespaceAndStopsAtTheFirstNonNumber)
{
    TempFolder folder;
    // The signs on "+3" and "+12" are accepted, and cost[3][1] is 12 through symmetry. The vertex
    // lines are 1 and 3, then "sfarsit" stops the reading, so "2 9 9" never gives vertex 2 a line
    // and vertex 2 is removed.
    writeBytes("ok.txt", "+3\t1\r\n1 3 +12\n\n 1 5 6\r\n3\t7 8 sfarsit 2 9 9");
    clearGraphState();
    ASSERT_EQ(readSavedGraph("ok.txt"), readOk);
    EXPECT_EQ(graph.cost[3][1], 12);
    EXPECT_EQ(graph.removed[2], 1);
    EXPECT_EQ(graph.posX[3], 7);
    EXPECT_EQ(graph.posY[1], 6);
}

// Numbers end at white space or at the end of the file; a byte order mark (Notepad writes
// one) changes nothing.
TEST(SavedFile, ByteOrderMarkAndEveryKindOfWhiteSpaceAreAccepted)
{
    struct Row {
        const char* name;
        std::string text;
    };
    // The same seven lines as makeSevenLineExample produces, with LF endings.
    const std::string example = "4\n2\n1 2 7\n2 4 3\n1 570 300\n2 300 30\n4 299 570\n";
    const Row rows[] = {
        {"as written", example},
        {"after a byte order mark", "\xEF\xBB\xBF" + example},
        {"byte order mark and CR LF", "\xEF\xBB\xBF" "4\r\n2\r\n1 2 7\r\n2 4 3\r\n1 570 300\r\n"
                                      "2 300 30\r\n4 299 570\r\n"},
        {"no line break at the end", "4 2 1 2 7 2 4 3 1 570 300 2 300 30 4 299 570"},
        {"tabs, vertical tabs, form feeds", "4\t2\v1 2 7\f2 4 3\t1 570 300 2 300 30 4 299 570"},
        {"a word after the vertex lines", example + "sfarsit 3 1 1"},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes("graf.txt", row.text);
        clearGraphState();
        ASSERT_EQ(readSavedGraph("graf.txt"), readOk);
        EXPECT_EQ(graph.vertexCount, 4);
        EXPECT_EQ(graph.cost[2][4], 3);
        EXPECT_EQ(graph.removed[3], 1);
        EXPECT_EQ(graph.posX[4], 299);
        EXPECT_EQ(graph.posY[4], 570);
    }
    // The initial file too.
    writeBytes("RuriDU.in", "\xEF\xBB\xBF" "3 1\r\n1 3 9\r\n");
    clearGraphState();
    loadInitialGraph();
    EXPECT_EQ(graph.vertexCount, 3);
    EXPECT_EQ(graph.cost[1][3], 9);
}

TEST(InitialFile, GluedNumberLeavesTheGraphEmpty)
{
    TempFolder folder;
    // Glued numbers and a partial byte order mark empty the graph here too, rather than loading a
    // cut-down value.
    for (const char* text : {"3 1\n1 2 1.5\n", "3 1\n1 2 5abc", "\xEF\xBB" "3 0"}) {
        SCOPED_TRACE(text);
        writeBytes("RuriDU.in", text);
        clearGraphState();
        loadInitialGraph();
        EXPECT_EQ(graph.vertexCount, 0);
        EXPECT_EQ(graph.cost[1][2], 0);
    }
}

#ifndef _WIN32
// A folder opens as a file on POSIX, and every read of it fails: no graph in it.
TEST(SavedFile, FolderIsNoGraphFile)
{
    TempFolder folder;
    // Relative to the temporary folder, which is the current directory during the test.
    std::filesystem::create_directory("dosar");
    makeGraph(2, {{1, 2, 3}});
    GraphState before = graph;
    EXPECT_EQ(readSavedGraph("dosar"), readCannotOpen);
    EXPECT_TRUE(sameGraphBytes(graph, before));
}
#endif

TEST(SaveFailure, LeavesThePreviousFileAndReportsFailure)
{
    TempFolder folder;
    makeGraph(2, {{1, 2, 3}});
    GraphState before = graph;
    std::filesystem::create_directory("dosar");
    writeBytes("vechi.txt", "old contents");
    // A name inside a missing folder, an existing folder, and an empty name: each save must report
    // failure.
    const char* names[] = {"lipsa/graf.txt", "dosar", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        setFileName(name);
        EXPECT_FALSE(saveGraphFile());
    }
    EXPECT_TRUE(std::filesystem::is_directory("dosar"));
    EXPECT_TRUE(std::filesystem::is_empty("dosar"));
    int files = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder.path()))
        files += entry.is_regular_file();
    // vechi.txt is the only regular file, so no failed attempt left anything behind.
    EXPECT_EQ(files, 1); // no temporary file left behind
    EXPECT_EQ(readBytes("vechi.txt"), "old contents");
    EXPECT_TRUE(sameGraphBytes(graph, before));
}

// A read-only file is never overwritten. (Windows refuses the move by itself; under Wine and on
// POSIX the program's own check is what refuses it.)
TEST(SaveFailure, ReadOnlyTargetStaysAsItWas)
{
    TempFolder folder;
    makeGraph(2, {{1, 2, 3}});
    writeBytes("protejat.txt", "old contents");
    // Only the owner's write bit is removed; the read bits stay, so the contents can still be
    // checked.
    std::filesystem::permissions("protejat.txt", std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    setFileName("protejat.txt");
    EXPECT_FALSE(saveGraphFile());
    EXPECT_EQ(readBytes("protejat.txt"), "old contents");
}

#ifdef _WIN32
// Another program holds the file open without sharing: the file cannot be replaced now, and
// can once it is closed. (Share modes are Windows semantics; Wine keeps them too.)
TEST(SaveFailure, TargetHeldOpenWithoutSharing)
{
    TempFolder folder;
    makeGraph(2, {{1, 2, 3}});
    writeBytes("deschis.txt", "old contents");
    // Share mode 0 opens the file without sharing, so no other handle can open it while this one
    // is held.
    HANDLE held = CreateFileA("deschis.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    setFileName("deschis.txt");
    EXPECT_FALSE(saveGraphFile());
    CloseHandle(held);
    EXPECT_EQ(readBytes("deschis.txt"), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left
    // The same save succeeds once the handle is closed, showing the earlier failure came from the
    // open handle.
    EXPECT_TRUE(saveGraphFile());
}
#else
// A write that fails half way (here: the file size limit, as a full disk would): the old
// file stays whole and no temporary file is left. SIGXFSZ keeps its default, which would end
// the process: the writer itself must not let it.
TEST(SaveFailure, FailingWriteKeepsThePreviousFile)
{
    TempFolder folder;
    // Costs u * v over the complete graph on maxVertices give thousands of edge lines, well past
    // the 4096-byte limit set below.
    makeCompleteGraph(maxVertices, [](int u, int v) { return u * v; });
    writeBytes("mare.txt", "old contents");
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    rlimit small = limit;
    // Only the soft limit is lowered; writing past it fails or raises SIGXFSZ, which would end the
    // test process.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    setFileName("mare.txt");
    bool saved = saveGraphFile();
    // The limit is restored right after the save, before any check, so the rest of the run writes
    // without it.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes("mare.txt"), "old contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left
}
#endif

TEST(FileNames, CompareFoldsOnlyAsciiLetters)
{
    // Only ASCII letters are folded. A trailing space, a "./" prefix or a shorter name makes names
    // differ, and two empty names are equal.
    EXPECT_TRUE(sameNameIgnoringCase("RURIDU.IN", "RuriDU.in"));
    EXPECT_TRUE(sameNameIgnoringCase("ruridu.in", "RuriDU.in"));
    EXPECT_FALSE(sameNameIgnoringCase("RuriDU.in ", "RuriDU.in"));
    EXPECT_FALSE(sameNameIgnoringCase("./RuriDU.in", "RuriDU.in"));
    EXPECT_FALSE(sameNameIgnoringCase("RuriDU.i", "RuriDU.in"));
    EXPECT_FALSE(sameNameIgnoringCase("\xC2", "\xE2")); // accented letters are not folded
    EXPECT_TRUE(sameNameIgnoringCase("", ""));
}
