/*
 * Searches a span of lines for a keyword and returns what follows it, either as text or parsed
 * into numbers. Every reader goes through find_key, which builds the key once, scans lines
 * first..last and returns the 1-based index of the first hit with the line from the key onward,
 * passed through cutst. Each reader clears its outputs before searching, so a miss leaves them
 * blank or zero and first unchanged.
 */
#include "utilities/string_utilities_keys.h"

#include <algorithm>

#include "utilities/string_utilities_errors.h"
#include "utilities/string_utilities_numbers.h"
#include "utilities/string_utilities_text.h"

namespace {

struct KeyLine {
  int index = 0;     // 1-based; 0 when no line holds the key
  std::string rest;  // what follows the word holding the key, left-adjusted
};

// The key is the keyword left-adjusted and lower-cased, with its full length: trailing blanks
// of the keyword count.
KeyLine find_key(std::span<const std::string> lines, int first, int last,
                 std::string_view keyword, bool skip_comments, bool lower_rest) {
  std::string key(keyword);
  const auto lead = key.find_first_not_of(' ');
  // An all-blank keyword loses every character here and is padded back to blanks; otherwise "
  // cell" becomes "cell  ", and those two trailing blanks must match as well.
  key.erase(0, lead == std::string::npos ? key.size() : lead);
  key.resize(keyword.size(), ' ');
  lcase(key);

  // The scan runs from max(first, 1) to the smaller of last and the span's size; when first is
  // past that, no line is tried and index 0 comes back.
  const int end = std::min<long>(last, static_cast<long>(lines.size()));
  for (int i = std::max(first, 1); i <= end; ++i) {
    const std::string& line = lines[static_cast<std::size_t>(i) - 1];
    const auto text_start = line.find_first_not_of(' ');
    if (text_start == std::string::npos) continue;
    if (skip_comments && line[text_start] == '!') continue;
    const std::string lower = l_case(line);
    // The key is already lower case, so searching the lower-cased line makes the match
    // case-insensitive.
    const auto at = lower.find(key);
    if (at == std::string::npos) continue;
    KeyLine found{i, (lower_rest ? lower : line).substr(at)};
    cutst(found.rest);
    return found;
  }
  return {};
}

// The rest of the keyword's line into text (blank when no line holds the keyword).
void read_key_rest(std::span<const std::string> lines, int& first, int last,
                   std::string_view keyword, std::string& text, bool lower_rest) {
  text.assign(text.size(), ' ');
  // The fifth argument selects comment skipping: read_key_str skips "!" lines and read_key_strval
  // does not; the rest always keeps the line's own case.
  const KeyLine found = find_key(lines, first, last, keyword, lower_rest, false);
  if (found.index == 0) return;
  assign_fixed(text, found.rest);
  first = found.index;
}

}  // namespace

void read_key_str(std::span<const std::string> lines, int& first, int last,
                  std::string_view keyword, std::string& text) {
  read_key_rest(lines, first, last, keyword, text, true);
}

void read_key_strval(std::span<const std::string> lines, int& first, int last,
                     std::string_view keyword, std::string& text) {
  read_key_rest(lines, first, last, keyword, text, false);
}

void read_key_strval(std::span<const std::string> lines, int& first, int last,
                     std::string_view keyword, std::string& text, std::span<float> values,
                     std::span<int> integers, int& count) {
  text.assign(text.size(), ' ');
  std::fill(values.begin(), values.end(), 0.0f);
  std::fill(integers.begin(), integers.end(), 0);
  count = 0;
  const KeyLine found = find_key(lines, first, last, keyword, false, false);
  if (found.index == 0) return;
  first = found.index;
  assign_fixed(text, found.rest);
  // A keyword with nothing after it still moves first, but leaves text blank and count zero.
  if (len_trim(text) == 0) return;
  std::string numbers = text;  // the rest as text holds it, then its first word into text
  cutst(numbers, nullptr, &text);
  getnum(numbers, values, integers, count);
  if (count < 1) {
    std::fill(values.begin(), values.end(), 0.0f);
    std::fill(integers.begin(), integers.end(), 0);
  }
}

void read_key_value(std::span<const std::string> lines, int& first, int last,
                    std::string_view keyword, std::span<float> values, std::span<int> integers,
                    int& count) {
  std::fill(values.begin(), values.end(), 0.0f);
  std::fill(integers.begin(), integers.end(), 0);
  count = 0;
  const KeyLine found = find_key(lines, first, last, keyword, true, true);
  if (found.index == 0) return;
  getnum(found.rest, values, integers, count);
  // getnum clears the error state on entry, so this tests only the parse just done; a lower-case
  // exponent such as 1.5e3 is accepted.
  if (!err_string) first = found.index;
}

void read_key_valuest(std::span<const std::string> lines, int& first, int last,
                      std::string_view keyword, std::span<float> values,
                      std::span<float> uncertainties, int& count) {
  std::fill(values.begin(), values.end(), 0.0f);
  std::fill(uncertainties.begin(), uncertainties.end(), 0.0f);
  count = 0;
  const KeyLine found = find_key(lines, first, last, keyword, true, true);
  if (found.index == 0) return;
  getnum_std(found.rest, values, uncertainties, count);
  // getnum_std fails on a blank rest, so a keyword with no values after it leaves first where it
  // was.
  if (!err_string) first = found.index;
}
