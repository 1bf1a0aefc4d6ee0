// (X,Y,Sigma) and variable-time X-ray data: rows 12 and 13 of the data-format list.
//
// (X,Y,Sigma) (read_instrm_10_file): six header lines, then one point a line.
//   XYDATA                          optional: then lines 2-6 may hold
//   INTER 1.0 1.0 0 0                 x scale, y scale, option, unused (exactly four numbers)
//   TEMP 300.0                        a temperature, read and not used
//   ...                             other header lines are passed over
//   10.00 1203.0 34.7               x, y, sigma (exactly three numbers a line)
// Row 2 is the square of the scaled sigma, or row 1 when the file has no sigma at all.
// Blank lines at the end of the file are not data lines.
//
// Variable time (read_instrm_11_file):
//   Si standard                     the title
//   lines 2-4                       not used
//   10.0 0.02 100.0                 start, step, end (free format)
//     1.0    1203.0   2.0    2401.0 ...   5(F6.0,F10.0): counting time and count, five a line
// Counts are normalised to the mean counting time; row 2 equals row 1.
#include <cmath>
#include <string>
#include <string_view>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/free_format_reader.h"
#include "patterns/instrument_text.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"
#include "utilities/io_messages.h"
#include "utilities/string_utilities.h"

namespace {

constexpr int header_lines = 6;

bool begins_with(const std::string& line, std::string_view key) {
  return line.compare(0, key.size(), key) == 0;
}

// Lines after the header up to the last one that is not blank: a file that ends in blank
// lines (as editors and other programs often leave it) has no points there.
long long count_data_lines(TextInput& input) {
  long long lines = 0, up_to_last_data = 0;
  std::string_view line;
  while (input.read_line(line)) {
    ++lines;
    if (!is_blank(line.substr(0, 150))) up_to_last_data = lines;
  }
  return up_to_last_data;
}

}  // namespace

int read_instrm_10_file(PlotParametros& state, TextInput& input) {
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  float x_scale = 1.0f, y_scale = 1.0f;
  int option = 0;
  std::string line;
  if (!read_text_line(input, line, 150)) return status;
  const bool keyed = begins_with(line, "XYDATA");
  for (int k = 2; k <= header_lines; ++k) {
    if (!read_text_line(input, line, 150)) return status;
    if (!keyed) continue;
    if (begins_with(line, "INTER")) {
      cutst(line);
      float values[4];
      int integers[4];
      int count = 0;
      getnum_columns(line, values, integers, count);
      if (count != 4) return status;
      x_scale = values[0] > 0.0f ? values[0] : 1.0f;
      y_scale = values[1] > 0.0f ? values[1] : 1.0f;
      option = integers[2];
    } else if (begins_with(line, "TEMP")) {
      float temperature = 0.0f;
      if (!read_list_text(columns(line, 5, 80), ReadList() << temperature)) return status;
    }
  }

  const long long lines = count_data_lines(input);
  if (lines < 1 || !within_point_limit(lines)) return status;
  const int npts = static_cast<int>(lines);
  if (!allocate_instrument(*record, npts)) return status;

  input.rewind();
  for (int k = 1; k <= header_lines; ++k) read_text_line(input, line, 150);

  float* x = record->XPf.row_data(1);
  float* y = record->YPf.row_data(1);
  float* variance = record->YPf.row_data(2);
  double sum = 0.0;
  for (int i = 0; i < npts; ++i) {
    std::string_view data_line;
    read_line_cut(input, data_line, 150);
    float values[4];
    int integers[4];
    int count = 0;
    getnum_columns(data_line, values, integers, count);
    if (count != 3) return status;
    x[i] = x_scale * values[0];
    y[i] = y_scale * values[1];
    const float sigma = y_scale * values[2];
    variance[i] = sigma * sigma;
    sum += variance[i];
    // These clamps test magnitudes: a negative intensity stays as it is.
    if (std::fabs(variance[i]) < 1.0e-5f) variance[i] = 1.0f;
    if (std::fabs(y[i]) < 1.0e-5f) {
      y[i] = 1.0f;
      variance[i] = 1.0f;
    }
  }
  if (sum < 1.0e-5) {
    for (int i = 0; i < npts; ++i) variance[i] = y[i];
  }

  if (option != 0) {
    info_message("This option are unavailable");
    return status;
  }
  finish_record(*record, status);
  return status;
}

int read_instrm_11_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout data_line("5(F6.0,F10.0)");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  std::string title, line;
  if (!read_text_line(input, title, 80)) return status;
  for (int k = 2; k <= 4; ++k)
    if (!read_text_line(input, line, 150)) return status;
  float start = 0.0f, step = 0.0f, end = 0.0f;
  if (!read_list(input, ReadList() << start << step << end)) return status;
  const int npts = point_count(start, step, end);
  if (npts < 1 || !x_grid_fits(start, step, npts)) return status;
  if (!count_backed_by_lines(input, npts, 5)) return status;
  if (!allocate_instrument(*record, npts)) return status;

  float* x = record->XPf.row_data(1);
  float* counts = record->YPf.row_data(1);
  float* times = record->YPf.row_data(2);
  // A last line that stops inside a pair still needed ends the data early.
  if (!read_fixed(input, data_line, ReadList().interleaved(npts, {times, counts})).complete()) return status;

  float total_time = 0.0f;
  for (int i = 0; i < npts; ++i) {
    if (!(times[i] >= 1.0e-6f)) return status;
    total_time += times[i];
    x[i] = start + static_cast<float>(i) * step;
  }
  const float mean_time = total_time / static_cast<float>(npts);
  for (int i = 0; i < npts; ++i) {
    counts[i] = mean_time * counts[i] / times[i];
    times[i] = counts[i];
  }
  set_title(*record, title);
  finish_record(*record, status);
  return status;
}
