#pragma once
// What one step of plot mode does to the view, worked out without a window: the pan and zoom
// buttons, the plot-area buttons, the rubber band's zoom and the pointer's read-out. The
// message loop (plot_graph_mode.cpp) applies them; kept apart so each reads as a table.
//
// The steps follow the arithmetic of the buttons as users know it, with one guard: a range the
// drawing could not use (empty, reversed, infinite, NaN) is never handed on. Where a step would
// give one, that axis keeps its last usable range, so a button held down too long stops at the
// last view that still showed something.
#include <array>
#include <string>

#include "app/plot_graph_state.h"

// Both ends finite, the upper above the lower, and the width itself finite in single precision
// (the loop steps by fractions of it).
bool usable_range(float lo, float hi);

// wanted, with each axis whose range is not usable taken from last.
PlotLimits keep_usable(const PlotLimits& wanted, const PlotLimits& last);

// The view after a navigation command of the view toolbar: pan left, right, up or down, either
// end, zoom in or out in x or y, full x or y range. dx and dy are the view's width and height
// taken before the message. Pans keep the width (or height) and stop the edge they move
// towards at the full extents; zooms are not held inside the data. Returns false, with the
// view unchanged, for any other command.
bool navigate_view(int command, PlotLimits& view, const PlotLimits& full, float dx, float dy);

// plot_area as stored in the shared state: [1..4] = x1, y1, x2, y2, fractions of the window.
using PlotArea = std::array<float, 5>;

// One click on "larger" (+1) or "smaller" (-1) plot area: every edge moves 0.005 outwards or
// inwards. Values outside 0..1 are kept here (the kit ignores those edges); a smaller step
// that would make the right edge meet or pass the left one (or the top the bottom) leaves
// that pair of edges as it was.
void step_plot_area(PlotArea& area, int direction);

// The view after a rubber band between (x1, y1) and (x2, y2) in data units: the band's
// rectangle when it is more than 0.01 wide in x, in whichever direction it was dragged;
// otherwise previous (a click without a drag keeps the view). A band with no usable height
// keeps the y range of previous.
PlotLimits band_view(float x1, float y1, float x2, float y2, const PlotLimits& previous);

// The status-bar texts of a pointer at (x, y) in data units: "X= " with x as F10.2 for part 3,
// "Y= " with y as F12.1 for part 4, when the point lies in the view (edges included); a single
// blank for both outside it.
struct PointerReadout {
  std::string x_text;
  std::string y_text;
};
PointerReadout pointer_readout(float x, float y, const PlotLimits& view);
