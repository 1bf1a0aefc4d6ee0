#pragma once
// Inside the graphics room: a straight segment cut to a rectangle in double precision, before
// it reaches cairo. Cairo holds path coordinates in fixed point; a point of a zoomed-in view
// can lie millions of device units away, where its lines come out wrong (false lines across
// the plot), so such a point is brought within cairo's reach first.
#include <algorithm>
#include <cmath>
#include <optional>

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

// a*b - c*d to within about one rounding (Kahan's way). The two products cancel where both
// ends of a segment lie far out and its line passes near the box; their fused remainders keep
// what is left.
inline double difference_of_products(double a, double b, double c, double d) {
  const double cd = c * d;
  const double cd_error = std::fma(-c, d, cd);
  return std::fma(a, b, -cd) + cd_error;
}

// Cuts the segment (x0, y0)-(x1, y1) to the box and says whether anything of it is left. An end
// inside the box is kept exactly; a segment with an end not finite is dropped. A cut end lies on
// the box's edge and on the segment's own line, however far out either end lies: the coordinate
// it crosses at is the edge itself, and the other comes from the line through both ends, never
// from a step along the segment (whose rounding, with an end 1e20 device units out, is larger
// than the whole box).
inline bool clip_segment(double& x0, double& y0, double& x1, double& y1, const ClipBox& box) {
  if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1)))
    return false;
  const bool keep0 = box.holds(x0, y0), keep1 = box.holds(x1, y1);
  if (keep0 && keep1) return true;
  // Coordinate a changes most along the segment, b is the other. What lies inside the box is a
  // stretch of a, bounded by the segment's ends, the box's a edges and the places where the
  // line meets the box's b edges.
  double p0[2] = {x0, y0}, p1[2] = {x1, y1};
  const double low[2] = {box.left, box.top}, high[2] = {box.right, box.bottom};
  const int a = std::abs(x1 - x0) >= std::abs(y1 - y0) ? 0 : 1, b = 1 - a;
  const double da = p1[a] - p0[a], db = p1[b] - p0[b];
  if (da == 0.0) return false;  // a single point, outside the box
  // The line: db * A - da * B + cross = 0.
  const double cross = difference_of_products(p1[a], p0[b], p0[a], p1[b]);
  struct Bound {
    double a;
    std::optional<double> b_edge;  // the b edge it lies on, if it is one
  };
  Bound from{std::max(std::min(p0[a], p1[a]), low[a]), {}};
  Bound to{std::min(std::max(p0[a], p1[a]), high[a]), {}};
  if (db == 0.0) {
    if (p0[b] < low[b] || p0[b] > high[b]) return false;
  } else {
    Bound meet_low{(da * low[b] - cross) / db, low[b]};
    Bound meet_high{(da * high[b] - cross) / db, high[b]};
    if (meet_low.a > meet_high.a) std::swap(meet_low, meet_high);
    if (meet_low.a > from.a) from = meet_low;
    if (meet_high.a < to.a) to = meet_high;
  }
  if (!(from.a <= to.a)) return false;
  // Off a b edge, b comes from the line; held to the box, as rounding may take it a hair past.
  const auto cut = [&](double* p, const Bound& at) {
    p[a] = at.a;
    p[b] = at.b_edge ? *at.b_edge : std::clamp((db * at.a + cross) / da, low[b], high[b]);
  };
  const bool forward = p0[a] < p1[a];
  if (!keep0) cut(p0, forward ? from : to);
  if (!keep1) cut(p1, forward ? to : from);
  x0 = p0[0];
  y0 = p0[1];
  x1 = p1[0];
  y1 = p1[1];
  return true;
}

}  // namespace kit::detail
