#pragma once
// What status 0 promises, checked from the outside on every record a fuzzed reader reports as
// read: at least one point, every x and every drawn y of its npts points a finite number, and
// finite extents in order that hold every point. `drawn_rows` is 1 for the instrument, CSV
// and x-y files (row 1 of XPf and YPf) and 3 for a refinement profile.
#include <algorithm>
#include <cmath>

#include "patterns/plot_parametros.h"

inline bool keeps_the_status_promise(const pattern_profile& record, int drawn_rows) {
  if (record.npts < 1) return false;
  if (record.XPf.rows() < drawn_rows || record.YPf.rows() < drawn_rows) return false;
  if (record.npts > record.XPf.points() || record.npts > record.YPf.points()) return false;
  const float extents[] = {record.xmin, record.xmax, record.ymin, record.ymax};
  for (float e : extents)
    if (!std::isfinite(e)) return false;
  if (record.xmin > record.xmax || record.ymin > record.ymax) return false;
  for (int row = 1; row <= drawn_rows; ++row) {
    for (int i = 1; i <= record.npts; ++i) {
      const float x = record.XPf(row, i);
      const float y = record.YPf(row, i);
      if (!std::isfinite(x) || !std::isfinite(y)) return false;
      if (x < record.xmin || x > record.xmax) return false;
      // The extents are those of row 1; a profile's other rows may lie below its ymin.
      if (row == 1 && (y < record.ymin || y > record.ymax)) return false;
    }
  }
  return true;
}
