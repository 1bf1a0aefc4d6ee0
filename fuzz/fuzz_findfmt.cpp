// Fuzzes the column-layout inference and the number writers over arbitrary bytes: no crash, no
// access outside a text, texts keep their lengths, the report never grows past five lines of
// 132 columns, and a layout found without error is closed by its parenthesis.
#include <cstdint>
#include <cstring>
#include <string>

#include "utilities/findfmt.h"
#include "utilities/number_writers.h"
#include "utilities/units.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

float float_at(const uint8_t* data, size_t size, size_t offset) {
  float x = 0.0f;
  if (offset + sizeof x <= size) std::memcpy(&x, data + offset, sizeof x);
  return x;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  // Byte 0: the descriptor's length; byte 1: the layout's length; byte 2: the line's length
  // (0 keeps the input's); byte 3 odd: read the line from a unit.
  const size_t descriptor_length = data[0] % 8;
  const size_t layout_length = data[1];
  const bool from_unit = data[3] & 1;
  std::string rest(reinterpret_cast<const char*>(data) + 4, size - 4);
  const std::string descriptor = rest.substr(0, std::min(descriptor_length, rest.size()));
  std::string line = rest.substr(descriptor.size());
  if (data[2] != 0) line.resize(data[2], ' ');
  const size_t line_length = line.size();

  if (from_unit) open_input_unit_text(9, line);
  std::string layout(layout_length, ' ');
  findfmt(from_unit ? 9 : 0, line, descriptor, layout);
  check(layout.size() == layout_length);
  check(line.size() == line_length);
  check(findfmt_report.line_count >= 0 && findfmt_report.line_count <= 5);
  for (const std::string& report_line : findfmt_report.lines) check(report_line.size() == 132);
  if (findfmt_err_code == 0) {
    const size_t close = layout.find_last_not_of(' ');
    check(close != std::string::npos && layout[close] == ')' && layout[0] == '(');
  }
  if (findfmt_report.line_count == 5) init_findfmt();
  if (from_unit) close_unit(9);

  const float value = float_at(data, size, 4);
  const float uncertainty = float_at(data, size, 8);
  std::string text(data[2] % 40, ' ');
  const size_t text_length = text.size();
  setnum_std(value, uncertainty, text);
  check(text.size() == text_length);
  std::string fraction;
  get_fraction_1dig(value, fraction);
  check(fraction.size() == 4);
  get_fraction_2dig(uncertainty, fraction);
  check(fraction.size() == 6);
  frac_trans_1dig(value, uncertainty, float_at(data, size, 12), text);
  frac_trans_2dig(value, uncertainty, float_at(data, size, 12), text);
  check(text.size() == text_length);
  return 0;
}
