#include "patterns/number_fields.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

// A real taken apart: value = digits x 10^exponent, digits without leading zeros.
struct Decimal {
  bool negative = false;
  // Enough digits to round any float or double correctly; further ones only leave a mark.
  static constexpr int max_digits = 800;
  std::array<char, max_digits + 1> digits;
  int count = 0;
  bool dropped_nonzero = false;
  std::int64_t exponent = 0;
};

constexpr std::int64_t int32_max = std::numeric_limits<std::int32_t>::max();

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Scans [sign] digits [. digits] [exponent]. With skip_blanks (a fixed field) blanks anywhere
// are passed over and a field of blanks, or a sign alone, is 0; without it (a free-format
// token) a blank is a bad value and a digit is required.
bool scan_real(std::string_view text, bool skip_blanks, int implied_decimals, Decimal& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skip = [&] {
    if (skip_blanks)
      while (i < n && text[i] == ' ') ++i;
  };
  skip();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
    skip();
  }
  if (i == n) return skip_blanks;  // blanks or a sign alone read as 0 in a fixed field

  bool any_digit = false;
  bool point = false;
  std::int64_t position_shift = 0;  // digits after the point, and digits dropped before it
  for (; i < n; ++i) {
    const char c = text[i];
    if (is_digit(c)) {
      any_digit = true;
      if (out.count == 0 && c == '0') {  // a leading zero adds nothing but its place
        if (point) ++position_shift;
        continue;
      }
      if (out.count < Decimal::max_digits) {
        out.digits[static_cast<std::size_t>(out.count++)] = c;
        if (point) ++position_shift;
      } else {
        if (!point) --position_shift;  // a dropped digit before the point still counts
        if (c != '0') out.dropped_nonzero = true;
      }
    } else if (c == '.') {
      if (point) return false;  // a second decimal point
      point = true;
    } else if (c == ' ' && skip_blanks) {
      continue;
    } else {
      break;
    }
  }
  if (!any_digit) return false;

  std::int64_t written_exponent = 0;
  if (i < n) {
    const char c = text[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++i;
      skip();
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool negative_exponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negative_exponent = text[i] == '-';
      ++i;
    }
    bool exponent_digit = false;
    for (; i < n; ++i) {
      const char e = text[i];
      if (is_digit(e)) {
        exponent_digit = true;
        written_exponent = written_exponent * 10 + (e - '0');
        if (written_exponent > int32_max) return false;  // beyond 32 bits: a bad value
      } else if (e == ' ' && skip_blanks) {
        continue;
      } else {
        return false;
      }
    }
    if (!exponent_digit) return false;
    if (negative_exponent) written_exponent = -written_exponent;
  }

  out.exponent = written_exponent - position_shift;
  if (!point) out.exponent -= implied_decimals;
  return true;
}

constexpr std::array<float, 11> float_powers{1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                             1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

template <typename Real>
bool to_real(const Decimal& d, Real& value) {
  if (d.count == 0) {
    value = Real(0);
    return true;
  }
  const std::int64_t magnitude = d.exponent + d.count;  // value < 10^magnitude
  constexpr int max10 = std::numeric_limits<Real>::max_exponent10;
  constexpr int min10 = std::numeric_limits<Real>::min_exponent10 - std::numeric_limits<Real>::max_digits10 - 2;
  if (magnitude > max10 + 1) return false;  // beyond the type: a bad value
  if (magnitude < min10) {
    value = Real(0);  // below the smallest subnormal
    return true;
  }
  // Short numbers (nearly all data) are exact in one operation: digits and power of ten are
  // both exact floats, so the quotient or product is correctly rounded.
  if constexpr (sizeof(Real) == sizeof(float)) {
    if (d.count <= 7 && !d.dropped_nonzero && d.exponent >= -10 && d.exponent <= 10) {
      std::int32_t mantissa = 0;
      for (int k = 0; k < d.count; ++k) mantissa = mantissa * 10 + (d.digits[static_cast<std::size_t>(k)] - '0');
      const float m = static_cast<float>(mantissa);
      value = d.exponent < 0 ? m / float_powers[static_cast<std::size_t>(-d.exponent)]
                             : m * float_powers[static_cast<std::size_t>(d.exponent)];
      if (d.negative) value = -value;
      return true;
    }
  }
  // Otherwise from_chars rounds the digit string exactly. A dropped non-zero digit is kept
  // as a trailing 1 so that halfway cases still round the right way.
  char buffer[Decimal::max_digits + 40];
  std::size_t length = 0;
  for (int k = 0; k < d.count; ++k) buffer[length++] = d.digits[static_cast<std::size_t>(k)];
  std::int64_t exponent = d.exponent;
  if (d.dropped_nonzero) {
    buffer[length++] = '1';
    --exponent;
  }
  buffer[length++] = 'e';
  const auto written = std::to_chars(buffer + length, buffer + sizeof buffer, exponent);
  Real parsed{};
  const auto result = std::from_chars(buffer, written.ptr, parsed);
  if (result.ec == std::errc::result_out_of_range) {
    if (magnitude > 0) return false;  // overflow
    parsed = Real(0);                 // underflow
  } else if (result.ec != std::errc()) {
    return false;
  }
  value = d.negative ? -parsed : parsed;
  return true;
}

bool scan_integer(std::string_view text, bool skip_blanks, int& value) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto skip = [&] {
    if (skip_blanks)
      while (i < n && text[i] == ' ') ++i;
  };
  skip();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::int64_t magnitude = 0;
  bool any_digit = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (is_digit(c)) {
      any_digit = true;
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > int32_max + 1) return false;  // beyond 32 bits: a bad value
    } else if (c == ' ' && skip_blanks) {
      continue;
    } else {
      return false;
    }
  }
  if (!any_digit && !skip_blanks) return false;
  if (!negative && magnitude > int32_max) return false;
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

// The common case in one pass: a sign, at most seven digits and a decimal point, no
// exponent, within ten powers of ten. Digits and power are then exact floats, so one
// division or multiplication rounds correctly. Anything else (blank fields included) is
// left to the full scan.
bool quick_float(std::string_view text, bool skip_blanks, int implied_decimals, float& value) {
  const char* p = text.data();
  const char* const end = p + text.size();
  if (skip_blanks)
    while (p < end && *p == ' ') ++p;
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  std::uint32_t mantissa = 0;
  int digits = 0;
  int fraction = -1;  // digits after the point; -1 without a point
  for (; p < end; ++p) {
    const char c = *p;
    if (is_digit(c)) {
      mantissa = mantissa * 10 + static_cast<std::uint32_t>(c - '0');
      if (++digits > 7) return false;
      if (fraction >= 0) ++fraction;
    } else if (c == '.' && fraction < 0) {
      fraction = 0;
    } else if (c == ' ' && skip_blanks) {
      continue;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  const int scale = fraction >= 0 ? fraction : implied_decimals;
  if (scale > 10) return false;
  const float m = static_cast<float>(mantissa);
  value = m / float_powers[static_cast<std::size_t>(scale)];
  if (negative && mantissa != 0) value = -value;
  return true;
}

template <typename Real>
bool parse_real(std::string_view text, bool skip_blanks, int implied_decimals, Real& value) {
  if constexpr (sizeof(Real) == sizeof(float)) {
    if (quick_float(text, skip_blanks, implied_decimals, value)) return true;
  }
  Decimal decimal;
  if (!scan_real(text, skip_blanks, implied_decimals, decimal)) return false;
  return to_real(decimal, value);
}

}  // namespace

bool parse_real_field(std::string_view field, int implied_decimals, float& value) {
  return parse_real(field, true, implied_decimals, value);
}
bool parse_real_field(std::string_view field, int implied_decimals, double& value) {
  return parse_real(field, true, implied_decimals, value);
}
bool parse_integer_field(std::string_view field, int& value) { return scan_integer(field, true, value); }

bool parse_real_token(std::string_view token, float& value) { return parse_real(token, false, 0, value); }
bool parse_real_token(std::string_view token, double& value) { return parse_real(token, false, 0, value); }
bool parse_integer_token(std::string_view token, int& value) { return scan_integer(token, false, value); }
