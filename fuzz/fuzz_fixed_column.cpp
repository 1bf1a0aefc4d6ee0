// Fuzzes the layout parser and fixed-column reads: the first line of the input is a layout,
// the rest a file read under it again and again with targets of every kind. Besides no crash,
// no hang and no access outside a buffer, it checks that text targets keep their lengths, that
// a read never reports more targets filled than it was given, and that a plain number field
// reads as the C library's correctly rounded float.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "patterns/fixed_column_reader.h"
#include "patterns/formatted_layout.h"
#include "patterns/number_fields.h"
#include "utilities/units.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// [-]digits[.digits][E[-]digits]: the form strtof and the field reader read alike.
bool plain_number(std::string_view text) {
  std::size_t k = 0;
  auto digits = [&] {
    const std::size_t start = k;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
    return k - start;
  };
  if (k < text.size() && text[k] == '-') ++k;
  std::size_t mantissa = digits();
  if (k < text.size() && text[k] == '.') {
    ++k;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (k < text.size() && (text[k] == 'E' || text[k] == 'e')) {
    ++k;
    if (k < text.size() && text[k] == '-') ++k;
    const std::size_t exponent = digits();
    if (exponent == 0 || exponent > 4) return false;
  }
  return k == text.size();
}

void check_against_strtof(std::string_view text) {
  if (text.size() > 60 || !plain_number(text)) return;
  const std::string copy(text);
  const float expected = std::strtof(copy.c_str(), nullptr);
  float value = 0.0f;
  const bool ok = parse_real_field(text, 0, value);
  if (std::fpclassify(expected) == FP_NORMAL || expected == 0.0f) {
    check(ok);
    check(value == expected);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t lf = bytes.find('\n');
  const std::string_view layout_text = bytes.substr(0, lf);
  const std::string_view file = lf == std::string_view::npos ? std::string_view() : bytes.substr(lf + 1);
  check_against_strtof(layout_text);

  const FormattedLayout layout(layout_text);
  TextInput input{std::string(file)};
  std::array<int, 4> integers{};
  std::array<float, 40> reals{};
  std::array<float, 30> first_row{}, second_row{};
  double wide = 0.0;
  std::string empty, word(10, ' '), line(150, ' ');

  for (int read = 0; read < 24; ++read) {
    ReadList list;
    switch (read % 4) {
      case 0: list << integers[0] << reals[0] << word << wide; break;
      case 1: list.values(reals.data(), static_cast<long long>(reals.size())); break;
      case 2: list.interleaved(30, {first_row.data(), second_row.data()}).values(integers.data(), 4); break;
      case 3: list << line << empty << integers[1]; break;
    }
    const ReadResult result = read_fixed(input, layout, list);
    check(result.filled >= 0 && result.filled <= list.size());
    check(word.size() == 10 && line.size() == 150 && empty.empty());
    if (result.status == ReadStatus::end_of_file) break;
  }
  // The same layout over the first line read as a text variable.
  float a = 0.0f;
  read_fixed_text(file.substr(0, file.find('\n')), layout, ReadList() << a << word);
  return 0;
}
