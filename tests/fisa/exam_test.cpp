// Tests of exam items for a class: no item repeats inside a test, an item with some parameters
// fixed differs from test to test or is refused with the reason, and an item fixed whole is the
// same in every test, which the answer key says.
#include <gtest/gtest.h>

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
