#pragma once
// What the two profile layouts share once their lines are read: the reflection labels and
// codes, the difference curve with its excluded regions, and the extents of the profile plot.
#include <cstdint>
#include <string>

#include "patterns/plot_parametros.h"

// The profile part of the shared state holds 16 phase slots and 10 excluded regions.
inline constexpr int max_profile_phases = 16;
inline constexpr int max_excluded_regions = 10;

// "(" followed by h, k and l in four columns each and ")", padded to 20 characters.
std::string hkl_label(int h, int k, int l);

// (8 v + 1) 2^24 + (h + 128) 2^16 + (k + 128) 2^8 + (l + 128) as a 32-bit integer: a negative
// phase value v makes the code negative.
int hkl_code(int v, int h, int k, int l);

// Lines needed by `count` values written `per_line` to a line; a group with nothing to read
// still takes one line.
inline long long lines_for(long long count, long long per_line) {
  return count <= 0 ? 1 : (count + per_line - 1) / per_line;
}

// Row 3 of YPf = observed - calculated over the npts points, 0 at every point whose x lies
// inside one of the first `regions` excluded regions (both bounds included).
void fill_difference(PlotParametros& state, pattern_profile& record, int regions);

// The greater of the largest observed and the largest calculated value; 0 with no points.
float profile_ymax(const pattern_profile& record);

// With R the spread of the difference curve and t a tenth of ymax: ymin = -(2R + t) leaves room
// for the difference curve below the pattern, shifted down by diff_offset = -(R + t).
void set_profile_extents(PlotParametros& state, pattern_profile& record, float ymax);

// The x of one profile point stored in all three rows of column i.
inline void store_profile_x(pattern_profile& record, int i, float x) {
  record.XPf(1, i) = x;
  record.XPf(2, i) = x;
  record.XPf(3, i) = x;
}
