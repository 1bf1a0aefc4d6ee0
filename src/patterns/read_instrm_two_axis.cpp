// Two-axis and standard layouts: rows 7 and 8 of the data-format list.
//
// Two Axis, general format (read_instrm_5_file):
//   lines 1-3                       not used
//     1600     10.000     0.050    0    2000.0    1000.0
//                                   I6,1X,2F10.3,I5,2F10.1: count, two unused reals, the
//                                   uncertainty flag, monitor 1, monitor 2
//         10.0      0.05      89.95 3F10.0: start, step, end (not used)
//   1203 1187 ...                   count intensities (free format)
//   34.7 34.4 ...                   with the flag set: count uncertainties (free format)
// Without uncertainties row 2 is the root of the monitor-normalised intensity.
//
// D1A/D2B/K9R, standard format (read_instrm_6_file):
//   Y2O3 at room temperature        the title
//                      0.050        16X,F8.3: the step
//     10.000                        F8.3: the start
//     500.    250.                  2F8.0: monitor 1 and monitor 2
//    1  1203 1  1187 ...            10(I2,F6.0): cells and counts, ten points a line,
//    1 -1000 ...                    up to NINT(18/step) lines; counts of -1000 end the data
// The points of the last data line before the end are not kept.
#include <algorithm>
#include <climits>
#include <iterator>
#include <cmath>
#include <string>
#include <string_view>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/free_format_reader.h"
#include "patterns/instrument_text.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"

int read_instrm_5_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout count_line("I6,1X,2F10.3,I5,2F10.1");
  static const FormattedLayout grid_line("3F10.0");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  std::string line;
  for (int k = 0; k < 3; ++k)
    if (!read_text_line(input, line, 150)) return status;
  int npts = 0, flag = 0;
  float unused1 = 0.0f, unused2 = 0.0f, monitor1 = 0.0f, monitor2 = 0.0f;
  if (!read_fixed(input, count_line,
                  ReadList() << npts << unused1 << unused2 << flag << monitor1 << monitor2))
    return status;
  if (npts <= 0) return status;
  if (!count_backed_by_list(input, npts)) return status;
  if (!allocate_instrument(*record, npts)) return status;

  float start = 0.0f, step = 0.0f, end = 0.0f;
  if (!read_fixed(input, grid_line, ReadList() << start << step << end)) return status;
  // A step of 0 puts every point on one x; a grid beyond the largest real has none.
  if (step == 0.0f || !x_grid_fits(start, step, npts)) return status;
  float* y = record->YPf.row_data(1);
  float* sigma = record->YPf.row_data(2);
  if (!read_list(input, ReadList().values(y, npts))) return status;

  if (flag != 0) {
    // Not tested: uncertainties the file does not give stay 0 and so become 1.0 below.
    read_list(input, ReadList().values(sigma, npts));
    for (int i = 0; i < npts; ++i) {
      if (y[i] < 1.0e-4f) y[i] = 1.0e-4f;
      if (sigma[i] < 1.0e-6f) sigma[i] = 1.0f;
    }
  } else {
    // The ratio is positive (both monitors above 1). A negative intensity counts by its
    // magnitude, as counting statistics does: its root is a real number.
    const float ratio = monitor1 > 1.0f && monitor2 > 1.0f ? monitor1 / monitor2 : 1.0f;
    for (int i = 0; i < npts; ++i) sigma[i] = std::sqrt(ratio * std::fabs(y[i]));
  }
  fill_x_grid(*record, start, step);
  finish_record(*record, status);
  return status;
}

int read_instrm_6_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout step_line("16X,F8.3");
  static const FormattedLayout start_line("F8.3");
  static const FormattedLayout monitor_line("2F8.0");
  static const FormattedLayout data_line("10(I2,F6.0)");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  std::string title;
  float step = 0.0f, start = 0.0f;
  if (!read_text_line(input, title, 80)) return status;
  if (!read_fixed(input, step_line, ReadList() << step)) return status;
  if (!read_fixed(input, start_line, ReadList() << start)) return status;
  // Not tested: a monitor the line does not give stays 0 (never the previous file's value),
  // and a monitor 2 below 1 leaves the ratio at 1.
  float monitor1 = 0.0f, monitor2 = 0.0f;
  read_fixed(input, monitor_line, ReadList() << monitor1 << monitor2);
  const float ratio = monitor2 < 1.0f ? 1.0f : monitor1 / monitor2;
  // Every uncertainty is the root of the ratio times a positive value: a ratio that is not
  // positive, or beyond the largest real, leaves none of them defined.
  if (!(ratio > 0.0f) || !std::isfinite(ratio)) return status;

  // The data cover 18 degrees. A step of 0, or one so small that the line count is not a
  // number of lines at all, fails before anything is read.
  const float lines_wanted = 18.0f / step;
  if (!std::isfinite(lines_wanted) || std::fabs(lines_wanted) >= static_cast<float>(INT_MAX / 10))
    return status;
  const int nlines = static_cast<int>(std::lround(lines_wanted));
  if (nlines <= 0) return status;

  // Two walks over the data lines. The first finds how many count: up to the end mark, the
  // file's end or nlines lines. The second reads the points kept straight into the record,
  // allocated for exactly those, so nothing is held twice and no line is invented.
  int line_cells[10];
  float line_counts[10];
  ReadList line_targets;
  for (int j = 0; j < 10; ++j) line_targets << line_cells[j] << line_counts[j];
  const auto read_data_line = [&] {
    std::fill(std::begin(line_cells), std::end(line_cells), 0);
    std::fill(std::begin(line_counts), std::end(line_counts), 0.0f);
    return read_fixed(input, data_line, line_targets);
  };

  const long header_lines = input.lines_read();
  int lines_read = 0;
  while (lines_read < nlines) {
    const std::size_t before = input.position();
    const ReadResult read = read_data_line();
    if (read.status == ReadStatus::end_of_file || input.position() == before) break;
    if (std::fabs(line_counts[0] + 1000.0f) < 0.001f) break;
    ++lines_read;
  }
  set_title(*record, title);
  const long long npts = 10LL * (lines_read - 1);
  if (npts <= 0 || !within_point_limit(npts) || !x_grid_fits(start, step, npts)) return status;
  if (!allocate_instrument(*record, static_cast<int>(npts))) return status;

  input.rewind();
  std::string_view skipped;
  for (long k = 0; k < header_lines; ++k) input.read_line(skipped);
  float* y = record->YPf.row_data(1);
  float* sigma = record->YPf.row_data(2);
  for (int line = 0; line < lines_read - 1; ++line) {
    read_data_line();
    for (int j = 0; j < 10; ++j) {
      y[10 * line + j] = line_counts[j];
      sigma[10 * line + j] = static_cast<float>(line_cells[j]);
    }
  }
  for (int i = 0; i < npts; ++i) {
    y[i] = clamp_small(y[i]);
    sigma[i] = std::sqrt(ratio * y[i] / clamp_small(sigma[i]));
  }
  fill_x_grid(*record, start, step);
  finish_record(*record, status);
  return status;
}
