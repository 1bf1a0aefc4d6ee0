#pragma once
// Column-layout inference: given one data line and the list of field types it should hold
// (I integer, F real, 1 to 9 a text of at most that many characters), findfmt finds where each
// field begins and ends and builds the lower-case layout that reads such lines, for example
// "(i4,f5.0,tr1,a3)". When the line does not match the list it leaves an error code and a short
// report: the error text, the line itself and a caret under the column where the scan stopped.
//
// Like the rest of the text library this keeps its state in plain module variables (one
// program thread; calls must not overlap).
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int findfmt_report_lines = 5;
inline constexpr int findfmt_report_width = 132;

struct FindfmtReport {
  using Lines = std::array<std::string, findfmt_report_lines + 1>;
  static Lines blank_lines() {
    Lines lines;
    lines.fill(std::string(findfmt_report_width, ' '));
    return lines;
  }

  int line_count = 0;  // lines in use, 0 to 5
  // lines[1] .. lines[5], 132 characters each; element 0 is unused.
  Lines lines = blank_lines();
};

// Result of the last findfmt: 0 none, -1 end of file on the unit, 1 to 12 a code of
// findfmt_error_texts, -100 - s (so -101 and below) when reading the data line failed with
// status s.
extern int findfmt_err_code;
extern FindfmtReport findfmt_report;
// Number of the data line in its file, kept up by findfmt.
extern int findfmt_line_counter;

// The texts of codes -2 to 12 (findfmt_error_texts[code + 2]); code -2 serves every failed read.
inline constexpr std::array<std::string_view, 15> findfmt_error_texts = {
    "FindFMT: data line format read error nber:",
    "FindFMT: End of file !",
    "FindFMT: no error",
    "FindFMT: empty format descriptor (0 field) !",
    "FindFMT: data string, read error !",
    "FindFMT: integer field found real !",
    "FindFMT: begged dot, sign or 'e' character !",
    "FindFMT: invalid character in an integer field !",
    "FindFMT: invalid field in format descriptor !",
    "FindFMT: invalid character in a numeric field !",
    "FindFMT: 0 character in current field !",
    "FindFMT: format string length exceeded !",
    "FindFMT: separator missing !",
    "FindFMT: incomplete E or D format !",
    "FindFMT: incomplete number !",
};

static_assert(std::ranges::all_of(findfmt_error_texts, [](auto t) { return t.size() <= 48; }),
              "the error texts are 48 characters");

// Status of a read from a unit that no file is connected to.
inline constexpr int findfmt_unit_not_connected = 1;

// Blanks the report and sets the line counter to start_line (0 when absent): call it before a
// series of findfmt calls with the number of lines of the file already read.
void init_findfmt(std::optional<int> start_line = std::nullopt);

// Infers the layout of line for the field list descriptor. With unit > 0 the line is first read
// from that unit (open_input_unit), passing over blank lines and lines that begin with "!" or
// "#"; the line keeps its length (cut or padded like a fixed-length text). layout keeps its
// length too: an item that does not fit ends the call with code 9 and is never written past it.
// layout is complete only when findfmt_err_code is 0; a tab that opens a numeric field is
// replaced by a blank in line.
void findfmt(int unit, std::string& line, const std::string& descriptor, std::string& layout);

// Writes the first report lines for the current findfmt_err_code: the error text, the line
// quoted, a caret under position (0: no caret). Used by findfmt.
void findfmt_err(const std::string& line, int position);
