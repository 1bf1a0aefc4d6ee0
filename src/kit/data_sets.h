#pragma once
// Inside the graphics room: drawing one data set (a line through its points, a marker at each)
// fast enough for patterns of a million points. Points are reduced to what the target can
// show: consecutive points in one column (a pixel, or 1/600 inch on paper) become the column's
// first, lowest, highest and last point, which draws the same picture; markers are drawn once
// per distinct position. Image targets are written pixel by pixel where the data are dense.
#include <cairo.h>

#include <cstddef>

#include "kit/graphics_state.h"

namespace kit::detail {

// Device position of a point (u, v): x = ax + bx u, y = ay + by v; only the clip rectangle
// (device units) is drawn. On paper a point on any edge of the rectangle is drawn; on an image
// the rectangle's right and lower edges are exclusive, as its pixels are whole. A point that
// the mapping's rounding puts a hair outside an edge counts as on it, so a point exactly on an
// edge of the view is drawn however the view's units fall.
struct SetMapping {
  double ax = 0, bx = 1, ay = 0, by = 1;
  double clip_left = 0, clip_top = 0, clip_right = 1, clip_bottom = 1;
};

struct SetLook {
  bool line = true;
  rgb_colour line_colour = 0;
  bool markers = false;
  rgb_colour marker_colour = 0;
  double marker_arm = 2.0;  // half the width of the '+' marker, device units
};

// Draws n points (u[i], v[i] + v_add) on the target; non-finite points are left out.
void draw_set(const DrawTarget& target, const SetMapping& mapping, const float* u,
              const float* v, std::size_t n, float v_add, const SetLook& look);

// One marker at a device position (for the keys of a legend).
void draw_marker(cairo_t* cr, const DrawTarget& target, double x, double y, double arm);

}  // namespace kit::detail
