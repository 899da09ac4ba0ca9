// The fixed layout of the canvas and the two tests the mouse actions ask about a point.
#pragma once

#include "graph/graph_state.h"

const int vertexRadius = 12;   // half the side of the square around a vertex circle
const int hitRadius = 24;      // a point within this distance of a centre hits the vertex
const int edgeTolerance = 15;  // a point closer than this to an edge is in its zone
const int canvasMaxX = 755;    // rightmost x for a vertex or an edge's second press
const int canvasRight = 770;   // the separator line between canvas and panel
const int canvasBottom = 650;

// Numbers on the canvas, cost labels and vertex numbers, in the window's system font: 8 pixels
// per digit and 16 pixels high, drawn from their top-left corner.
const int labelDigitWidth = 8;
const int labelHeight = 16;
const int vertexLabelOffset = 8; // a vertex number starts this far left of and above the centre

struct LabelBox {
    int left, top, width, height;
};

// Where the cost label of the edge u-v of the graph lies: its top-left corner at the integer
// midpoint.
LabelBox edgeLabelBox(const GraphState& g, int u, int v);
// Where the number of vertex k lies.
LabelBox vertexLabelBox(const GraphState& g, int k);
// The width of a number drawn on the canvas.
int labelWidth(int number);

// The lowest-numbered present vertex within hitRadius of the point, or 0.
int findVertexAt(int x, int y);

// True when the point lies in the zone of an edge between two present vertices.
bool isNearEdge(int x, int y);
