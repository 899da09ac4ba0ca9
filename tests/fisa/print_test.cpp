// The answer key of the 10-vertex lesson graph printed to PDF by headless Chromium, its pages
// rendered by pdftoppm: A4 portrait, and every picture whole on one page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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

struct Frame {
    int left, top, right, bottom;
};

// The whole frames on a page, top to bottom: a dark top line at least 60 pixels long, the
// first dark line as long under it, and the two sides joining them. A picture cut by a page
// break has no bottom on the one page and no top on the next.
std::vector<Frame> wholeFrames(const Picture& page)
{
    std::vector<Frame> frames;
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
            if (right - left < 60)
                continue;
            for (int bottom = y + 20; bottom < page.height; bottom++) {
                if (darkRow(page, bottom, left, right) && !darkRow(page, bottom - 1, left, right)) {
                    if (darkColumn(page, left + 1, y, bottom) && darkColumn(page, right - 1, y, bottom))
                        frames.push_back({left, y, right, bottom});
                    break;
                }
            }
        }
    }
    return frames;
}

// Prints a page to PDF, without the browser's own header and footer lines (as the guide tells
// teachers to print), and checks that every printed page is A4; returns the number of pages.
int printToPdf(const std::string& page, const std::string& pdf)
{
    EXPECT_EQ(printPage(page, pdf), "");
    ToolRun info = runCommand("pdfinfo -f 1 -l 1000 " + quoted(pdf));
    EXPECT_EQ(info.exitCode, 0) << info.err;
    size_t pagesAt = info.out.find("Pages:");
    if (pagesAt == std::string::npos)
        return 0;
    int pages = std::atoi(info.out.c_str() + pagesAt + 6);
    EXPECT_EQ(countOf(info.out, " size:  594.96 x 841.92 pts (A4)"), pages) << pdf;
    return pages;
}

// The pages of a PDF rendered at 100 dots per inch (in grey when asked), in order.
std::vector<Picture> renderPages(const std::string& pdf, bool grey)
{
    EXPECT_EQ(runCommand(std::string("pdftoppm -r 100 ") + (grey ? "-gray " : "") + quoted(pdf) +
                         " page").exitCode,
              0);
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator("."))
        if (entry.path().extension() == ".ppm" || entry.path().extension() == ".pgm")
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<Picture> pages;
    for (const std::string& name : names) {
        if (grey) {
            EXPECT_EQ(runCommand("convert " + quoted(name) + " -depth 8 " + quoted(name + ".ppm"))
                          .exitCode,
                      0);
        }
        pages.push_back(readPpm(grey ? name + ".ppm" : name));
        EXPECT_NEAR(pages.back().width, 827, 1) << name; // A4 at 100 dots per inch
        EXPECT_NEAR(pages.back().height, 1169, 1) << name;
    }
    return pages;
}

} // namespace

TEST(FisaPrinting, LessonAnswerKeyPrintsOnA4WithEveryPictureWholeOnOnePage)
{
    TempFolder folder;
    writeBytes("lectie.txt", readBytes(examplePath("zece.in")));
    ASSERT_EQ(runFisa({"lectie.txt", "lectie.html"}).exitCode, 0);
    int pictures = countOf(readBytes("lectie.html"), "<figure");
    ASSERT_EQ(pictures, 22); // the graph; each run's final picture and one per step (10 + 9)

    int pages = printToPdf("lectie.html", "lectie.pdf");
    EXPECT_GE(pages, 2);
    std::vector<Picture> rendered = renderPages("lectie.pdf", false);
    ASSERT_EQ((int)rendered.size(), pages);
    int whole = 0;
    std::string perPage;
    for (size_t i = 0; i < rendered.size(); i++) {
        int frames = (int)wholeFrames(rendered[i]).size();
        whole += frames;
        perPage += " " + std::to_string(frames);
        if (i == 0) {
            EXPECT_EQ(frames, 1) << "the graph on the first page";
        }
    }
    EXPECT_EQ(whole, pictures) << "whole pictures per page:" << perPage;
}

// The first questions share the first page with the graph: the page is not left half empty.
TEST(FisaPrinting, FirstQuestionsShareThePageWithTheGraph)
{
    TempFolder folder;
    writeBytes("lectie.txt", readBytes(examplePath("zece.in")));
    ASSERT_EQ(runFisa({"--elev", "lectie.txt", "lectie.html"}).exitCode, 0);
    printToPdf("lectie.html", "lectie.pdf");
    ToolRun text = runCommand("pdftotext -f 1 -l 1 lectie.pdf -");
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_NE(text.out.find("Câte vârfuri are graful?"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Gradele vârfurilor"), std::string::npos) << text.out;
}

// Printed in grey, as a black-and-white printer prints, the final Kruskal picture of a square
// graph still tells the chosen edges from the rejected one: the chosen line is thick and
// unbroken, the rejected line has gaps along it.
TEST(FisaPrinting, ChosenAndRejectedEdgesDifferInGrey)
{
    TempFolder folder;
    writeBytes("patrat.txt", "4\n5\n1 2 1\n1 3 3\n2 3 2\n2 4 9\n3 4 4\n"
                             "1 100 100\n2 400 100\n3 400 400\n4 100 400\n");
    ASSERT_EQ(runFisa({"patrat.txt", "patrat.html"}).exitCode, 0);
    printToPdf("patrat.html", "patrat.pdf");
    // The large frames in page order: the graph, then Kruskal's final picture.
    std::vector<std::pair<const Picture*, Frame>> large;
    std::vector<Picture> pages = renderPages("patrat.pdf", true);
    for (const Picture& page : pages)
        for (const Frame& frame : wholeFrames(page))
            if (frame.right - frame.left > 200)
                large.push_back({&page, frame});
    ASSERT_GE(large.size(), 2u);
    const Picture& page = *large[1].first;
    Frame frame = large[1].second;
    // The part of the canvas the pictures show: canvas point (x, y) lies at (x - left, y - top)
    // of the view box, scaled to the printed frame.
    std::string html = readBytes("patrat.html");
    size_t box = html.find("mm\" viewBox=\"");
    ASSERT_NE(box, std::string::npos);
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(html.c_str() + box, "mm\" viewBox=\"%d %d %d %d\"", &left, &top, &width,
                          &height),
              4);
    double scale = (frame.right - frame.left + 1) / (double)width;
    auto darkAt = [&](double x, double y) {
        return dark(page, frame.left + (int)((x - left) * scale + 0.5),
                    frame.top + (int)((y - top) * scale + 0.5));
    };
    // Chosen [1,2] along y = 100: dark all along, and at least 3 pixels thick.
    for (int x = 130; x <= 230; x += 2)
        EXPECT_TRUE(darkAt(x, 100)) << "chosen, x = " << x;
    int thickness = 0;
    for (double dy = -4; dy <= 4; dy += 1 / scale)
        thickness += darkAt(175, 100 + dy);
    EXPECT_GE(thickness, 3);
    // Rejected [1,3] along the diagonal: dark dashes and light gaps.
    int dashes = 0, gaps = 0;
    for (int t = 120; t <= 230; t++) {
        bool onLine = darkAt(t, t) || darkAt(t + 1, t) || darkAt(t, t + 1);
        (onLine ? dashes : gaps)++;
    }
    EXPECT_GT(dashes, 30);
    EXPECT_GT(gaps, 20);
}

// The text of each printed page of a PDF, in order.
std::vector<std::string> pageTexts(const std::string& pdf)
{
    ToolRun text = runCommand("pdftotext " + quoted(pdf) + " -");
    EXPECT_EQ(text.exitCode, 0);
    std::vector<std::string> pages;
    for (size_t at = 0, end; (end = text.out.find('\f', at)) != std::string::npos; at = end + 1)
        pages.push_back(text.out.substr(at, end - at));
    return pages;
}

// The worksheets of the lesson graphs print on the pages their layout counted, each headed by
// the graph file and its number; no page of either sheet ends with a heading, whose table or
// question would then stand on the next page. The 4 vertices of lucrat.in take one sheet
// printed on both sides: their worksheet is the compact one.
TEST(FisaPrinting, WorksheetPagesAreTheLaidOutPagesAndHeadingsKeepTheirContent)
{
    const char* headings[] = {"Vârfuri, muchii și grade", "Reprezentarea grafului",
                              "Matricea de adiacență", "Listele de adiacență",
                              "Matricea costurilor", "Conexitate", "Parcurgeri", "Cicluri",
                              "Arborele parțial de cost minim", "Vectorul de tați", "Pas cu pas",
                              "Algoritmul lui Kruskal pentru determinarea A.P.M.",
                              "Algoritmul lui Prim pentru determinarea A.P.M."};
    struct Row {
        const char* graph;
        int worksheetPages; // as printed now: the page budget this layout keeps
    };
    for (Row row : {Row{"lucrat.in", 2}, Row{"zece.in", 4}}) {
        SCOPED_TRACE(row.graph);
        TempFolder folder;
        writeBytes(row.graph, readBytes(examplePath(row.graph)));
        ASSERT_EQ(runFisa({row.graph}).exitCode, 0);
        std::string stem = std::string(row.graph).substr(0, std::string(row.graph).size() - 3);
        for (const std::string& sheet : {stem + "-elev", stem + "-barem"}) {
            printToPdf(sheet + ".html", sheet + ".pdf");
            std::vector<std::string> pages = pageTexts(sheet + ".pdf");
            for (size_t p = 0; p < pages.size(); p++) {
                std::string text = pages[p];
                while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
                    text.pop_back();
                std::string last = text.substr(text.rfind('\n') + 1);
                for (const char* heading : headings) {
                    EXPECT_NE(last, heading) << sheet << ", page " << p + 1;
                }
                if (sheet == stem + "-elev") {
                    std::string head = std::string(row.graph) + " · pagina " + std::to_string(p + 1);
                    EXPECT_EQ(text.compare(text.find_first_not_of(" \n"), head.size(), head), 0)
                        << "page " << p + 1 << ": " << text.substr(0, 60);
                }
            }
            if (sheet == stem + "-elev") {
                EXPECT_LE((int)pages.size(), row.worksheetPages);
            }
        }
    }
}

// The pages of a printed worksheet each carry their head: the file or variant and the page's
// number, in order ("limita.in · pagina 7"). Returns the count of pages.
int expectEveryPageHeaded(const std::string& pdf, const std::string& name)
{
    std::vector<std::string> pages = pageTexts(pdf);
    for (size_t p = 0; p < pages.size(); p++) {
        std::string head = name + " · pagina " + std::to_string(p + 1) + "\n";
        EXPECT_NE(pages[p].find(head), std::string::npos)
            << pdf << ", page " << p + 1 << ": " << pages[p].substr(0, 60);
    }
    return (int)pages.size();
}

// The longest worksheets, of the complete graph on 99 vertices (its Kruskal table has a row
// for each of the 4,851 edges, where the key lists the steps until the tree is whole) and of a
// directed graph of 50 vertices (its matrices and lists run over pages): every page headed as
// laid out, a table, a matrix or a list longer than a page written in blocks that each fit one.
TEST(FisaPrinting, EveryPageOfTheLongestWorksheetsCarriesItsHead)
{
    std::string digraph = "orientat 50\n";
    for (int k = 1; k <= 50; k++)
        for (int j : {k % 50 + 1, (k * 7) % 50 + 1, (k * 13 + 5) % 50 + 1})
            if (j != k && digraph.find("(" + std::to_string(k) + "," + std::to_string(j) + ")") ==
                              std::string::npos)
                digraph += "(" + std::to_string(k) + "," + std::to_string(j) + ") ";
    TempFolder folder;
    writeBytes("limita.in", readBytes(examplePath("limita.in")));
    writeBytes("orientat.txt", digraph);
    ASSERT_EQ(runFisa({"limita.in"}).exitCode, 0);
    ASSERT_EQ(runFisa({"--elev", "orientat.txt", "orientat.html"}).exitCode, 0);
    int key = printToPdf("limita-barem.html", "barem.pdf");
    printToPdf("limita-elev.html", "elev.pdf");
    printToPdf("orientat.html", "orientat.pdf");
    int sheet = expectEveryPageHeaded("elev.pdf", "limita.in");
    int directed = expectEveryPageHeaded("orientat.pdf", "orientat.txt");
    std::printf("printed: complete graph's answer key %d pages, worksheet %d; 50-vertex directed "
                "worksheet %d\n", key, sheet, directed);
    EXPECT_GT(key, 0);
    EXPECT_GT(sheet, 100);
    EXPECT_GT(directed, 3);
}

// How far down the page anything is printed, as a share of its height in percent: the lowest
// row with a pixel darker than the lightest grey of a table's border.
int inkDepthPercent(const Picture& page)
{
    for (int y = page.height - 1; y > 0; y--)
        for (int x = 0; x < page.width; x++) {
            Colour c = pixelAt(page, x, y);
            if (c.r >= 0 && (c.r * 299 + c.g * 587 + c.b * 114) / 1000 < 230)
                return y * 100 / page.height;
        }
    return 0;
}

// Worksheets of trees of 14 and 20 vertices and of a directed graph of 6 print within their
// budget (two pages for a tree of up to 20 vertices, three for a directed graph of up to 12),
// every page headed, none before the last less than half full.
TEST(FisaPrinting, TreeAndDirectedWorksheetsFillTheirPages)
{
    struct Sheet {
        const char* name;
        const char* description;
        int mostPages;
    };
    const Sheet sheets[] = {
        {"arbore14.txt", "arbore 14\n3 1 0 3 4 4 1 2 2 5 6 7 7 8\n", 2},
        {"arbore20.txt", "arbore 20\n0 1 1 2 2 3 3 4 5 5 6 7 8 8 9 10 12 13 14 15\n", 2},
        {"orientat6.txt", "orientat 6\n1 2\n1 3\n2 4\n3 4\n4 5\n5 6\n6 4\n5 1\n", 3},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        TempFolder folder;
        writeBytes(sheet.name, sheet.description);
        ASSERT_EQ(runFisa({"--elev", sheet.name, "elev.html"}).exitCode, 0);
        int pages = printToPdf("elev.html", "elev.pdf");
        EXPECT_LE(pages, sheet.mostPages);
        EXPECT_EQ(expectEveryPageHeaded("elev.pdf", sheet.name), pages);
        std::vector<Picture> rendered = renderPages("elev.pdf", false);
        for (size_t p = 0; p + 1 < rendered.size(); p++)
            EXPECT_GE(inkDepthPercent(rendered[p]), 50) << "page " << p + 1;
        std::printf("%s: %d pages, printed down to", sheet.name, pages);
        for (const Picture& page : rendered)
            std::printf(" %d%%", inkDepthPercent(page));
        std::printf("\n");
    }
}

// The worksheets of the typed examples print as laid out: A4, each page headed by the file and
// its number, no page ending with a heading, the picture whole on the first page (printed in
// grey, as a black-and-white printer prints it).
TEST(FisaPrinting, TypedWorksheetsPrintAsLaidOut)
{
    const char* headings[] = {"Arce și grade", "Reprezentarea grafului", "Matricea de adiacență",
                              "Listele de succesori", "Listele de predecesori", "Parcurgeri",
                              "Drumuri", "Matricea drumurilor", "Tare conexitate", "Circuite",
                              "Vectorul de tați", "Rădăcina și frunzele", "Fiii fiecărui vârf",
                              "Niveluri",
                              "Ascendenți, descendenți, frați", "Cel mai lung lanț din rădăcină",
                              "Altă rădăcină"};
    for (const std::string kind : {"orientat", "arbore"}) {
        SCOPED_TRACE(kind);
        TempFolder folder;
        writeBytes(kind + ".txt", readBytes(examplePath("descrieri/" + kind + ".txt")));
        ASSERT_EQ(runFisa({"--elev", kind + ".txt", "elev.html"}).exitCode, 0);
        int pages = printToPdf("elev.html", "elev.pdf");
        EXPECT_LE(pages, 3);
        std::vector<std::string> texts = pageTexts("elev.pdf");
        ASSERT_EQ((int)texts.size(), pages);
        for (int p = 0; p < pages; p++) {
            std::string text = texts[p];
            while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
                text.pop_back();
            std::string last = text.substr(text.rfind('\n') + 1);
            for (const char* heading : headings)
                EXPECT_NE(last, heading) << "page " << p + 1;
            std::string head = kind + ".txt · pagina " + std::to_string(p + 1);
            EXPECT_NE(text.find(head), std::string::npos) << "page " << p + 1;
        }
        std::vector<Picture> grey = renderPages("elev.pdf", true);
        ASSERT_FALSE(grey.empty());
        // The picture, or a tree's frame to draw it in, whole on the first page.
        EXPECT_EQ(wholeFrames(grey[0]).size(), 1u) << "the picture whole on the first page";
    }
}

// A class of 30 tests of exam items: every test starts on an odd page, so that printed on both
// sides each student gets sheets of their own, every page carries its test and its number, and
// the answer key's grid of all 30 tests stands whole on its first page.
TEST(FisaPrinting, ExamTestsStartOnOddPagesAndTheGridFitsOnOnePage)
{
    TempFolder folder;
    ASSERT_EQ(runFisa({"--grila", "--clasa", "30", "--samanta", "7", "grila"}).exitCode, 0);
    printToPdf("grila/elevi.html", "elevi.pdf");
    std::vector<std::string> pages = pageTexts("elevi.pdf");
    ASSERT_EQ(pages.size() % 2, 0u);
    int tests = 0;
    for (size_t p = 0; p < pages.size(); p++) {
        size_t at = pages[p].find("Varianta ");
        ASSERT_NE(at, std::string::npos) << "page " << p + 1;
        std::string head = pages[p].substr(at, pages[p].find('\n', at) - at);
        if (head.find("pagina 1") != std::string::npos) {
            EXPECT_EQ(p % 2, 0u) << head << " on page " << p + 1;
            tests++;
        }
    }
    EXPECT_EQ(tests, 30);
    printToPdf("grila/barem.html", "barem.pdf");
    std::vector<std::string> key = pageTexts("barem.pdf");
    ASSERT_FALSE(key.empty());
    EXPECT_NE(key[0].find("Grila de corectare"), std::string::npos);
    EXPECT_NE(key[0].find("\n30\n"), std::string::npos) << "the grid's last line on page 1";
}
