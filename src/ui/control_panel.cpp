/*
 * Builds the panel right of the canvas from one table of rows, each giving its class, text, style,
 * place, parent, id and the global handle it fills, then splits and fills the status bar. The
 * action group is created before its seven radio buttons, since they take its handle as parent.
 * Later, presses on those radios come through parent notification, which shows the chosen action's
 * prompt and clears the vertex selection.
 */
#include "ui/control_panel.h"

#include <commctrl.h>

#include "canvas/paint_canvas.h"
#include "graph/graph_state.h"
#include "ui/main_window.h"

// Every handle here starts null and is filled by createControlPanel through the handle pointer of
// its table row.
HWND actionGroup;
HWND statusBar;
HWND costBox;
HWND costLabel;
HWND fileNameBox;
// Entry i holds the radio button with id 101 + i, so entry 6 is the cancel button.
HWND actionButtons[7];
HWND infoGroup;
HWND processingGroup;
HWND conexButton;
HWND costTotalButton;
HWND kruskalButton;
HWND primButton;
HWND readButton;
HWND saveButton;

// Status bar part 0 ends 200 pixels from the left; -1 stretches part 1 to the bar's right edge.
const int statusParts[2] = {200, -1};

namespace {

const DWORD groupStyle = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
const DWORD radioStyle = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
const DWORD pushStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
const DWORD labelStyle = WS_CHILD | WS_VISIBLE | SS_LEFT;
const DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_LEFT;

// One control to create; x and y are relative to its parent, so the radio rows count from the
// group box's corner, not the window's.
struct ControlRow {
    const char* className;
    const char* text;
    DWORD exStyle;
    DWORD style;
    int x, y, width, height;
    bool inActionGroup; // parent: the "Actiuni:" group box instead of the main window
    int id;
    HWND* handle;
};

// Created in this order. The radio buttons' "â" is the ANSI byte 0xE2.
const ControlRow panelRows[] = {
    {"Button", "Actiuni:", WS_EX_TRANSPARENT, groupStyle, 806, 15, 150, 164, false, idActionGroup, &actionGroup},
    {"Button", "Adauga v\xE2rf", 0, radioStyle, 4, 20, 280, 20, true, idAddVertex, &actionButtons[0]},
    {"Button", "Elimina v\xE2rf", 0, radioStyle, 4, 40, 280, 20, true, idRemoveVertex, &actionButtons[1]},
    {"Button", "Determina grad ", 0, radioStyle, 4, 60, 280, 20, true, idDegree, &actionButtons[2]},
    {"Button", "Deplasare v\xE2rf", 0, radioStyle, 4, 80, 280, 20, true, idMoveVertex, &actionButtons[3]},
    {"Button", "Adauga muchie", 0, radioStyle, 4, 100, 280, 20, true, idAddEdge, &actionButtons[4]},
    {"Button", "Elimina muchie", 0, radioStyle, 4, 120, 280, 20, true, idRemoveEdge, &actionButtons[5]},
    {"Button", "Anulare actiune", 0, radioStyle, 4, 140, 280, 20, true, idCancelAction, &actionButtons[6]},
    {"Button", "Informatii:", WS_EX_TRANSPARENT, groupStyle, 806, 195, 150, 170, false, 0, &infoGroup},
    {"Button", "Conex", 0, pushStyle, 836, 225, 100, 25, false, idConex, &conexButton},
    {"Button", "Cost total", 0, pushStyle, 836, 260, 100, 25, false, idCostTotal, &costTotalButton},
    {"Button", "Prelucrari:", WS_EX_TRANSPARENT, groupStyle, 806, 380, 150, 170, false, 0, &processingGroup},
    {"Button", "APM Kruskal", 0, pushStyle, 836, 410, 100, 25, false, idKruskal, &kruskalButton},
    {"Button", "APM Prim", 0, pushStyle, 836, 445, 100, 25, false, idPrim, &primButton},
    {"STATIC", "Cost :", 0, labelStyle, 836, 515, 70, 20, false, 0, &costLabel},
    {"EDIT", "0", 0, editStyle, 911, 515, 30, 20, false, 0, &costBox},
    {"Button", "Citire", 0, pushStyle, 780, 568, 60, 25, false, idRead, &readButton},
    {"EDIT", "RuriDU.in", 0, editStyle, 846, 568, 72, 24, false, 0, &fileNameBox},
    {"Button", "Salvare", 0, pushStyle, 925, 568, 60, 25, false, idSave, &saveButton},
    {STATUSCLASSNAMEA, nullptr, 0, WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, false, idStatusBar, &statusBar},
};
// onParentNotify subtracts this row's x and y to turn a point in the main window into one in the
// group.
const ControlRow& actionGroupRow = panelRows[0];

// Indexed by ActionMode, so by radio id - idActionGroup; "Anulare actiune" (noAction) at 0.
const char* const actionPrompts[7] = {
    " ",
    " Marcati pozitia noului varf intr-o zona libera",
    " Selectati varful pe care doriti sa-l eliminati ",
    " Selectati varful pentru care doriti gradul ",
    " Selectati varful pe care doriti sa-l deplasati ",
    " Selectati primul varf al muchiei ",
    " Selectati primul varf al muchiei ",
};

// The action group row must have run before any row with inActionGroup, or parent would still be
// null.
void createRow(HWND mainWindow, const ControlRow& row)
{
    HWND parent = row.inActionGroup ? actionGroup : mainWindow;
    if (row.handle == &fileNameBox) {
        // A Unicode window: an ANSI edit box keeps its text in the ANSI code page, which has no
        // ș or ț, so a file name with them would change on the way in.
        wchar_t className[8], text[16];
        // The 8- and 16-unit buffers fit this row's class name and starting text only.
        MultiByteToWideChar(CP_ACP, 0, row.className, -1, className, 8);
        MultiByteToWideChar(CP_ACP, 0, row.text, -1, text, 16);
        *row.handle = CreateWindowExW(row.exStyle, className, text, row.style, row.x, row.y,
                                      row.width, row.height, parent, (HMENU)(INT_PTR)row.id,
                                      appInstance, nullptr);
        return;
    }
    *row.handle = CreateWindowExA(row.exStyle, row.className, row.text, row.style, row.x, row.y,
                                  row.width, row.height, parent, (HMENU)(INT_PTR)row.id,
                                  appInstance, nullptr);
}

} // namespace

void createControlPanel(HWND mainWindow)
{
    const int rowCount = sizeof panelRows / sizeof panelRows[0];
    for (int i = 0; i < rowCount; i++) {
        createRow(mainWindow, panelRows[i]);
        // Checking cancel right after it exists, when all seven radios are present, makes no
        // action the starting choice; CheckRadioButton clears the other six.
        if (panelRows[i].id == idCancelAction)
            CheckRadioButton(actionGroup, idAddVertex, idCancelAction, idCancelAction);
    }
    SendMessageA(statusBar, SB_SETPARTS, 2, (LPARAM)statusParts);
    setStatusText(0, " Win32 Application");
    setStatusText(1, "Autor: Orvendal");
    ShowWindow(statusBar, SW_SHOW);
    // Last: creating each control sent a WM_PARENTNOTIFY whose handling may have disabled
    // the tools created before it.
    setToolButtonsEnabled(true);
}

int checkedActionMode(HWND group)
{
    // Scans 101 to 106 only, so a checked cancel falls through to noAction; a checked 104 gives
    // 104 - 100 = 4, moveVertexMode.
    for (int id = idAddVertex; id < idCancelAction; id++) {
        if (IsDlgButtonChecked(group, id) == BST_CHECKED)
            return id - idActionGroup;
    }
    return noAction;
}

void setToolButtonsEnabled(bool enable)
{
    HWND tools[] = {conexButton, costTotalButton, kruskalButton, primButton, costLabel, costBox};
    for (HWND tool : tools)
        EnableWindow(tool, enable);
}

void onParentNotify(HWND mainWindow, int x, int y)
{
    // Only the radio buttons of the "Actiuni:" group lie in this corner of the panel.
    if (y > 200 || x < 755)
        return;
    // A press at (830, 80) becomes (24, 65), inside the "Determina grad " radio spanning 60 to 80,
    // so the id found is 103.
    POINT inGroup = {x - actionGroupRow.x, y - actionGroupRow.y};
    HWND child = ChildWindowFromPoint(actionGroup, inGroup);
    // A point on the group but off every radio yields the group itself, id 100, outside the range
    // checked below; no window at all gives 0.
    int id = child != nullptr ? GetWindowLongA(child, GWL_ID) : 0;
    setToolButtonsEnabled(id == idCancelAction);
    if (id >= idAddVertex && id <= idCancelAction)
        setStatusText(1, actionPrompt(id == idCancelAction ? noAction : id - idActionGroup));
    // Clearing both selections drops any half-finished two-press action before the new choice
    // takes effect.
    selectedVertex = 0;
    secondVertex = 0;
    invalidateCanvas(mainWindow);
}

const char* actionPrompt(int mode)
{
    return actionPrompts[mode];
}

void setStatusText(int part, const char* text)
{
    SendMessageA(statusBar, SB_SETTEXTA, part, (LPARAM)text);
}
