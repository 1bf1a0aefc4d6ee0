#include "utilities/number_writers.h"

#include <algorithm>
#include <cmath>

#include "utilities/fixed_text.h"
#include "utilities/fortran_output.h"
#include "utilities/math_gen.h"
#include "utilities/string_utilities_text.h"

namespace {

std::string left_adjusted(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string(text.size(), ' ');
  std::string out = text.substr(first);
  out.resize(text.size(), ' ');
  return out;
}

std::string with_blank_in_front(const std::string& text) {
  return !text.empty() && text[0] == '-' ? text : " " + text;
}

// The first n/d (n from 1, then d from 2, up to max_digit) that matches |x| within the
// library's tolerance, written with its sign (n and d in one column below 10, two from 10); "" when none does. Small numerators first, so
// the fraction found is in lowest terms.
std::string fraction_text(float x, int max_digit) {
  for (int n = 1; n <= max_digit; ++n)
    for (int d = 2; d <= max_digit; ++d)
      if (negligibler(static_cast<float>(n) / static_cast<float>(d) - std::fabs(x)))
        return (x > 0.0f ? "+" : "-") + std::to_string(n) + "/" + std::to_string(d);
  return {};
}

std::string coordinate(float x, void (*writer)(float, std::string&)) {
  std::string field;
  writer(x, field);
  std::replace(field.begin(), field.end(), '+', ' ');
  return field;
}

}  // namespace

void setnum_std(float value, float uncertainty, std::string& text) {
  // The text is built whole here and only then cut to the caller's length, so a short text
  // loses its end instead of being written past it.
  float s = uncertainty;
  if (std::fabs(s) < 1.0e-7f) {
    const std::string written =
        std::fabs(value) <= 999999.0f ? fortran_f(value, 14, 5) : fortran_free(value);
    assign_fixed(text, with_blank_in_front(left_adjusted(written)));
    return;
  }

  // Scale the uncertainty to two digits when it starts with 1, one digit otherwise; every
  // scaling step is one more decimal of the value. A negative uncertainty would never reach 2.
  s = std::fabs(s);
  int decimals = 0;
  while (s < 2.0f) {
    s *= 10.0f;
    ++decimals;
  }
  const std::string u = fortran_nint_i0(s);

  // The value takes as many columns as its free form; a value too wide for them is asterisks.
  const int width = len_trim(fortran_free(value));
  std::string t = trimmed(fortran_f(value, width, decimals));
  if (!t.empty() && t.back() == '.') t.pop_back();
  t = trimmed(pack_string(t + "(" + u)) + ")";
  assign_fixed(text, with_blank_in_front(t));
}

void get_fraction_1dig(float x, std::string& text) {
  std::string out = "**/*";
  if (zbelongn(x)) {
    out = x > 0.0f ? "+" + fortran_nint(x, 1) : fortran_nint(x, 2);
  } else if (std::string f = fraction_text(x, 9); !f.empty()) {
    out = f;
  }
  out.resize(4, ' ');
  text = out;
}

void get_fraction_2dig(float x, std::string& text) {
  std::string out = "***/**";
  if (zbelongn(x)) {
    const double r = std::round(static_cast<double>(x));
    out = x > 0.0f ? "+" + fortran_nint(r, r < 10.0 ? 1 : 2) : fortran_nint(r, r > -10.0 ? 2 : 3);
  } else if (std::string f = fraction_text(x, 24); !f.empty()) {
    out = f;
  }
  out.resize(6, ' ');
  text = out;
}

void frac_trans_1dig(float x, float y, float z, std::string& text) {
  const std::string result = "(" + coordinate(x, get_fraction_1dig) + "," +
                             coordinate(y, get_fraction_1dig) + "," +
                             coordinate(z, get_fraction_1dig) + ")";
  assign_fixed(text, result);
}

void frac_trans_2dig(float x, float y, float z, std::string& text) {
  const std::string result = "(" + coordinate(x, get_fraction_2dig) + "," +
                             coordinate(y, get_fraction_2dig) + "," +
                             coordinate(z, get_fraction_2dig) + ")";
  assign_fixed(text, pack_string(result));
}
