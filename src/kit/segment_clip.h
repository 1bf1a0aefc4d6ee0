#pragma once
// Inside the graphics room: a straight segment cut to a rectangle in double precision, before
// it reaches cairo. Cairo holds path coordinates in fixed point; a point of a zoomed-in view
// can lie millions of device units away, where its lines come out wrong (false lines across
// the plot), so such a point is brought within cairo's reach first.
#include <algorithm>
#include <cmath>

namespace kit::detail {

// A closed rectangle in device units (y downwards).
struct ClipBox {
  double left, top, right, bottom;

  bool holds(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// How far past the clip rectangle a segment may reach and still go to cairo as it is. Cairo
// draws segments well within this reach exactly as always; far beyond it (about 100,000
// device units) its lines go astray. Cutting a segment moves its anti-aliased pixels by a
// hair, so only segments that leave this reach are cut.
constexpr double cairo_reach = 32768.0;

inline ClipBox within_reach(const ClipBox& clip) {
  return {clip.left - cairo_reach, clip.top - cairo_reach, clip.right + cairo_reach,
          clip.bottom + cairo_reach};
}

// Liang-Barsky: cuts the segment (x0, y0)-(x1, y1) to the box and says whether anything of it
// is left. An end inside the box is kept exactly; a segment with an end not finite is dropped.
inline bool clip_segment(double& x0, double& y0, double& x1, double& y1, const ClipBox& box) {
  if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
    return false;
  double t0 = 0.0, t1 = 1.0;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - box.left, box.right - x0, y0 - box.top, box.bottom - y0};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
  }
  const double sx = x0, sy = y0;
  if (t0 > 0.0) {
    x0 = sx + t0 * dx;
    y0 = sy + t0 * dy;
  }
  if (t1 < 1.0) {
    x1 = sx + t1 * dx;
    y1 = sy + t1 * dy;
  }
  return true;
}

}  // namespace kit::detail
