#pragma once
// The patterns the drawing benchmarks draw: ten patterns of 100,000 points, each with sixty
// peaks, as a user overlays a temperature series.
#include <string>
#include <vector>

#include "../tests/app/plot_fixtures.h"

inline std::vector<float> many_peaks(int count, float from, float to) {
  std::vector<float> peaks;
  for (int i = 0; i < count; ++i) peaks.push_back(from + (to - from) * (i + 0.5f) / count);
  return peaks;
}

inline void fill_ten_patterns(PlotParametros& pp) {
  for (int i = 1; i <= 10; ++i)
    fill_pattern(pp, i, 100000, 10.0f, 150.0f, many_peaks(60, 12.0f + i, 148.0f), 800.0f + 50 * i,
                 "Pattern " + std::to_string(i));
  pp.npat = 10;
}
