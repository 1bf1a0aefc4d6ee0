#include "patterns/free_format_reader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "patterns/number_fields.h"

namespace {

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }
inline bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }

// Stores one value into the target under the cursor. A quoted value goes only into a text.
bool store_value(std::string_view value, bool quoted, ReadList::Kind kind, void* target) {
  switch (kind) {
    case ReadList::Kind::integer:
      return !quoted && parse_integer_token(value, *static_cast<int*>(target));
    case ReadList::Kind::real:
      return !quoted && parse_real_token(value, *static_cast<float*>(target));
    case ReadList::Kind::real_double:
      return !quoted && parse_real_token(value, *static_cast<double*>(target));
    case ReadList::Kind::text: {
      // Leftmost characters of a longer value; a shorter one is padded with blanks.
      std::string& text = *static_cast<std::string*>(target);
      const std::size_t kept = std::min(value.size(), text.size());
      std::copy_n(value.begin(), kept, text.begin());
      std::fill(text.begin() + static_cast<std::ptrdiff_t>(kept), text.end(), ' ');
      return true;
    }
  }
  return false;
}

// The list from `line` on; next_line(line) gives the following line, false at the end of the
// input.
template <typename NextLine>
ReadResult read_list_from(std::string_view line, NextLine next_line, const ReadList& targets) {
  ReadResult result;
  TargetCursor cursor(targets);
  std::size_t i = 0;
  bool after_value = false;  // a value was read and no comma has closed it yet
  std::string quoted_text;   // a quoted value with its doubled quotes made single

  while (!cursor.done()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    if (i == line.size()) {  // the end of a line separates like a blank
      if (!next_line(line)) {
        result.status = ReadStatus::end_of_file;
        return result;
      }
      i = 0;
      continue;
    }
    const char c = line[i];
    if (c == ',') {
      ++i;
      if (after_value) {
        after_value = false;  // the comma closing the value before it
      } else {
        cursor.advance();  // nothing between two commas: an empty value
      }
      continue;
    }
    if (c == '/') return result;  // the slash ends the list

    // r*: a repeat count is digits directly followed by '*'.
    std::int64_t repeat = 1;
    std::size_t j = i;
    while (j < line.size() && line[j] >= '0' && line[j] <= '9') ++j;
    if (j > i && j < line.size() && line[j] == '*') {
      repeat = 0;
      for (std::size_t k = i; k < j; ++k) {
        repeat = repeat * 10 + (line[k] - '0');
        if (repeat > std::numeric_limits<std::int32_t>::max()) {
          result.status = ReadStatus::bad_value;
          return result;
        }
      }
      if (repeat == 0) {
        result.status = ReadStatus::bad_value;
        return result;
      }
      i = j + 1;
    }

    std::string_view value;
    bool quoted = false;
    bool empty = false;
    if (i == line.size() || ends_value(line[i])) {
      empty = true;  // r* alone: r empty values
    } else if (line[i] == '\'' || line[i] == '"') {
      const char quote = line[i++];
      quoted = true;
      quoted_text.clear();
      while (i < line.size()) {
        if (line[i] == quote) {
          if (i + 1 < line.size() && line[i + 1] == quote) {
            quoted_text.push_back(quote);
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        quoted_text.push_back(line[i++]);
      }
      value = quoted_text;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !ends_value(line[i])) ++i;
      value = line.substr(start, i - start);
    }

    for (std::int64_t k = 0; k < repeat && !cursor.done(); ++k) {
      if (!empty) {
        if (!store_value(value, quoted, cursor.kind(), cursor.target())) {
          result.status = ReadStatus::bad_value;
          return result;
        }
        ++result.filled;
      }
      cursor.advance();
    }
    after_value = true;
  }
  return result;
}

}  // namespace

ReadResult read_list(TextInput& input, const ReadList& targets) {
  std::string_view line;
  if (!input.read_line(line)) return ReadResult{ReadStatus::end_of_file};
  return read_list_from(line, [&](std::string_view& next) { return input.read_line(next); },
                        targets);
}

// The text is read in place: readers call this once a data line, and a copy of each line
// would cost more than its numbers. Its line feeds are characters, as in a text variable.
ReadResult read_list_text(std::string_view text, const ReadList& targets) {
  return read_list_from(text, [](std::string_view&) { return false; }, targets);
}
