#include "utilities/fortran_output.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

std::string asterisks(int w) { return std::string(static_cast<size_t>(std::max(w, 0)), '*'); }

std::string right_adjusted(const std::string& text, int w) {
  if (w <= 0) return {};
  if (static_cast<int>(text.size()) > w) return asterisks(w);
  return std::string(static_cast<size_t>(w) - text.size(), ' ') + text;
}

// A decimal digit string with the position of its point: value = 0.digits x 10^point.
struct Digits {
  std::string digits;
  int point = 0;
};

// The exact decimal expansion of |x| (finite x): every binary fraction has a finite one, and
// 1080 fraction digits hold even the smallest subnormal double whole.
Digits exact_digits(double x) {
  char buffer[1500];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                              std::chars_format::fixed, 1080);
  std::string text(buffer, result.ptr);
  Digits out;
  const size_t dot = text.find('.');
  out.point = static_cast<int>(dot);
  out.digits = text.substr(0, dot) + text.substr(dot + 1);
  return out;
}

// Keeps `keep` leading digits, rounding half away from zero on the exact expansion; a carry out
// of the first digit moves the point.
void round_to(Digits& d, int keep) {
  keep = std::max(keep, 0);
  if (keep >= static_cast<int>(d.digits.size())) return;
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (!up) return;
  int i = keep - 1;
  for (; i >= 0; --i) {
    if (d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
    } else {
      ++d.digits[static_cast<size_t>(i)];
      break;
    }
  }
  if (i < 0) {
    d.digits.insert(d.digits.begin(), '1');
    ++d.point;
  }
}

}  // namespace

std::string fortran_i(long long value, int w) {
  return right_adjusted(std::to_string(value), w);
}

std::string fortran_nint(double x, int w) {
  const double r = std::round(x);
  // Eighteen digits fit a long long; wider fields are beyond any field we write.
  if (!std::isfinite(r) || std::fabs(r) >= 1e18) return asterisks(w);
  return fortran_i(static_cast<long long>(r), w);
}

std::string fortran_nint_i0(double x) {
  const double r = std::round(x);
  if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0) return "*";
  return std::to_string(static_cast<long long>(r));
}

std::string fortran_f(double x, int w, int d) {
  if (w <= 0) return {};
  if (d < 0 || d + 1 > w || !std::isfinite(x)) return asterisks(w);
  Digits e = exact_digits(x);
  round_to(e, e.point + d);
  e.digits.resize(std::max(e.digits.size(), static_cast<size_t>(e.point + d)), '0');
  std::string whole = e.digits.substr(0, static_cast<size_t>(e.point));
  const std::string fraction = e.digits.substr(static_cast<size_t>(e.point));
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  const std::string sign = std::signbit(x) ? "-" : "";
  std::string text = sign + (whole.empty() ? "0" : whole) + "." + fraction;
  // The zero before the point is optional; drop it only when the field needs the column.
  if (static_cast<int>(text.size()) > w && whole.empty() && d > 0) text = sign + "." + fraction;
  return right_adjusted(text, w);
}

std::string fortran_free(float value) {
  const double x = value;
  if (!std::isfinite(x)) return " " + asterisks(16);
  if (x == 0.0) return " " + fortran_f(x, 12, 8) + "    ";

  char buffer[1000];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                              std::chars_format::scientific, 800);
  const std::string text(buffer, result.ptr);
  const size_t e_at = text.find('e');
  Digits d;
  d.digits = text.substr(0, 1) + text.substr(2, e_at - 2);
  d.point = 1;
  int exponent = std::atoi(text.c_str() + e_at + 1);
  round_to(d, 9);
  exponent += d.point - 1;  // a carry (9.999999995 -> 10.0000000) raises the exponent

  if (exponent >= -1 && exponent <= 8) return " " + fortran_f(x, 12, 8 - exponent) + "    ";

  std::string mantissa = d.digits.substr(0, 1) + "." + d.digits.substr(1, 8);
  std::string exp_text = std::to_string(std::abs(exponent));
  if (exp_text.size() < 2) exp_text.insert(0, "0");
  const std::string e_form =
      (std::signbit(x) ? "-" : "") + mantissa + "E" + (exponent < 0 ? "-" : "+") + exp_text;
  return " " + right_adjusted(e_form, 16);
}
