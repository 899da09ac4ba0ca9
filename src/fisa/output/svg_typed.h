// A typed graph drawn as SVG for a printed page: a directed graph's arcs with solid black
// arrowheads (which survive printing in black and white), two opposite arcs drawn apart; a
// rooted tree by levels; costs, when the description gives them, on white cells.
#pragma once

#include <cstdio>

#include "canvas/typed_layout.h"

// The printed width and height of the picture, in tenths of a millimetre, caption included.
int typedFigureHeight(const TypedLayout& layout);

// The drawing inside a <figure>, with a caption (plain text).
void writeTypedGraphFigure(std::FILE* file, const TypedGraph& typed, const TypedLayout& layout,
                           const char* caption);
