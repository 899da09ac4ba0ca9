#include "win32/harness.h"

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

} // namespace

// The file-name box has no automatic scrolling, so typing stops at the characters that fit
// its 72 px. Every lesson graph's name fits, as "RuriDU.in" does; with the folder in front it
// does not fit whole, which is why the guides have the file copied beside grafuri.exe. How
// much of it fits depends on the system font (Wine 8 takes "exemple\", Wine 10 two letters
// more), which is close to Windows's but not the same.
TEST_F(MainWindowTest, LessonNamesCanBeTypedIntoTheFileNameBoxButNotWithTheirFolder)
{
    const char* const names[] = {"RuriDU.in", "lucrat.in", "insule.in", "egale.in",
                                 "ciclu.in",  "clasic.in", "limita.in", "zece.in"};
    for (const char* name : names)
        EXPECT_EQ(typed(name), name);
    std::string withFolder = typed("exemple\\lucrat.in");
    EXPECT_EQ(withFolder.rfind("exemple\\", 0), 0u) << withFolder;
    EXPECT_LT(withFolder.size(), 12u) << withFolder;
}
