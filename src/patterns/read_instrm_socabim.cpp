// Socabim (read_instrm_9_file): row 11 of the data-format list. A keyword header, then
// the data columns.
//   ; comment                       any line that is no keyword is passed over
//   _2THETA=10.000                  start angle
//   _STEPSIZE=0.020                 step
//   _STEPTIME=2.0                   time per point: count rates are divided by it in row 2
//   _STEPCOUNT=4                    the point count (an integer)
//   _CPS                            the data keyword: _COUNTS or _CPS, or _2THETACOUNTS or
//                                   _2THETACPS when each line starts with its angle
//   100;200                         the values, separated by a tab, ";", "," or blanks (the
//   300;400                         first data line tells which); a line that does not read
//                                   ends them
// Keywords are matched at the start of the left-adjusted line, in upper case. The values
// must come to exactly the point count. x comes from the header, never from an angle column.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "patterns/free_format_reader.h"
#include "patterns/instrument_text.h"
#include "patterns/number_columns.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"
#include "utilities/fixed_text.h"

namespace {

enum class DataKind { counts, rates, angle_counts, angle_rates };

struct HeaderValue {
  float value = 0.0f;
  bool set = false;
};

// The text after the line's first "=" up to its last non-blank character; the whole line
// when it holds no "=".
std::string value_text(const std::string& line) {
  const std::size_t equals = line.find('=');
  const std::size_t from = equals == std::string::npos ? 0 : equals + 1;
  const std::string_view significant = trimmed_view(line);
  if (significant.size() <= from) return {};
  return std::string(significant.substr(from));
}

// Reads the first value of a value text into target; true when the header may go on (an
// empty value text leaves the value as it was), false when the text is not a number.
template <typename T>
bool read_value(const std::string& line, T& target, bool& set) {
  const std::string text = value_text(line);
  if (text.empty()) return true;
  T value{};
  if (!read_list_text(text, ReadList() << value)) return false;
  target = value;
  set = true;
  return true;
}

// Stores one value as the next point; false when the data hold more values than points.
bool store(pattern_profile& record, int& stored, float value) {
  if (stored >= record.npts) return false;
  record.YPf(1, ++stored) = value;
  return true;
}

}  // namespace

int read_instrm_9_file(PlotParametros& state, TextInput& input) {
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  HeaderValue start, step, step_time;
  bool count_set = false;
  DataKind kind = DataKind::counts;
  std::string line;
  for (;;) {
    if (!read_text_line(input, line, 150)) return status;
    const std::string adjusted = left_adjusted(line);
    const auto begins = [&](std::string_view key) { return adjusted.compare(0, key.size(), key) == 0; };
    if (begins("_COUNTS")) { kind = DataKind::counts; break; }
    if (begins("_CPS")) { kind = DataKind::rates; break; }
    if (begins("_2THETACOUNTS")) { kind = DataKind::angle_counts; break; }
    if (begins("_2THETACPS")) { kind = DataKind::angle_rates; break; }
    if (begins("_2THETA=")) {
      if (!read_value(adjusted, start.value, start.set)) return status;
    } else if (begins("_STEPSIZE=")) {
      if (!read_value(adjusted, step.value, step.set)) return status;
    } else if (begins("_STEPTIME")) {
      if (!read_value(adjusted, step_time.value, step_time.set)) return status;
    } else if (begins("_STEPCOUNT=")) {
      int count = 0;
      bool given = false;
      if (!read_value(adjusted, count, given)) return status;
      if (!given) continue;
      // A later count replaces an earlier one: the arrays are released and allocated anew.
      reset_record(*record);
      count_set = false;
      if (count < 1 || !count_backed_by_list(input, count)) return status;
      if (!allocate_instrument(*record, count)) return status;
      count_set = true;
    }
  }
  const bool rates = kind == DataKind::rates || kind == DataKind::angle_rates;
  const bool angle_column = kind == DataKind::angle_counts || kind == DataKind::angle_rates;
  if (!count_set) return status;
  // Without a start and a step there is no x grid, and count rates without a step time have
  // no divisor: such a file fails rather than show values it never gave.
  if (!start.set || !step.set) return status;
  if (rates && (!step_time.set || step_time.value == 0.0f)) return status;
  // A step of 0 puts every point on one x, a grid beyond the largest real has none, and a
  // step time so small that its inverse overflows divides nothing.
  if (step.value == 0.0f || !x_grid_fits(start.value, step.value, record->npts)) return status;
  if (rates && !std::isfinite(1.0f / step_time.value)) return status;

  // The first data line tells the layout; it is then read again as data.
  if (!read_text_line(input, line, 150)) return status;
  char separator = ' ';
  for (const char candidate : {'\t', ';', ','}) {
    if (line.find(candidate) != std::string::npos) {
      separator = candidate;
      break;
    }
  }
  int separators = 0, fields = 0;
  if (separator != ' ') {
    separators = static_cast<int>(std::count(line.begin(), line.end(), separator));
    fields = separators + 1;
  } else {
    fields = number_columns(line);
    if (fields == 0) return status;
  }
  const int per_line = fields - (angle_column ? 1 : 0);
  input.backspace();

  // The targets of a data line are set up once: a file may hold a million lines.
  std::vector<float> values(static_cast<std::size_t>(std::max(per_line, 0)));
  float angle = 0.0f, value = 0.0f;
  ReadList line_targets;
  if (angle_column) line_targets << angle;
  line_targets.values(values.data(), per_line);
  ReadList one_value;
  one_value << value;

  int stored = 0;
  std::string_view whole;
  while (input.read_line(whole)) {
    const std::string_view line = whole.substr(0, 150);
    if (separator == ' ') {
      if (!read_list_text(line, line_targets)) break;
      for (int k = 0; k < per_line; ++k)
        if (!store(*record, stored, values[static_cast<std::size_t>(k)])) return status;
      continue;
    }
    // (a) the angle before the first separator, (b) a value before each further separator,
    // (c) the first value of what is left.
    std::string_view rest = line;
    std::string_view field;
    const auto next_field = [&] {
      const std::size_t at = rest.find(separator);
      if (at == std::string_view::npos) return false;
      field = rest.substr(0, at);
      rest.remove_prefix(at + 1);
      return true;
    };
    if (angle_column) {
      if (!next_field()) {
        field = rest;
        rest = {};
      }
      if (!read_list_text(field, one_value)) break;
    }
    bool data_end = false;
    for (int k = 0; k < separators && next_field(); ++k) {
      if (!read_list_text(field, one_value)) {
        data_end = true;
        break;
      }
      if (!store(*record, stored, value)) return status;
    }
    if (data_end || !read_list_text(rest, one_value)) break;
    if (!store(*record, stored, value)) return status;
  }
  if (stored != record->npts) return status;

  const int npts = record->npts;
  float* y = record->YPf.row_data(1);
  float* second = record->YPf.row_data(2);
  const float factor = rates ? 1.0f / step_time.value : 1.0f;
  for (int i = 0; i < npts; ++i) second[i] = clamp_small(rates ? factor * y[i] : y[i]);
  fill_x_grid(*record, start.value, step.value);
  finish_record(*record, status);
  return status;
}
