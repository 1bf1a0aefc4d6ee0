#include "utilities/string_utilities_numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "utilities/string_utilities_errors.h"
#include "utilities/string_utilities_text.h"

namespace {

constexpr std::string_view not_a_number = "The variable cannot be computed as a number in GETNUM";
constexpr std::string_view digit_limits = "Limits of digit variable exceeded in GETNUM";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_e(char c) { return c == 'E' || c == 'e'; }  // getnum reads an upper-cased copy

// A number word: the value is the digits of the mantissa, each standing at its power of ten
// from the first point, times the sign and 10^exponent, rounded once to single precision. The
// digits are handed to from_chars as one exact decimal so that the rounding is exact too.
struct WordValue {
  float value = 0.0f;
  int integer = 0;
};

constexpr std::size_t max_kept_digits = 200;  // beyond this a sticky digit keeps the rounding

// The powers of ten that a float holds exactly: a mantissa up to 2^24 times or divided by one
// of them is rounded once, as the general path rounds.
constexpr float exact_powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The common data word, [-]digits[.digits] with at most 8 significant digits and at most 10
// after the point, in one pass: its value is one quotient of two exact floats, rounded once
// as the general path rounds it. False (out untouched) for any other word.
bool plain_number_word(std::string_view word, WordValue& out) {
  const bool negative = word.front() == '-';
  std::uint32_t mantissa = 0;
  int significant = 0, after_point = 0;
  bool point = false, any_digit = false;
  std::int64_t integer = 0;
  for (std::size_t k = negative ? 1 : 0; k < word.size(); ++k) {
    const char c = word[k];
    if (is_digit(c)) {
      const int d = c - '0';
      any_digit = true;
      if (point) {
        ++after_point;
      } else {
        integer = std::min<std::int64_t>(integer * 10 + d, INT_MAX);
      }
      if (mantissa == 0 && d == 0) continue;  // leading zeros carry no digit
      if (++significant > 8) return false;
      mantissa = mantissa * 10 + static_cast<std::uint32_t>(d);
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  if (!any_digit || after_point > 10 || mantissa > (std::uint32_t{1} << 24)) return false;
  const float sign = negative ? -1.0f : 1.0f;
  out.value = sign * (static_cast<float>(mantissa) / exact_powers[after_point]);
  out.integer = static_cast<int>(negative ? -integer : integer);
  return true;
}

// Returns the error text, or an empty view when the word is a number.
std::string_view parse_number_word(std::string_view word, WordValue& out) {
  if (plain_number_word(word, out)) return {};
  const auto first_e = std::find_if(word.begin(), word.end(), is_e) - word.begin();
  const std::size_t e_pos = static_cast<std::size_t>(first_e);  // word.size() when none
  for (std::size_t k = 0; k < word.size(); ++k) {
    const char c = word[k];
    if (is_digit(c) || c == '.' || c == '-' || is_e(c)) continue;
    if (c == '+' && k > 0 && k - 1 == e_pos) continue;
    return not_a_number;
  }

  const bool negative = word.front() == '-';
  const std::size_t m_begin = negative ? 1 : 0;
  const std::size_t m_end = std::max(e_pos, m_begin);
  const std::size_t point = std::min(word.find('.'), word.size());
  // Power of ten of the first mantissa character: 12.5 has its 1 at 10^1.
  const std::int64_t first_power =
      static_cast<std::int64_t>(std::min(std::max(point, m_begin), m_end) - m_begin) - 1;

  char digits[max_kept_digits + 1];
  std::size_t kept = 0;
  std::int64_t dropped = 0;  // significant digits past max_kept_digits
  bool sticky = false;
  std::int64_t power = first_power;
  std::int64_t integer = 0;
  std::uint64_t mantissa = 0;  // the kept digits as an integer, while they fit
  for (std::size_t k = m_begin; k < m_end; ++k) {
    const char c = word[k];
    if (c == '.') continue;
    if (!is_digit(c)) return digit_limits;
    if (power >= 0) integer = std::min<std::int64_t>(integer * 10 + (c - '0'), INT_MAX);
    --power;
    if (kept == 0 && c == '0') continue;  // leading zeros carry no digit
    if (kept < max_kept_digits) {
      if (kept < 19) mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      digits[kept++] = c;
    } else {
      ++dropped;
      sticky = sticky || c != '0';
    }
  }

  std::int64_t exponent = 0;
  if (e_pos < word.size()) {
    std::size_t k = e_pos + 1;
    bool exponent_negative = false;
    if (k < word.size() && (word[k] == '-' || word[k] == '+')) exponent_negative = word[k++] == '-';
    for (; k < word.size(); ++k) {
      if (!is_digit(word[k])) return digit_limits;
      exponent = std::min<std::int64_t>(exponent * 10 + (word[k] - '0'), 1'000'000'000);
    }
    if (exponent_negative) exponent = -exponent;
  }

  const float sign = negative ? -1.0f : 1.0f;
  out.integer = static_cast<int>(negative ? -integer : integer);
  if (kept == 0) {
    out.value = sign * 0.0f;
    return {};
  }
  // The value is the kept digits x 10^scale; after the walk, power is the place below the
  // last digit.
  std::int64_t scale = power + 1 + dropped + exponent;
  if (sticky) {
    digits[kept++] = '1';  // a non-zero tail below every kept digit: rounds as the full number
    --scale;
  }
  const std::int64_t magnitude = scale + static_cast<std::int64_t>(kept) - 1;  // 10^magnitude <= |v|
  if (magnitude > 38) return digit_limits;
  // Most data words have few digits: up to 2^24 and 10^+-10 the value is one product or
  // quotient of two exact floats, rounded once, as the general path below rounds it.
  if (!sticky && kept <= 8 && mantissa <= (std::uint64_t{1} << 24) && scale >= -10 && scale <= 10) {
    const float m = static_cast<float>(mantissa);
    out.value = sign * (scale >= 0 ? m * exact_powers[scale] : m / exact_powers[-scale]);
    return {};
  }
  if (magnitude < -50) {
    out.value = sign * 0.0f;
    return {};
  }
  char text[max_kept_digits + 32];
  std::copy(digits, digits + kept, text);
  std::size_t length = kept;
  text[length++] = 'e';
  const auto written = std::to_chars(text + length, text + sizeof text, scale);
  float magnitude_value = 0.0f;
  const auto parsed = std::from_chars(text, written.ptr, magnitude_value);
  if (parsed.ec == std::errc::result_out_of_range) {
    if (magnitude > 0) return digit_limits;  // beyond the largest single-precision value
    magnitude_value = 0.0f;                  // below the smallest: zero
  }
  out.value = sign * magnitude_value;
  return {};
}

template <bool tabs_separate>
void getnum_words(std::string_view line, std::span<float> values, std::span<int> integers,
                  int& count) {
  init_err_string();
  count = 0;
  std::fill(values.begin(), values.end(), 0.0f);
  std::fill(integers.begin(), integers.end(), 0);

  std::size_t pos = 0;
  for (std::string_view word = next_word<tabs_separate>(line, pos); !word.empty();
       word = next_word<tabs_separate>(line, pos)) {
    WordValue number;
    const auto error = parse_number_word(word, number);
    if (!error.empty()) {
      set_err_string(error);
      return;
    }
    ++count;
    const auto index = static_cast<std::size_t>(count) - 1;
    if (index < values.size()) values[index] = number.value;
    if (index < integers.size()) integers[index] = number.integer;
  }
}

}  // namespace

void getnum(std::string_view line, std::span<float> values, std::span<int> integers, int& count) {
  getnum_words<false>(line, values, integers, count);
}

void getnum_tabs_as_blanks(std::string_view line, std::span<float> values,
                           std::span<int> integers, int& count) {
  getnum_words<true>(line, values, integers, count);
}

namespace {

// The word as exactly one number by getnum's grammar.
bool one_number(std::string_view text, float& value) {
  float values[1];
  int integers[1];
  int count = 0;
  getnum(text, values, integers, count);
  if (err_string || count != 1) return false;
  value = values[0];
  return true;
}

}  // namespace

void getnum_std(std::string_view line, std::span<float> values, std::span<float> uncertainties,
                int& count) {
  std::fill(values.begin(), values.end(), 0.0f);
  std::fill(uncertainties.begin(), uncertainties.end(), 0.0f);
  count = 0;
  init_err_string();
  if (len_trim(line) == 0) {
    set_err_string("Blank line");
    return;
  }

  auto store = [&](std::span<float> array, float value) {
    const auto index = static_cast<std::size_t>(count) - 1;
    if (index < array.size()) array[index] = value;
  };

  std::size_t pos = 0;
  for (std::string_view word = next_word(line, pos); !word.empty(); word = next_word(line, pos)) {

    const auto open = word.find('(');
    const auto close = word.find(')');
    const bool has_open = open != std::string_view::npos;
    const bool has_close = close != std::string_view::npos;
    if (has_open != has_close || (has_open && close < open)) {
      set_err_string("Wrong format using Standard values");
      return;
    }
    float value = 0.0f;
    if (!has_open) {
      if (!one_number(word, value)) {
        set_err_string("Bad format");
        return;
      }
      ++count;
      store(values, value);
      continue;
    }

    const std::string_view value_part = word.substr(0, open);
    if (!one_number(value_part, value)) {
      set_err_string("Bad format");
      return;
    }
    ++count;
    store(values, value);
    float uncertainty = 0.0f;
    if (!one_number(word.substr(open + 1, close - open - 1), uncertainty)) {
      set_err_string("Bad format");
      return;
    }
    // The uncertainty counts in the last decimal places of the value: 1.234(5) is 0.005.
    const auto point = value_part.find('.');
    if (point != std::string_view::npos) {
      const double places = static_cast<double>(open - point - 1);
      uncertainty = static_cast<float>(uncertainty / std::pow(10.0, places));
    }
    store(uncertainties, uncertainty);
  }
}
