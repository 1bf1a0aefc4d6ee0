#include "utilities/findfmt.h"

#include <algorithm>

#include "utilities/fixed_text.h"
#include "utilities/fortran_output.h"
#include "utilities/string_utilities_text.h"
#include "utilities/units.h"

int findfmt_err_code = 0;
FindfmtReport findfmt_report;
int findfmt_line_counter = 0;

namespace {

constexpr int code_end_of_file = -1;
constexpr int code_empty_descriptor = 1;
constexpr int code_integer_found_real = 3;
constexpr int code_begged = 4;
constexpr int code_letter_in_integer = 5;
constexpr int code_invalid_field = 6;
constexpr int code_invalid_character = 7;
constexpr int code_no_character = 8;
constexpr int code_layout_full = 9;
constexpr int code_separator_missing = 10;
constexpr int code_incomplete_exponent = 11;
constexpr int code_incomplete_number = 12;

constexpr int field_integer = -1;
constexpr int field_real = -2;

// A report line: cut or padded to 132 columns. The report keeps its first five lines; a line
// that would be a sixth is dropped.
void add_report_line(const std::string& text) {
  if (findfmt_report.line_count >= findfmt_report_lines) return;
  std::string& line = findfmt_report.lines[static_cast<size_t>(++findfmt_report.line_count)];
  line = text;
  line.resize(findfmt_report_width, ' ');
}

bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
bool is_sign(char c) { return c == '+' || c == '-'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What findfmt and its steps share: the line and its scan position (characters consumed so
// far), the upper-cased field list and its position, the layout and the last position written.
struct Scan {
  std::string& line;
  int length;  // trimmed length of the line: the scan never goes past it
  int pos = 0;
  std::string descriptor;
  int fields;  // trimmed length of the descriptor
  int field_pos = 0;
  std::string& layout;
  int write_pos = 1;

  // Character k (from 1) of the line; only called for 1 <= k <= length.
  char at(int k) const { return line[static_cast<size_t>(k - 1)]; }
};

// Next field code: -1 I, -2 F, 1 to 9 a text field, 0 when the list is exhausted or (with
// code 6) holds something else.
int sgetftmfield(Scan& scan) {
  ++scan.field_pos;
  if (scan.field_pos > scan.fields) return 0;
  const char c = scan.descriptor[static_cast<size_t>(scan.field_pos - 1)];
  if (c == 'I') return field_integer;
  if (c == 'F') return field_real;
  if (c >= '1' && c <= '9') return c - '0';
  findfmt_err_code = code_invalid_field;
  return 0;
}

// Scans an integer or real field; returns its width (leading blanks and sign included) and
// leaves the scan position on its last character.
int treatnumerfield(Scan& scan, int kind) {
  int w = 0;
  findfmt_err_code = 0;
  const int p0 = scan.pos;
  const bool integer = kind == field_integer;
  auto fail = [&](int code) {
    findfmt_err_code = code;
    return w;
  };
  auto step_back = [&]() {
    --w;
    --scan.pos;
    return w;
  };

  // Leading blanks and sign.
  bool sign = false;
  char c = ' ';
  for (;;) {
    if (scan.pos >= scan.length) return w;
    ++scan.pos;
    ++w;
    c = scan.at(scan.pos);
    if (c == '\t' && w == 1 && scan.pos >= 2) {
      // A tab that separates this field from the last one reads as the blank it stands for.
      scan.line[static_cast<size_t>(scan.pos - 1)] = ' ';
      c = ' ';
    }
    if (is_sign(c)) {
      sign = true;
    } else if (c == ' ') {
      if (sign) return fail(code_incomplete_number);
    } else if (c == '\t') {
      if (sign) return fail(code_incomplete_number);
      return step_back();
    } else {
      break;
    }
  }

  if (p0 > 1 && w == 1) return fail(code_separator_missing);

  bool point = false;
  if (c == '.') {
    if (integer) return fail(code_integer_found_real);
    point = true;
  } else if (is_exponent_letter(c)) {
    return fail(integer ? code_letter_in_integer : code_incomplete_exponent);
  } else if (!is_digit(c)) {
    return fail(code_invalid_character);
  }

  // The body: digits, a point, an exponent letter with its sign.
  while (scan.pos < scan.length) {
    const char before = scan.at(scan.pos);
    ++scan.pos;
    ++w;
    c = scan.at(scan.pos);
    if (c == '.') {
      if (point) return fail(code_begged);
      if (integer) return fail(code_integer_found_real);
      point = true;
    } else if (c == ' ' || c == '\t') {
      if (is_sign(before)) return fail(code_incomplete_number);
      return step_back();
    } else if (is_sign(c)) {
      if (is_sign(before)) return fail(code_begged);
      if (!(kind == field_real && is_exponent_letter(before))) return step_back();
    } else if (is_exponent_letter(c)) {
      if (is_sign(before)) return fail(code_incomplete_exponent);
      if ((before | 0x20) == (c | 0x20)) return fail(code_begged);  // EE, ee, Ee, DD ...
    } else if (!is_digit(c)) {
      return fail(code_invalid_character);
    }
  }
  return w;
}

// Scans a text field of at most `code` characters; returns the blank columns before it and
// turns `code` into the number of characters found.
int treatmcharfield(Scan& scan, int& code) {
  int s = 0;
  findfmt_err_code = 0;
  if (scan.pos >= scan.length) return s;
  if (scan.pos > 1) {
    const char c = scan.at(scan.pos + 1);
    if (c != ' ' && c != '\t') {
      findfmt_err_code = code_separator_missing;
      return s;
    }
    ++scan.pos;
    s = 1;
  }
  for (;;) {
    if (scan.pos >= scan.length) return s;
    if (scan.at(scan.pos + 1) != ' ') break;
    ++scan.pos;
    ++s;
  }
  int taken = 0;
  while (taken < code && scan.pos < scan.length) {
    const char c = scan.at(scan.pos + 1);
    if (c == ' ' || c == '\t') break;
    ++scan.pos;
    ++taken;
  }
  if (taken == 0) {
    findfmt_err_code = code_no_character;
    return s;
  }
  code = taken;
  return s;
}

// Appends one layout item, a character at a time; false (code 9) at the first character that
// would go past the end of the layout. Widths are written whole, however many digits they take.
bool buildfmt(Scan& scan, int code, int width) {
  std::string item;
  if (code == field_integer) {
    item = "i" + std::to_string(width) + ",";
  } else if (code == field_real) {
    item = "f" + std::to_string(width) + ".0,";
  } else {
    if (width > 0) item = "tr" + std::to_string(width) + ",";
    item += "a" + std::to_string(code) + ",";
  }
  for (const char c : item) {
    if (scan.write_pos >= static_cast<int>(scan.layout.size())) {
      findfmt_err_code = code_layout_full;
      return false;
    }
    scan.layout[static_cast<size_t>(scan.write_pos)] = c;
    ++scan.write_pos;
  }
  // write_pos names the last character written (from 1): the comma that closes the item.
  return true;
}

void report(const Scan& scan) {
  findfmt_err(scan.line, scan.pos);
  add_report_line(" => Please check your input file at line: " +
                  fortran_i(findfmt_line_counter, 4) + " !");
}

// Reads the next line from the unit that is neither blank nor a comment ("!" or "#" in column
// 1). Returns false with the code set at the end of the file or on a failed read.
bool read_data_line(int unit, std::string& line) {
  TextInput* input = unit_input(unit);
  if (!input) {
    findfmt_err_code = -100 - findfmt_unit_not_connected;
    return false;
  }
  for (;;) {
    std::string_view text;
    if (!input->read_line(text)) {
      findfmt_err_code = code_end_of_file;
      return false;
    }
    // Read whole, as into a fixed-length text: cut or padded to the line's own length.
    const size_t length = line.size();
    line.assign(text.substr(0, std::min(length, text.size())));
    line.resize(length, ' ');
    if (len_trim(line) > 0 && line[0] != '!' && line[0] != '#') return true;
    ++findfmt_line_counter;
  }
}

}  // namespace

void init_findfmt(std::optional<int> start_line) {
  findfmt_report.line_count = 0;
  findfmt_report.lines = FindfmtReport::blank_lines();
  findfmt_line_counter = start_line.value_or(0);
}

void findfmt(int unit, std::string& line, const std::string& descriptor, std::string& layout) {
  // The layout starts as "()": items go in from position 2, over the ")".
  const size_t layout_length = layout.size();
  layout.assign("()", 0, std::min<size_t>(2, layout_length));
  layout.resize(layout_length, ' ');
  findfmt_err_code = 0;
  ++findfmt_line_counter;

  Scan scan{line, 0, 0, u_case(descriptor), len_trim(descriptor), 0, layout, 1};

  if (scan.fields == 0) {
    findfmt_err_code = code_empty_descriptor;
    report(scan);
    return;
  }

  if (unit > 0 && !read_data_line(unit, line)) {
    if (findfmt_err_code == code_end_of_file) {
      add_report_line(" => Non FATAL End of file !,  logical unit: " + fortran_i(unit, 4));
    } else {
      report(scan);
    }
    return;
  }
  scan.length = len_trim(line);

  for (;;) {
    int code = sgetftmfield(scan);
    if (findfmt_err_code != 0) return report(scan);
    if (code == 0) break;
    int width = 0;
    if (code > 0) {
      width = treatmcharfield(scan, code);
      if (findfmt_err_code != 0) return report(scan);
    } else {
      width = treatnumerfield(scan, code);
      if (findfmt_err_code != 0) return report(scan);
      if (width == 0) {
        // Nothing left for a number: no report, the layout stays as it is.
        findfmt_err_code = code_no_character;
        return;
      }
    }
    if (!buildfmt(scan, code, width)) return report(scan);
    if (scan.pos >= scan.length) break;
  }

  // Fields the line had no room for are still given a place, one column wide.
  for (;;) {
    const int code = sgetftmfield(scan);
    if (findfmt_err_code != 0) return report(scan);
    if (code == 0) break;
    if (!buildfmt(scan, code, 1)) return report(scan);
  }
  // The last comma closes the layout.
  if (scan.write_pos - 1 < static_cast<int>(layout.size()))
    layout[static_cast<size_t>(scan.write_pos - 1)] = ')';
}

void findfmt_err(const std::string& line, int position) {
  if (findfmt_err_code == 0 || findfmt_err_code == code_end_of_file) return;
  findfmt_report.line_count = 0;
  if (findfmt_err_code <= -101) {
    add_report_line(" " + trimmed(findfmt_error_texts[0]) +
                    fortran_i(-100 - findfmt_err_code, 4));
  } else if (findfmt_err_code >= 1 && findfmt_err_code <= 12) {
    add_report_line(" " + trimmed(findfmt_error_texts[static_cast<size_t>(findfmt_err_code + 2)]));
  } else {
    add_report_line(" ");
  }

  const int n = std::max(1, len_trim(line));
  std::string quoted = line.substr(0, static_cast<size_t>(n));
  quoted.resize(static_cast<size_t>(n), ' ');
  // Beyond the report's 132 columns the lines are cut, the caret with them.
  if (n <= 129) {
    add_report_line(" '" + quoted + "'");
    if (position == 1) {
      add_report_line(std::string(" ") + "  ^----");
    } else if (position >= 2) {
      add_report_line(" " + std::string(static_cast<size_t>(std::min(position, 131)), '-') + "^");
    }
  } else {
    add_report_line(" " + quoted);
    const int hyphens = std::clamp(position - 1, 0, findfmt_report_width);
    add_report_line(" " + std::string(static_cast<size_t>(hyphens), '-') + "^");
  }
}
