#include "patterns/xy_line_numbers.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "utilities/string_utilities_numbers.h"

namespace {

// Powers of ten that single precision holds exactly.
constexpr float exact_powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                  1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// A word of an optional minus, digits and at most one point whose digits fit 2^24 and whose
// fraction has at most ten digits: m / 10^k is then one correctly rounded division of two exact
// values, the same single-precision number getnum gives. False for any other word.
bool plain_decimal(std::string_view word, float& value) {
  std::size_t i = 0;
  const bool negative = word[0] == '-';
  if (negative) i = 1;
  std::uint32_t mantissa = 0;
  int digits = 0;
  int fraction = 0;
  bool point = false;
  for (; i < word.size(); ++i) {
    const char c = word[i];
    if (c >= '0' && c <= '9') {
      mantissa = mantissa * 10 + static_cast<std::uint32_t>(c - '0');
      if (mantissa > (1u << 24)) return false;
      ++digits;
      if (point) ++fraction;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (digits == 0 || fraction > 10) return false;
  const float magnitude = static_cast<float>(mantissa) / exact_powers[fraction];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

int xy_line_numbers(std::string_view line, std::array<float, 3>& values) {
  line = line.substr(0, std::min<std::size_t>(line.size(), 80));
  values = {0.0f, 0.0f, 0.0f};
  int count = 0;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos == line.size()) return count;
    std::size_t end = pos;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    float value = 0.0f;
    if (count == 3 || !plain_decimal(line.substr(pos, end - pos), value)) break;
    values[static_cast<std::size_t>(count++)] = value;
    pos = end;
  }
  // Not a line of plain decimals: getnum decides, on the blank-padded 80 columns.
  char buffer[80];
  std::fill(std::begin(buffer), std::end(buffer), ' ');
  std::replace_copy(line.begin(), line.end(), buffer, '\t', ' ');
  std::array<int, 3> integers{};
  getnum(std::string_view(buffer, sizeof buffer), values, integers, count);
  return count;
}
