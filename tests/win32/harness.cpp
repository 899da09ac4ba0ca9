#include "win32/harness.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>

#include "canvas/paint_canvas.h"
#include "graph/graph_state.h"
#include "ui/control_panel.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

namespace boxes {

namespace {
HHOOK hook;
std::deque<int> script;
std::vector<SeenBox> recorded;
std::vector<RECT> boxAreas;
std::set<HWND> openBoxes;
int unexpectedCount;
int beepsAtLastBox;

bool isMessageBox(HWND window)
{
    char name[32] = {};
    GetClassNameA(window, name, sizeof name);
    return std::strcmp(name, "#32770") == 0;
}

void record(HWND box)
{
    SeenBox seen = {};
    seen.caption = windowText(box);
    seen.text = windowText(GetDlgItem(box, 0xFFFF));
    seen.hasOk = GetDlgItem(box, IDOK) != nullptr;
    seen.hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
    GetWindowRect(box, &seen.rect);
    seen.beep = beepCount != beepsAtLastBox;
    beepsAtLastBox = beepCount;
    recorded.push_back(seen);
    boxAreas.push_back(seen.rect);
}

LRESULT CALLBACK recorderProc(int code, WPARAM wParam, LPARAM)
{
    HWND window = (HWND)wParam;
    if (code == HCBT_DESTROYWND && openBoxes.erase(window)) {
        // Where the box stood last: the window manager may have moved it while it was open.
        RECT last;
        GetWindowRect(window, &last);
        boxAreas.push_back(last);
    }
    if (code == HCBT_ACTIVATE && isMessageBox(window) && openBoxes.insert(window).second) {
        record(window);
        if (whileOpen)
            whileOpen(window);
        int reply = IDOK;
        if (responder) {
            reply = responder(recorded.back());
        } else if (script.empty()) {
            unexpectedCount++;
            reply = GetDlgItem(window, IDCANCEL) ? IDCANCEL : IDOK;
        } else {
            reply = script.front();
            script.pop_front();
        }
        PostMessageA(window, WM_COMMAND, reply, 0);
    }
    // The hook is this thread's only one: there is no next hook to call, and asking Wine's
    // server for one on every window created, activated, focused or destroyed costs a request
    // each time (a tenth of the soak's requests go to the hook chain).
    return 0;
}
} // namespace

std::function<void(HWND box)> whileOpen;
std::function<int(const SeenBox& box)> responder;

void clearSeen()
{
    recorded.clear();
}

void install()
{
    reset();
    boxAreas.clear();
    hook = SetWindowsHookExA(WH_CBT, recorderProc, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
}

void uninstall()
{
    UnhookWindowsHookEx(hook);
    hook = nullptr;
}

void answer(std::initializer_list<int> answers)
{
    script.insert(script.end(), answers);
}

const std::vector<RECT>& areas()
{
    return boxAreas;
}

const std::vector<SeenBox>& seen()
{
    return recorded;
}

int unexpected()
{
    return unexpectedCount;
}

void reset()
{
    script.clear();
    recorded.clear();
    openBoxes.clear();
    unexpectedCount = 0;
    beepsAtLastBox = beepCount;
    whileOpen = nullptr;
    responder = nullptr;
}

} // namespace boxes

void expectBoxes(const std::vector<ExpectedBox>& expected)
{
    const std::vector<SeenBox>& seen = boxes::seen();
    EXPECT_EQ(seen.size(), expected.size()) << "number of boxes";
    for (size_t i = 0; i < seen.size() && i < expected.size(); i++) {
        SCOPED_TRACE("box " + std::to_string(i + 1) + ": " + seen[i].text);
        EXPECT_EQ(seen[i].text, expected[i].text);
        EXPECT_EQ(seen[i].caption, expected[i].caption);
        EXPECT_EQ(seen[i].beep, expected[i].beep);
    }
}

std::string windowText(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string className(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

RECT rectInParent(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(window), (POINT*)&r, 2);
    return r;
}

std::string statusText(int part)
{
    char text[256] = {};
    int length = LOWORD(SendMessageA(statusBar, SB_GETTEXTLENGTHA, part, 0));
    if (length >= (int)sizeof text)
        return "(too long)";
    SendMessageA(statusBar, SB_GETTEXTA, part, (LPARAM)text);
    return text;
}

namespace {
std::string rectText(RECT r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// The client area above the status bar, where the canvas shows. (Setting a status text may
// repaint the status bar and take its strip out of the main window's update region.)
RECT areaAboveStatusBar(HWND window)
{
    RECT area, bar;
    GetClientRect(window, &area);
    GetWindowRect(statusBar, &bar);
    MapWindowPoints(HWND_DESKTOP, window, (POINT*)&bar, 2);
    area.bottom = bar.top;
    return area;
}

// The bounding box of the part of the update region that lies in clip, leaving out what the
// boxes of the test covered: that part the system itself may ask to repaint once a box closes.
std::string pendingIn(HWND window, RECT clip)
{
    HRGN pending = CreateRectRgn(0, 0, 0, 0);
    HRGN seen = CreateRectRgnIndirect(&clip);
    int kind = GetUpdateRgn(window, pending, FALSE);
    if (kind != ERROR)
        kind = CombineRgn(seen, seen, pending, RGN_AND);
    for (RECT area : boxes::areas()) {
        if (kind == ERROR)
            break;
        MapWindowPoints(HWND_DESKTOP, window, (POINT*)&area, 2);
        HRGN covered = CreateRectRgnIndirect(&area);
        kind = CombineRgn(seen, seen, covered, RGN_DIFF);
        DeleteObject(covered);
    }
    RECT box;
    GetRgnBox(seen, &box);
    DeleteObject(pending);
    DeleteObject(seen);
    return kind == ERROR || kind == NULLREGION ? "nothing" : rectText(box);
}

RECT canvasAboveStatusBar(HWND window)
{
    RECT canvas = {0, 0, 770, 650}, area = areaAboveStatusBar(window), seen;
    IntersectRect(&seen, &canvas, &area);
    return seen;
}
} // namespace

std::string pendingRepaint(HWND window)
{
    return pendingIn(window, areaAboveStatusBar(window));
}

std::string canvasRepaint(HWND window)
{
    return rectText(canvasAboveStatusBar(window));
}

POINT radioButtonPoint(int radioId)
{
    RECT button, group;
    GetWindowRect(GetDlgItem(actionGroup, radioId), &button);
    GetWindowRect(actionGroup, &group);
    // The group box clips its wider radio buttons: the middle of the part that shows.
    POINT p = {(button.left + std::min(button.right, group.right)) / 2,
               (button.top + button.bottom) / 2};
    ScreenToClient(GetParent(actionGroup), &p);
    return p;
}

void chooseAction(HWND mainWindow, int radioId)
{
    POINT p = radioButtonPoint(radioId);
    SendMessageA(mainWindow, WM_PARENTNOTIFY, WM_LBUTTONDOWN, MAKELPARAM(p.x, p.y));
    CheckRadioButton(actionGroup, idAddVertex, idCancelAction, radioId);
}

void press(HWND mainWindow, int x, int y)
{
    SendMessageA(mainWindow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

void command(HWND mainWindow, int id)
{
    SendMessageA(mainWindow, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void realClick(HWND mainWindow, int x, int y)
{
    SetForegroundWindow(mainWindow);
    POINT screen = {x, y};
    ClientToScreen(mainWindow, &screen);
    SetCursorPos(screen.x, screen.y);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    EXPECT_EQ(SendInput(2, clicks, sizeof(INPUT)), 2u);
}

void setText(HWND control, const char* text)
{
    SetWindowTextA(control, text);
}

void pumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

PaintCapture::PaintCapture()
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_; // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    HGDIOBJ keptBitmap = SelectObject(dc, bitmap);
    std::memset(bits, 0xFF, (size_t)width_ * height_ * 4);

    HGDIOBJ defaultPen = GetCurrentObject(dc, OBJ_PEN);
    HGDIOBJ defaultBrush = GetCurrentObject(dc, OBJ_BRUSH);
    paintCanvas(dc);
    defaultsRestored = GetCurrentObject(dc, OBJ_PEN) == defaultPen &&
                       GetCurrentObject(dc, OBJ_BRUSH) == defaultBrush &&
                       GetTextColor(dc) == 0x000000 && GetBkColor(dc) == 0xFFFFFF;
    GdiFlush();
    const uint32_t* p = (const uint32_t*)bits;
    pixels_.assign(p, p + (size_t)width_ * height_);
    SelectObject(dc, keptBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

COLORREF PaintCapture::at(int x, int y) const
{
    uint32_t bgr = pixels_[(size_t)y * width_ + x]; // 0x00RRGGBB in the DIB
    return RGB((bgr >> 16) & 0xFF, (bgr >> 8) & 0xFF, bgr & 0xFF);
}

namespace {
// Takes messages until the window manager has placed the window (at most 5 s): Wine learns
// the window's frame from it, on a busy machine only after a test has begun, and then moves
// the window and repaints it whole under the test's checks. fvwm puts every new main window
// below its title bar, so the placement shows as the window's first move; once it has come,
// the repaint it causes is taken too.
void waitForPlacement(HWND window)
{
    const DWORD limit = 5000;
    DWORD start = GetTickCount();
    RECT created;
    GetWindowRect(window, &created);
    RECT now = created;
    while (EqualRect(&now, &created) && GetTickCount() - start < limit) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        pumpMessages();
        GetWindowRect(window, &now);
    }
    pumpMessages();
}
} // namespace

void MainWindowTest::SetUp()
{
    folder = new TempFolder;
    if (!initialFile().empty())
        writeBytes("RuriDU.in", initialFile());
    clearGraphState();
    beepCount = 0;
    boxes::install();
    window = createMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL);
    ASSERT_NE(window, nullptr);
    waitForPlacement(window);
}

void MainWindowTest::TearDown()
{
    EXPECT_EQ(boxes::unexpected(), 0) << "boxes that no test expected";
    DestroyWindow(window);
    pumpMessages(); // also takes the WM_QUIT that WM_DESTROY posted
    boxes::uninstall();
    delete folder;
}
