// Column-layout inference: layouts from data lines, every error code with its report, lines read
// from a unit, and the report's limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utilities/findfmt.h"
#include "utilities/fixed_text.h"
#include "utilities/units.h"

namespace {

// Pads with blanks up to length but never shortens, so a line longer than 80 characters stays
// whole.
std::string padded(std::string text, size_t length = 80) {
  text.resize(std::max(length, text.size()), ' ');
  return text;
}

// Report lines are indexed from 1 to line_count, and slot 0 is not used. Each line has its
// trailing blanks cut, while the leading blank stays.
std::vector<std::string> report_lines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= findfmt_report.line_count; ++i)
    lines.push_back(trimmed(findfmt_report.lines[static_cast<size_t>(i)]));
  return lines;
}

// The error code, the layout and the line as findfmt left them, each with its trailing blanks cut.
struct Result {
  int code;
  std::string layout;
  std::string line;
};

// Unit 0 makes findfmt work on the given line instead of reading one. The line is padded to 80
// columns and the layout is filled with blanks, and both must keep their lengths through the call.
Result infer(const std::string& line_text, const std::string& descriptor, size_t layout_length = 40) {
  std::string line = padded(line_text);
  std::string layout(layout_length, ' ');
  findfmt(0, line, descriptor, layout);
  EXPECT_EQ(layout.size(), layout_length);
  EXPECT_EQ(line.size(), 80u);
  return {findfmt_err_code, trimmed(layout), trimmed(line)};
}

struct LayoutCase {
  const char* name;
  const char* line;
  const char* descriptor;
  const char* layout;
};

class LayoutFromLine : public ::testing::TestWithParam<LayoutCase> {
 protected:
  // The counter and the report are globals kept between calls, so each case starts from
  // init_findfmt.
  void SetUp() override { init_findfmt(); }
};

// A successful inference writes no report lines.
TEST_P(LayoutFromLine, BuildsTheLayout) {
  const Result result = infer(GetParam().line, GetParam().descriptor);
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.layout, GetParam().layout);
  EXPECT_EQ(findfmt_report.line_count, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LayoutFromLine,
    ::testing::Values(
        LayoutCase{"integer_real_text", "  12  3.5 abc", "IF3", "(i4,f5.0,tr1,a3)"},
        LayoutCase{"rest_of_line_ignored", "1.0 2.0 3.0", "FF", "(f3.0,f4.0)"},
        LayoutCase{"missing_fields_one_column", "1.0 2.0", "FFF", "(f3.0,f4.0,f1.0)"},
        LayoutCase{"missing_of_each_kind", "5", "I3F", "(i1,tr1,a3,f1.0)"},
        LayoutCase{"text_stops_at_its_width", "abcd", "2", "(a2)"},
        LayoutCase{"text_then_integer", "ab 12", "2I", "(a2,i3)"},
        LayoutCase{"blanks_before_text", "12   xyz", "I3", "(i2,tr3,a3)"},
        LayoutCase{"lower_case_list", "1 2.5", "if", "(i1,f4.0)"},
        LayoutCase{"sign_starts_a_field", "12-5", "II", "(i2,i2)"},
        LayoutCase{"exponents", "-1.5E-3 +2d4", "FF", "(f7.0,f5.0)"},
        LayoutCase{"text_on_blank_line", "", "3", "(a3)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The tab is replaced by a blank in the caller's line itself, as the returned line shows.
TEST(Findfmt, TabBetweenNumbersBecomesABlank) {
  init_findfmt();
  const Result result = infer("12\t3", "II");
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.layout, "(i2,i2)");
  EXPECT_EQ(result.line, "12 3");
}

struct ErrorCase {
  const char* name;
  const char* line;
  const char* descriptor;
  int code;
  std::vector<std::string> report;  // before the closing line with the counter
};

class ErrorReport : public ::testing::TestWithParam<ErrorCase> {
 protected:
  void SetUp() override { init_findfmt(); }
};

// Each report ends with the counter line, which shows 1 here because one call followed
// init_findfmt.
TEST_P(ErrorReport, SetsTheCodeAndReports) {
  const ErrorCase& c = GetParam();
  infer(c.line, c.descriptor);
  EXPECT_EQ(findfmt_err_code, c.code);
  std::vector<std::string> expected = c.report;
  expected.push_back(" => Please check your input file at line:    1 !");
  EXPECT_EQ(report_lines(), expected);
}

// Where a caret line is shown, its dashes run up to the caret under the offending character. For
// '1.5.2' the caret lands under the second point, and for '1234x' it lands under the x. Empty and
// invalid descriptors are reported without a caret line.
INSTANTIATE_TEST_SUITE_P(
    Codes, ErrorReport,
    ::testing::Values(
        ErrorCase{"empty_list", "1 2", "", 1,
                  {" FindFMT: empty format descriptor (0 field) !", " '1 2'"}},
        ErrorCase{"integer_found_real", "1.5", "I", 3,
                  {" FindFMT: integer field found real !", " '1.5'", " --^"}},
        ErrorCase{"second_point", "1.5.2", "F", 4,
                  {" FindFMT: begged dot, sign or 'e' character !", " '1.5.2'", " ----^"}},
        ErrorCase{"letter_opens_integer", "E5", "I", 5,
                  {" FindFMT: invalid character in an integer field !", " 'E5'", "   ^----"}},
        ErrorCase{"invalid_field", "1 2", "X", 6,
                  {" FindFMT: invalid field in format descriptor !", " '1 2'"}},
        ErrorCase{"invalid_character", "1x", "I", 7,
                  {" FindFMT: invalid character in a numeric field !", " '1x'", " --^"}},
        ErrorCase{"caret_under_fifth_character", "1234x", "I", 7,
                  {" FindFMT: invalid character in a numeric field !", " '1234x'", " -----^"}},
        ErrorCase{"text_field_meets_a_tab", "12 \tab", "I3", 8,
                  {" FindFMT: 0 character in current field !", " '12 \tab'", " ---^"}},
        ErrorCase{"separator_missing", "abc1", "2I", 10,
                  {" FindFMT: separator missing !", " 'abc1'", " ---^"}},
        ErrorCase{"text_not_separated", "1.5-ab", "F2", 10,
                  {" FindFMT: separator missing !", " '1.5-ab'", " ---^"}},
        ErrorCase{"invalid_field_after_the_line", "5", "IX", 6,
                  {" FindFMT: invalid field in format descriptor !", " '5'", "   ^----"}},
        ErrorCase{"letter_opens_real", "E5", "F", 11,
                  {" FindFMT: incomplete E or D format !", " 'E5'", "   ^----"}},
        ErrorCase{"sign_then_blank", "- 5", "I", 12,
                  {" FindFMT: incomplete number !", " '- 5'", " --^"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 5-character layout holds only '(i1,i': the layout is filled up to its end and code 9 is set. A
// zero-length layout fails the same way.
TEST(Findfmt, LayoutTooShortStopsAtItsEnd) {
  init_findfmt();
  const Result result = infer("1 2", "II", 5);
  EXPECT_EQ(result.code, 9);
  EXPECT_EQ(result.layout, "(i1,i");
  EXPECT_EQ(report_lines(),
            (std::vector<std::string>{" FindFMT: format string length exceeded !", " '1 2'",
                                      " ---^", " => Please check your input file at line:    1 !"}));
  EXPECT_EQ(infer("1", "I", 0).code, 9);
}

TEST(Findfmt, NumericFieldPastTheLineEndsWithoutAReport) {
  init_findfmt();
  const Result result = infer("", "I");
  EXPECT_EQ(result.code, 8);
  EXPECT_EQ(result.layout, "()");
  EXPECT_EQ(findfmt_report.line_count, 0);
}

// init_findfmt(10) starts the counter at 10 and each call adds one, so after two calls it is 12.
// The failing second call quotes 12 in its report.
TEST(Findfmt, CounterStartsFromInitAndCountsCalls) {
  init_findfmt(10);
  infer("1", "I");
  infer("x", "I");
  EXPECT_EQ(findfmt_line_counter, 12);
  EXPECT_EQ(report_lines().back(), " => Please check your input file at line:   12 !");
  init_findfmt();
  EXPECT_EQ(findfmt_line_counter, 0);
  EXPECT_EQ(findfmt_report.line_count, 0);
}

// Blank lines and lines opening with '!' or '#' are skipped, and each adds one to the counter: 4,
// plus one for the call, plus three skipped lines gives 8. The trailing carriage return is not
// kept in the line.
TEST(Findfmt, ReadsTheNextDataLineFromTheUnit) {
  ASSERT_TRUE(open_input_unit_text(7, "! title\n\n# note\n  10  2.5 counts\r\n"));
  init_findfmt(4);
  std::string line(20, ' ');
  std::string layout(30, ' ');
  findfmt(7, line, "IF6", layout);
  EXPECT_EQ(findfmt_err_code, 0);
  EXPECT_EQ(trimmed(layout), "(i4,f5.0,tr1,a6)");
  EXPECT_EQ(line, padded("  10  2.5 counts", 20));
  EXPECT_EQ(findfmt_line_counter, 8);  // the call and three lines passed over
  close_unit(7);
}

// A line from the unit that is longer than the buffer is cut to the buffer's length, 4 here, and
// the layout is built from what remains.
TEST(Findfmt, LineFromTheUnitIsCutToTheLineLength) {
  ASSERT_TRUE(open_input_unit_text(7, "123456789\n"));
  init_findfmt();
  std::string line(4, ' ');
  std::string layout(30, ' ');
  findfmt(7, line, "I", layout);
  EXPECT_EQ(line, "1234");
  EXPECT_EQ(trimmed(layout), "(i4)");
  close_unit(7);
}

// End of file gives -1 and a non-fatal report naming the unit. The counter adds the call and the
// two lines passed over.
TEST(Findfmt, EndOfFileAfterCommentAndBlankLine) {
  ASSERT_TRUE(open_input_unit_text(7, "# comment\n\n"));
  init_findfmt();
  std::string line(80, ' ');
  std::string layout(30, ' ');
  findfmt(7, line, "I", layout);
  EXPECT_EQ(findfmt_err_code, -1);
  EXPECT_EQ(findfmt_line_counter, 3);
  EXPECT_EQ(report_lines(),
            std::vector<std::string>{" => Non FATAL End of file !,  logical unit:    7"});
  close_unit(7);
}

// Reading from the closed unit fails with -101, and the report quotes the line as the caller
// passed it.
TEST(Findfmt, ReadFromAnUnconnectedUnitFails) {
  close_unit(8);
  init_findfmt();
  std::string line = padded("1 2");
  std::string layout(30, ' ');
  findfmt(8, line, "II", layout);
  EXPECT_EQ(findfmt_err_code, -101);
  EXPECT_EQ(report_lines(),
            (std::vector<std::string>{" FindFMT: data line format read error nber:   1", " '1 2'",
                                      " => Please check your input file at line:    1 !"}));
}

// Seven end-of-file reports from an empty unit still leave only five report lines, each 132
// columns wide.
TEST(Findfmt, ReportKeepsItsFiveLines) {
  ASSERT_TRUE(open_input_unit_text(7, ""));
  init_findfmt();
  std::string line(80, ' ');
  std::string layout(30, ' ');
  for (int i = 0; i < 7; ++i) findfmt(7, line, "I", layout);
  EXPECT_EQ(findfmt_report.line_count, 5);
  EXPECT_EQ(findfmt_report.lines.size(), 6u);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(findfmt_report.lines[static_cast<size_t>(i)].size(), 132u);
  close_unit(7);
}

// Report lines are 132 columns wide. A 200-character line is cut to a blank and 131 digits without
// quotes, and because its error lies beyond the cut, the caret line is 131 dashes.
TEST(Findfmt, LongLineAndItsCaretAreCutAt132Columns) {
  init_findfmt();
  std::string line = std::string(199, '1') + "x";
  std::string layout(30, ' ');
  findfmt(0, line, "I", layout);
  EXPECT_EQ(findfmt_err_code, 7);
  const std::vector<std::string> lines = report_lines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(findfmt_report.lines[2], " " + std::string(131, '1'));
  EXPECT_EQ(findfmt_report.lines[3], " " + std::string(131, '-'));

  // The longest line that is still quoted fills the 132 columns exactly.
  line = std::string(128, '1') + "x";
  // The 129-character line plus a leading blank and two quotes makes exactly 132 columns, and the
  // caret at column 130 sits under the x.
  findfmt(0, line, "I", layout);
  EXPECT_EQ(findfmt_report.lines[2], " '" + line + "'");
  EXPECT_EQ(findfmt_report.lines[3], " " + std::string(129, '-') + "^ ");
}

// With the error in the first column of a long line, the caret line holds just the caret after its
// leading blank.
TEST(Findfmt, LongLineErrorAtTheFirstColumn) {
  init_findfmt();
  std::string line = "x" + std::string(139, '1');
  std::string layout(30, ' ');
  findfmt(0, line, "I", layout);
  EXPECT_EQ(findfmt_err_code, 7);
  EXPECT_EQ(trimmed(findfmt_report.lines[3]), " ^");
}

// Field and skip widths are written with all their digits: 1200 blanks and one digit make i1201,
// and 150 blanks after '12' make tr150.
TEST(Findfmt, WideFieldsAreWrittenWhole) {
  init_findfmt();
  std::string line = std::string(1200, ' ') + "7";
  std::string layout(30, ' ');
  findfmt(0, line, "I", layout);
  EXPECT_EQ(findfmt_err_code, 0);
  EXPECT_EQ(trimmed(layout), "(i1201)");

  line = "12" + std::string(150, ' ') + "abc";
  findfmt(0, line, "I3", layout);
  EXPECT_EQ(findfmt_err_code, 0);
  EXPECT_EQ(trimmed(layout), "(i2,tr150,a3)");

  // Whole or not at all: a width that does not fit is the layout overflow.
  line = std::string(1200, ' ') + "7";
  // '(i1201' needs 6 characters, so the 5-character layout ends after '(i120' and code 9 is set.
  std::string narrow(5, ' ');
  findfmt(0, line, "I", narrow);
  EXPECT_EQ(findfmt_err_code, 9);
  EXPECT_EQ(narrow, "(i120");
}

}  // namespace
