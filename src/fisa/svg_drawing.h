// The canvas of the window drawn as SVG for a printed page: every edge with its cost label,
// every present vertex with its number, and the edges of a minimum spanning tree run coloured
// by their marks as the window colours them.
#pragma once

#include <cstdio>

// Writes one <svg> element in the canvas's 770 x 650 coordinates, drawing the graph state
// with its current edge marks. The element carries its own style, so it also renders alone.
void writeGraphSvg(std::FILE* file);

// The drawing inside a <figure> of the given class, with a caption (plain text, no markup).
void writeGraphFigure(std::FILE* file, const char* figureClass, const char* caption);
