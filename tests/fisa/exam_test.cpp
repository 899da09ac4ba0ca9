// Tests of exam items for a class: no item repeats inside a test, an item with some parameters
// fixed differs from test to test or is refused with the reason, and an item fixed whole is the
// same in every test, which the answer key says.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fisa/fisa_tools.h"
#include "support/temp_folder.h"

namespace {

// The questions of barem.json, test by test.
std::vector<std::vector<std::string>> questionsOf(const std::string& json)
{
    std::vector<std::vector<std::string>> tests;
    std::regex text("\"text\":\"((?:[^\"\\\\]|\\\\.)*)\"");
    size_t at = 0;
    while ((at = json.find("\"varianta\":", at)) != std::string::npos) {
        size_t end = json.find("\"varianta\":", at + 1);
        std::string part = json.substr(at, end == std::string::npos ? end : end - at);
        tests.emplace_back();
        for (std::sregex_iterator i(part.begin(), part.end(), text), e; i != e; ++i)
            tests.back().push_back((*i)[1]);
        at += 1;
    }
    return tests;
}

} // namespace

TEST(ExamClass, NoItemRepeatsInsideATest)
{
    TempFolder folder;
    // With 11 vertices fixed, the degree is 2, 4, 6, 8 or 10: five different items, and five in
    // a test are all of them.
    const std::string kind = "muchii_minim_eulerian[n=11]";
    const std::string five = kind + "," + kind + "," + kind + "," + kind + "," + kind;
    for (const char* seed : {"14", "15", "16"}) {
        std::filesystem::remove_all("t");
        ToolRun run = runFisa({"--grila", "--itemi", five, "--samanta", seed, "t"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> test = questionsOf(readBytes("t/barem.json")).at(0);
        ASSERT_EQ(test.size(), 5u);
        EXPECT_EQ(std::set<std::string>(test.begin(), test.end()).size(), 5u);
    }
    ToolRun run = runFisa({"--grila", "--itemi", five + "," + kind, "--samanta", "14", "u"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("itemul muchii_minim_eulerian, cu parametrii fixati, nu are destule "
                           "variante diferite pentru un test"), std::string::npos) << run.err;
    run = runFisa({"--grila", "--itemi", "muchii_graf_complet[n=5],muchii_graf_complet[n=5]", "v"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("itemul muchii_graf_complet apare de doua ori cu aceiasi parametri in "
                           "acelasi test"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists("u") || std::filesystem::exists("v"));
}

TEST(ExamClass, APartlyFixedItemDiffersFromTestToTestOrIsRefused)
{
    TempFolder folder;
    struct Case {
        const char* kind;
        const char* tests;
        bool taken;
    };
    // With n fixed at 7 the degree is 2, 4 or 6: three different items. With m fixed at 5, n
    // is drawn from 8 to 20.
    const Case cases[] = {
        {"muchii_minim_eulerian[n=7]", "3", true}, {"muchii_minim_eulerian[n=7]", "30", false},
        {"componente_maxim[m=5]", "10", true}, {"componente_maxim[m=5]", "30", false},
        {"lant_in_arbore[y=3]", "30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " for " + c.tests);
        std::filesystem::remove_all("t");
        ToolRun run = runFisa({"--grila", "--itemi", c.kind, "--clasa", c.tests, "--samanta", "5",
                               "t"});
        if (!c.taken) {
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_NE(run.err.find("cu parametrii fixati, nu are destule variante diferite "
                                   "pentru 30 de teste; alegeti mai putine teste sau fixati mai "
                                   "putini parametri"), std::string::npos) << run.err;
            EXPECT_FALSE(std::filesystem::exists("t"));
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::set<std::string> different;
        for (const std::vector<std::string>& test : questionsOf(readBytes("t/barem.json")))
            different.insert(test.at(0));
        EXPECT_EQ((int)different.size(), std::stoi(c.tests));
        EXPECT_EQ(countOf(readBytes("t/barem.html"), "Același item în toate testele"), 0);
    }
}

TEST(ExamClass, AnItemFixedWholeIsTheSameInEveryTestAndTheKeySaysSo)
{
    TempFolder folder;
    ToolRun run = runFisa({"--grila", "--itemi", "muchii_graf_complet[n=5],grad_varf[nod=2]",
                           "--clasa", "3", "--samanta", "5", "t"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::vector<std::string>> tests = questionsOf(readBytes("t/barem.json"));
    ASSERT_EQ(tests.size(), 3u);
    for (const std::vector<std::string>& test : tests)
        EXPECT_EQ(test.at(0), "Câte muchii are un graf neorientat complet cu 5 noduri?");
    EXPECT_NE(tests[0].at(1), tests[1].at(1)); // its graph drawn for each test
    EXPECT_EQ(countOf(readBytes("t/barem.html"),
                      "Același item în toate testele: toți parametrii lui sunt fixați."),
              3);
}

// The test page as the exam's: the instruction, each item's points, the points "din oficiu"
// and the working time where given; up to 20 items.
TEST(ExamClass, TheTestPageGivesPointsAndTimeAsTheExamDoes)
{
    TempFolder folder;
    ToolRun run = runFisa({"--grila", "--samanta", "3", "--puncte", "5", "--oficiu", "10",
                           "--timp", "50", "t"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string page = readBytes("t/elevi.html");
    EXPECT_NE(page.find("Pentru fiecare dintre itemii de la 1 la 5, încercuiți litera "
                        "corespunzătoare răspunsului corect"), std::string::npos);
    EXPECT_NE(page.find("se notează cu 5 puncte. Se acordă 10 puncte din oficiu. Timpul de "
                        "lucru: 50 de minute."), std::string::npos);
    EXPECT_EQ(countOf(page, "<b>(5p.)</b>"), 5);
    run = runFisa({"--grila", "--samanta", "3", "u"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    page = readBytes("u/elevi.html");
    EXPECT_NE(page.find("se notează cu 4 puncte. Grafurile"), std::string::npos);
    EXPECT_EQ(page.find("din oficiu"), std::string::npos);
    std::string twenty = "muchii_graf_complet";
    for (int i = 1; i < 20; i++)
        twenty += ",muchii_graf_complet";
    EXPECT_EQ(runFisa({"--grila", "--itemi", twenty, "v"}).exitCode, 0);
    EXPECT_EQ(runFisa({"--grila", "--itemi", twenty + ",frunze", "w"}).exitCode, 2);
}

namespace {

struct Segment {
    double ax, ay, bx, by;
};

double squaredDistance(double px, double py, const Segment& s)
{
    double dx = s.bx - s.ax, dy = s.by - s.ay, length = dx * dx + dy * dy;
    double t = length > 0 ? ((px - s.ax) * dx + (py - s.ay) * dy) / length : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    double qx = s.ax + t * dx - px, qy = s.ay + t * dy - py;
    return qx * qx + qy * qy;
}

// Whether three of the segments pass within 2 pixels of one point inside them.
bool threeMeet(const std::vector<Segment>& edges)
{
    for (size_t i = 0; i < edges.size(); i++)
        for (size_t j = i + 1; j < edges.size(); j++) {
            const Segment &p = edges[i], &q = edges[j];
            double d = (p.bx - p.ax) * (q.by - q.ay) - (p.by - p.ay) * (q.bx - q.ax);
            if (d == 0)
                continue;
            double t = ((q.ax - p.ax) * (q.by - q.ay) - (q.ay - p.ay) * (q.bx - q.ax)) / d;
            double u = ((q.ax - p.ax) * (p.by - p.ay) - (q.ay - p.ay) * (p.bx - p.ax)) / d;
            if (t < 0.05 || t > 0.95 || u < 0.05 || u > 0.95)
                continue;
            double x = p.ax + t * (p.bx - p.ax), y = p.ay + t * (p.by - p.ay);
            for (size_t k = j + 1; k < edges.size(); k++)
                if (squaredDistance(x, y, edges[k]) < 4)
                    return true;
        }
    return false;
}

} // namespace

// The drawn graphs of a class's tests: no three edges cross at one point, as a regular
// polygon's long diagonals would at its centre, and no edge passes over another vertex.
TEST(ExamClass, NoThreeEdgesOfADrawingCrossAtOnePoint)
{
    TempFolder folder;
    ToolRun run = runFisa({"--grila", "--itemi", "numar_triunghiuri,grad_varf,parcurgere_df",
                           "--clasa", "30", "--samanta", "1", "t"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string page = readBytes("t/elevi.html");
    std::regex path("<path d=\"M(\\d+) (\\d+)L(\\d+) (\\d+)\"/>");
    std::regex circle("<circle cx=\"(\\d+)\" cy=\"(\\d+)\" r=\"13\"/>");
    int figures = 0;
    for (size_t at = 0; (at = page.find("<svg", at)) != std::string::npos; at++) {
        std::string figure = page.substr(at, page.find("</svg>", at) - at);
        std::vector<Segment> edges;
        for (std::sregex_iterator i(figure.begin(), figure.end(), path), e; i != e; ++i)
            edges.push_back({std::stod((*i)[1]), std::stod((*i)[2]), std::stod((*i)[3]),
                             std::stod((*i)[4])});
        EXPECT_FALSE(threeMeet(edges)) << "figure " << figures + 1;
        for (std::sregex_iterator i(figure.begin(), figure.end(), circle), e; i != e; ++i) {
            double x = std::stod((*i)[1]), y = std::stod((*i)[2]);
            for (const Segment& s : edges) {
                bool end = (std::hypot(s.ax - x, s.ay - y) < 20) ||
                           (std::hypot(s.bx - x, s.by - y) < 20);
                EXPECT_TRUE(end || squaredDistance(x, y, s) >= 13 * 13)
                    << "figure " << figures + 1 << ": an edge over the vertex at " << x << ","
                    << y;
            }
        }
        figures++;
    }
    EXPECT_EQ(figures, 90); // three drawn items in each of 30 tests
}
