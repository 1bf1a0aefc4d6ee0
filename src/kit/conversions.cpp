/*
 * Reads the first blank-delimited word of a text as an int or a float; each function sets its
 * output to 0 first and leaves it there when the word breaks its grammar or range. The real reader
 * checks the grammar itself and rewrites the word into a form std::from_chars takes before
 * converting.
 */
#include "kit/conversions.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace kit {

namespace {

// Only spaces count as blanks: "  12 x" gives "12", and empty or all-space text gives an empty
// view.
std::string_view first_word(std::string_view text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  text.remove_prefix(start);
  return text.substr(0, text.find(' '));
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void istringtointeger(std::string_view text, int& value) {
  value = 0;
  std::string_view word = first_word(text);
  bool negative = false;
  if (!word.empty() && (word.front() == '+' || word.front() == '-')) {
    negative = word.front() == '-';
    word.remove_prefix(1);
  }
  // Ten digits bound the magnitude by 9999999999, which long long holds without overflow.
  if (word.empty() || word.size() > 10) return;
  long long magnitude = 0;
  for (char c : word) {
    if (!is_digit(c)) return;
    magnitude = magnitude * 10 + (c - '0');
  }
  const long long signed_value = negative ? -magnitude : magnitude;
  // "-2147483648" passes, while "2147483648" leaves value at 0.
  if (signed_value < -2147483648LL || signed_value > 2147483647LL) return;
  value = static_cast<int>(signed_value);
}

bool istringtoreal(std::string_view text, float& value) {
  value = 0.0f;
  const std::string_view word = first_word(text);
  // Check the grammar here and hand from_chars a plain form: it knows neither a leading '+'
  // nor the D exponent.
  std::string plain;
  plain.reserve(word.size());
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
    if (word[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  bool point = false;
  for (; i < word.size(); ++i) {
    const char c = word[i];
    if (is_digit(c)) {
      ++digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    plain += c;
  }
  // A word of only a sign or a point, such as "+.", has no digit and fails.
  if (digits == 0) return false;
  if (i < word.size()) {
    const char e = word[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return false;
    plain += 'e';
    ++i;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) plain += word[i++];
    int exponent_digits = 0;
    for (; i < word.size() && is_digit(word[i]); ++i, ++exponent_digits) plain += word[i];
    // The exponent needs digits and must end the word: "1.5D-3" becomes "1.5e-3", while "1e" and
    // "1e5x" fail.
    if (exponent_digits == 0 || i < word.size()) return false;
  }
  float parsed = 0.0f;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  // A value too large for float, such as 1e40, fails here and leaves value at 0.
  if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace kit
