#include "win32/harness.h"

#include <sstream>
#include <vector>

#include "graph/graph_state.h"
#include "support/graph_builder.h"
#include "ui/control_panel.h"

namespace {

// The text the file-name box holds after the name was typed into it key by key.
std::string typed(const std::string& name)
{
    setText(fileNameBox, "");
    for (char c : name)
        SendMessageA(fileNameBox, WM_CHAR, (WPARAM)(unsigned char)c, 1);
    return windowText(fileNameBox);
}

// The graphs of the package's exemple/ folder, from the build's one list of them.
std::vector<std::string> lessonGraphs()
{
    std::vector<std::string> names;
    std::istringstream words(GRAFURI_LESSON_GRAPHS);
    for (std::string name; words >> name;)
        names.push_back(name);
    return names;
}

// Read at start, while the current folder is still the build's, on the drive that holds the
// source tree under Wine; each test then runs in a folder of its own on another drive.
const std::string emptyGraphFile = readBytes(GRAFURI_EXAMPLES_DIR "/gol.in");

} // namespace

// The file-name box has no automatic scrolling, so typing stops at the characters that fit
// its 72 px. Every lesson graph's name fits, as "RuriDU.in" does; with the folder in front it
// does not fit whole, which is why the guides have the file copied beside grafuri.exe. How
// much of it fits depends on the system font (Wine 8 takes "exemple\", Wine 10 two letters
// more), which is close to Windows's but not the same.
TEST_F(MainWindowTest, LessonNamesCanBeTypedIntoTheFileNameBoxButNotWithTheirFolder)
{
    std::vector<std::string> names = lessonGraphs();
    ASSERT_GE(names.size(), 2u) << GRAFURI_LESSON_GRAPHS;
    names.push_back("RuriDU.in");
    for (const std::string& name : names)
        EXPECT_EQ(typed(name), name);
    std::string withFolder = typed("exemple\\lucrat.in");
    EXPECT_EQ(withFolder.rfind("exemple\\", 0), 0u) << withFolder;
    EXPECT_LT(withFolder.size(), 12u) << withFolder;
}

// The program has no command for a new graph: the guides have the user copy exemple/gol.in
// beside grafuri.exe and read it. Read over a graph that has used every vertex number, it
// leaves an empty canvas on which the next vertex is 1 again.
TEST_F(MainWindowTest, ReadingTheEmptyGraphStartsANewDrawingFromVertexOne)
{
    ASSERT_FALSE(emptyGraphFile.empty()) << GRAFURI_EXAMPLES_DIR "/gol.in";
    writeBytes("gol.in", emptyGraphFile);
    makeGraph(maxVertices, {{1, 2, 5}, {2, 99, 7}});
    removeTestVertex(3);
    ASSERT_EQ(typed("gol.in"), "gol.in");
    boxes::reset();
    command(window, idRead);
    EXPECT_TRUE(boxes::seen().empty());
    EXPECT_EQ(graph.vertexCount, 0);
    EXPECT_EQ(graph.edgeCount, 0);
    EXPECT_EQ(graph.removedCount, 0);

    chooseAction(window, idAddVertex);
    press(window, 300, 300);
    EXPECT_TRUE(boxes::seen().empty());
    EXPECT_EQ(graph.vertexCount, 1);
    EXPECT_TRUE(isPresentVertex(1));
    EXPECT_EQ(graph.posX[1], 300);
    EXPECT_EQ(graph.posY[1], 300);
}
