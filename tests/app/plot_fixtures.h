#pragma once
// Synthetic patterns for the drawing tests and benchmarks: Gaussian peaks on a flat background,
// written into PlotParametros records the way the readers leave them.
#include <cmath>
#include <string>
#include <vector>

#include "patterns/plot_parametros.h"

inline float peak_profile(float x, const std::vector<float>& peaks, float height) {
  float y = 100.0f;
  for (const float p : peaks) y += height * std::exp(-0.5f * (x - p) * (x - p) / 0.04f);
  return y;
}

// Record i holds npts points from x0 to x1 with peaks at the given places.
inline void fill_pattern(PlotParametros& pp, int i, int npts, float x0, float x1,
                         const std::vector<float>& peaks, float height, const std::string& title,
                         int rows = 1) {
  pattern_profile& r = pp.perfil[i];
  r.npts = npts;
  r.XPf.allocate(rows, npts);
  r.YPf.allocate(rows == 1 ? 2 : rows, npts);
  r.title = title + std::string(80 - std::min<std::size_t>(80, title.size()), ' ');
  r.xmin = x0;
  r.xmax = x1;
  r.ymin = 1e30f;
  r.ymax = -1e30f;
  for (int k = 1; k <= npts; ++k) {
    const float x = x0 + (x1 - x0) * static_cast<float>(k - 1) / static_cast<float>(std::max(1, npts - 1));
    // A little deterministic noise, as counting statistics give.
    const float y = peak_profile(x, peaks, height) + 8.0f * std::sin(37.0f * static_cast<float>(k));
    for (int row = 1; row <= rows; ++row) r.XPf(row, k) = x;
    r.YPf(1, k) = y;
    r.ymin = std::min(r.ymin, y);
    r.ymax = std::max(r.ymax, y);
  }
}

// A refinement profile in record 1: observed, calculated and difference, with reflections.
inline void fill_profile(PlotParametros& pp, int npts, float diff_offset) {
  const std::vector<float> peaks{20.0f, 35.5f, 47.25f, 60.0f, 81.0f};
  fill_pattern(pp, 1, npts, 10.0f, 100.0f, peaks, 1000.0f, "Synthetic refinement", 3);
  pattern_profile& r = pp.perfil[1];
  for (int k = 1; k <= npts; ++k) {
    const float calc = peak_profile(r.XPf(1, k), peaks, 1000.0f);
    r.YPf(2, k) = calc;
    r.YPf(3, k) = r.YPf(1, k) - calc;
  }
  pp.diff_offset = diff_offset;
  r.ymin = std::min(r.ymin, diff_offset - 100.0f);
  pp.refl.clear();
  int phase = 1;
  for (const float p : peaks) {
    pp.refl.push_back({0, phase, p, "(   1   0   0)"});
    phase = 3 - phase;
  }
  pp.nrefl = static_cast<int>(pp.refl.size());
  pp.npat = 1;
  pp.file_exts[1] = "prf";
}

inline void default_colours(PlotParametros& pp) {
  const rgb_colour colours[] = {0, 255, 16711680, 65280, 16711935, 16776960, 65535, 0, 0, 0, 0};
  for (int i = 1; i <= max_patterns; ++i) pp.pattern_colours[1][i] = pp.pattern_colours[2][i] = colours[i];
  pp.text_colour = 0;
  pp.background_colour = 16777215;
}
