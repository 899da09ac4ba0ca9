#include "ui/main_window.h"

#include <commctrl.h>

#include "canvas/paint_canvas.h"
#include "graph/graph_files.h"
#include "ui/command_buttons.h"
#include "ui/control_panel.h"
#include "ui/editing_actions.h"

HINSTANCE appInstance;

const char mainClassName[] = "VexlaneWindowsApp";
const char mainWindowTitle[] = "Grafuri neorientate ponderate";

namespace {

void paintWindow(HWND hwnd)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    paintCanvas(dc);
    EndPaint(hwnd, &paint);
}

} // namespace

bool registerMainClass(HINSTANCE instance)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = MainWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)1; // COLOR_SCROLLBAR + 1
    windowClass.lpszClassName = mainClassName;
    return RegisterClassExA(&windowClass) != 0;
}

HWND createMainWindow(HINSTANCE instance, int showCommand)
{
    appInstance = instance;
    // The status bar's class must exist before WM_CREATE builds the panel.
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    HWND hwnd = CreateWindowExA(0, mainClassName, mainWindowTitle, WS_SYSMENU | WS_MINIMIZEBOX,
                                CW_USEDEFAULT, CW_USEDEFAULT, 1000, 660, HWND_DESKTOP, nullptr,
                                instance, nullptr);
    if (hwnd == nullptr)
        return nullptr;
    // No UpdateWindow: the first paint comes from the message loop, once the graph and the
    // drawing objects below exist.
    ShowWindow(hwnd, showCommand);
    loadInitialGraph();
    setUpCanvas();
    return hwnd;
}

int runMessageLoop()
{
    // The wide functions, so that a typed ș or ț reaches the file-name box as itself: taken
    // with GetMessageA, a character outside the ANSI code page would become "?". The main
    // window's own procedure still gets its messages in ANSI form.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        createControlPanel(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        paintWindow(hwnd);
        return 0;
    case WM_COMMAND:
        onCommand(hwnd, LOWORD(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        onCanvasPress(hwnd, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case WM_PARENTNOTIFY:
        onParentNotify(hwnd, LOWORD(lParam), HIWORD(lParam));
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
