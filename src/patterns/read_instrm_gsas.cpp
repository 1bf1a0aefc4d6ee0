// GSAS (read_instrm_12_file): row 14 of the data-format list.
//
//   any title and comment lines     the bank line must come within the first 7 lines
//   BANK 1 2000 200 CONST 1000.00 5.00 0 0 STD
//        |  |    |   |     |      |   c3 c4 TYPE (STD when left out)
//        |  |    |   |     c1     c2: x0 = c1/100, dx = c2/100 for STD and ESD
//        |  |    |   BINTYP
//        |  |    number of records (not used)
//        |  N, the number of points
//        bank number (not used)
// Data by TYPE:
//   STD  10(F2.0,F6.0)        ten pairs a line of 80 columns: 2 columns of counters, 6 of
//                             count; row 2 = count / counters (both clamped)
//   ESD  10F8.0               count and esd pairs; row 2 = esd squared
//   ALT  4(F8.0,F7.4,F5.4)    x (in 1/32 units), y and esd; RALF binning turns y and esd into
//                             rates over the bin width and drops the last point
// Only the combinations above are read: STD and ESD need CONST binning, ALT needs RALF or
// CONST. Any other type or binning fails before anything is allocated.
#include <string>
#include <string_view>
#include <vector>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/free_format_reader.h"
#include "patterns/instrument_text.h"
#include "patterns/reader_frame.h"
#include "patterns/readers.h"

namespace {

// The runs of non-blank characters within columns 5 to 80 of the bank line.
std::vector<std::string> bank_fields(const std::string& line) {
  const std::string part = columns(line, 5, 80);
  std::vector<std::string> fields;
  std::size_t at = 0;
  while ((at = part.find_first_not_of(' ', at)) != std::string::npos) {
    const std::size_t end = std::min(part.find(' ', at), part.size());
    fields.push_back(part.substr(at, end - at));
    at = end;
  }
  return fields;
}

// ALT data: 4(F8.0,F7.4,F5.4), four triplets of 20 columns on each line.
constexpr int alt_triplets_per_line = 4;
constexpr std::size_t alt_triplet_width = 20;

// A text field: its first 8 characters, padded with blanks.
std::string eight(std::string_view field) {
  std::string text(field.substr(0, 8));
  text.resize(8, ' ');
  return text;
}

}  // namespace

int read_instrm_12_file(PlotParametros& state, TextInput& input) {
  static const FormattedLayout std_data("10(F2.0,F6.0)");
  static const FormattedLayout esd_data("10F8.0");
  static const FormattedLayout alt_data("4(F8.0,F7.4,F5.4)");
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  std::string line;
  bool found = false;
  for (int k = 0; k < 7 && !found; ++k) {
    if (!read_text_line(input, line, 150)) return status;
    found = line.compare(0, 4, "BANK") == 0;
  }
  if (!found) return status;

  const std::vector<std::string> fields = bank_fields(line);
  int bank = 0, n = 0, records = 0;
  float c[4] = {};
  std::string bintyp(8, ' '), type = eight("STD");
  for (std::size_t k = 0; k < fields.size() && k < 9; ++k) {
    const std::string& field = fields[k];
    ReadResult read;
    switch (k) {
      case 0: read = read_list_text(field, ReadList() << bank); break;
      case 1: read = read_list_text(field, ReadList() << n); break;
      case 2: read = read_list_text(field, ReadList() << records); break;
      case 3: bintyp = eight(field); break;
      case 8: type = eight(field); break;
      default: read = read_list_text(field, ReadList() << c[k - 4]); break;
    }
    if (!read) return status;
  }

  // Fields the chosen type uses must be on the line: a count, and for STD and ESD the two
  // coefficients of the x grid (a grid the file never gave is not shown).
  const bool is_std = type == eight("STD"), is_esd = type == eight("ESD"), is_alt = type == eight("ALT");
  const bool constant = bintyp == eight("CONST"), ralf = bintyp == eight("RALF");
  if (fields.size() < 2 || n < 1) return status;
  if (!((is_std || is_esd) && constant) && !(is_alt && (constant || ralf))) return status;
  if (!is_alt && fields.size() < 6) return status;

  // STD and ESD points lie on the grid of c1 and c2: a step of 0 puts them all on one x, and
  // a grid beyond the largest real has none.
  const float x0 = 0.01f * c[0];
  const float dx = 0.01f * c[1];
  if (!is_alt && (dx == 0.0f || !x_grid_fits(x0, dx, n))) return status;

  const int per_line = is_std ? 10 : is_esd ? 5 : 4;
  if (!count_backed_by_lines(input, n, per_line)) return status;
  if (!allocate_instrument(*record, n)) return status;

  float* x = record->XPf.row_data(1);
  float* y = record->YPf.row_data(1);
  float* second = record->YPf.row_data(2);
  // In every type the data have ended early when their last line stops inside a value they
  // still need: the padding would give a value the file does not hold.
  if (is_std) {
    if (!read_fixed(input, std_data, ReadList().interleaved(n, {second, y})).complete()) return status;
    clamp_row(record->YPf, 1, n);
    clamp_row(record->YPf, 2, n);  // a blank counter field counts one counter
    for (int i = 0; i < n; ++i) second[i] = y[i] / second[i];
    fill_x_grid(*record, x0, dx);
  } else if (is_esd) {
    if (!read_fixed(input, esd_data, ReadList().interleaved(n, {y, second})).complete()) return status;
    for (int i = 0; i < n; ++i) second[i] = second[i] * second[i];
    fill_x_grid(*record, x0, dx);
  } else {
    if (!read_fixed(input, alt_data, ReadList().interleaved(n, {x, y, second})).complete()) return status;
    // A triplet in blank columns of the last line reads as zeros, which are no point either.
    if (items_blank_on_last_line(input, n, alt_triplets_per_line, alt_triplet_width)) return status;
    for (int i = 0; i < n; ++i) x[i] = 0.03125f * x[i];
    if (ralf) {
      // Each rate is taken over the bin up to the next x: a bin that is not wider than 0 (the
      // same x twice, or x running backwards) has no rate, and the data end there as well.
      for (int i = 0; i + 1 < n; ++i)
        if (!(x[i + 1] - x[i] > 0.0f)) return status;
      for (int i = 0; i + 1 < n; ++i) {
        const float width = x[i + 1] - x[i];
        y[i] = 1000.0f * y[i] / width;
        const float esd = 1000.0f * second[i] / width;
        second[i] = esd * esd;
      }
      record->npts = n - 1;  // the last point has no bin width
    } else {
      for (int i = 0; i < n; ++i) second[i] = second[i] * second[i];
    }
  }
  finish_record(*record, status);
  return status;
}
