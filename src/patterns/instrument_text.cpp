/*
 * Helpers for instrument readers: lines cut or blank-padded to a width, left-adjusting, 1-based
 * column extraction, a check for blank items on the last line read, and allocation of an
 * instrument record.
 */
#include "patterns/instrument_text.h"

#include <algorithm>

#include "patterns/reader_frame.h"
#include "utilities/string_utilities.h"

bool read_text_line(TextInput& input, std::string& text, std::size_t width) {
  std::string_view line;
  if (!input.read_line(line)) return false;
  text.assign(line.substr(0, width));
  // A line shorter than width is padded with blanks.
  text.resize(width, ' ');
  return true;
}

bool read_line_cut(TextInput& input, std::string_view& line, std::size_t width) {
  if (!input.read_line(line)) return false;
  line = line.substr(0, width);
  return true;
}

std::string left_adjusted(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // An all-blank text becomes empty here, then is padded back to its full length.
  std::string adjusted(first == std::string_view::npos ? std::string_view() : text.substr(first));
  adjusted.resize(text.size(), ' ');
  return adjusted;
}

std::string columns(std::string_view text, std::size_t first, std::size_t last) {
  std::string part(last - first + 1, ' ');
  // Columns past the text's end stay blank, and substr cuts the copy where the text ends.
  if (first <= text.size()) {
    const std::string_view there = text.substr(first - 1, last - first + 1);
    std::copy(there.begin(), there.end(), part.begin());
  }
  return part;
}

bool is_blank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

void getnum_columns(std::string_view line, std::span<float> values, std::span<int> integers,
                    int& count) {
  getnum_tabs_as_blanks(line, values, integers, count);
}

bool items_blank_on_last_line(TextInput& input, int count, int per_line, std::size_t width) {
  std::string_view last;
  // Steps back one line and reads it again; false if either step fails.
  if (!input.backspace() || !input.read_line(last)) return false;
  // Items on the last line: with count 10 and per_line 4 this is 10 - 4*2 = 2; with count 8 it is
  // 4, a full line.
  const int on_last = count - per_line * ((count - 1) / per_line);
  for (int j = 0; j < on_last; ++j) {
    const std::size_t from = static_cast<std::size_t>(j) * width;
    // An item that starts past the line's end counts as blank.
    if (from >= last.size()) return true;
    if (is_blank(last.substr(from, width))) return true;
  }
  return false;
}

bool allocate_instrument(pattern_profile& record, int points) {
  if (!allocate_record(record, RecordShape::instrument, points)) {
    record.npts = 0;
    return false;
  }
  record.npts = points;
  return true;
}
