// The answer key of the 10-vertex lesson graph printed to PDF by headless Chromium, its pages
// rendered by pdftoppm: A4 portrait, and every picture whole on one page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fisa/fisa_tools.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A picture's frame is the only long solid dark line on the page: table borders are light
// grey and the lines to write on dotted.
bool dark(const Picture& page, int x, int y)
{
    Colour c = pixelAt(page, x, y);
    return c.r >= 0 && (c.r * 299 + c.g * 587 + c.b * 114) / 1000 < 128;
}

bool darkRow(const Picture& page, int y, int left, int right)
{
    int found = 0;
    for (int x = left; x <= right; x++)
        found += dark(page, x, y);
    return found * 100 >= (right - left + 1) * 95;
}

bool darkColumn(const Picture& page, int x, int top, int bottom)
{
    int found = 0;
    for (int y = top; y <= bottom; y++)
        found += dark(page, x, y) || dark(page, x + 1, y) || dark(page, x - 1, y);
    return found * 100 >= (bottom - top + 1) * 95;
}

// Counts the whole frames on a page: a dark top line, a bottom line as long as the top at
// the canvas's proportions (770 x 650) below it, and the two sides joining them. A picture
// cut by a page break has no bottom on the one page and no top on the next.
int wholeFrames(const Picture& page)
{
    int frames = 0;
    for (int y = 1; y < page.height; y++) {
        int x = 0;
        while (x < page.width) {
            if (!dark(page, x, y) || dark(page, x, y - 1)) {
                x++;
                continue;
            }
            int left = x;
            while (x < page.width && dark(page, x, y))
                x++;
            int right = x - 1;
            if (right - left < 150)
                continue;
            int height = (right - left + 1) * 650 / 770;
            int slack = std::max(3, height / 50);
            for (int bottom = y + height - slack; bottom <= y + height + slack; bottom++) {
                if (darkRow(page, bottom, left, right) && darkColumn(page, left + 1, y, bottom) &&
                    darkColumn(page, right - 1, y, bottom)) {
                    frames++;
                    break;
                }
            }
        }
    }
    return frames;
}

} // namespace

TEST(FisaPrinting, LessonAnswerKeyPrintsOnA4WithEveryPictureWholeOnOnePage)
{
    TempFolder folder;
    writeBytes("lectie.txt", readBytes(examplePath("zece.in")));
    ASSERT_EQ(runFisa({"lectie.txt"}).exitCode, 0);
    int pictures = countOf(readBytes("lectie.html"), "<figure");
    ASSERT_EQ(pictures, 22); // the graph; each run's final picture and one per step (10 + 9)

    std::string here = folder.path().string();
    ToolRun print = runCommand(
        "timeout 180 chromium --headless --no-sandbox --disable-gpu --disable-quic "
        "--no-first-run --disable-background-networking --disable-component-update "
        "--disable-sync --user-data-dir=" + quoted(here + "/chromium") +
        " --print-to-pdf=" + quoted(here + "/lectie.pdf") + " " + quoted("file://" + here + "/lectie.html"));
    ASSERT_EQ(print.exitCode, 0) << print.err;

    ToolRun info = runCommand("pdfinfo -f 1 -l 100 lectie.pdf");
    ASSERT_EQ(info.exitCode, 0) << info.err;
    size_t pagesAt = info.out.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos);
    int pages = std::atoi(info.out.c_str() + pagesAt + 6);
    EXPECT_GE(pages, 2);
    EXPECT_EQ(countOf(info.out, " size:  594.96 x 841.92 pts (A4)"), pages) << info.out;

    ASSERT_EQ(runCommand("pdftoppm -r 100 lectie.pdf page").exitCode, 0);
    std::vector<std::string> pageFiles;
    for (auto& entry : fs::directory_iterator("."))
        if (entry.path().extension() == ".ppm")
            pageFiles.push_back(entry.path().filename().string());
    std::sort(pageFiles.begin(), pageFiles.end());
    ASSERT_EQ((int)pageFiles.size(), pages);

    int whole = 0;
    std::string perPage;
    for (const std::string& name : pageFiles) {
        Picture page = readPpm(name);
        ASSERT_NEAR(page.width, 827, 1) << name; // A4 at 100 dots per inch
        ASSERT_NEAR(page.height, 1169, 1) << name;
        int frames = wholeFrames(page);
        whole += frames;
        perPage += " " + std::to_string(frames);
        if (name == pageFiles.front()) {
            EXPECT_EQ(frames, 1) << "the graph alone on the first page";
        }
    }
    EXPECT_EQ(whole, pictures) << "whole pictures per page:" << perPage;
}
