#include "app/plot_graph_state.h"

#include <algorithm>
#include <limits>

PlotLimits pattern_extents(const PlotParametros& pp, int n) {
  constexpr float largest = std::numeric_limits<float>::max();
  PlotLimits limits{largest, -largest, largest, -largest};
  bool any = false;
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
