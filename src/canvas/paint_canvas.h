// The canvas left of the control panel: its rectangle, its drawing objects, and drawing it
// from the graph state (the separator, every edge with its cost label, every present vertex
// with its number).
#pragma once

#include <windows.h>

extern RECT canvasRect; // (0, 0)-(770, 650): the area every repaint request covers

// Created once at start-up and never deleted.
extern HPEN redPen;     // separator line and rejected edges
extern HPEN bluePen;    // chosen edges
extern HBRUSH redBrush; // fill of the selected vertex

// Shared text buffer of the canvas labels, the cost box text and the degree message.
extern char smallBuffer[100];

// The vertexMark of the vertex drawn highlighted, filled red.
const int highlightMark = 1;

// Start-up, after the graph is loaded: the canvas rectangle, then the pens and the brush
// (once per process; a second main window reuses them).
void setUpCanvas();

// Asks for a repaint of the whole canvas, erased first.
void invalidateCanvas(HWND mainWindow);

// Draws into a device context in its default state and leaves it that way.
void paintCanvas(HDC dc);
