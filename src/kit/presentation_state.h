#pragma once
// Inside the graphics room: the presentation graphics' own state.
#include <vector>

#include "kit/messages.h"

namespace kit::detail {

struct SetStyle {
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

  bool perspective = false;
  int nsets = 0;
  int nvalues = 0;
  int next_set = 1;
  std::vector<SetStyle> styles = std::vector<SetStyle>(1);  // [0] unused

  bool xtick_given = false;
  double xtick_y = 0.0;
  double xlabel_pos = 0.5, ylabel_pos = 0.5, zlabel_pos = 0.5;
  double rotation = 0.0, elevation = 22.5;
};

PresentationState& presentation();

}  // namespace kit::detail
