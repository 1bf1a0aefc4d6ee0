// D4/D20L and DMC: rows 9 and 10 of the data-format list.
//
// D4/D20L (read_instrm_7_file):
//     600 1.000 D4 nickel at 1.5 K  I5,1X,F5.0,1X,A72: count, an unused real, the title
//     10.00    1203.0  34.7  10.10 ...   5(F7.2,1X,F8.1,1X,F5.1): x, y, sigma, five a line
// Row 2 is half the square of sigma.
//
// DMC (read_instrm_8_file):
//   DMC Si standard                 the title
//   any text                        not used
//   10.0 0.1 89.9                   start, step, end (free format)
//     1203.   1187. ...             10F8.0: the counts
//       34.     34. ...             10F8.0: the sigmas, from the line after the last count
// Row 2 is the square of sigma. The count is INT((end - start)/step + 1.005): an end that is
// not a whole number of steps from the start is cut back to the last whole step.
#include <cmath>
#include <cstddef>
#include <string>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/free_format_reader.h"
#include "patterns/instrument_text.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"

namespace {

// F7.2,1X,F8.1,1X,F5.1: one triplet takes 22 columns, five of them a line of 110.
constexpr int d4_triplets_per_line = 5;
constexpr std::size_t d4_triplet_width = 22;

}  // namespace

int read_instrm_7_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout head_line("I5,1X,F5.0,1X,A72");
  static const FormattedLayout data_line("5(F7.2,1X,F8.1,1X,F5.1)");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  int npts = 0;
  float unused = 0.0f;
  std::string title(72, ' ');
  if (!read_fixed(input, head_line, ReadList() << npts << unused << title)) return status;
  if (npts < 1) return status;
  if (!count_backed_by_lines(input, npts, 5)) return status;
  if (!allocate_instrument(*record, npts)) return status;

  float* sigma = record->YPf.row_data(2);
  // A block that ends inside its last line: a triplet the line cuts short (a cut "12" under
  // F8.1 reads as 1.2) or leaves in blanks (a point at x = 0) would read from the padding,
  // values the file never held.
  const ReadList triplets = ReadList().interleaved(npts, {record->XPf.row_data(1), record->YPf.row_data(1), sigma});
  if (!read_fixed(input, data_line, triplets).complete()) return status;
  if (items_blank_on_last_line(input, npts, d4_triplets_per_line, d4_triplet_width)) return status;

  for (int i = 0; i < npts; ++i) sigma[i] = 0.5f * sigma[i] * sigma[i];
  set_title(*record, title);
  finish_record(*record, status);
  return status;
}

int read_instrm_8_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout ten_values("10F8.0");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  std::string title, line;
  float start = 0.0f, step = 0.0f, end = 0.0f;
  if (!read_text_line(input, title, 80)) return status;
  if (!read_text_line(input, line, 150)) return status;
  if (!read_list(input, ReadList() << start << step << end)) return status;

  // Cut toward zero as the frame's count does, but with 1.005 in place of 1.5.
  const float count = (end - start) / step + 1.005f;
  if (!std::isfinite(count) || count < 1.0f || !within_point_limit(count))
    return status;
  const int npts = static_cast<int>(count);
  if (!x_grid_fits(start, step, npts) || !count_backed_by_lines(input, npts, 5)) return status;
  if (!allocate_instrument(*record, npts)) return status;

  float* sigma = record->YPf.row_data(2);
  // Each block ends early when its last line stops inside a value it still needs.
  if (!read_fixed(input, ten_values, ReadList().values(record->YPf.row_data(1), npts)).complete()) return status;
  if (!read_fixed(input, ten_values, ReadList().values(sigma, npts)).complete()) return status;

  fill_x_grid(*record, start, step);
  for (int i = 0; i < npts; ++i) sigma[i] = sigma[i] * sigma[i];
  set_title(*record, title);
  finish_record(*record, status);
  return status;
}
