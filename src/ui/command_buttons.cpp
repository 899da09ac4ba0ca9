#include "ui/command_buttons.h"

#include "algorithms/connectivity.h"
#include "ui/mst_runs.h"
#include "lessons/step_texts.h"
#include "canvas/paint_canvas.h"
#include "files/wide_names.h"
#include "graph/graph_files.h"
#include "ui/control_panel.h"
#include "ui/message_boxes.h"

namespace {

const char readCaption[] = "Citire fisier";
const char saveCaption[] = "Salvare graf";

const int fileNameCharacters = 17;

// Ends text after its first count characters; a character outside the Basic Multilingual Plane
// takes two UTF-16 units and counts once.
void keepCharacters(wchar_t* text, int count)
{
    int i = 0;
    for (int characters = 0; text[i] != L'\0' && characters < count; characters++) {
        bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF;
        i += pair ? 2 : 1;
    }
    text[i] = L'\0';
}

// The file name is at most the first 17 characters of the file-name box, read with the wide
// function and kept in textBuffer as UTF-8, so that a name with ș or ț stays the name the user
// sees.
void takeFileName()
{
    wchar_t name[2 * fileNameCharacters + 1]; // 17 characters take at most 34 UTF-16 units
    GetWindowTextW(fileNameBox, name, 2 * fileNameCharacters + 1);
    keepCharacters(name, fileNameCharacters);
    if (!narrowName(name, textBuffer, sizeof textBuffer))
        textBuffer[0] = '\0';
}

void showConnectivity(HWND mainWindow)
{
    showBox(mainWindow, connectivityText(isConnected()), "Verificare conexitate");
}

void showTotalCost(HWND mainWindow)
{
    formatTotalCostText(textBuffer, sizeof textBuffer, totalCost());
    showBox(mainWindow, textBuffer, "Cost total");
}

void readCommand(HWND mainWindow)
{
    takeFileName();
    if (sameNameIgnoringCase(textBuffer, initialFileName)) {
        showBox(mainWindow, "Fisierul a fost citit la executia aplicatiei", "Citire graf");
        return;
    }
    readGraphFile(mainWindow);
    invalidateCanvas(mainWindow);
}

void saveCommand(HWND mainWindow)
{
    takeFileName();
    if (sameNameIgnoringCase(textBuffer, initialFileName)) {
        showBox(mainWindow, "Alegeti un nume diferit de fisierul initial!", saveCaption);
        return;
    }
    if (saveGraphFile())
        showBox(mainWindow, "Graful a fost salvat in fisier", saveCaption);
    else
        showBox(mainWindow, "Graful nu a fost salvat! Fisierul nu poate fi scris.", saveCaption);
}

} // namespace

void readGraphFile(HWND owner)
{
    ReadProblem problem = readSavedGraph(textBuffer);
    if (problem != readOk)
        showBox(owner, readProblemText(problem), readCaption);
}

void onCommand(HWND mainWindow, int id)
{
    switch (id) {
    case idConex:
        showConnectivity(mainWindow);
        break;
    case idCostTotal:
        showTotalCost(mainWindow);
        break;
    case idKruskal:
        runKruskal(mainWindow);
        break;
    case idPrim:
        runPrim(mainWindow);
        break;
    case idRead:
        readCommand(mainWindow);
        break;
    case idSave:
        saveCommand(mainWindow);
        break;
    default: // the edit boxes (id 0) notify all the time
        break;
    }
}
