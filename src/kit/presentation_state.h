#pragma once
// Inside the graphics room: the presentation graphics' own state.
#include <array>
#include <vector>

#include "kit/messages.h"

namespace kit::detail {

struct SetStyle {
  int fill = 0;
  int marker_mode = 0;  // 0: no markers; otherwise the set's marker at every point
  int line_mode = 0;    // 0: points joined by a line
  rgb_colour line_colour = 0;
  rgb_colour marker_colour = 0;
  int marker = 221;
};

struct PresentationState {
  // Plot area, fractions of the target.
  double area_x1 = 0.15, area_y1 = 0.15, area_x2 = 0.85, area_y2 = 0.85;
  bool clip = false;
  double ux1 = 0.0, uy1 = 0.0, ux2 = 1.0, uy2 = 1.0;
  double uz1 = 0.0, uz2 = 1.0;
};

PresentationState& presentation();

}  // namespace kit::detail
