// Free format and the ILL layouts: rows 1 to 4 of the data-format list.
//
// Free format (read_instrm_0_file): a header among the first 8 lines, then the intensities
// as one free-format list.
//   ! comment                       "!" or "#" lines are passed over (they count among the 8)
//   10.0 0.05 120.0 Title           start, step, end and an optional title word
//   1203 1187 1210 ...              npts intensities, spread over lines in any way
// or, in place of the header line, a bank line:
//   BANK 1 2201 ...     columns 5-41 of the left-adjusted line: a real, the count;
//                       columns 47-90: start and step
//
// D1A/D2B, Rietveld-Hewat (read_instrm_1_file):
//   10.0 0.05 120.0                 start, step, end (free format)
//    2  1234 2  1250 ...            10(F2.0,F6.0): cells and counts, ten points a line
//
// D1B, DEC-10 (read_instrm_2_file): five header lines (the second is the title, the third
// two integers), then 40 lines of F7.3,10F6.0: theta0 and counts 1-10, then ten counts a
// line; always 400 points from 2 theta0 in steps of 0.2.
//
// D1B/D20, ILL (read_instrm_3_file):
//       1                           I5
//    D20 sample ...                 1X,A18,2X,A10,2X,A80
//     1 123456 2026                 I3,1X,I6,1X,I4
//       1000000.     12.5   10.000 ...   F13.0,F9.0,1X,10(F8.3,1X): start is the third value,
//                                   the step the ninth
//     1600                          I4: the point count
//    1    1234 1    1250 ...        10(F2.0,F8.0): cells and counts, ten points a line
#include <cmath>
#include <string>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/free_format_reader.h"
#include "patterns/instrument_text.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"

namespace {

// Row 2 = row 1 / row 2 after both rows took the usual clamp (cells counted as 1 at least).
void counts_over_cells(pattern_profile& record) {
  clamp_row(record.YPf, 1, record.npts);
  clamp_row(record.YPf, 2, record.npts);
  float* counts = record.YPf.row_data(1);
  float* cells = record.YPf.row_data(2);
  for (int i = 0; i < record.npts; ++i) cells[i] = counts[i] / cells[i];
}

}  // namespace

int read_instrm_0_file(PlotParametros& state, TextInput& input) {
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  std::string title(80, ' ');
  float start = 0.0f, step = 0.0f, end = 0.0f;
  long long npts = 0;
  bool header = false;
  std::string line;
  for (int lines = 0; lines < 8 && !header; ++lines) {
    if (!read_text_line(input, line, 150)) return status;
    const std::string adjusted = left_adjusted(line);
    if (adjusted[0] == '!' || adjusted[0] == '#') continue;

    if (adjusted.compare(0, 4, "BANK") == 0) {
      float unused = 0.0f;
      int count = 0;
      if (!read_list_text(columns(adjusted, 5, 41), ReadList() << unused << count)) return status;
      if (!read_list_text(columns(adjusted, 47, 90), ReadList() << start << step)) return status;
      npts = count;
      // A count beyond the largest record cannot be a real bank; it would only overflow here.
      if (npts < 1 || !within_point_limit(npts)) return status;
      end = start + static_cast<float>(npts - 1) * step;
      header = true;
      break;
    }

    std::string word(80, ' ');
    if (read_list_text(adjusted, ReadList() << start << step << end << word)) {
      title = word;
      npts = point_count(start, step, end);
      header = true;
      break;
    }
    float values[3];
    int integers[3];
    int count = 0;
    getnum_columns(adjusted, values, integers, count);
    if (count == 3) {
      start = values[0];
      step = values[1];
      end = values[2];
      npts = point_count(start, step, end);
      header = true;
    }
  }
  if (!header) return status;
  // point_count gives 0 for a step of 0, a count that is not finite or one beyond any
  // record: all of them fail here with the short patterns.
  if (!(end > start) || npts <= 20) return status;
  if (!x_grid_fits(start, step, npts) || !count_backed_by_list(input, npts)) return status;
  if (!allocate_instrument(*record, static_cast<int>(npts))) return status;

  float* y = record->YPf.row_data(1);
  if (!read_list(input, ReadList().values(y, npts))) return status;

  fill_x_grid(*record, start, step);
  float* root = record->YPf.row_data(2);
  for (int i = 0; i < record->npts; ++i) root[i] = clamp_small(std::sqrt(std::fabs(y[i])));
  set_title(*record, title);
  finish_record(*record, status);
  return status;
}

int read_instrm_1_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout data_line("10(F2.0,F6.0)");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  float start = 0.0f, step = 0.0f, end = 0.0f;
  if (!read_list(input, ReadList() << start << step << end)) return status;
  if (!(end > start)) return status;
  const int npts = point_count(start, step, end);
  if (npts <= 0 || !x_grid_fits(start, step, npts)) return status;
  if (!count_backed_by_lines(input, npts, 10)) return status;
  if (!allocate_instrument(*record, npts)) return status;

  // Each pair: cells (row 2), then counts (row 1). A last line that stops inside a pair
  // still needed ends the data early (the padding would give a count the file lacks).
  const ReadList pairs = ReadList().interleaved(npts, {record->YPf.row_data(2), record->YPf.row_data(1)});
  if (!read_fixed(input, data_line, pairs).complete()) return status;

  fill_x_grid(*record, start, step);
  counts_over_cells(*record);
  finish_record(*record, status);
  return status;
}

int read_instrm_2_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout data_line("F7.3,10F6.0");
  constexpr int points = 400;
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  std::string line;
  std::string title;
  int first = 0, second = 0;
  if (!read_text_line(input, line, 150)) return status;
  if (!read_text_line(input, title, 80)) return status;
  if (!read_list(input, ReadList() << first << second)) return status;
  if (!read_text_line(input, line, 150)) return status;
  if (!read_text_line(input, line, 150)) return status;

  if (!allocate_instrument(*record, points)) return status;
  float* y = record->YPf.row_data(1);

  // These 40 reads are not tested: the file always makes 400 points, and a point the file
  // does not reach keeps the 0 it was allocated with.
  float theta0 = 0.0f;
  read_fixed(input, data_line, (ReadList() << theta0).values(y, 10));
  for (int first_point = 10; first_point < points; first_point += 10)
    read_fixed(input, data_line, ReadList().values(y + first_point, 10));

  // The end points of the detector bank are unreliable: they take their neighbours' counts.
  y[0] = y[1];
  y[points - 1] = y[points - 2];

  fill_x_grid(*record, 2.0f * theta0, 0.2f);
  float* copy = record->YPf.row_data(2);
  for (int i = 0; i < points; ++i) copy[i] = y[i];
  set_title(*record, title);
  finish_record(*record, status);
  return status;
}

int read_instrm_3_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout line1("I5");
  static const FormattedLayout line2("1X,A,2X,A,2X,A");
  static const FormattedLayout line3("I3,1X,I6,1X,I4");
  static const FormattedLayout line4("F13.0,F9.0,1X,10(F8.3,1X)");
  static const FormattedLayout line5("I4");
  static const FormattedLayout data_line("10(F2.0,F8.0)");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  int number = 0, a = 0, b = 0, c = 0;
  std::string sample(18, ' '), date(10, ' '), text(80, ' ');
  float values[9] = {};
  if (!read_fixed(input, line1, ReadList() << number)) return status;
  if (!read_fixed(input, line2, ReadList() << sample << date << text)) return status;
  if (!read_fixed(input, line3, ReadList() << a << b << c)) return status;
  if (!read_fixed(input, line4, ReadList().values(values, 9))) return status;
  const float start = values[2];
  const float step = values[8];
  if (start > 180.0f) return status;

  int npts = 0;
  if (!read_fixed(input, line5, ReadList() << npts)) return status;
  if (npts <= 0 || !x_grid_fits(start, step, npts)) return status;
  if (!count_backed_by_lines(input, npts, 10)) return status;
  if (!allocate_instrument(*record, npts)) return status;

  // Each pair: cells (row 2), then counts (row 1). A last line that stops inside a pair
  // still needed ends the data early (the padding would give a count the file lacks).
  const ReadList pairs = ReadList().interleaved(npts, {record->YPf.row_data(2), record->YPf.row_data(1)});
  if (!read_fixed(input, data_line, pairs).complete()) return status;

  fill_x_grid(*record, start, step);
  counts_over_cells(*record);
  finish_record(*record, status);
  return status;
}
