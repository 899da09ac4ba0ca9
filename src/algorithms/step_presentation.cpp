#include "algorithms/step_presentation.h"

#include <cstring>

#include "algorithms/step_texts.h"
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

void placeMessageBox(HWND box)
{
    HWND owner = GetWindow(box, GW_OWNER);
    RECT r;
    GetWindowRect(owner, &r);
    SetWindowPos(box, owner, r.left + 780, r.top + 240, 0, 0, SWP_NOSIZE | SWP_FRAMECHANGED);
}
