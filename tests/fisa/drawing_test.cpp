// The pictures of the page rendered by a real SVG renderer (rsvg-convert), checked by pixel:
// the final Kruskal picture of a small square graph whose run chooses, rejects and leaves
// an edge unexamined, and a graph at the very borders of the canvas.
#include <gtest/gtest.h>

#include <cstdio>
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

// The picture shows the part of the canvas around the drawing, one pixel a canvas pixel: canvas
// point (x, y) is pixel (x - origin.x, y - origin.y), the origin the corner of its view box.
Point origin;
int viewWidth, viewHeight;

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

// The pixel of a canvas point.
Colour at(const Picture& picture, int x, int y)
{
    return pixelAt(picture, x - origin.x, y - origin.y);
}

int countInCell(const Picture& picture, Point corner, int width, bool (*test)(Colour))
{
    int found = 0;
    for (int y = corner.y + 1; y < corner.y + 15; y++)
        for (int x = corner.x + 1; x < corner.x + width - 1; x++)
            found += test(at(picture, x, y));
    return found;
}

Picture renderPicture(const std::string& svg)
{
    size_t box = svg.find("viewBox=\"");
    EXPECT_NE(box, std::string::npos);
    EXPECT_EQ(std::sscanf(svg.c_str() + box, "viewBox=\"%d %d %d %d\"", &origin.x, &origin.y,
                          &viewWidth, &viewHeight),
              4);
    writeBytes("kruskal.svg", svg);
    ToolRun render = runCommand("rsvg-convert -w " + std::to_string(viewWidth) + " -h " +
                                std::to_string(viewHeight) + " -o kruskal.png kruskal.svg");
    EXPECT_EQ(render.exitCode, 0) << render.err;
    ToolRun convert = runCommand("convert kruskal.png -depth 8 kruskal.ppm");
    EXPECT_EQ(convert.exitCode, 0) << convert.err;
    return readPpm("kruskal.ppm");
}

Picture renderFinalKruskalPicture()
{
    writeBytes("patrat.txt", squareGraph);
    EXPECT_EQ(runFisa({"patrat.txt"}).exitCode, 0);
    std::string svg = svgAfter(readBytes("patrat-barem.html"), "Algoritmul lui Kruskal");
    EXPECT_NE(svg.find("class=\"respinsa\""), std::string::npos);
    return renderPicture(svg);
}

} // namespace

TEST(FisaDrawing, RenderedFinalKruskalPicture)
{
    TempFolder folder;
    Picture picture = renderFinalKruskalPicture();
    // The drawing's part of the canvas: the circles, numbers and labels with 8 pixels of white.
    ASSERT_EQ(picture.width, viewWidth);
    ASSERT_EQ(picture.height, viewHeight);
    EXPECT_EQ(origin.x, 100 - 12 - 8);
    EXPECT_EQ(origin.y, 100 - 12 - 8);
    EXPECT_EQ(origin.x + viewWidth, 400 + 12 + 8);
    EXPECT_EQ(origin.y + viewHeight, 400 + 16 + 8); // the label of [3,4] at y = 400, 16 high

    // Each vertex: a circle of radius 12 around its centre, white inside.
    for (const Point& c : centres) {
        SCOPED_TRACE("vertex at " + std::to_string(c.x) + "," + std::to_string(c.y));
        int x = c.x - origin.x, y = c.y - origin.y;
        EXPECT_TRUE(darkAround(picture, x + 12, y));
        EXPECT_TRUE(darkAround(picture, x - 12, y));
        EXPECT_TRUE(darkAround(picture, x, y + 12));
        EXPECT_TRUE(darkAround(picture, x, y - 12));
        EXPECT_TRUE(isWhite(at(picture, c.x + 10, c.y)));
        EXPECT_TRUE(isWhite(at(picture, c.x - 10, c.y)));
        EXPECT_TRUE(isWhite(at(picture, c.x, c.y + 10)));
        EXPECT_TRUE(isWhite(at(picture, c.x, c.y - 10)));
    }

    // Chosen [1,2] along y = 100: blue and thick, the four pixel rows around the line.
    for (int y = 98; y <= 101; y++)
        EXPECT_TRUE(isBlue(at(picture, 175, y))) << y;
    EXPECT_TRUE(isWhite(at(picture, 175, 97)));
    EXPECT_TRUE(isWhite(at(picture, 175, 102)));
    EXPECT_TRUE(isBlue(at(picture, 175, 399))); // chosen [3,4]
    EXPECT_TRUE(isBlue(at(picture, 400, 175))); // chosen [2,3]
    // Rejected [1,3] on the diagonal: red dashes with gaps of white between them.
    int red = 0, gaps = 0;
    for (int t = 120; t <= 230; t++) {
        red += isRed(at(picture, t, t));
        gaps += isWhite(at(picture, t, t));
    }
    EXPECT_GT(red, 40);
    EXPECT_GT(gaps, 20);
    // [2,4], never examined: a thin grey-to-black line, neither red nor blue.
    Colour plain = at(picture, 325, 174);
    EXPECT_LT(luma(plain), 200);
    EXPECT_LT(std::abs(plain.r - plain.b), 30);

    // Each cost label: red digits on a white cell at the integer midpoint, which hides every
    // line under it, whichever edge was drawn later ([1,3] and [2,4] cross at (250, 250)).
    const Point labels[] = {{250, 100}, {250, 250}, {400, 250}, {250, 400}};
    for (const Point& corner : labels) {
        SCOPED_TRACE("label at " + std::to_string(corner.x) + "," + std::to_string(corner.y));
        EXPECT_GE(countInCell(picture, corner, 8, isRed), 4);
        EXPECT_EQ(countInCell(picture, corner, 8, isBlue), 0);
    }
}

// Vertices at the corners of the canvas and the widest cost on the edge along its right
// border: every circle, number and digit lies inside the picture's frame, none cut off.
TEST(FisaDrawing, NothingIsCutAtTheCanvasBorders)
{
    TempFolder folder;
    writeBytes("colturi.txt", "4\n2\n2 3 100000\n1 4 7\n1 0 0\n2 755 0\n3 755 650\n4 0 650\n");
    ASSERT_EQ(runFisa({"colturi.txt", "colturi.html"}).exitCode, 0);
    Picture picture = renderPicture(svgAfter(readBytes("colturi.html"), "<h1>"));
    // The label of [2,3] at (755, 325): six digits, 48 pixels wide, all red on white.
    EXPECT_GE(countInCell(picture, {755, 325}, 48, isRed), 6 * 4);
    for (int x = 755 + 40; x < 755 + 47; x++) // the last digit
        EXPECT_TRUE(isWhite(at(picture, x, 325 + 15)) || isRed(at(picture, x, 325 + 8))) << x;
    EXPECT_GE(countInCell(picture, {755 + 40, 325}, 8, isRed), 4);
    // The frame lies beyond every label and circle.
    EXPECT_TRUE(darkAround(picture, viewWidth - 1, 300));
    EXPECT_TRUE(isWhite(at(picture, 755 + 50, 325 + 8)));
    EXPECT_TRUE(isWhite(at(picture, 755 + 14, 650 + 14)));
    EXPECT_TRUE(isWhite(at(picture, -14, -14)));
    // The circles at the corners are whole: their outline left of, right of, above and below.
    EXPECT_TRUE(darkAround(picture, -origin.x - 12, -origin.y));
    EXPECT_TRUE(darkAround(picture, 755 - origin.x + 12, 650 - origin.y));
    EXPECT_TRUE(darkAround(picture, 755 - origin.x, 650 - origin.y + 12));
}
