/*
 * Works on plain PlotLimits and PlotArea values with no window state, so each step can be tested
 * alone. navigate_view and band_view pass every result through keep_usable, with the prior view as
 * the fallback.
 */
#include "app/plot_view_steps.h"

#include <algorithm>
#include <cmath>

#include "app/rc_parametros.h"
#include "utilities/fortran_output.h"

bool usable_range(float lo, float hi) {
  // The width check catches cases where both ends are finite but their difference is not: lo =
  // -3e38 and hi = 3e38 give an infinite hi - lo.
  return std::isfinite(lo) && std::isfinite(hi) && hi > lo && std::isfinite(hi - lo);
}

PlotLimits keep_usable(const PlotLimits& wanted, const PlotLimits& last) {
  PlotLimits view = wanted;
  if (!usable_range(wanted.xmin, wanted.xmax)) {
    view.xmin = last.xmin;
    view.xmax = last.xmax;
  }
  if (!usable_range(wanted.ymin, wanted.ymax)) {
    view.ymin = last.ymin;
    view.ymax = last.ymax;
  }
  return view;
}

bool navigate_view(int command, PlotLimits& view, const PlotLimits& full, float dx, float dy) {
  PlotLimits v = view;
  switch (command) {
    case ID_PAN_LEFT:
      // For example, a view of 10..30 (dx 20) with full extents 0..100 pans to 8..28. From 1..21
      // it would reach -1, so it stops at 0..20.
      v.xmin = view.xmin - 0.1f * dx;
      if (v.xmin <= full.xmin) v.xmin = full.xmin;
      v.xmax = v.xmin + dx;
      break;
    case ID_PAN_RIGHT:
      v.xmax = view.xmax + 0.1f * dx;
      if (v.xmax > full.xmax) v.xmax = full.xmax;
      v.xmin = v.xmax - dx;
      break;
    case ID_GO_END:
      v.xmax = full.xmax;
      v.xmin = v.xmax - dx;
      break;
    case ID_GO_START:
      v.xmin = full.xmin;
      v.xmax = v.xmin + dx;
      break;
    case ID_PAN_UP:
      v.ymax = view.ymax + 0.1f * dy;
      if (v.ymax > full.ymax) v.ymax = full.ymax;
      v.ymin = v.ymax - dy;
      break;
    case ID_PAN_DOWN:
      v.ymin = view.ymin - 0.1f * dy;
      if (v.ymin <= full.ymin) v.ymin = full.ymin;
      v.ymax = v.ymin + dy;
      break;
    case ID_ZOOM_IN_X:
      // A zoom moves each edge by 5% of the old width: 10..30 becomes 11..29. Repeated clicks
      // shrink the width until the range is no longer usable, and at that point keep_usable holds
      // the last view.
      v.xmin = view.xmin + 0.05f * dx;
      v.xmax = view.xmax - 0.05f * dx;
      break;
    case ID_ZOOM_OUT_X:
      v.xmin = view.xmin - 0.05f * dx;
      v.xmax = view.xmax + 0.05f * dx;
      break;
    case ID_FULL_X:
      v.xmin = full.xmin;
      v.xmax = full.xmax;
      break;
    case ID_ZOOM_IN_Y:
      v.ymin = view.ymin + 0.05f * dy;
      v.ymax = view.ymax - 0.05f * dy;
      break;
    case ID_ZOOM_OUT_Y:
      v.ymin = view.ymin - 0.05f * dy;
      v.ymax = view.ymax + 0.05f * dy;
      break;
    case ID_FULL_Y:
      v.ymin = full.ymin;
      v.ymax = full.ymax;
      break;
    default:
      return false;
  }
  // The view from before the message is the fallback, so an unusable axis simply stays where it
  // was.
  view = keep_usable(v, view);
  return true;
}

void step_plot_area(PlotArea& area, int direction) {
  constexpr float step = 0.005f;
  // A positive direction moves the low edges down and the high edges up, which grows the area. A
  // negative direction does the reverse.
  const float d = direction > 0 ? -step : step;
  // Rounding leaves edges that should meet a hair apart; half a step tells the two apart.
  const auto apply = [&](int low, int high) {
    const float lo = area[low] + d, hi = area[high] - d;
    // For example, x1 0.4 and x2 0.41 would both become 0.405 on a shrink. The gap of 0 is not
    // above 0.0025, so that pair is left unchanged. Only shrinking is guarded.
    if (direction < 0 && !(hi - lo > 0.5f * step)) return;
    area[low] = lo;
    area[high] = hi;
  };
  apply(1, 3);
  apply(2, 4);
}

PlotLimits band_view(float x1, float y1, float x2, float y2, const PlotLimits& previous) {
  const float left = std::min(x1, x2), right = std::max(x1, x2);
  // The negated comparison also sends a NaN width to previous, because any comparison with NaN is
  // false.
  if (!(std::abs(left - right) > 0.01f) || !usable_range(left, right)) return previous;
  return keep_usable({left, right, std::min(y1, y2), std::max(y1, y2)}, previous);
}

PointerReadout pointer_readout(float x, float y, const PlotLimits& view) {
  // The comparisons are inclusive, so a pointer exactly on the frame still gets a read-out.
  if (view.xmin <= x && x <= view.xmax && view.ymin <= y && y <= view.ymax)
    return {"X= " + fortran_f(x, 10, 2), "Y= " + fortran_f(y, 12, 1)};
  return {" ", " "};
}
