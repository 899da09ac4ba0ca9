// The totals the answer key gives for both runs, against the cheapest spanning tree found by
// trying every subset of edges, on small seeded random graphs full of equal costs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "algorithms/connectivity.h"
#include "lessons/step_texts.h"
#include "fisa/sheets/sheet_page.h"
#include "files/safe_write.h"
#include "graph/graph_files.h"
#include "support/brute_force_mst.h"
#include "support/temp_folder.h"

namespace {

std::vector<int> totalsOnPage(const std::string& page)
{
    const std::string text = "Costul total al A.P.M. este ";
    std::vector<int> totals;
    for (size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1))
        totals.push_back(std::atoi(page.c_str() + at + text.size()));
    return totals;
}

} // namespace

TEST(FisaTotals, BothRunsOnThePageMatchABruteForceTree)
{
    TempFolder folder;
    std::mt19937 random(20261212);
    int connected = 0;
    for (int round = 0; round < 200; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        makeSmallRandomGraph(random);
        layOutOnCircle();
        int best = isConnected() ? bruteForceMstTotal() : -1;
        static GraphAnswers answers;
        computeGraphAnswers(answers, graph, 0);
        answerHamilton(answers);
        SheetPage sheet = {{true, "aleator.txt", nullptr}, &answers};
        ASSERT_TRUE(writeFileSafely("aleator.html", writeSheetPage, &sheet));
        std::string page = readBytes("aleator.html");
        if (best < 0) {
            EXPECT_NE(page.find("Nu, pentru că graful nu este conex"), std::string::npos);
            EXPECT_TRUE(totalsOnPage(page).empty());
            continue;
        }
        connected++;
        EXPECT_EQ(totalsOnPage(page), std::vector<int>({best, best}));
    }
    EXPECT_GT(connected, 100); // the seed gives enough connected graphs to mean something
}
