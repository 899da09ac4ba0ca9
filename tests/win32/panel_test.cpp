/*
 * Checks how the main window reacts when an action is chosen in the action group. It looks at the
 * prompt in status part 1, the six tool controls switched on or off together, the dropped vertex
 * selections, the checked radio button and the repaint that gets queued. Events arrive in three
 * ways: through chooseAction, through a bare WM_PARENTNOTIFY press sent by notifyAt, and through a
 * real click that goes through the input queue. Each case sets the shared globals selectedVertex,
 * secondVertex and graph directly before the event and reads them back afterwards.
 */
#include "win32/harness.h"

#include "graph/graph_state.h"
#include "support/graph_builder.h"
#include "ui/control_panel.h"

namespace {

std::vector<HWND> toolControls()
{
    // The read button, save button and file-name box are not in this list, because choosing an
    // action leaves them enabled.
    return {conexButton, costTotalButton, kruskalButton, primButton, costLabel, costBox};
}

// -1 when the six tool controls disagree.
int toolsEnabled()
{
    int enabled = 0, disabled = 0;
    for (HWND tool : toolControls())
        (IsWindowEnabled(tool) ? enabled : disabled)++;
    // Six enabled gives 1 and six disabled gives 0; a split such as 4 and 2 gives -1, so a partial
    // switch fails against either expected value.
    return disabled == 0 ? 1 : enabled == 0 ? 0 : -1;
}

void notifyAt(HWND window, int x, int y)
{
    // Sent synchronously, so the handler has run by the time this returns; lParam holds the point
    // in main-window client coordinates, and no release follows, so no radio button gets checked.
    SendMessageA(window, WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(x, y));
}

} // namespace

using PanelTest = MainWindowTest;

TEST_F(PanelTest, ChoosingAnActionSetsPromptToolsAndDropsTheSelection)
{
    struct Row {
        int id;
        const char* prompt;
        int toolsEnabled;
        int mode; // what a canvas press then reads from the radio buttons
    };
    // Only the cancel row leaves the tools enabled and blanks the prompt to a single space; both
    // edge actions start with the same prompt and differ only in mode.
    const Row rows[] = {
        {idAddVertex, " Marcati pozitia noului varf intr-o zona libera", 0, 1},
        {idRemoveVertex, " Selectati varful pe care doriti sa-l eliminati ", 0, 2},
        {idDegree, " Selectati varful pentru care doriti gradul ", 0, 3},
        {idMoveVertex, " Selectati varful pe care doriti sa-l deplasati ", 0, 4},
        {idAddEdge, " Selectati primul varf al muchiei ", 0, 5},
        {idRemoveEdge, " Selectati primul varf al muchiei ", 0, 6},
        {idCancelAction, " ", 1, 0},
    };
    makeGraph(3, {});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        // Both selections are nonzero before each choice, so clearing them is seen on every row.
        selectedVertex = 2;
        secondVertex = 3;
        chooseAction(window, row.id);
        EXPECT_EQ(statusText(1), row.prompt);
        EXPECT_EQ(toolsEnabled(), row.toolsEnabled);
        EXPECT_EQ(selectedVertex, 0);
        EXPECT_EQ(secondVertex, 0);
        EXPECT_EQ(checkedActionMode(actionGroup), row.mode);
        // The choice must leave exactly the canvas repaint pending.
        EXPECT_EQ(pendingRepaint(window), canvasRepaint(window));
        EXPECT_TRUE(IsWindowEnabled(readButton));
        EXPECT_TRUE(IsWindowEnabled(saveButton));
        EXPECT_TRUE(IsWindowEnabled(fileNameBox));
        // Handles that repaint so the next row starts with none queued.
        pumpMessages();
    }
}

TEST_F(PanelTest, PressesOutsideTheActionCornerAreIgnored)
{
    chooseAction(window, idAddEdge);
    // Flushes the repaint left by the choice so that "nothing" below shows the ignored presses
    // queued none.
    pumpMessages();
    selectedVertex = 0;
    makeGraph(2, {});
    // A selection is set so that any press wrongly handled would show up as it being dropped.
    selectedVertex = 1;
    // Below y = 200 or left of x = 755: command buttons, edit boxes, status bar, canvas.
    const POINT ignored[] = {{836, 225}, {830, 201}, {754, 50}, {0, 0}, {900, 620}};
    for (POINT p : ignored) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        notifyAt(window, p.x, p.y);
        EXPECT_EQ(statusText(1), " Selectati primul varf al muchiei ");
        EXPECT_EQ(toolsEnabled(), 0);
        EXPECT_EQ(selectedVertex, 1);
        EXPECT_EQ(pendingRepaint(window), "nothing");
    }
}

TEST_F(PanelTest, PressesInTheCornerButOffTheRadioButtonsDisableTheTools)
{
    // (900, 20): the group box's frame (id 100); (760, 50), (990, 50) and the corner's own
    // edges x = 755 and y = 200: outside the group (no window, id 0). The prompt stays, the
    // tools go off, the selection is dropped.
    const POINT points[] = {{900, 20}, {760, 50}, {990, 50}, {830, 190}, {755, 50}, {830, 200}};
    for (POINT p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        // Cancel first re-enables the tools and blanks the prompt, so each change seen comes from
        // the press alone.
        chooseAction(window, idCancelAction);
        makeGraph(2, {});
        selectedVertex = 2;
        notifyAt(window, p.x, p.y);
        EXPECT_EQ(statusText(1), " ");
        EXPECT_EQ(toolsEnabled(), 0);
        EXPECT_EQ(selectedVertex, 0);
    }
}

TEST_F(PanelTest, SecondPressOnTheCheckedActionDropsTheFirstVertex)
{
    makeGraph(3, {});
    chooseAction(window, idMoveVertex);
    selectedVertex = 3;
    // Choosing the already checked action again still drops the selection and keeps that action's
    // prompt.
    chooseAction(window, idMoveVertex);
    EXPECT_EQ(selectedVertex, 0);
    EXPECT_EQ(statusText(1), " Selectati varful pe care doriti sa-l deplasati ");
}

TEST_F(PanelTest, PressWithoutReleaseChangesToolsButNotTheCheck)
{
    // A press that is released elsewhere (or with another button): only the notification.
    POINT addVertex = radioButtonPoint(idAddVertex);
    notifyAt(window, addVertex.x, addVertex.y);
    EXPECT_EQ(toolsEnabled(), 0);
    EXPECT_EQ(statusText(1), " Marcati pozitia noului varf intr-o zona libera");
    // Mode 0: the check stays on the cancel button, since only a completed click moves it.
    EXPECT_EQ(checkedActionMode(actionGroup), 0);
}

TEST_F(PanelTest, RealMouseClickOnARadioButtonChoosesTheAction)
{
    POINT degree = radioButtonPoint(idDegree);
    realClick(window, degree.x, degree.y);
    // The click goes through the system's input queue and arrives later, so this polls up to 50
    // times, 20 ms apart.
    for (int i = 0; i < 50 && checkedActionMode(actionGroup) != 3; i++) {
        pumpMessages();
        Sleep(20);
    }
    EXPECT_EQ(checkedActionMode(actionGroup), 3);
    EXPECT_EQ(statusText(1), " Selectati varful pentru care doriti gradul ");
    EXPECT_EQ(toolsEnabled(), 0);
}
