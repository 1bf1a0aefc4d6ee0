#include "patterns/reader_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

pattern_profile* current_record(PlotParametros& state) {
  if (state.cur_pattern < 1 || state.cur_pattern > max_patterns) return nullptr;
  return &state.perfil[static_cast<std::size_t>(state.cur_pattern)];
}

void reset_record(pattern_profile& record) {
  record.title.assign(80, ' ');
  record.npts = 0;
  record.xmin = record.xmax = record.ymin = record.ymax = 0.0f;
  record.XPf.release();
  record.YPf.release();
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
  if (points < 1 || points > max_points || !record.XPf.allocate(x_rows, points) ||
      !record.YPf.allocate(y_rows, points)) {
    record.XPf.release();
    record.YPf.release();
    return false;
  }
  return true;
}

int point_count(float start, float step, float end) {
  const float count = (end - start) / step + 1.5f;
  if (!std::isfinite(count) || count < 1.0f || count >= static_cast<float>(max_points) + 1.0f) return 0;
  return static_cast<int>(count);
}

bool count_backed_by_lines(const TextInput& input, long long count, long long values_per_line) {
  if (count <= min_checked_count) return true;
  if (values_per_line < 1) return false;
  return count <= input.lines_left() * values_per_line;
}

bool count_backed_by_list(const TextInput& input, long long count) {
  if (count <= min_checked_count) return true;
  return count <= static_cast<long long>(input.bytes_left() / 2 + 1);
}

void fill_x_grid(pattern_profile& record, float start, float step) {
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
  if (title.find_first_not_of(' ') == std::string_view::npos) return;
  std::string fixed(title.substr(0, 80));
  fixed.resize(80, ' ');
  record.title = std::move(fixed);
}

namespace {

void row_extents(const RealArray2D& array, int points, float& low, float& high) {
  const int n = std::min(points, array.points());
  if (n < 1 || !array.allocated()) return;
  low = std::numeric_limits<float>::max();
  high = -std::numeric_limits<float>::max();
  const float* values = array.row_data(1);
  for (int i = 0; i < n; ++i) {
    low = std::min(low, values[i]);
    high = std::max(high, values[i]);
  }
}

}  // namespace

void finish_record(pattern_profile& record, int& status) {
  if (record.npts < 1) return;
  status = 0;
  row_extents(record.XPf, record.npts, record.xmin, record.xmax);
  row_extents(record.YPf, record.npts, record.ymin, record.ymax);
}
