// The pictures of the page rendered by a real SVG renderer (rsvg-convert), checked by pixel:
// the final Kruskal picture of a small square graph whose run chooses, rejects and leaves
// an edge unexamined.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "fisa/fisa_tools.h"
#include "support/temp_folder.h"

namespace {

// Vertices at the corners of a square; Kruskal chooses [1,2], [2,3] and [3,4], rejects
// [1,3] and never examines [2,4].
const char squareGraph[] = "4\n5\n1 2 1\n1 3 3\n2 3 2\n2 4 9\n3 4 4\n"
                           "1 100 100\n2 400 100\n3 400 400\n4 100 400\n";

struct Point {
    int x, y;
};
const Point centres[] = {{100, 100}, {400, 100}, {400, 400}, {100, 400}};

int luma(Colour c)
{
    return (c.r * 299 + c.g * 587 + c.b * 114) / 1000;
}

bool isWhite(Colour c)
{
    return c.r > 225 && c.g > 225 && c.b > 225;
}

bool isRed(Colour c)
{
    return c.r > 150 && c.g < 110 && c.b < 110;
}

bool isBlue(Colour c)
{
    return c.b > 150 && c.r < 110 && c.g < 110;
}

// A stroke that lies on the border between pixels darkens the pixels on both sides of it.
bool darkAround(const Picture& picture, int x, int y)
{
    for (int dy = -1; dy <= 0; dy++)
        for (int dx = -1; dx <= 0; dx++)
            if (luma(pixelAt(picture, x + dx, y + dy)) < 140)
                return true;
    return false;
}

int countInCell(const Picture& picture, Point corner, bool (*test)(Colour))
{
    int found = 0;
    for (int y = corner.y + 1; y < corner.y + 15; y++)
        for (int x = corner.x + 1; x < corner.x + 7; x++)
            found += test(pixelAt(picture, x, y));
    return found;
}

Picture renderFinalKruskalPicture()
{
    writeBytes("patrat.txt", squareGraph);
    EXPECT_EQ(runFisa({"patrat.txt"}).exitCode, 0);
    std::string svg = svgAfter(readBytes("patrat.html"), "Algoritmul lui Kruskal");
    EXPECT_NE(svg.find("class=\"respinsa\""), std::string::npos);
    writeBytes("kruskal.svg", svg);
    ToolRun render = runCommand("rsvg-convert -o kruskal.png kruskal.svg");
    EXPECT_EQ(render.exitCode, 0) << render.err;
    ToolRun convert = runCommand("convert kruskal.png -depth 8 kruskal.ppm");
    EXPECT_EQ(convert.exitCode, 0) << convert.err;
    return readPpm("kruskal.ppm");
}

} // namespace

TEST(FisaDrawing, RenderedFinalKruskalPicture)
{
    TempFolder folder;
    Picture picture = renderFinalKruskalPicture();
    ASSERT_EQ(picture.width, 770);
    ASSERT_EQ(picture.height, 650);

    // Each vertex: a circle of radius 12 around its centre, white inside.
    for (const Point& c : centres) {
        SCOPED_TRACE("vertex at " + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_TRUE(darkAround(picture, c.x + 12, c.y));
        EXPECT_TRUE(darkAround(picture, c.x - 12, c.y));
        EXPECT_TRUE(darkAround(picture, c.x, c.y + 12));
        EXPECT_TRUE(darkAround(picture, c.x, c.y - 12));
        EXPECT_TRUE(isWhite(pixelAt(picture, c.x + 10, c.y)));
        EXPECT_TRUE(isWhite(pixelAt(picture, c.x - 10, c.y)));
        EXPECT_TRUE(isWhite(pixelAt(picture, c.x, c.y + 10)));
        EXPECT_TRUE(isWhite(pixelAt(picture, c.x, c.y - 10)));
    }

    // Chosen [1,2] along y = 100: blue, exactly the two pixel rows beside the line.
    EXPECT_TRUE(isBlue(pixelAt(picture, 175, 99)));
    EXPECT_TRUE(isBlue(pixelAt(picture, 175, 100)));
    EXPECT_TRUE(isWhite(pixelAt(picture, 175, 98)));
    EXPECT_TRUE(isWhite(pixelAt(picture, 175, 101)));
    EXPECT_TRUE(isBlue(pixelAt(picture, 175, 399))); // chosen [3,4]
    EXPECT_TRUE(isBlue(pixelAt(picture, 400, 175))); // chosen [2,3]
    EXPECT_TRUE(isRed(pixelAt(picture, 175, 175)));  // rejected [1,3] on the diagonal
    // [2,4], never examined: a thin grey-to-black line, neither red nor blue.
    Colour plain = pixelAt(picture, 325, 174);
    EXPECT_LT(luma(plain), 200);
    EXPECT_LT(std::abs(plain.r - plain.b), 30);

    // Each cost label: red digits on a white cell at the integer midpoint, which hides the
    // line under it.
    // ([1,3] and [2,4] cross at (250, 250): the later label covers the earlier one.)
    const Point labels[] = {{250, 100}, {250, 250}, {400, 250}, {250, 400}};
    for (const Point& corner : labels) {
        SCOPED_TRACE("label at " + std::to_string(corner.x) + "," + std::to_string(corner.y));
        EXPECT_GE(countInCell(picture, corner, isRed), 4);
        EXPECT_EQ(countInCell(picture, corner, isBlue), 0);
    }
}
