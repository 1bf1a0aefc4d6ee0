#pragma once
// The plot state of module plot_graphics: the flags that choose the view and the view limits.
// Plot mode sets it; the drawing and the output commands read it. One instance lives for the
// run, next to the shared state.
#include "patterns/plot_parametros.h"

// A data window: x is the angle or time of flight, y the intensity.
struct PlotLimits {
  float xmin = 0.0f, xmax = 0.0f, ymin = 0.0f, ymax = 0.0f;
  bool operator==(const PlotLimits&) const = default;
};

struct PlotGraphics {
  int use_bitmap = 1;   // draw into the off-screen bitmap plot_bitmap, then copy it to the window
  int prf_mode = 0;     // the profile view instead of the 2D or 3D view
  int mode_2d = 1;      // 1: the 2D view; 0: the perspective view
  int show_legend = 0;  // draw the legend after the plot
  PlotLimits view_limits;      // what is drawn
  PlotLimits full_limits;      // the extents of all loaded patterns
  PlotLimits previous_limits;  // the view after the last handled message
};

// The extents over records 1..n: smallest xmin, largest xmax, smallest ymin, largest ymax;
// records that hold no points do not count. With none that does, all four are 0: the view of
// nothing is a frame without scales, not scales over the whole range of floats that the
// running extents start from.
PlotLimits pattern_extents(const PlotParametros& pp, int n);

// The record the picture is named after and the profile view draws: the last of records 1..n
// that holds points, so that a slot a failed read left empty changes nothing of the picture;
// n when none holds points.
int picture_pattern(const PlotParametros& pp, int n);

// How many of records 1..n hold points: the patterns the 3D view places side by side.
int patterns_with_points(const PlotParametros& pp, int n);

// Whether the profile view is the one: a refinement profile is the only slot that holds
// points, or, with none holding points, the only slot in use.
bool lone_profile(const PlotParametros& pp);
