// Synchrotron layouts: rows 5 and 6 of the data-format list.
//
// Brookhaven (read_instrm_4a_file):
//   ! comment                       any number of "!" lines
//   5.0 0.01 60.0                   start, step, end: exactly three numbers
//   1203.   1187.   ...             10F8.0: ten intensities (row 1)
//   34.7    34.4    ...             10F8.0: the same ten points' uncertainties (row 2)
//   ...                             blocks of two lines until npts points
//
// DBWS (read_instrm_4b_file): a file of numbered records, record N being line N.
//   line 26   OCT85 ...             the layout tag: OCT85, FEB86 or AUG86, then a text
//   line 28   1 1000.0 0.0          the number of blocks, the normalising factor r, unused
//   line 30   5.0 0.01 60.0 1.0 120.0 0.0   start, step, end, divisor d, monitor
//                                   background e, counts background f (every block)
//   line 31 on, one point a line:
//     OCT85, FEB86: 24X,F7.0,1X,F7.0    counts, monitor
//     AUG86:        51X,F10.0,1X,F10.0  monitor, counts
// Each block takes INT((end - start)/step + 1.5) lines; every block after the first keeps
// one point fewer than its lines (its last line is not kept). The x grid runs on from the
// start across the blocks. Counts are corrected for the detector dead time and normalised
// to the monitor.
#include <cmath>
#include <string>
#include <vector>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/free_format_reader.h"
#include "patterns/instrument_text.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"

int read_instrm_4a_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout ten_values("10F8.0");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  std::string line, adjusted;
  do {
    if (!read_text_line(input, line, 150)) return status;
    adjusted = left_adjusted(line);
  } while (adjusted[0] == '!');

  float values[3];
  int integers[3];
  int count = 0;
  getnum_columns(adjusted, values, integers, count);
  if (count != 3) return status;
  const int npts = point_count(values[0], values[1], values[2]);
  if (npts <= 0 || !x_grid_fits(values[0], values[1], npts)) return status;
  if (!count_backed_by_lines(input, npts, 5)) return status;
  if (!allocate_instrument(*record, npts)) return status;

  float* y = record->YPf.row_data(1);
  float* sigma = record->YPf.row_data(2);
  for (int first = 0; first < npts; first += 10) {
    const int n = std::min(10, npts - first);
    const ReadResult firsts = read_fixed(input, ten_values, ReadList().values(y + first, n));
    if (!firsts) return status;
    const ReadResult seconds = read_fixed(input, ten_values, ReadList().values(sigma + first, n));
    if (!seconds) return status;
    // The last block's lines are the data's last: one that stops inside a value still needed
    // has ended early.
    if (first + n == npts && (firsts.last_line_short || seconds.last_line_short)) return status;
  }

  fill_x_grid(*record, values[0], values[1]);
  clamp_row(record->YPf, 1, npts);
  clamp_row(record->YPf, 2, npts);
  finish_record(*record, status);
  return status;
}

namespace {

// Record n of a DBWS file: line n. False when the file ends before it.
bool read_record(TextInput& input, int& line_number, int wanted, std::string& text) {
  while (line_number < wanted) {
    if (!read_text_line(input, text, 150)) return false;
    ++line_number;
  }
  return true;
}

}  // namespace

int read_instrm_4b_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout tag_record("A5,A56");
  static const FormattedLayout counts_then_monitor("24X,F7.0,1X,F7.0");
  static const FormattedLayout monitor_then_counts("51X,F10.0,1X,F10.0");
  constexpr float dead_time = 2.4621E-06f;
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  int line_number = 0;
  std::string text;
  std::string tag(5, ' '), unused_text(56, ' ');
  if (!read_record(input, line_number, 26, text)) return status;
  if (!read_fixed_text(text, tag_record, ReadList() << tag << unused_text)) return status;
  const bool monitor_first = tag == "AUG86";
  if (tag != "OCT85" && tag != "FEB86" && !monitor_first) return status;

  int blocks = 0;
  float r = 0.0f, unused = 0.0f;
  if (!read_record(input, line_number, 28, text)) return status;
  if (!read_list_text(text, ReadList() << blocks << r << unused)) return status;
  float start = 0.0f, step = 0.0f, end = 0.0f, d = 0.0f, e = 0.0f, f = 0.0f;
  if (!read_record(input, line_number, 30, text)) return status;
  if (!read_list_text(text, ReadList() << start << step << end << d << e << f)) return status;

  const long long per_block = point_count(start, step, end);
  if (blocks < 1 || per_block < 1) return status;
  // Every count is divided by d: a divisor of 0 leaves no point defined.
  if (d == 0.0f) return status;
  const long long kept = per_block + static_cast<long long>(blocks - 1) * (per_block - 1);
  if (!within_point_limit(kept) || !x_grid_fits(start, step, kept) || !count_backed_by_lines(input, kept, 1))
    return status;
  if (!allocate_instrument(*record, static_cast<int>(kept))) return status;

  // The data lines are read up to the end of the file or the first line that does not read:
  // only the points read are kept.
  const FormattedLayout& layout = monitor_first ? monitor_then_counts : counts_then_monitor;
  float* y = record->YPf.row_data(1);
  float* variance = record->YPf.row_data(2);
  int stored = 0;
  bool data_end = false;
  for (int block = 1; block <= blocks && !data_end; ++block) {
    for (long long line = 1; line <= per_block; ++line) {
      float counts = 0.0f, monitor = 0.0f;
      const ReadResult read = monitor_first
                                  ? read_fixed(input, layout, ReadList() << monitor << counts)
                                  : read_fixed(input, layout, ReadList() << counts << monitor);
      // The data's last line (the last the count asks for, or the file's last) stopping
      // inside a value: the padding would give a value the file does not hold, so the data
      // end before that line, as at a line that does not read.
      const bool last_line = input.at_end() || (block == blocks && line == per_block);
      if (!read || (last_line && read.last_line_short)) {
        data_end = true;
        break;
      }
      if (block > 1 && line == per_block) continue;
      const float c = counts / d;
      const float t = monitor - e;
      const float live = 1.0f - dead_time * c;
      const float w = (t * d / r) * live;
      variance[stored] = counts / (w * w);
      const float normalised = r * (c / live - f) / t;
      y[stored] = std::fabs(normalised) < 0.01f ? 1.0f : normalised;
      ++stored;
    }
  }
  record->npts = stored;
  fill_x_grid(*record, start, step);
  finish_record(*record, status);
  return status;
}
