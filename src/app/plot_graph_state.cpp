/*
 * Answers the view-limit questions that plot mode asks of the pattern slots: the joint extents,
 * which slot names the picture, how many slots hold points, and whether the lone profile view
 * applies. Every function clamps its count to 0..max_patterns and reads slots from 1 upwards,
 * never slot 0, and only through npts and the stored extents or extension.
 */
#include "app/plot_graph_state.h"

#include <algorithm>
#include <limits>

#include "utilities/fixed_text.h"

PlotLimits pattern_extents(const PlotParametros& pp, int n) {
  constexpr float largest = std::numeric_limits<float>::max();
  PlotLimits limits{largest, -largest, largest, -largest};
  bool any = false;
  // The clamp keeps the index inside perfil: an n of 12 reads slots 1..10, and a negative n reads
  // nothing, so the result is the all-zero PlotLimits.
  for (int i = 1; i <= std::clamp(n, 0, max_patterns); ++i) {
    const pattern_profile& record = pp.perfil[i];
    // A slot that holds no points has no extents: its zeros would stretch the view to 0.
    if (record.npts <= 0) continue;
    any = true;
    limits.xmin = std::min(limits.xmin, record.xmin);
    limits.xmax = std::max(limits.xmax, record.xmax);
    limits.ymin = std::min(limits.ymin, record.ymin);
    limits.ymax = std::max(limits.ymax, record.ymax);
  }
  return any ? limits : PlotLimits{};
}

int picture_pattern(const PlotParametros& pp, int n) {
  n = std::clamp(n, 0, max_patterns);
  for (int i = n; i >= 1; --i)
    if (pp.perfil[i].npts > 0) return i;
  // Since n is clamped, a count of 0 or below returns 0, which callers can tell apart from any
  // real slot.
  return n;
}

int patterns_with_points(const PlotParametros& pp, int n) {
  n = std::clamp(n, 0, max_patterns);
  int with_points = 0;
  for (int i = 1; i <= n; ++i)
    if (pp.perfil[i].npts > 0) ++with_points;
  return with_points;
}

bool lone_profile(const PlotParametros& pp) {
  const int n = std::clamp(pp.npat, 0, max_patterns);
  const int with_points = patterns_with_points(pp, n);
  // Two slots with points give false. No slots with points and npat 2 also give false. No slots
  // with points and npat 1 go on to check slot 1's extension.
  if (with_points > 1 || (with_points == 0 && n != 1)) return false;
  const int slot = picture_pattern(pp, n);
  // slot >= 1 rules out npat 0. trimmed drops the padding of the three-character field, so an
  // extension of "prf" matches.
  return slot >= 1 && trimmed(pp.file_exts[slot]) == "prf";
}
