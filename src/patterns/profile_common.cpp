/*
 * Builds what both profile readers share once their points are stored: each reflection's
 * 20-character label and packed 32-bit code, row 3 of YPf as observed minus calculated with
 * excluded regions zeroed, and the plot's y extents. A reader fills YPf rows 1 and 2 and the
 * regions first; set_profile_extents then reads row 3 and writes diff_offset into the shared
 * state.
 */
#include "patterns/profile_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string hkl_label(int h, int k, int l) {
  char text[64];
  std::snprintf(text, sizeof text, "(%4d%4d%4d)", h, k, l);
  std::string label(text);
  label.resize(20, ' ');
  return label;
}

int hkl_code(int v, int h, int k, int l) {
  const std::int64_t code = (8 * static_cast<std::int64_t>(v) + 1) * 16777216 +
                            (static_cast<std::int64_t>(h) + 128) * 65536 +
                            (static_cast<std::int64_t>(k) + 128) * 256 +
                            (static_cast<std::int64_t>(l) + 128);
  // Keeping the low 32 bits stays defined past int range: v = 16 gives 129 × 2^24, above 2^31, so
  // the code turns negative.
  return static_cast<int>(static_cast<std::uint32_t>(code));  // 32-bit wrap-around
}

void fill_difference(PlotParametros& state, pattern_profile& record, int regions) {
  for (int i = 1; i <= record.npts; ++i) {
    float difference = record.YPf(1, i) - record.YPf(2, i);
    const float x = record.XPf(1, i);
    for (int r = 1; r <= regions; ++r) {
      if (state.excl_min[r] <= x && x <= state.excl_max[r]) {
        difference = 0.0f;
        break;
      }
    }
    record.YPf(3, i) = difference;
  }
}

float profile_ymax(const pattern_profile& record) {
  if (record.npts < 1) return 0.0f;
  float ymax = -3.4028235e38f;
  for (int i = 1; i <= record.npts; ++i) {
    ymax = std::max({ymax, record.YPf(1, i), record.YPf(2, i)});
  }
  return ymax;
}

void set_profile_extents(PlotParametros& state, pattern_profile& record, float ymax) {
  float dmin = 3.4028235e38f;
  float dmax = -3.4028235e38f;
  for (int i = 1; i <= record.npts; ++i) {
    dmin = std::min(dmin, record.YPf(3, i));
    dmax = std::max(dmax, record.YPf(3, i));
  }
  const float spread = std::fabs(dmax - dmin);
  const float tenth = 0.1f * ymax;
  record.ymax = ymax;
  record.ymin = -(2.0f * spread + tenth);
  state.diff_offset = -(spread + tenth);
}
