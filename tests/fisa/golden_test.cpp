// The answer key and the worksheet of the worked example of Kruskal's and Prim's runs (edges
// [1,2] 2, [1,3] 2, [1,4] 5, [2,3] 1, [3,4] 2), byte for byte. After an intended change of
// the page, regenerate them from the top folder of the repository with
//   build/native/src/grafuri-fisa tests/data/fisa/exemplu.txt
//   build/native/src/grafuri-fisa --elev tests/data/fisa/exemplu.txt tests/data/fisa/exemplu-elev.html
// and read the difference before committing it.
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
    struct Row {
        const char* golden;
        std::vector<std::string> arguments;
    };
    const Row rows[] = {
        {"exemplu.html", {"exemplu.txt"}},
        {"exemplu-elev.html", {"--elev", "exemplu.txt", "exemplu-elev.html"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.golden);
        TempFolder folder;
        writeBytes("exemplu.txt", readBytes(goldenPath("exemplu.txt")));
        ASSERT_EQ(runFisa(row.arguments).exitCode, 0);
        std::string expected = readBytes(goldenPath(row.golden));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(firstDifference(readBytes(row.golden), expected), "");
    }
}
