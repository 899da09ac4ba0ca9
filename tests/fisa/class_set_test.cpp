// grafuri-fisa --clasa: the real program writing class sets into real folders. Every graph is
// read back through the program's reader and checked against the rules by the code below,
// which shares nothing with the generator's own checks.
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "fisa/fisa_tools.h"
#include "graph/graph_files.h"
#include "graph/graph_state.h"
#include "graph/typed_graph.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const char usageStart[] =
    "           grafuri-fisa --clasa N [--tip T] [--varfuri A-B] [--muchii M] [--samanta S]"
    " [--prim-varf P] [--sectiuni L] [--desen D] FOLDER\n";

struct Point {
    long long x, y;
};

struct Line {
    int u, v, cost;
};

Point at(int k)
{
    return {graph.posX[k], graph.posY[k]};
}

std::vector<Line> edgesOfGraph()
{
    std::vector<Line> lines;
    for (int u = 1; u <= graph.vertexCount; u++)
        for (int v = u + 1; v <= graph.vertexCount; v++)
            if (graph.cost[u][v] != 0)
                lines.push_back({u, v, graph.cost[u][v]});
    return lines;
}

long long cross(Point o, Point a, Point b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether segments p1-p2 and q1-q2 share a point: solved for the parameters of both lines
// (as fractions, exactly), or, for parallel segments, by their overlap along one line.
bool segmentsShareAPoint(Point p1, Point p2, Point q1, Point q2)
{
    Point r = {p2.x - p1.x, p2.y - p1.y}, s = {q2.x - q1.x, q2.y - q1.y};
    Point w = {q1.x - p1.x, q1.y - p1.y};
    long long denominator = r.x * s.y - r.y * s.x;
    if (denominator != 0) {
        long long t = w.x * s.y - w.y * s.x, u = w.x * r.y - w.y * r.x;
        if (denominator < 0)
            denominator = -denominator, t = -t, u = -u;
        return t >= 0 && t <= denominator && u >= 0 && u <= denominator;
    }
    if (cross(p1, p2, q1) != 0)
        return false; // parallel lines apart
    auto along = [&](Point p) { return p.x * r.x + p.y * r.y; };
    long long a0 = std::min(along(p1), along(p2)), a1 = std::max(along(p1), along(p2));
    long long b0 = std::min(along(q1), along(q2)), b1 = std::max(along(q1), along(q2));
    return a0 <= b1 && b0 <= a1;
}

double distanceToSegment(Point a, Point b, Point p)
{
    double dx = (double)(b.x - a.x), dy = (double)(b.y - a.y);
    double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The cost label's pixels, as the canvas paints them: the text's top-left corner at the
// integer midpoint, 8 pixels per digit, 16 high; x0 .. x1 - 1, y0 .. y1 - 1.
struct Box {
    long long x0, y0, x1, y1;
};

Box labelOf(const Line& e)
{
    long long x = (graph.posX[e.u] + graph.posX[e.v]) / 2, y = (graph.posY[e.u] + graph.posY[e.v]) / 2;
    return {x, y, x + 8 * (long long)std::to_string(e.cost).size(), y + 16};
}

double distanceToBox(const Box& b, Point p)
{
    double dx = std::max({(double)(b.x0 - p.x), 0.0, (double)(p.x - b.x1)});
    double dy = std::max({(double)(b.y0 - p.y), 0.0, (double)(p.y - b.y1)});
    return std::hypot(dx, dy);
}

std::string drawingProblem(const std::vector<Line>& lines)
{
    int p = graph.vertexCount;
    for (int k = 1; k <= p; k++) {
        if (graph.posX[k] < 40 || graph.posX[k] > 715 || graph.posY[k] < 40 || graph.posY[k] > 610)
            return "vertex " + std::to_string(k) + " outside 40..715 x 40..610";
        for (int j = k + 1; j <= p; j++)
            if (std::hypot(graph.posX[k] - graph.posX[j], graph.posY[k] - graph.posY[j]) < 80)
                return "vertices " + std::to_string(k) + " and " + std::to_string(j) + " closer than 80";
    }
    for (size_t i = 0; i < lines.size(); i++) {
        const Line& a = lines[i];
        std::string name = std::to_string(a.u) + "-" + std::to_string(a.v);
        for (int k = 1; k <= p; k++)
            if (k != a.u && k != a.v && distanceToSegment(at(a.u), at(a.v), at(k)) < 20 - 1e-9)
                return "edge " + name + " passes within 20 px of vertex " + std::to_string(k);
        for (int k = 1; k <= p; k++)
            if (distanceToBox(labelOf(a), at(k)) < 12 - 1e-9)
                return "the label of " + name + " on vertex " + std::to_string(k);
        for (size_t j = i + 1; j < lines.size(); j++) {
            const Line& b = lines[j];
            bool shareEnd = a.u == b.u || a.u == b.v || a.v == b.u || a.v == b.v;
            if (!shareEnd && segmentsShareAPoint(at(a.u), at(a.v), at(b.u), at(b.v)))
                return "edges " + name + " and " + std::to_string(b.u) + "-" + std::to_string(b.v) + " cross";
            Box x = labelOf(a), y = labelOf(b);
            if (x.x0 < y.x1 && y.x0 < x.x1 && x.y0 < y.y1 && y.y0 < x.y1)
                return "the labels of " + name + " and " + std::to_string(b.u) + "-" + std::to_string(b.v) + " overlap";
        }
    }
    return "";
}

int findRoot(std::vector<int>& parent, int k)
{
    while (parent[k] != k)
        k = parent[k] = parent[parent[k]];
    return k;
}

// Kruskal's choices in order, and how many edges it turned down before the tree was whole.
std::vector<std::pair<int, int>> kruskalChoices(std::vector<Line> lines, int& rejected)
{
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.cost < b.cost; });
    std::vector<int> parent(graph.vertexCount + 1);
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<std::pair<int, int>> chosen;
    rejected = 0;
    for (const Line& e : lines) {
        if ((int)chosen.size() == graph.vertexCount - 1)
            break;
        int a = findRoot(parent, e.u), b = findRoot(parent, e.v);
        if (a == b) {
            rejected++;
            continue;
        }
        parent[a] = b;
        chosen.push_back({e.u, e.v});
    }
    return chosen;
}

// Prim's choices: the cheapest edge of the graph, then each time the cheapest edge with one
// end in the tree (the costs are distinct, so there are no ties).
std::vector<std::pair<int, int>> primChoices(const std::vector<Line>& lines)
{
    const Line& first = *std::min_element(lines.begin(), lines.end(),
                                          [](const Line& a, const Line& b) { return a.cost < b.cost; });
    std::set<int> tree = {first.u, first.v};
    std::vector<std::pair<int, int>> chosen = {{first.u, first.v}};
    while ((int)tree.size() < graph.vertexCount) {
        const Line* best = nullptr;
        for (const Line& e : lines)
            if (tree.count(e.u) != tree.count(e.v) && (best == nullptr || e.cost < best->cost))
                best = &e;
        if (best == nullptr)
            break;
        tree.insert(best->u);
        tree.insert(best->v);
        chosen.push_back({best->u, best->v});
    }
    return chosen;
}

// "" when the graph in memory keeps every rule of a class set, else the first it breaks.
std::string brokenRule(int minVertices, int maxVertices)
{
    int p = graph.vertexCount;
    if (graph.removedCount != 0 || p < minVertices || p > maxVertices)
        return "p = " + std::to_string(p) + ", " + std::to_string(graph.removedCount) + " removed";
    std::vector<Line> lines = edgesOfGraph();
    int m = (int)lines.size();
    if (m < p + 2 || m > 2 * p - 1)
        return "m = " + std::to_string(m) + " for p = " + std::to_string(p);
    std::set<int> costs;
    for (const Line& e : lines)
        if (e.cost < 1 || e.cost > 30 || !costs.insert(e.cost).second)
            return "cost " + std::to_string(e.cost) + " repeated or outside 1..30";
    std::vector<int> degree(p + 1);
    for (const Line& e : lines)
        degree[e.u]++, degree[e.v]++;
    if (*std::max_element(degree.begin(), degree.end()) < 3)
        return "no vertex of degree 3 or more";
    int rejected;
    std::vector<std::pair<int, int>> kruskal = kruskalChoices(lines, rejected);
    if ((int)kruskal.size() != p - 1)
        return "not connected";
    if (rejected < 2)
        return "Kruskal rejects " + std::to_string(rejected) + " edges";
    if (primChoices(lines) == kruskal)
        return "Prim chooses in Kruskal's order";
    return drawingProblem(lines);
}

std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).generic_string());
    return names;
}

std::string variantName(int number)
{
    char name[32];
    std::snprintf(name, sizeof name, "varianta-%02d.in", number);
    return name;
}

std::set<std::string> setFiles(int count)
{
    std::set<std::string> names = {"elevi.html", "barem.html", "barem.json"};
    for (int i = 1; i <= count; i++)
        names.insert(variantName(i));
    return names;
}

// The sheets of a page, in order: each from its <div class="fisa"> to the next, the last to
// the end of the body.
std::vector<std::string> sheetsOf(const std::string& page)
{
    std::vector<std::string> sheets;
    const std::string start = "<div class=\"fisa\">";
    for (size_t at = page.find(start); at != std::string::npos;) {
        size_t next = page.find(start, at + start.size());
        size_t stop = next == std::string::npos ? page.rfind("</body>") : next;
        sheets.push_back(page.substr(at, stop - at));
        at = next;
    }
    return sheets;
}

// "" when equal, else where the texts part, with a little of each: a whole sheet in a failure
// message would bury it.
std::string difference(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return "";
    size_t at = std::mismatch(actual.begin(), actual.begin() + std::min(actual.size(), expected.size()),
                              expected.begin()).first - actual.begin();
    return "from byte " + std::to_string(at) + ": \"" + actual.substr(at, 60) + "\" against \"" +
           expected.substr(at, 60) + "\"";
}

// A class set's sheet with its variant heading taken out: "<h1>Varianta 01</h1>\n<p>TITLE</p>"
// becomes "<h1>TITLE</h1>", as the sheet of the graph file alone reads.
std::string withoutVariantHeading(std::string sheet, const std::string& heading)
{
    std::string open = "<h1>" + heading + "</h1>\n<p>";
    size_t at = sheet.find(open);
    size_t close = sheet.find("</p>", at);
    if (at == std::string::npos || close == std::string::npos)
        return sheet;
    std::string title = sheet.substr(at + open.size(), close - at - open.size());
    return sheet.replace(at, close + 4 - at, "<h1>" + title + "</h1>");
}

// A variant's worksheet as its file alone gives it: the pages headed by the file's name, not
// the variant's, and no blank page to end on an even page.
std::string asAlone(std::string sheet, const std::string& heading, const std::string& name)
{
    std::string head = "<p class=\"antet\">" + heading + " · ";
    for (size_t at = sheet.find(head); at != std::string::npos; at = sheet.find(head, at))
        sheet.replace(at, head.size(), "<p class=\"antet\">" + name + " · ");
    size_t blank = sheet.find("<p class=\"liber\">");
    if (blank != std::string::npos) {
        size_t start = sheet.rfind("<div class=\"bloc pagina-noua\">", blank);
        size_t end = sheet.find("</div>\n", blank) + 7;
        sheet.erase(start, end - start);
    }
    return withoutVariantHeading(sheet, heading);
}

std::map<std::string, std::string> contentsOf(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    for (const std::string& name : filesIn(folder)) {
        std::string path = folder + "/" + name;
        contents[name] = fs::is_directory(path) ? "(folder)" : readBytes(path);
    }
    return contents;
}



// Whether the graph in memory (vertices 1..p, p <= 12) has a cycle through every vertex: the
// paths from vertex 1 over each set of vertices, by their last vertex.
bool hasHamiltonCycle()
{
    int p = graph.vertexCount;
    std::vector<std::vector<bool>> reach(1u << p, std::vector<bool>(p + 1, false));
    reach[1][1] = true;
    for (unsigned set = 1; set < (1u << p); set++)
        for (int last = 1; last <= p; last++)
            if (reach[set][last])
                for (int next = 2; next <= p; next++)
                    if (!(set & (1u << (next - 1))) && graph.cost[last][next] > 0)
                        reach[set | (1u << (next - 1))][next] = true;
    for (int last = 2; last <= p; last++)
        if (reach[(1u << p) - 1][last] && graph.cost[last][1] > 0)
            return true;
    return false;
}

} // namespace

// Every variant read back from its file keeps every rule; the variants of a set have the same
// vertices, edges and Kruskal rejections, and in a set of 4 or more each yes and each no of
// "has a terminal vertex", "eulerian" and "hamiltonian" stands in at least a quarter of them.
TEST(ClassSet, EveryVariantKeepsEveryRuleReadBackFromItsFile)
{
    struct Row {
        const char* seed;
        int count;
        const char* range; // nullptr: the default 6-9
        int minVertices, maxVertices;
        const char* edges; // nullptr: drawn for the set
    };
    const Row rows[] = {
        {"1", 30, nullptr, 6, 9, nullptr},     {"2", 60, "5-12", 5, 12, nullptr},
        {"3", 3, "5-5", 5, 5, nullptr},        {"4", 12, "7", 7, 7, nullptr},
        {"5", 12, "12-12", 12, 12, nullptr},   {"4294967295", 20, "7-10", 7, 10, nullptr},
        {"6", 30, "8-10", 8, 10, "13"},        {"7", 5, nullptr, 6, 9, "12"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("seed ") + row.seed);
        TempFolder folder;
        std::vector<std::string> arguments = {"--clasa", std::to_string(row.count), "--samanta", row.seed};
        if (row.range != nullptr)
            arguments.insert(arguments.end(), {"--varfuri", row.range});
        if (row.edges != nullptr)
            arguments.insert(arguments.end(), {"--muchii", row.edges});
        arguments.push_back("clasa");
        ToolRun run = runFisa(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "Folder: clasa\nVariante: " + std::to_string(row.count) + "\nSamanta: " + row.seed + "\n");
        EXPECT_EQ(filesIn("clasa"), setFiles(row.count));

        std::set<std::vector<int>> seen, shapes;
        int terminal = 0, eulerian = 0, hamiltonian = 0;
        for (int i = 1; i <= row.count; i++) {
            std::string name = "clasa/" + variantName(i);
            SCOPED_TRACE(name);
            ASSERT_EQ(readSavedGraph(name.c_str()), readOk);
            EXPECT_EQ(brokenRule(row.minVertices, row.maxVertices), "");
            std::vector<Line> lines = edgesOfGraph();
            std::vector<int> key = {graph.vertexCount};
            for (const Line& e : lines)
                key.insert(key.end(), {e.u, e.v, e.cost});
            EXPECT_TRUE(seen.insert(key).second) << "the same edges and costs as an earlier variant";
            int rejected;
            kruskalChoices(lines, rejected);
            shapes.insert({graph.vertexCount, (int)lines.size(), rejected});
            if (row.edges != nullptr) {
                EXPECT_EQ((int)lines.size(), std::atoi(row.edges));
            }
            bool even = true, leaf = false;
            for (int k = 1; k <= graph.vertexCount; k++) {
                even = even && graph.degree[k] % 2 == 0;
                leaf = leaf || graph.degree[k] == 1;
            }
            terminal += leaf;
            eulerian += even; // every variant is connected
            hamiltonian += hasHamiltonCycle();
        }
        EXPECT_EQ(shapes.size(), 1u) << "vertices, edges and rejections differ between variants";
        if (row.count >= 4) {
            int quarter = (row.count + 3) / 4;
            for (int yes : {terminal, eulerian, hamiltonian}) {
                EXPECT_GE(yes, quarter) << terminal << " " << eulerian << " " << hamiltonian;
                EXPECT_GE(row.count - yes, quarter) << terminal << " " << eulerian << " " << hamiltonian;
            }
        }
    }
}

TEST(ClassSet, PagesHoldEveryVariantsSheetsAndAnswersInOrder)
{
    TempFolder folder;
    ASSERT_EQ(runFisa({"--clasa", "3", "--samanta", "11", "clasa"}).exitCode, 0);
    std::string worksheets = readBytes("clasa/elevi.html"), answerKeys = readBytes("clasa/barem.html");
    EXPECT_NE(worksheets.find("<title>Fișe de lucru: 3 variante</title>"), std::string::npos);
    EXPECT_NE(answerKeys.find("<title>Barem: 3 variante</title>"), std::string::npos);
    std::vector<std::string> studentSheets = sheetsOf(worksheets), keySheets = sheetsOf(answerKeys);
    ASSERT_EQ(studentSheets.size(), 3u);
    ASSERT_EQ(keySheets.size(), 3u);
    std::string json = "[\n";
    for (int i = 1; i <= 3; i++) {
        std::string name = variantName(i), heading = "Varianta 0" + std::to_string(i);
        SCOPED_TRACE(name);
        // Each sheet is the one grafuri-fisa writes for that variant's file alone.
        ToolRun alone = runFisa({"clasa/" + name});
        ASSERT_EQ(alone.exitCode, 0) << alone.err;
        std::string stem = "clasa/varianta-0" + std::to_string(i);
        std::vector<std::string> student = sheetsOf(readBytes(stem + "-elev.html"));
        std::vector<std::string> key = sheetsOf(readBytes(stem + "-barem.html"));
        ASSERT_EQ(student.size(), 1u);
        ASSERT_EQ(key.size(), 1u);
        EXPECT_EQ(difference(asAlone(studentSheets[i - 1], heading, name), student[0]), "");
        std::string keySheet = keySheets[i - 1];
        size_t remakeAt = keySheet.find("<p class=\"refacere\">"); // after the last one only
        EXPECT_EQ(remakeAt != std::string::npos, i == 3);
        if (remakeAt != std::string::npos)
            keySheet.erase(remakeAt, keySheet.find('\n', remakeAt) + 1 - remakeAt);
        EXPECT_EQ(difference(withoutVariantHeading(keySheet, heading), key[0]), "");
        EXPECT_EQ(countOf(studentSheets[i - 1], "Numele și prenumele:"), 1);
        EXPECT_EQ(countOf(studentSheets[i - 1], "class=\"raspuns\""), 0);
        EXPECT_GT(countOf(keySheets[i - 1], "class=\"raspuns\""), 0);

        ToolRun answers = runFisa({"--json", "clasa/" + name});
        ASSERT_EQ(answers.exitCode, 0) << answers.err;
        json += (i > 1 ? ",\n" : "") + answers.out;
    }
    // The seed and the options first, so that a lost set can be made again; then every
    // variant's object as --json writes it.
    EXPECT_EQ(difference(readBytes("clasa/barem.json"),
                         "{\n\"samanta\":11,\n\"optiuni\":[\"--clasa\",\"3\",\"--varfuri\",\"6-9\","
                         "\"--samanta\",\"11\"],\n\"variante\":" + json + "]\n}\n"),
              "");
    const std::string remake = "Setul se face din nou, la fel, cu <code>grafuri-fisa --clasa 3 "
                               "--varfuri 6-9 --samanta 11 FOLDER</code>";
    EXPECT_EQ(countOf(answerKeys, remake), 1);
    EXPECT_EQ(worksheets.find("--samanta"), std::string::npos) << "not on the students' pages";
}

// Prim from a vertex in every variant, as on single sheets; a vertex that some variant may
// lack is refused before anything is drawn.
TEST(ClassSet, PrimFromAVertexInEveryVariant)
{
    TempFolder folder;
    ASSERT_EQ(runFisa({"--clasa", "2", "--samanta", "5", "--prim-varf", "1", "clasa"}).exitCode, 0);
    std::string keys = readBytes("clasa/barem.html");
    EXPECT_EQ(countOf(keys, "Arborele pornește din vârful 1;"), 2);
    for (int i = 1; i <= 2; i++) {
        ToolRun alone = runFisa({"--json", "--prim-varf", "1", "clasa/" + variantName(i)});
        EXPECT_NE(readBytes("clasa/barem.json").find(alone.out), std::string::npos) << i;
    }
    ToolRun refused = runFisa({"--clasa", "2", "--varfuri", "5-7", "--prim-varf", "6", "alt"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
              "grafuri-fisa: --prim-varf 6: fiecare graf al setului trebuie sa aiba varful; "
              "alegeti cel mult 5 (cel mai mic numar de varfuri)");
    EXPECT_FALSE(fs::exists("alt"));
}

// The sections chosen for a set: on every variant's sheets, and among the options that make
// the set again.
TEST(ClassSet, ChosenSectionsInEveryVariantAndInTheRemakeLine)
{
    TempFolder folder;
    ASSERT_EQ(runFisa({"--clasa", "2", "--samanta", "5", "--sectiuni", "prim,grade", "clasa"}).exitCode, 0);
    for (const char* page : {"clasa/elevi.html", "clasa/barem.html"}) {
        std::string text = readBytes(page);
        EXPECT_EQ(countOf(text, "Algoritmul lui Prim"), 2) << page;
        EXPECT_EQ(countOf(text, "Vârfuri, muchii și grade"), 2) << page;
        EXPECT_EQ(countOf(text, "Algoritmul lui Kruskal"), 0) << page;
        EXPECT_EQ(countOf(text, "Reprezentarea grafului"), 0) << page;
    }
    EXPECT_NE(readBytes("clasa/barem.json").find("\"--sectiuni\",\"grade,prim\""), std::string::npos);
    EXPECT_NE(readBytes("clasa/barem.html").find("--samanta 5 --sectiuni grade,prim FOLDER"),
              std::string::npos);
}

TEST(ClassSet, ThePrintedSeedMakesTheSameSetAgain)
{
    TempFolder folder;
    ToolRun first = runFisa({"--clasa", "5", "--varfuri", "5-12", "intai"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string head = "Folder: intai\nVariante: 5\nSamanta: ";
    ASSERT_EQ(first.out.compare(0, head.size(), head), 0) << first.out;
    std::string seed = first.out.substr(head.size());
    ASSERT_FALSE(seed.empty());
    ASSERT_EQ(seed.back(), '\n');
    seed.pop_back();
    ASSERT_EQ(seed.find_first_not_of("0123456789"), std::string::npos) << seed;

    ToolRun again = runFisa({"--samanta", seed, "--varfuri", "5-12", "--clasa", "5", "iar"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "Folder: iar\nVariante: 5\nSamanta: " + seed + "\n");
    EXPECT_EQ(contentsOf("iar"), contentsOf("intai"));

    // Another seed, other graphs.
    std::string other = std::to_string((std::stoull(seed) + 1) % 4294967296ULL);
    ASSERT_EQ(runFisa({"--clasa", "5", "--varfuri", "5-12", "--samanta", other, "alta"}).exitCode, 0);
    EXPECT_NE(readBytes("alta/varianta-01.in"), readBytes("intai/varianta-01.in"));
}

// The commands that write a folder, each through the one folder writer: the words that choose
// it, the files it writes and what it says of a folder in use, of a file with the folder's
// name and of a file not written.
struct FolderCommand {
    const char* name;
    std::vector<std::string> words;
    int sizeLimit; // in KiB: a file over it fails to be written (the first the command writes
                   // keeps it for a class set, not for tests)
    std::set<std::string> files;
    std::string inUse, notAFolder, notWritten;
};

std::vector<FolderCommand> folderCommands()
{
    return {
        {"--clasa", {"--clasa", "3", "--samanta", "7"}, 100, setFiles(3),
         "Folderul nu este gol! Setul de fise se scrie intr-un folder nou sau gol.",
         "Exista un fisier cu acest nume; setul de fise cere un folder.",
         "Setul de fise nu a fost scris! Un fisier nu poate fi scris."},
        {"--grila", {"--grila", "--clasa", "3", "--samanta", "7"}, 10,
         {"elevi.html", "barem.html", "barem.json", "teste.gift"},
         "Folderul nu este gol! Testele se scriu intr-un folder nou sau gol.",
         "Exista un fisier cu acest nume; testele cer un folder.",
         "Testele nu au fost scrise! Un fisier nu poate fi scris."},
    };
}

ToolRun runInto(const FolderCommand& command, const std::string& folder)
{
    std::vector<std::string> words = command.words;
    words.push_back(folder);
    return runFisa(words);
}

TEST(ClassSet, TakesANewOrEmptyFolderAndRefusesAnyOther)
{
    struct Row {
        const char* why;
        const char* folder;
        const char* prepare; // a shell command run first in the test's folder, or nullptr
        int exitCode;
        const char* message; // on standard error when refused; IN_USE and NOT_A_FOLDER stand
                             // for the command's own words
    };
    const Row rows[] = {
        {"a new folder", "clasa", nullptr, 0, nullptr},
        {"new folders inside new folders", "a/b/clasa", nullptr, 0, nullptr},
        {"an empty folder", "clasa", "mkdir clasa", 0, nullptr},
        {"an empty folder named with a slash", "clasa/", "mkdir clasa", 0, nullptr},
        {"a new folder named with a final /.", "clasa/.", nullptr, 0, nullptr},
        {"a new folder reached through a new one and ..", "nou/../clasa", nullptr, 0, nullptr},
        {"an empty folder but for an interrupted writer's leftover", "clasa",
         "mkdir clasa && touch -d '2 minutes ago' clasa/.grafuri-0123abcd.tmp", 0, nullptr},
        // A link to nothing (a stick not plugged in) is neither missing nor removed.
        {"a folder inside a link to nothing", "stick/11A", "ln -s /nu-exista-grafuri stick", 1,
         "Folderul nu poate fi creat!"},
        {"a link to nothing itself", "stick", "ln -s /nu-exista-grafuri stick", 1,
         "Numele este o legatura catre un folder care nu exista!"},
        {"a folder holding a file", "clasa", "mkdir clasa && echo 5 >clasa/note.txt", 1, "IN_USE"},
        {"a folder holding a file of an earlier run", "clasa",
         "mkdir clasa && echo 4 >clasa/elevi.html", 1, "IN_USE"},
        {"a folder holding an empty folder", "clasa", "mkdir -p clasa/vechi", 1, "IN_USE"},
        {"a file of that name", "clasa", "echo 5 >clasa", 1, "NOT_A_FOLDER"},
        {"a file where a folder of the path should be", "f/clasa", "echo 5 >f", 1,
         "Folderul nu poate fi creat!"},
        {"a name longer than the program takes (4,064 bytes)", nullptr, nullptr, 1,
         "Numele folderului este prea lung!"},
    };
    for (const FolderCommand& command : folderCommands()) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(command.name) + ": " + row.why);
            TempFolder folder;
            if (row.prepare != nullptr) {
                ASSERT_EQ(std::system(row.prepare), 0);
            }
            std::string target = row.folder != nullptr ? row.folder : std::string(4065, 'd');
            std::map<std::string, std::string> before = contentsOf(".");
            ToolRun run = runInto(command, target);
            EXPECT_EQ(run.exitCode, row.exitCode);
            if (row.exitCode == 0) {
                EXPECT_EQ(run.err, "");
                EXPECT_EQ(filesIn(target), command.files);
                continue;
            }
            EXPECT_EQ(run.out, "");
            std::string words = row.message;
            words = words == "IN_USE" ? command.inUse : words == "NOT_A_FOLDER" ? command.notAFolder : words;
            std::string message = target.size() < 100 ? "grafuri-fisa: " + target + ": " + words + "\n"
                                                      : words + "\n";
            EXPECT_TRUE(run.err.size() >= message.size() &&
                        run.err.compare(run.err.size() - message.size(), std::string::npos, message) == 0)
                << run.err;
            EXPECT_EQ(contentsOf("."), before) << "nothing written, nothing changed";
        }
    }
}

// A folder that cannot be listed is said to be so, not to be in use. Root lists any folder:
// the program then runs without the capabilities that allow it (setpriv).
TEST(ClassSet, AFolderThatCannotBeListedIsSaidSo)
{
    std::string asOrdinaryUser = geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search -- " : "";
    for (const FolderCommand& command : folderCommands()) {
        SCOPED_TRACE(command.name);
        TempFolder folder;
        ASSERT_EQ(std::system("mkdir clasa && chmod 000 clasa"), 0);
        std::string words;
        for (const std::string& word : command.words)
            words += " " + word;
        ToolRun run = runCommand(asOrdinaryUser + ::quoted(GRAFURI_FISA_EXE) + words + " clasa");
        ASSERT_EQ(std::system("chmod 700 clasa"), 0);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "grafuri-fisa: clasa: Folderul nu poate fi citit!\n");
        EXPECT_TRUE(fs::is_empty("clasa"));
    }
}

// Two runs into one new folder at once: exactly one writes its files, whole, and the other says
// the folder is taken; the files left are exactly what its seed makes.
TEST(ClassSet, OfTwoRunsIntoOneFolderExactlyOneWritesItsSet)
{
    for (const FolderCommand& command : folderCommands()) {
        SCOPED_TRACE(command.name);
        TempFolder folder;
        std::vector<std::string> seven = command.words, eight = command.words;
        eight.back() = "8";
        seven.push_back("ref7");
        eight.push_back("ref8");
        ASSERT_EQ(runFisa(seven).exitCode + runFisa(eight).exitCode, 0);
        std::map<std::string, std::string> set7 = contentsOf("ref7"), set8 = contentsOf("ref8");
        std::string words7, words8, exe = ::quoted(GRAFURI_FISA_EXE);
        for (size_t i = 0; i + 1 < seven.size(); i++) {
            words7 += " " + seven[i];
            words8 += " " + eight[i];
        }
        for (int round = 0; round < 6; round++) {
            SCOPED_TRACE(round);
            ToolRun run = runCommand("sh -c " + ::quoted(exe + words7 + " clasa >o7 2>e7 & p7=$!; " +
                                                         exe + words8 + " clasa >o8 2>e8 & p8=$!; "
                                                         "wait $p7; a=$?; wait $p8; echo $a $?"));
            std::string codes = run.out;
            std::string errors = readBytes("e7") + readBytes("e8");
            EXPECT_TRUE(codes == "0 1\n" || codes == "1 0\n") << codes << errors;
            EXPECT_EQ(errors, "grafuri-fisa: clasa: " + command.inUse + "\n");
            std::map<std::string, std::string> left = contentsOf("clasa");
            EXPECT_TRUE(left == set7 || left == set8) << "a mixed set";
            fs::remove_all("clasa");
        }
    }
}

// A write that fails (a file over a size limit: the answer keys of a class set, whose
// worksheets keep it, the students' pages of tests): every file written removed again, the
// folders made for them too, a folder that was there left empty.
TEST(ClassSet, AFailedWriteLeavesNothingBehind)
{
    struct Row {
        const char* folder;
        bool existed;
    };
    const Row rows[] = {{"clasa", false}, {"a/b/clasa", false}, {"gol", true}};
    for (const FolderCommand& command : folderCommands()) {
        std::string words;
        for (const std::string& word : command.words)
            words += " " + word;
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(command.name) + " " + row.folder);
            TempFolder folder;
            if (row.existed)
                fs::create_directory(row.folder);
            std::map<std::string, std::string> before = contentsOf(".");
            // The limit's signal ignored, so the write fails instead of ending the program.
            ToolRun run = runCommand("sh -c " + ::quoted("trap '' XFSZ; ulimit -f " +
                                                         std::to_string(command.sizeLimit) + "; exec " +
                                                         ::quoted(GRAFURI_FISA_EXE) + words + " " +
                                                         row.folder));
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, "grafuri-fisa: " + std::string(row.folder) + ": " +
                                   command.notWritten + "\n");
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(contentsOf("."), before);
        }
    }
}

// Asked to stop (SIGTERM, as Ctrl+C or a closed terminal) once its first file is there, a run
// removes every file it wrote and the folders it made: no half folder that a new run would
// refuse.
TEST(ClassSet, AStopWhileWritingLeavesNothingBehind)
{
    for (const FolderCommand& command : folderCommands()) {
        SCOPED_TRACE(command.name);
        TempFolder folder;
        std::string words;
        for (const std::string& word : command.words)
            words += " " + (word == "3" ? std::string("60") : word); // a class of 60: long to write
        ToolRun run = runCommand(
            "sh -c " + ::quoted(::quoted(GRAFURI_FISA_EXE) + words + " a/clasa >/dev/null & p=$!; "
                                "while [ ! -e a/clasa/elevi.html ] && kill -0 $p 2>/dev/null; do :; done; "
                                "kill -TERM $p; wait $p; echo $?"));
        EXPECT_EQ(run.out, "143\n") << "stopped by the signal, after its first file";
        EXPECT_FALSE(fs::exists("a")) << "the folders it made removed";
    }
}

// What was wrong comes first, then the usage of every command.
TEST(ClassSet, WrongUsageSaysWhyThenGivesTheUsageExitTwoAndWritesNothing)
{
    const std::string count = ": trebuie un numar intreg de la 1 la 60";
    const std::string range = "--varfuri cere A-B, doua numere cu 5 <= A <= B <= 12, sau un singur numar";
    const std::string variety = ": un set de 4 sau mai multe variante cere grafuri de cel putin 7 "
                                "varfuri, ca raspunsurile da/nu sa difere de la o varianta la alta";
    const std::string seed = ": trebuie un numar intreg de la 0 la 4294967295";
    struct Row {
        std::vector<std::string> arguments;
        std::string reason;
    };
    const Row rows[] = {
        {{"--clasa", "0", "clasa"}, "--clasa \"0\"" + count},
        {{"--clasa", "61", "clasa"}, "--clasa \"61\"" + count},
        {{"--clasa", "-3", "clasa"}, "--clasa \"-3\"" + count},
        {{"--clasa", "5x", "clasa"}, "--clasa \"5x\"" + count},
        {{"--clasa", "", "clasa"}, "--clasa \"\"" + count},
        {{"--clasa", "99999999999999999999", "clasa"}, "--clasa \"99999999999999999999\"" + count},
        {{"clasa", "--clasa"}, "dupa --clasa trebuie un numar de la 1 la 60"},
        {{"--clasa", "30"}, "lipseste folderul setului de fise"},
        {{"--clasa", "30", "clasa", "alta"}, "\"alta\" este in plus: setul se scrie intr-un singur folder"},
        {{"--clasa", "30", "--clasa", "30", "clasa"}, "optiunea --clasa apare de doua ori"},
        {{"--clasa", "30", "--elev", "clasa"}, "optiunea --elev nu este cunoscuta pentru --clasa"},
        {{"--clasa", "30", "--varfuri", "3-6", "clasa"}, range},
        {{"--clasa", "30", "--varfuri", "4-13", "clasa"}, range},
        {{"--clasa", "30", "--varfuri", "9-6", "clasa"}, range},
        {{"--clasa", "30", "--varfuri", "4-5", "clasa"}, range},
        {{"--clasa", "30", "--varfuri", "6", "clasa"}, "--varfuri 6-6" + variety},
        {{"--clasa", "4", "--varfuri", "5-6", "clasa"}, "--varfuri 5-6" + variety},
        {{"--clasa", "30", "--muchii", "6", "clasa"}, "--muchii \"6\": trebuie un numar intreg de la 7 la 23"},
        {{"--clasa", "30", "--muchii", "24", "clasa"}, "--muchii \"24\": trebuie un numar intreg de la 7 la 23"},
        {{"--clasa", "30", "--muchii", "19", "clasa"},
         "--muchii 19: grafurile de 6-9 varfuri ale setului au intre 10 si 14 muchii"},
        {{"--clasa", "3", "--varfuri", "5", "--muchii", "9", "clasa"},
         "--muchii 9: grafurile de 5-5 varfuri ale setului au intre 7 si 7 muchii"},
        {{"--clasa", "30", "--muchii", "12", "--muchii", "12", "clasa"}, "optiunea --muchii apare de doua ori"},
        {{"--clasa", "30", "--varfuri", "6-", "clasa"}, range},
        {{"--clasa", "30", "--varfuri", "6--9", "clasa"}, range},
        {{"--clasa", "30", "--varfuri", "clasa"}, range},
        {{"--clasa", "30", "--samanta", "-1", "clasa"}, "--samanta \"-1\"" + seed},
        {{"--clasa", "30", "--samanta", "4294967296", "clasa"}, "--samanta \"4294967296\"" + seed},
        {{"--clasa", "30", "--samanta", "0x10", "clasa"}, "--samanta \"0x10\"" + seed},
        {{"--clasa", "30", "--tip", "graf", "clasa"}, "--tip cere orientat, arbore sau neorientat"},
        {{"--clasa", "30", "--tip", "arbore", "--tip", "arbore", "clasa"},
         "optiunea --tip apare de doua ori"},
        {{"--clasa", "30", "--tip", "orientat", "--muchii", "12", "clasa"},
         "--muchii, --prim-varf si --sectiuni sunt pentru grafurile neorientate cu costuri; un "
         "set --tip orientat are aceleasi intrebari la toate variantele"},
    };
    TempFolder folder;
    for (const Row& row : rows) {
        std::string line;
        for (const std::string& word : row.arguments)
            line += " [" + word + "]";
        SCOPED_TRACE(line);
        ToolRun run = runFisa(row.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        std::string reason = "grafuri-fisa: " + row.reason + "\n";
        EXPECT_EQ(run.err.compare(0, reason.size(), reason), 0) << run.err;
        EXPECT_NE(run.err.find(usageStart), std::string::npos) << run.err;
        EXPECT_TRUE(filesIn(".").empty());
    }
}

// Both pages of a set printed by headless Chromium. The worksheets: every page headed by its
// variant and its page within it, each variant on an even number of pages (so on sheets of
// its own when printed on both sides), no more than 4 of them at the default sizes, 6 at the
// largest. The answer keys: every variant starts a printed page.
TEST(ClassSetPrinting, EachVariantOnSheetsOfItsOwnHeadedOnEveryPage)
{
    struct Row {
        std::vector<std::string> options;
        int variants, mostPages;
    };
    const Row rows[] = {
        {{"--clasa", "8", "--samanta", "11"}, 8, 4},
        {{"--clasa", "3", "--varfuri", "12-12", "--samanta", "5"}, 3, 6},
    };
    for (const Row& row : rows) {
        TempFolder folder;
        std::vector<std::string> arguments = row.options;
        arguments.push_back("clasa");
        ASSERT_EQ(runFisa(arguments).exitCode, 0);
        for (const char* page : {"elevi", "barem"}) {
            SCOPED_TRACE(std::string(page) + " " + row.options[row.options.size() - 3]);
            std::string pdf = std::string(page) + ".pdf";
            ASSERT_EQ(printPage("clasa/" + std::string(page) + ".html", pdf), "");
            ToolRun text = runCommand("pdftotext " + ::quoted(pdf) + " -");
            std::vector<std::string> pages;
            for (size_t at = 0, end; (end = text.out.find('\f', at)) != std::string::npos; at = end + 1)
                pages.push_back(text.out.substr(at, end - at));
            ASSERT_GE(pages.size(), 3u);

            std::vector<int> starts;            // the variant of each page that starts one
            std::map<int, int> pagesOfVariant;  // the worksheets' pages, as their heads count them
            for (size_t p = 0; p < pages.size(); p++) {
                const std::string& content = pages[p];
                size_t first = content.find_first_not_of(" \n");
                int variant = 0, within = 0;
                bool headed = first != std::string::npos &&
                              std::sscanf(content.c_str() + first, "Varianta %d · pagina %d",
                                          &variant, &within) == 2;
                if (std::string(page) == "elevi") {
                    ASSERT_TRUE(headed) << "page " << p + 1 << ": " << content.substr(0, 80);
                    EXPECT_EQ(within, pagesOfVariant[variant] + 1) << "page " << p + 1;
                    pagesOfVariant[variant] = within;
                    if (within == 1) {
                        starts.push_back(variant);
                        EXPECT_EQ(p % 2, 0u) << "variant " << variant; // an odd page
                    }
                } else if (countOf(content, "Varianta 0") > 0) {
                    EXPECT_EQ(countOf(content, "Varianta 0"), 1) << "page " << p + 1;
                    EXPECT_EQ(content.compare(first, 10, "Varianta 0"), 0) << "page " << p + 1;
                    starts.push_back(content[first + 10] - '0');
                }
            }
            std::vector<int> all;
            for (int v = 1; v <= row.variants; v++)
                all.push_back(v);
            EXPECT_EQ(starts, all);
            for (const auto& [variant, count] : pagesOfVariant) {
                EXPECT_EQ(count % 2, 0) << "variant " << variant;
                EXPECT_LE(count, row.mostPages) << "variant " << variant;
            }
        }
    }
}

namespace {

// Who reaches whom along the arcs, by the test's own closure: reach[i][j] for a path of at
// least one arc.
std::vector<std::vector<bool>> reachOf(const TypedGraph& g)
{
    int n = g.vertexCount;
    std::vector<std::vector<bool>> reach(n + 1, std::vector<bool>(n + 1, false));
    for (int i = 0; i < g.arcCount; i++)
        reach[g.arcs[i].u][g.arcs[i].v] = true;
    for (int k = 1; k <= n; k++)
        for (int i = 1; i <= n; i++)
            for (int j = 1; j <= n; j++)
                reach[i][j] = reach[i][j] || (reach[i][k] && reach[k][j]);
    return reach;
}

// The traversals from vertex 1 along the arcs, successors taken in increasing order.
void traversalsFromOne(const TypedGraph& g, std::vector<int>& bf, std::vector<int>& df)
{
    int n = g.vertexCount;
    std::vector<std::vector<bool>> arc(n + 1, std::vector<bool>(n + 1, false));
    for (int i = 0; i < g.arcCount; i++)
        arc[g.arcs[i].u][g.arcs[i].v] = true;
    std::vector<bool> seen(n + 1, false);
    bf = {1};
    seen[1] = true;
    for (size_t at = 0; at < bf.size(); at++)
        for (int v = 1; v <= n; v++)
            if (arc[bf[at]][v] && !seen[v]) {
                seen[v] = true;
                bf.push_back(v);
            }
    std::vector<bool> visited(n + 1, false);
    std::function<void(int)> visit = [&](int u) {
        visited[u] = true;
        df.push_back(u);
        for (int v = 1; v <= n; v++)
            if (arc[u][v] && !visited[v])
                visit(v);
    };
    df.clear();
    visit(1);
}

// The sizes of the strongly connected components, largest first, and the fewest arcs that
// make the graph strongly connected: the larger of the counts of components no arc enters and
// of components no arc leaves.
void componentAnswers(const TypedGraph& g, std::vector<int>& sizes, int& arcsToAdd)
{
    std::vector<std::vector<bool>> reach = reachOf(g);
    int n = g.vertexCount;
    std::vector<int> leader(n + 1, 0);
    for (int k = 1; k <= n; k++) {
        leader[k] = k;
        for (int j = 1; j < k && leader[k] == k; j++)
            if (reach[k][j] && reach[j][k])
                leader[k] = leader[j];
    }
    std::map<int, int> size;
    std::set<int> entered, left;
    for (int k = 1; k <= n; k++)
        size[leader[k]]++;
    for (int i = 0; i < g.arcCount; i++) {
        int a = leader[g.arcs[i].u], b = leader[g.arcs[i].v];
        if (a != b) {
            left.insert(a);
            entered.insert(b);
        }
    }
    sizes.clear();
    for (const auto& component : size)
        sizes.push_back(component.second);
    std::sort(sizes.rbegin(), sizes.rend());
    int sources = (int)size.size() - (int)entered.size(), sinks = (int)size.size() - (int)left.size();
    arcsToAdd = size.size() == 1 ? 0 : std::max(sources, sinks);
}

// The rules of a directed variant, or what broke; components receives their count.
std::string brokenDirectedRule(const TypedGraph& g, int& components)
{
    std::vector<std::vector<bool>> reach = reachOf(g);
    int n = g.vertexCount;
    std::vector<int> in(n + 1, 0), out(n + 1, 0);
    for (int i = 0; i < g.arcCount; i++) {
        out[g.arcs[i].u]++;
        in[g.arcs[i].v]++;
    }
    components = 0;
    bool circuit = false, balanced = false;
    for (int k = 1; k <= n; k++) {
        bool first = true; // k is the smallest vertex of its component
        for (int j = 1; j < k; j++)
            first = first && !(reach[k][j] && reach[j][k]);
        components += first;
        circuit = circuit || reach[k][k];
        balanced = balanced || in[k] == out[k];
        if (in[k] + out[k] == 0)
            return "an isolated vertex";
    }
    if (components < 2)
        return "one strongly connected component";
    if (!circuit)
        return "no circuit";
    if (!balanced)
        return "no vertex of equal in and out degree";
    std::vector<int> bf, df;
    traversalsFromOne(g, bf, df);
    if (2 * (int)bf.size() < n)
        return "vertex 1 reaches fewer than half the vertices";
    if (bf == df)
        return "the same breadth-first and depth-first orders";
    return "";
}

// The rules of a tree variant, or what broke; height and leaves receive the tree's.
std::string brokenTreeRule(const TypedGraph& g, int& height, int& leaves)
{
    int n = g.vertexCount;
    std::vector<int> sons(n + 1, 0), level(n + 1, 0);
    for (int k = 1; k <= n; k++) {
        if (g.father[k] != 0)
            sons[g.father[k]]++;
        for (int up = g.father[k]; up != 0; up = g.father[up])
            level[k]++;
    }
    height = *std::max_element(level.begin(), level.end());
    std::set<int> leafLevels;
    leaves = 0;
    for (int k = 1; k <= n; k++) {
        if (sons[k] == 0) {
            leaves++;
            leafLevels.insert(level[k]);
        }
    }
    if (height < 2 || height > 4)
        return "height " + std::to_string(height);
    if (*std::max_element(sons.begin(), sons.end()) < 3)
        return "no vertex with three sons";
    if (leafLevels.size() < 2)
        return "leaves on one level";
    return "";
}

} // namespace

// Sets of directed graphs and of trees, every variant read back from its description and
// checked by the code above: the rules, one size for the whole set, no two alike; in a
// directed set the path question has both answers, each in half the set, and no sizes of the
// components nor (with three components) count of arcs to add stand in more than half; a
// tree set has five shapes of levels or more.
TEST(ClassSet, DirectedAndTreeSetsKeepTheirRulesReadBackFromTheirFiles)
{
    for (const std::string kind : {"orientat", "arbore"}) {
        for (const char* seed : {"11", "12", "2718"}) {
            SCOPED_TRACE(kind + " seed " + seed);
            TempFolder folder;
            const int count = 30;
            std::map<std::vector<int>, int> sizesSeen, levelsSeen;
            std::map<int, int> arcsToAddSeen;
            ToolRun run = runFisa({"--clasa", std::to_string(count), "--tip", kind, "--samanta",
                                   seed, "clasa"});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            std::string json = readBytes("clasa/barem.json");
            EXPECT_NE(json.find("\"optiuni\":[\"--tip\",\"" + kind + "\",\"--clasa\""),
                      std::string::npos);
            std::set<std::vector<int>> seen, shapes;
            for (int i = 1; i <= count; i++) {
                char name[32];
                std::snprintf(name, sizeof name, "clasa/varianta-%02d.txt", i);
                SCOPED_TRACE(name);
                static TypedGraph g;
                TypedProblem problem;
                ASSERT_TRUE(readTypedGraph(readBytes(name).c_str(), g, problem)) << problem.reason;
                EXPECT_EQ(g.kind, kind == "orientat" ? graphDirected : graphTree);
                std::vector<int> arcs;
                for (int a = 0; a < g.arcCount; a++)
                    arcs.push_back(g.arcs[a].u * 100 + g.arcs[a].v);
                std::sort(arcs.begin(), arcs.end());
                EXPECT_TRUE(seen.insert(arcs).second) << "the same graph as an earlier variant";
                int a = 0, b = 0;
                std::string broken = kind == "orientat" ? brokenDirectedRule(g, a)
                                                        : brokenTreeRule(g, a, b);
                EXPECT_EQ(broken, "");
                shapes.insert({g.vertexCount, g.arcCount, a, b});
                if (kind == "orientat") {
                    std::vector<int> sizes;
                    int arcsToAdd;
                    componentAnswers(g, sizes, arcsToAdd);
                    sizesSeen[sizes]++;
                    if (a == 3)
                        arcsToAddSeen[arcsToAdd]++;
                } else {
                    std::vector<int> perLevel(g.vertexCount, 0);
                    for (int k = 1; k <= g.vertexCount; k++) {
                        int level = 0;
                        for (int up = g.father[k]; up != 0; up = g.father[up])
                            level++;
                        perLevel[level]++;
                    }
                    levelsSeen[perLevel]++;
                }
                EXPECT_GE(g.vertexCount, 6);
                EXPECT_LE(g.vertexCount, 9);
            }
            EXPECT_EQ(shapes.size(), 1u) << "sizes differ between the variants";
            if (kind == "orientat") { // a path or none, from the JSON of every variant
                int none = 0, found = 0;
                for (size_t at = 0; (at = json.find("\"drum\":", at)) != std::string::npos; at++)
                    (json.compare(at + 7, 4, "null") == 0 ? none : found)++;
                EXPECT_EQ(none + found, count);
                EXPECT_EQ(none, count / 2);
                EXPECT_EQ(found, count / 2);
                for (const auto& sizes : sizesSeen)
                    EXPECT_LE(sizes.second, count / 2) << "one set of component sizes";
                for (const auto& arcs : arcsToAddSeen)
                    EXPECT_LE(arcs.second, count / 2) << arcs.first << " arcs to add";
            } else {
                // Trees of 5 vertices by the rules have one shape of levels for one height
                // and count of leaves, of 6 vertices at most 3 (counted over every father
                // vector); from 7 vertices on, 5 or more are wanted.
                int n = (int)(*shapes.begin())[0];
                size_t least = n <= 5 ? 1 : n == 6 ? 3 : 5;
                EXPECT_GE(levelsSeen.size(), least) << "shapes of levels of " << n << " vertices";
            }
        }
    }
}
