#include "ui/step_presentation.h"

#include <algorithm>
#include <cstring>

#include "lessons/step_texts.h"
#include "canvas/paint_canvas.h"
#include "graph/graph_state.h"
#include "ui/control_panel.h"

HHOOK msgBoxHook;

void beginStepRun(const char* title)
{
    setStatusText(1, title);
    stepAnswer = IDOK;
}

void presentStep(HWND mainWindow, const char* caption, int step, int u, int v, int cost,
                 int verdict)
{
    // The mark is in place before the box opens, so the box's own loop paints it.
    graph.edgeMark[u][v] = verdict;
    graph.edgeMark[v][u] = verdict;
    invalidateCanvas(mainWindow);
    char text[stepTextSize];
    formatStepText(text, sizeof text, step, u, v, cost, verdict);
    if (stepAnswer == IDOK)
        showStepBox(mainWindow, text, caption);
}

void endStepRun(HWND mainWindow, const char* caption, int total)
{
    char text[stepTextSize];
    formatMstTotalText(text, sizeof text, total);
    showStepBox(mainWindow, text, caption);
    invalidateCanvas(mainWindow);
    std::memset(graph.edgeMark, 0, sizeof graph.edgeMark);
    setStatusText(1, " ");
}

void showStepBox(HWND owner, const char* text, const char* caption)
{
    // The handle is stored before the box exists: the hook procedure needs it.
    msgBoxHook = SetWindowsHookExA(WH_CBT, msgBoxHookProc, nullptr, GetCurrentThreadId());
    stepAnswer = MessageBoxA(owner, text, caption, MB_OKCANCEL);
    UnhookWindowsHookEx(msgBoxHook); // normally already removed by the hook procedure
}

LRESULT CALLBACK msgBoxHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        // Acts on the box's first activation only.
        UnhookWindowsHookEx(msgBoxHook);
        placeMessageBox((HWND)wParam);
    }
    return CallNextHookEx(msgBoxHook, code, wParam, lParam);
}

namespace {

// Where a step box goes: 780 px right of and 240 px below the main window's top-left corner,
// unless the box would then run past the work area of the main window's monitor (a 1024 x 768
// screen, a window moved right): then it moves left and up only as far as needed to lie
// wholly within it, so its buttons can always be pressed. A box larger than the work area
// keeps its top-left corner inside.
POINT stepBoxPlace(HWND owner, HWND box)
{
    RECT main, boxRect;
    GetWindowRect(owner, &main);
    GetWindowRect(box, &boxRect);
    POINT place = {main.left + 780, main.top + 240};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor))
        return place;
    const RECT& work = monitor.rcWork;
    int width = boxRect.right - boxRect.left;
    int height = boxRect.bottom - boxRect.top;
    place.x = std::max(std::min(place.x, (LONG)(work.right - width)), work.left);
    place.y = std::max(std::min(place.y, (LONG)(work.bottom - height)), work.top);
    return place;
}

} // namespace

void placeMessageBox(HWND box)
{
    HWND owner = GetWindow(box, GW_OWNER);
    POINT place = stepBoxPlace(owner, box);
    SetWindowPos(box, owner, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_FRAMECHANGED);
}
