// The canvas of the window drawn as SVG for a printed page: every edge with its cost label,
// every present vertex with its number, and the edges of a minimum spanning tree run marked
// as the window colours them and, for printers without colour, by their lines: chosen edges
// thick and solid, rejected edges dashed.
#pragma once

#include <cstdio>

#include "graph/graph_state.h"

// The picture's rectangle in canvas coordinates: the canvas where vertices may stand, with
// room around it for the circles, the numbers and the widest cost label at its borders.
const int pictureLeft = -16;
const int pictureTop = -16;
const int pictureWidth = 826;  // to x = 810: a 6-digit label at x = 755 ends at 803
const int pictureHeight = 686; // to y = 670: a label at y = 650 ends at 666

// A rectangle of the canvas, in its coordinates.
struct PictureBox {
    int left, top, right, bottom;
};

// The part of the canvas a picture of the graph shows.
PictureBox drawingBox(const GraphState& g);

// Writes one <svg> element drawing the graph with its edge marks, cropped to
// drawingBox(g), scale hundredths of a millimetre a pixel wide on paper. The element carries its
// own style, so it also renders alone.
// Without costs, the edges carry no labels.
void writeGraphSvg(std::FILE* file, const GraphState& g, int scale, bool withCosts = true);

// The printed width and height, in tenths of a millimetre, of a picture of the given class of
// the graph, without marks; the height with its caption.
int figureWidth(const GraphState& g, const char* figureClass);
int figureHeight(const GraphState& g, const char* figureClass);

// The drawing inside a <figure> of the given class ("mare", "mediu" or "mic": the scale of
// the picture), with a caption (plain text, no markup).
// A picture with marked edges gets a legend of the two kinds of line under it.
void writeGraphFigure(std::FILE* file, const GraphState& g, const char* figureClass,
                      const char* caption, bool withCosts = true);
