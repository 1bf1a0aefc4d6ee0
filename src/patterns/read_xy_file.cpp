// x-y text files written by other programs:
//
//   ! comment lines start with ! or #, anywhere
//   Silicon standard                    <- the first other line is the title
//   wavelength 1.5406                   <- free header lines
//   ---                                 <- three dashes start the data
//   10.00 100.0                         <- x, y
//   10.10 120.0 11.0                    <- x, y, uncertainty (1.0 when absent)
//
// The file is walked twice: once to count the data lines, once to store them after the arrays
// are allocated. Both walks go over the lines held in memory. Lines are read as 80 characters.
#include <array>
#include <string_view>

#include "patterns/reader_frame.h"
#include "patterns/readers.h"
#include "patterns/text_lines.h"
#include "patterns/xy_line_numbers.h"

namespace {

enum class XyState { before_title, header, data };

bool is_comment(std::string_view line) {
  return !line.empty() && (line.front() == '!' || line.front() == '#');
}

bool is_data_start(std::string_view line) { return line.substr(0, 3) == "---"; }

// Moves the state on for a line outside the data; true when the line is a data line.
bool step(XyState& state, std::string_view line) {
  switch (state) {
    case XyState::before_title: state = XyState::header; return false;
    case XyState::header:
      if (is_data_start(line)) state = XyState::data;
      return false;
    case XyState::data: return true;
  }
  return false;
}

}  // namespace

int read_xy_file(PlotParametros& state, TextInput& input) {
  int status = 1;
  pattern_profile* record = current_record(state);
  if (!record) return status;
  reset_record(*record);

  // First walk: the title and the number of lines after "---" (blank lines count too).
  XyState walk = XyState::before_title;
  long long lines = 0;
  std::string_view raw;
  while (input.read_line(raw)) {
    const std::string_view line = cut_to(raw, 80);
    if (is_comment(line)) continue;
    if (walk == XyState::before_title) record->title = fixed_text(line, 80);
    if (step(walk, line)) ++lines;
  }
  if (lines < 1 || !within_point_limit(lines)) return status;
  const int n = static_cast<int>(lines);
  if (!allocate_record(*record, RecordShape::xy, n)) return status;
  record->npts = n;

  // Second walk: every data line holds two or three numbers; the first that does not ends the
  // data, so a blank line or a note after the points is not taken as a point.
  input.rewind();
  walk = XyState::before_title;
  int j = 0;
  std::array<float, 3> values{};
  while (input.read_line(raw)) {
    const std::string_view line = cut_to(raw, 80);
    if (is_comment(line)) continue;
    if (!step(walk, line)) continue;
    ++j;
    // Tabs separate columns in many programs' x-y files: they are read as blanks.
    const int count = xy_line_numbers(line, values);
    if (count != 2 && count != 3) {
      record->npts = j - 1;
      break;
    }
    record->XPf(1, j) = values[0];
    record->YPf(1, j) = values[1];
    record->YPf(2, j) = count == 3 ? values[2] : 1.0f;
    if (j >= record->npts) break;
  }
  finish_record(*record, status);
  return status;
}
