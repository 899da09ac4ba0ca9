// Graph files: the initial file read at start-up (counts and edges, vertices laid out on a
// circle) and the saved file (the same, followed by one line per present vertex with its
// position). Reading and writing only: the "Citire" box that explains a refused file is
// readGraphFile's, in ui/command_buttons.
#pragma once

#include <cstdio>

#include "graph/graph_state.h"

// Carries the file name (UTF-8, at most 17 characters) from the command handler to the file
// operations, and the formatted total cost of "Cost total".
extern char textBuffer[512];

const char initialFileName[] = "RuriDU.in";

const int layoutRadius = 270;
const int layoutCenterX = 300;
const int layoutCenterY = 300;

// Bounds a file must keep to be accepted. With at most 4851 edges of cost at most 100000 no
// sum of costs can leave the int range. A vertex centre must lie where a press on the canvas
// can put one: x up to 755 (right of it the circle would cross the separator), y on the canvas.
const int maxEdgeCost = 100000;
const int maxPosX = 755;
const int maxPosY = 650;

// What reading a file found. Everything but readOk refuses the file whole and leaves the
// graph in memory exactly as it was. Numbers are separated by white space: a number glued to
// other characters (1.5, 1e3, 5abc) where an integer must stand is a bad value of that place.
// A UTF-8 byte order mark at the start of the file is skipped.
enum ReadProblem {
    readOk,
    readCannotOpen,         // no such file, or reading it failed
    readBadVertexCount,     // missing, not an integer, or outside 0 .. 99
    readBadEdgeCount,       // missing, not an integer, negative or above n(n-1)/2
    readMissingEdges,       // fewer edge triples than announced
    readBadEndpoint,        // an edge endpoint outside 1 .. n, or not an integer
    readSelfLoop,           // an edge from a vertex to itself
    readRepeatedEdge,       // the same pair twice, in either orientation
    readBadCost,            // a cost outside 1 .. maxEdgeCost, or not an integer
    readBadVertexLine,      // a vertex line for a number outside 1 .. n, or not an integer
    readRepeatedVertexLine, // two lines for one vertex
    readIncompleteVertexLine,
    readBadPosition,        // a centre outside the canvas, or not in integers
    readEdgeWithoutVertex,  // an edge endpoint that has no vertex line
    readProblemCount        // the number of values above, not a problem
};

// Why a file was refused, as the user is told: one Romanian text per ReadProblem ("" for
// readOk and for anything that is not a ReadProblem).
const char* readProblemText(ReadProblem problem);

// Reads "RuriDU.in" from the current directory and lays its vertices out on the circle.
// A missing or malformed file leaves the graph empty and reports nothing.
void loadInitialGraph();

// Places n points evenly on a circle of the given centre and radius, point 1 at the right and
// the others counterclockwise, into x[1 .. n] and y[1 .. n]: rounded to the nearest pixel, or
// truncated as the window lays out a file.
void circlePoints(int n, int centreX, int centreY, int radius, bool rounded, int* x, int* y);

// Places vertices 1 .. vertexCount evenly on the window's circle, vertex 1 at the right: those
// of the given graph, or of the window's.
void layOutOnCircle(GraphState& g);
void layOutOnCircle();

// Reads a saved graph file (name in UTF-8) into the given graph, or into the window's, whose
// chosen vertex it then drops. A file without vertex lines is taken as an initial file and
// its vertices are laid out on the circle. A refused file leaves the graph as it was.
ReadProblem readGraphInto(const char* fileName, GraphState& into);
ReadProblem readSavedGraph(const char* fileName);

// Writes a graph (the context: a GraphState) as a saved file's text (the writer's callback of
// files/safe_write.h). False when the file reports an error.
bool writeGraphText(std::FILE* file, const void* context);

// Writes the window's graph to the file named in textBuffer without ever leaving a half-written file:
// the text goes to a temporary file beside it, which then replaces the target. Returns false,
// with the previous file untouched, when anything fails.
bool saveGraphFile();

// The same for a file named by the caller (UTF-8), for programs other than the window, whose
// file names never pass through textBuffer.
bool saveGraphFileAs(const char* fileName);

// Compares two file names folding only the ASCII letters, so the result does not depend on
// the C library's locale.
bool sameNameIgnoringCase(const char* a, const char* b);
