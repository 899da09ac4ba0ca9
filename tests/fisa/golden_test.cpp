// The answer key and the worksheet of the worked example of Kruskal's and Prim's runs (edges
// [1,2] 2, [1,3] 2, [1,4] 5, [2,3] 1, [3,4] 2), byte for byte, and its answers as JSON. After
// an intended change, regenerate them from the top folder of the repository with
//   build/native/src/grafuri-fisa tests/data/fisa/exemplu.txt
//   build/native/src/grafuri-fisa --json tests/data/fisa/exemplu.txt > tests/data/fisa/exemplu.json
// and read the difference before committing it. The same for the typed examples of each kind:
//   for k in neorientat orientat arbore; do cp examples/descrieri/$k.txt tests/data/fisa/descrieri/
//     build/native/src/grafuri-fisa tests/data/fisa/descrieri/$k.txt
//     build/native/src/grafuri-fisa --json tests/data/fisa/descrieri/$k.txt > tests/data/fisa/descrieri/$k.json
//     rm tests/data/fisa/descrieri/$k.txt; done
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fisa/fisa_tools.h"
#include "support/temp_folder.h"

namespace {

// "" when equal, else the first line that differs, numbered, in both texts: a whole page in
// a failure message would bury it.
std::string firstDifference(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return "";
    std::istringstream a(actual), e(expected);
    std::string lineA, lineE;
    for (int line = 1;; line++) {
        bool moreA = (bool)std::getline(a, lineA), moreE = (bool)std::getline(e, lineE);
        if (!moreA && !moreE)
            return "the same lines, different line ends";
        if (lineA != lineE || moreA != moreE)
            return "line " + std::to_string(line) + "\n  written: " + (moreA ? lineA : "(end)") +
                   "\n   golden: " + (moreE ? lineE : "(end)");
    }
}

} // namespace

TEST(FisaGoldenPages, WorkedExampleByteForByte)
{
    TempFolder folder;
    writeBytes("exemplu.txt", readBytes(goldenPath("exemplu.txt")));
    ToolRun run = runFisa({"exemplu.txt"});
    ASSERT_EQ(run.exitCode, 0);
    writeBytes("exemplu.json", runFisa({"--json", "exemplu.txt"}).out);
    for (const char* golden : {"exemplu-barem.html", "exemplu-elev.html", "exemplu.json"}) {
        SCOPED_TRACE(golden);
        std::string expected = readBytes(goldenPath(golden));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(firstDifference(readBytes(golden), expected), "");
    }
    // Nothing of the answer key shows on the worksheet.
    std::string worksheet = readBytes("exemplu-elev.html");
    for (const char* answer : {"raspuns\">", "La pasul", "<td>da</td>", "Costul total al A.P.M. este", "conex</"})
        EXPECT_EQ(worksheet.find(answer), std::string::npos) << answer;
}

// The package's example of each kind typed as the exam writes it: both sheets and the JSON.
TEST(FisaGoldenPages, TypedExamplesByteForByte)
{
    for (const std::string kind : {"neorientat", "orientat", "arbore"}) {
        SCOPED_TRACE(kind);
        TempFolder folder;
        writeBytes(kind + ".txt", readBytes(examplePath("descrieri/" + kind + ".txt")));
        ASSERT_EQ(runFisa({kind + ".txt"}).exitCode, 0);
        writeBytes(kind + ".json", runFisa({"--json", kind + ".txt"}).out);
        for (const std::string suffix : {"-barem.html", "-elev.html", ".json"}) {
            std::string expected = readBytes(goldenPath("descrieri/" + kind + suffix));
            ASSERT_FALSE(expected.empty()) << suffix;
            EXPECT_EQ(firstDifference(readBytes(kind + suffix), expected), "") << suffix;
        }
        EXPECT_EQ(readBytes(kind + "-elev.html").find("raspuns\">"), std::string::npos);
    }
}
