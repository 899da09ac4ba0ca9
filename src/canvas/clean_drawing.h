// What makes a drawing of the graph easy to read on paper, as the graphs of a class set must
// be: vertices well inside the canvas and apart, no crossing edges, no edge grazing a vertex,
// no cost label on another label, on a vertex circle or on another edge's line. Integer arithmetic only, so every
// build answers alike.
#pragma once

#include "canvas/geometry.h"

const int cleanMinX = 40;          // vertex centres lie in cleanMinX .. cleanMaxX
const int cleanMaxX = 715;
const int cleanMinY = 40;          // and in cleanMinY .. cleanMaxY
const int cleanMaxY = 610;
const int cleanVertexSpacing = 80; // least distance between two centres
const int cleanEdgeClearance = 20; // least distance from an edge to a centre not its end

// True when the segments a-b and c-d, with four distinct ends, meet (touching counts).
bool segmentsMeet(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy);

// True when the point lies closer than cleanEdgeClearance to the segment a-b.
bool segmentPassesNear(int ax, int ay, int bx, int by, int x, int y);

// True when the label (canvas/geometry.h: the pixels left .. left + width - 1, top .. top +
// height - 1) overlaps the circle of a vertex centred at (x, y).
bool labelCoversVertex(const LabelBox& label, int x, int y);

// True when the two labels share a pixel.
bool labelsOverlap(const LabelBox& a, const LabelBox& b);

// How near a line may come to a label before it touches it on paper: half the widest line of
// the drawings, a chosen edge's 4 px.
const int cleanLabelLineMargin = 2;

// True when the segment a-b comes within cleanLabelLineMargin of the label's pixels.
bool segmentMeetsLabel(int ax, int ay, int bx, int by, const LabelBox& label);

// The rules, in the order they are checked.
enum DrawingFault {
    drawingClean,
    faultOutside,      // a centre outside cleanMinX .. cleanMaxX, cleanMinY .. cleanMaxY
    faultTooClose,     // two centres closer than cleanVertexSpacing
    faultCrossing,     // two edges meet other than at a common end
    faultGrazing,      // an edge passes near a centre not its end
    faultLabelOnVertex,// a cost label overlaps a vertex circle
    faultLabelsOverlap, // two cost labels overlap
    faultLabelOnEdge    // a cost label on another edge's line, where it reads as that one's cost
};

// The first rule that the drawing of the graph breaks (present vertices and their edges), or
// drawingClean.
DrawingFault drawingFault(const GraphState& g);
