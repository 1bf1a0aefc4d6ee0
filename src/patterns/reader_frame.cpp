/*
 * Gives every reader the shared steps around its own parsing: pick the current record, reset it,
 * size XPf and YPf by file kind, check counts against max_points and the remaining input, lay out
 * an x grid, and at the end check the points and set status and extents. One file-level value,
 * noted_shortfall, is cleared by reset_record and set by the count and allocation checks, so
 * room_shortfall speaks of the read that last reset a record. A reader calls current_record and
 * reset_record first and finish_record or finish_profile last; status stays 1 unless that last
 * step sets it to 0.
 */
#include "patterns/reader_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Set only by within_point_limit and allocate_record, and put back to none only by reset_record.
RoomShortfall noted_shortfall = RoomShortfall::none;

}  // namespace

RoomShortfall room_shortfall() { return noted_shortfall; }

bool within_point_limit(double count) {
  // A count below max_points + 1 truncates to at most max_points, so a fractional count from
  // point_count passes exactly when its cast would fit.
  if (count < static_cast<double>(max_points) + 1.0) return true;
  noted_shortfall = RoomShortfall::too_many_points;
  return false;
}

pattern_profile* current_record(PlotParametros& state) {
  // Slots are numbered from 1, so element 0 of perfil is never returned.
  if (state.cur_pattern < 1 || state.cur_pattern > max_patterns) return nullptr;
  return &state.perfil[static_cast<std::size_t>(state.cur_pattern)];
}

void reset_record(pattern_profile& record) {
  record.title.assign(80, ' ');
  record.npts = 0;
  record.xmin = record.xmax = record.ymin = record.ymax = 0.0f;
  record.XPf.release();
  record.YPf.release();
  // Clearing here keeps a shortfall from an earlier file from being reported for a later one.
  noted_shortfall = RoomShortfall::none;
}

bool allocate_record(pattern_profile& record, RecordShape shape, int points) {
  int x_rows = 1;
  int y_rows = 2;
  switch (shape) {
    case RecordShape::instrument:
    case RecordShape::xy: break;
    case RecordShape::csv: y_rows = 1; break;
    case RecordShape::profile: x_rows = y_rows = 3; break;
  }
  // A count below 1 fails without noting anything; only a count above max_points notes
  // too_many_points, and neither reaches the allocator.
  if (points < 1 || !within_point_limit(points)) {
    record.XPf.release();
    record.YPf.release();
    return false;
  }
  // If YPf fails after XPf succeeded, both are released, so the record never holds one array
  // without the other.
  if (!record.XPf.allocate(x_rows, points) || !record.YPf.allocate(y_rows, points)) {
    record.XPf.release();
    record.YPf.release();
    noted_shortfall = RoomShortfall::not_enough_memory;
    return false;
  }
  return true;
}

int point_count(float start, float step, float end) {
  // The 1.5 rounds to the nearest count and adds the first point: start 0, step 0.5, end 2 give 4
  // + 1.5 = 5.5, cut to 5. A zero step makes the quotient infinite or NaN, which isfinite catches.
  const float count = (end - start) / step + 1.5f;
  if (!std::isfinite(count) || count < 1.0f || !within_point_limit(count)) return 0;
  return static_cast<int>(count);
}

bool count_backed_by_lines(const TextInput& input, long long count, long long values_per_line) {
  if (count <= min_checked_count) return true;
  if (values_per_line < 1) return false;
  // The rest can give at most lines_left times values_per_line values: 100 lines left at 10 a line
  // back at most 1000.
  return count <= input.lines_left() * values_per_line;
}

bool count_backed_by_list(const TextInput& input, long long count) {
  if (count <= min_checked_count) return true;
  // At two bytes a value, 9 bytes left back at most 9 / 2 + 1 = 5 values.
  return count <= static_cast<long long>(input.bytes_left() / 2 + 1);
}

void fill_x_grid(pattern_profile& record, float start, float step) {
  // When XPf is not allocated, points() is 0, so the loop never touches the null pointer; a larger
  // npts is cut to the allocation.
  const int points = std::min(record.npts, record.XPf.points());
  float* x = record.XPf.allocated() ? record.XPf.row_data(1) : nullptr;
  for (int i = 1; i <= points; ++i) x[i - 1] = start + static_cast<float>(i - 1) * step;
}

void clamp_row(RealArray2D& array, int row, int points) {
  if (row < 1 || row > array.rows()) return;
  float* values = array.row_data(row);
  const int n = std::min(points, array.points());
  for (int i = 0; i < n; ++i) values[i] = clamp_small(values[i]);
}

void set_title(pattern_profile& record, std::string_view title) {
  // An empty or all-blank title keeps the one already held, such as the blanks reset_record wrote.
  if (title.find_first_not_of(' ') == std::string_view::npos) return;
  std::string fixed(title.substr(0, 80));
  fixed.resize(80, ' ');
  record.title = std::move(fixed);
}

bool x_grid_fits(float start, float step, long long points) {
  if (points < 1) return false;
  const float last = start + static_cast<float>(points - 1) * step;
  return std::isfinite(start) && std::isfinite(step) && std::isfinite(last);
}

namespace {

// The points of the record's arrays that npts names: 0 when the arrays do not hold them all.
int points_held(const pattern_profile& record, int rows) {
  if (record.npts < 1 || record.XPf.rows() < rows || record.YPf.rows() < rows) return 0;
  if (record.npts > record.XPf.points() || record.npts > record.YPf.points()) return 0;
  return record.npts;
}

bool rows_finite(const RealArray2D& array, int rows, int n) {
  for (int row = 1; row <= rows; ++row) {
    const float* values = array.row_data(row);
    for (int i = 0; i < n; ++i)
      if (!std::isfinite(values[i])) return false;
  }
  return true;
}

void row_extents(const RealArray2D& array, int n, float& low, float& high) {
  low = std::numeric_limits<float>::max();
  // Any finite value replaces these starting values; callers pass n of at least 1, so they never
  // survive.
  high = -std::numeric_limits<float>::max();
  const float* values = array.row_data(1);
  for (int i = 0; i < n; ++i) {
    low = std::min(low, values[i]);
    high = std::max(high, values[i]);
  }
}

void clear_extents(pattern_profile& record) {
  record.xmin = record.xmax = record.ymin = record.ymax = 0.0f;
}

}  // namespace

// Only row 1 of each array is checked and measured; other rows, such as YPf's row 2, take no part.
// Status is only ever set to 0 here, never back to 1.
void finish_record(pattern_profile& record, int& status) {
  const int n = points_held(record, 1);
  if (n < 1) return;
  if (!rows_finite(record.XPf, 1, n) || !rows_finite(record.YPf, 1, n)) {
    clear_extents(record);
    return;
  }
  status = 0;
  row_extents(record.XPf, n, record.xmin, record.xmax);
  row_extents(record.YPf, n, record.ymin, record.ymax);
}

void finish_profile(pattern_profile& record, float diff_offset, int& status) {
  const int n = points_held(record, 3);
  if (n < 1) return;
  const bool extents_finite = std::isfinite(record.xmin) && std::isfinite(record.xmax) &&
                              std::isfinite(record.ymin) && std::isfinite(record.ymax);
  if (!extents_finite || !std::isfinite(diff_offset) || !rows_finite(record.XPf, 3, n) ||
      !rows_finite(record.YPf, 3, n)) {
    clear_extents(record);
    return;
  }
  float low = 0.0f, high = 0.0f;
  row_extents(record.XPf, n, low, high);
  // The reader's x extents stay when they already hold every point, so a wider range from the
  // header survives; otherwise both ends are replaced together.
  if (record.xmin > low || record.xmax < high) {
    record.xmin = low;
    record.xmax = high;
  }
  row_extents(record.YPf, n, low, high);
  // row_extents reads row 1 only, so the y extents grow to cover the observed points but never
  // shrink.
  record.ymin = std::min(record.ymin, low);
  record.ymax = std::max(record.ymax, high);
  status = 0;
}
