/*
 * Tests the CSV and x-y text readers, and the fast number splitter for x-y lines. Each reader runs
 * over fixture files or in-memory text into the current slot of a fresh plot state. Each test then
 * checks the point count, the 80-column title, the arrays and the extents. Parametrised cases
 * cover each header, count and data-line shape. The splitter is compared bit for bit with getnum
 * on fixed and random lines, and a last test checks that the routing table and the format rows
 * hand out these readers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "patterns/reader_registry.h"
#include "patterns/readers.h"
#include "patterns/xy_line_numbers.h"
#include "utilities/string_utilities_numbers.h"
#include "reader_test_support.h"

// ---- CSV ----

TEST(CsvReader, ExportWithManyHeaderLinesAndNoTitle) {
  // The reader fills the current slot, which every test here except the last CSV one reads back as
  // perfil[1].
  PlotParametros state = state_with_one_slot();
  ASSERT_EQ(run_reader(read_csv_file, state, fixture("csv_export.csv")), 0);
  const pattern_profile& p = state.perfil[1];
  EXPECT_EQ(p.npts, 12);  // "No. of points, 12": a blank after the comma
  EXPECT_EQ(p.title, std::string(80, ' '));
  EXPECT_EQ(p.XPf.rows(), 1);
  // A CSV record has one row of angles and one of intensities, with no uncertainty row.
  EXPECT_EQ(p.YPf.rows(), 1);
  EXPECT_FLOAT_EQ(p.XPf(1, 1), 10.0084f);
  EXPECT_FLOAT_EQ(p.XPf(1, 12), 10.1921f);  // CR LF line ends read like LF
  EXPECT_FLOAT_EQ(p.YPf(1, 6), 1600.0f);
  EXPECT_FLOAT_EQ(p.xmin, 10.0084f);
  EXPECT_FLOAT_EQ(p.xmax, 10.1921f);
  EXPECT_FLOAT_EQ(p.ymin, 100.0f);
  EXPECT_FLOAT_EQ(p.ymax, 1600.0f);
}

TEST(CsvReader, TitleAndPointsSplitAtEachLinesOwnComma) {
  PlotParametros state = state_with_one_slot();
  ASSERT_EQ(run_reader(read_csv_file, state, fixture("csv_titled.csv")), 0);
  const pattern_profile& p = state.perfil[1];
  // trimmed drops the blank padding that brings a title to 80 columns, and the size check below
  // shows that the record keeps that padding.
  EXPECT_EQ(trimmed(p.title), "Corundum standard");
  EXPECT_EQ(p.title.size(), 80u);
  ASSERT_EQ(p.npts, 4);
  EXPECT_FLOAT_EQ(p.XPf(1, 4), 100.0234f);
  EXPECT_FLOAT_EQ(p.YPf(1, 4), 12345.67f);
  EXPECT_FLOAT_EQ(p.ymax, 12345.67f);
}

TEST(CsvReader, CountBeyondTheDataKeepsOnlyThePointsRead) {
  PlotParametros state = state_with_one_slot();
  ASSERT_EQ(run_reader(read_csv_file, state, fixture("csv_short.csv")), 0);
  const pattern_profile& p = state.perfil[1];
  EXPECT_EQ(p.npts, 3);  // the count said 6
  EXPECT_FLOAT_EQ(p.xmax, 30.04f);
  EXPECT_FLOAT_EQ(p.ymin, 5.0f);  // no unmeasured zeros among the extents
  EXPECT_FLOAT_EQ(p.ymax, 7.0f);
}

// One CSV text with what its read must leave: the status, the point count and the trimmed title,
// plus xmax and ymax, which are checked only when points were loaded.
struct CsvCase {
  const char* name;
  std::string bytes;
  int status;
  int npts;
  std::string title;
  float xmax = 0.0f;
  float ymax = 0.0f;
};
void PrintTo(const CsvCase& c, std::ostream* os) { *os << c.name; }

class CsvCases : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvCases, LoadsWhatTheFileSupplies) {
  const CsvCase& c = GetParam();
  PlotParametros state = state_with_one_slot();
  // In every case below, status 0 goes with at least one point, and status 1 goes with an empty
  // record.
  EXPECT_EQ(run_reader(read_csv_file, state, c.bytes), c.status);
  const pattern_profile& p = state.perfil[1];
  EXPECT_EQ(p.npts, c.npts);
  EXPECT_EQ(trimmed(p.title), c.title);
  if (c.npts > 0) {
    // The arrays may be longer than npts, because they are sized by the count line: a count of 4
    // with two data lines leaves 2 points in arrays of at least 2.
    EXPECT_GE(p.XPf.points(), c.npts);
    EXPECT_FLOAT_EQ(p.xmax, c.xmax);
    EXPECT_FLOAT_EQ(p.ymax, c.ymax);
  } else {
    // With no points the extents stay at the zero that a reset leaves.
    EXPECT_EQ(p.xmax, 0.0f);
  }
}

// Across these cases a later count line replaces an earlier one. A count of zero, a missing count,
// or a count the file cannot back loads nothing with status 1, while a count beyond the lines left
// keeps the points read. 99999999999 does not fit 32 bits and reads as zero, and only the first 80
// columns of a data line are seen.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvCases,
    testing::Values(
        CsvCase{"title_without_comma_is_the_whole_line",
                lines({"Title 1 sample A  ", "No. of points,1", "Angle,Intensity", "5,6"}), 0, 1,
                "Title 1 sample A", 5.0f, 6.0f},
        CsvCase{"count_zero_loads_nothing",
                lines({"No. of points,0", "Angle,Intensity", "5,6", "7,8"}), 1, 0, ""},
        CsvCase{"negative_count_passes_over_the_data_line",
                lines({"No. of points,-3", "Angle,Intensity", "No. of points,2", "Angle,Intensity",
                       "5,6", "7,8"}),
                0, 2, "", 7.0f, 8.0f},
        CsvCase{"blank_after_the_data_comma", lines({"No. of points,1", "Angle,Intensity", "10.0, 5.0"}),
                0, 1, "", 10.0f, 5.0f},
        CsvCase{"more_data_lines_than_the_count_are_not_read",
                lines({"No. of points,2", "Angle,Intensity", "1,2", "3,4", "5,999999"}), 0, 2, "",
                3.0f, 4.0f},
        CsvCase{"a_title_line_is_a_title_whatever_else_it_holds",
                lines({"Title 1,No. of points,5", "No. of points,1", "Angle,Intensity", "1,2"}), 0,
                1, "No. of points,5", 1.0f, 2.0f},
        CsvCase{"no_count_line_loads_nothing_but_the_title",
                lines({"Title 1,only a title", "Angle,Intensity", "1,2"}), 1, 0, "only a title"},
        CsvCase{"count_without_data_section_shows_no_points",
                lines({"No. of points,3", "1,2", "3,4", "5,6"}), 1, 0, ""},
        CsvCase{"second_count_replaces_the_first",
                lines({"No. of points,3", "No. of points,2", "Angle,Intensity", "1,2", "3,4"}), 0,
                2, "", 3.0f, 4.0f},
        CsvCase{"count_beyond_the_file_is_refused",
                lines({"No. of points,1000000000", "Angle,Intensity", "1,2"}), 1, 0, ""},
        CsvCase{"count_beyond_the_lines_left_keeps_the_points_read",
                lines({"No. of points,4", "Angle,Intensity", "1,2", "3,4"}), 0, 2, "", 3.0f, 4.0f},
        CsvCase{"count_beyond_32_bits_reads_as_zero",
                lines({"No. of points,99999999999", "Angle,Intensity", "1,2"}), 1, 0, ""},
        // Seen to column 80 the line ends at its comma: no intensity, no point.
        CsvCase{"value_beyond_column_80_is_not_seen",
                lines({"No. of points,1", "Angle,Intensity", "1.0," + std::string(80, ' ') + "7"}),
                1, 0, ""},
        CsvCase{"empty_file", "", 1, 0, ""}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

// A data line holds a point only with the comma between angle and intensity and a number on
// each side of it, each field read as its first word; any other line (a blank line, a line cut
// before or after its comma, a spreadsheet's empty row) is passed over and the count goes on
// counting points.
struct CsvDataLine {
  const char* name;
  std::string bytes;
  int npts;
  // The expected extents show which lines became points, since a passed-over line leaves its
  // neighbours as the bounds.
  float xmin, xmax, ymin, ymax;
};
void PrintTo(const CsvDataLine& c, std::ostream* os) { *os << c.name; }

class CsvDataLines : public testing::TestWithParam<CsvDataLine> {};

TEST_P(CsvDataLines, OnlyALineWithItsCommaAndTwoNumbersIsAPoint) {
  const CsvDataLine& c = GetParam();
  PlotParametros state = state_with_one_slot();
  // Every file here holds at least one point, so the read must end with status 0.
  ASSERT_EQ(run_reader(read_csv_file, state, c.bytes), 0);
  const pattern_profile& p = state.perfil[1];
  ASSERT_EQ(p.npts, c.npts);
  EXPECT_FLOAT_EQ(p.xmin, c.xmin);
  EXPECT_FLOAT_EQ(p.xmax, c.xmax);
  EXPECT_FLOAT_EQ(p.ymin, c.ymin);
  EXPECT_FLOAT_EQ(p.ymax, c.ymax);
}

// Three points wanted, the line between the first two: a line that is no point leaves
// 20/50, 21/60, 22/70; a point at 10 is the least angle, the third line is not read.
std::string data_around(const std::string& line) {
  return lines({"No. of points,3", "Angle,Intensity", "20.0,50", line, "21.0,60", "22.0,70"});
}
CsvDataLine no_point(const char* name, const std::string& line) {
  // With no point made, the three good lines fill the count of 3, so x runs from 20 to 22 and
  // intensity from 50 to 70.
  return {name, data_around(line), 3, 20.0f, 22.0f, 50.0f, 70.0f};
}
CsvDataLine point_at_10(const char* name, const std::string& line, float y) {
  // A point at 10 takes the place of 22.0,70, so xmax is 21 and ymax 60, and ymin is the smaller
  // of its intensity and 50: for intensity_zero that is 0.
  return {name, data_around(line), 3, 10.0f, 21.0f, std::min(y, 50.0f), 60.0f};
}

// In the cut-line cases the file ends before a third point, so the record keeps two points and
// status stays 0, as with a count beyond the lines left.
INSTANTIATE_TEST_SUITE_P(
    Lines, CsvDataLines,
    testing::Values(
        CsvDataLine{"blank_line_among_the_data",
                    lines({"No. of points,3", "Angle,Intensity", "10.0,50", "", "10.5,60", "11.0,70"}),
                    3, 10.0f, 11.0f, 50.0f, 70.0f},
        CsvDataLine{"blank_line_in_crlf_data",
                    "No. of points,2\r\nAngle,Intensity\r\n10.0,50\r\n   \r\n10.5,60\r\n", 2, 10.0f,
                    10.5f, 50.0f, 60.0f},
        CsvDataLine{"last_line_cut_before_its_comma",
                    lines({"No. of points,3", "Angle,Intensity", "40.0,50", "41.0,60", "41.23"}), 2,
                    40.0f, 41.0f, 50.0f, 60.0f},
        CsvDataLine{"last_line_cut_after_its_comma",
                    lines({"No. of points,3", "Angle,Intensity", "40.0,50", "41.0,60", "41.23,"}), 2,
                    40.0f, 41.0f, 50.0f, 60.0f},
        no_point("empty_row", ","),
        no_point("empty_angle", ",123"),
        no_point("angle_no_number", "abc,12"),
        no_point("angle_glued_to_letters", "10.0abc,12"),
        no_point("empty_intensity", "10.0,"),
        no_point("blank_intensity", "10.0, "),
        no_point("intensity_glued_to_letters", "10.0,5extra"),
        no_point("intensity_half_exponent", "10.0,1e"),
        point_at_10("intensity_zero", "10.0,0", 0.0f),
        point_at_10("intensity_then_a_word", "10.0,5 extra", 5.0f),
        point_at_10("intensity_whole_exponent", "10.0,1e0", 1.0f),
        point_at_10("angle_then_a_word", "10.0 abc,12", 12.0f)),
    [](const testing::TestParamInfo<CsvDataLine>& info) { return info.param.name; });

TEST(CsvReader, CountDoesNotCarryOverToTheNextFile) {
  PlotParametros state = state_with_one_slot();
  ASSERT_EQ(run_reader(read_csv_file, state, fixture("csv_titled.csv")), 0);
  // This text has the header but no count line, so it must not reuse the 4 of the file before. It
  // loads nothing, and the reset frees the earlier arrays.
  EXPECT_EQ(run_reader(read_csv_file, state, lines({"Angle,Intensity", "1,2", "3,4"})), 1);
  EXPECT_EQ(state.perfil[1].npts, 0);
  EXPECT_FALSE(state.perfil[1].XPf.allocated());
}

TEST(CsvReader, RefusedCountAllocatesNothing) {
  PlotParametros state = state_with_one_slot();
  // The later count of two thousand million replaces 5 and is refused, and no array is left
  // allocated.
  EXPECT_EQ(run_reader(read_csv_file, state,
                       lines({"No. of points,5", "No. of points,2000000000", "Angle,Intensity"})),
            1);
  EXPECT_FALSE(state.perfil[1].XPf.allocated());
  EXPECT_FALSE(state.perfil[1].YPf.allocated());
}

TEST(CsvReader, FillsOnlyTheCurrentSlot) {
  PlotParametros state = state_with_one_slot();
  // Slot 3 is made current, so the reader must write there and leave slot 1 as the fresh state had
  // it.
  state.npat = 3;
  state.cur_pattern = 3;
  ASSERT_EQ(run_reader(read_csv_file, state, fixture("csv_titled.csv")), 0);
  EXPECT_EQ(state.perfil[3].npts, 4);
  EXPECT_EQ(state.perfil[1].npts, 0);
}

// ---- x-y ----

struct XyFixture {
  const char* file;
  int npts;
  int columns;  // n: the lines counted after "---"
  const char* title;
  float sigma6;  // row 2 of point 6, where it exists
};
void PrintTo(const XyFixture& c, std::ostream* os) { *os << c.file; }

class XyFixtures : public testing::TestWithParam<XyFixture> {};

TEST_P(XyFixtures, LoadsThePointsBeforeTheFirstLineThatIsNoPoint) {
  const XyFixture& c = GetParam();
  PlotParametros state = state_with_one_slot();
  const int status = run_reader(read_xy_file, state, fixture(c.file));
  const pattern_profile& p = state.perfil[1];
  // As with CSV, a record with no point gives status 1.
  EXPECT_EQ(status, c.npts >= 1 ? 0 : 1);
  EXPECT_EQ(p.npts, c.npts);
  EXPECT_EQ(trimmed(p.title), c.title);
  EXPECT_EQ(p.title.size(), 80u);
  // A columns value of 0 marks the file with no dashes line, where nothing is allocated.
  if (c.columns == 0) {
    EXPECT_FALSE(p.XPf.allocated());
    return;
  }
  ASSERT_EQ(p.XPf.rows(), 1);
  ASSERT_EQ(p.YPf.rows(), 2);
  // The arrays are sized by the lines after the dashes, not by the points loaded:
  // xy_blank_after_data counts 7 lines but loads 5 points.
  EXPECT_EQ(p.XPf.points(), c.columns);
  // Every fixture that has arrays starts at x 10 with intensity 100, which are also its minima, as
  // checked below.
  EXPECT_FLOAT_EQ(p.XPf(1, 1), 10.0f);
  EXPECT_FLOAT_EQ(p.YPf(1, 1), 100.0f);
  if (c.npts >= 6) {
    // The uncertainty in row 2 is compared with a tolerance: the dashes and tab fixtures hold 1 at
    // point 6, and the CR LF one holds 40.
    EXPECT_NEAR(p.YPf(2, 6), c.sigma6, 1e-5f);
  }
  EXPECT_FLOAT_EQ(p.xmin, 10.0f);
  EXPECT_FLOAT_EQ(p.ymin, 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Files, XyFixtures,
    testing::Values(XyFixture{"xy_dashes.xy", 12, 12, "Silicon standard", 1.0f},
                    XyFixture{"xy_sigma_crlf.xy", 12, 12, "Silicon with sigmas", 40.0f},
                    XyFixture{"xy_tabs.xy", 12, 12, "Tab-separated columns", 1.0f},
                    XyFixture{"xy_no_dashes.xy", 0, 0, "Two columns without a separator line", 0},
                    XyFixture{"xy_blank_after_data.xy", 5, 7, "Blank line ends the data", 0},
                    XyFixture{"xy_comments_between.xy", 2, 4, "Comments inside the data", 0}),
    [](const testing::TestParamInfo<XyFixture>& info) {
      // The test name is the file name up to its first dot, such as xy_dashes.
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

TEST(XyReader, ExtentsCoverOnlyThePointsStored) {
  PlotParametros state = state_with_one_slot();
  ASSERT_EQ(run_reader(read_xy_file, state, fixture("xy_blank_after_data.xy")), 0);
  const pattern_profile& p = state.perfil[1];
  // The fixture counts 7 lines after the dashes but loads 5 points, and the maxima of 10.4 and
  // 1200 come from those 5 alone.
  EXPECT_FLOAT_EQ(p.xmax, 10.4f);
  EXPECT_FLOAT_EQ(p.ymax, 1200.0f);
}

TEST(XyReader, ThirdNumberIsTheUncertainty) {
  PlotParametros state = state_with_one_slot();
  ASSERT_EQ(run_reader(read_xy_file, state, fixture("xy_comments_between.xy")), 0);
  const pattern_profile& p = state.perfil[1];
  // The third number of each point goes to row 2 of YPf. The read stops at the first line that is
  // no point, which leaves 2 points.
  EXPECT_FLOAT_EQ(p.YPf(2, 1), 1.0f);
  EXPECT_FLOAT_EQ(p.YPf(2, 2), 11.0f);
  EXPECT_FLOAT_EQ(p.XPf(1, 2), 10.1f);
}

struct XyCase {
  const char* name;
  std::string bytes;
  int npts;
  std::string title;
  // The expected x of the last point, which must also be xmax; it is left at 0 when nothing loads.
  float last_x = 0.0f;
};
void PrintTo(const XyCase& c, std::ostream* os) { *os << c.name; }

class XyCases : public testing::TestWithParam<XyCase> {};

TEST_P(XyCases, LoadsWhatTheFileSupplies) {
  const XyCase& c = GetParam();
  PlotParametros state = state_with_one_slot();
  EXPECT_EQ(run_reader(read_xy_file, state, c.bytes), c.npts >= 1 ? 0 : 1);
  const pattern_profile& p = state.perfil[1];
  EXPECT_EQ(p.npts, c.npts);
  EXPECT_EQ(trimmed(p.title), c.title);
  if (c.npts >= 1) {
    EXPECT_FLOAT_EQ(p.XPf(1, c.npts), c.last_x);
    EXPECT_FLOAT_EQ(p.xmax, c.last_x);
  } else {
    EXPECT_EQ(p.xmax, 0.0f);
    EXPECT_EQ(p.ymax, 0.0f);
  }
}

// These cases show that the read ends at the first line that is no point, keeping the points
// before it. A fourth number, a plus sign or an indented bang each end it, and a number past
// column 80 is not seen, so a lone 3 is no point. The title is the first line not opened by a
// bang, even the dashes line, which then leaves no separator and no point.
INSTANTIATE_TEST_SUITE_P(
    Files, XyCases,
    testing::Values(
        XyCase{"last_line_without_line_end_is_not_doubled", "T\n---\n1 2\n3 4", 2, "T", 3.0f},
        XyCase{"four_numbers_end_the_data", "T\n---\n1 2 3 4\n5 6\n", 0, "T"},
        XyCase{"number_beyond_column_80_is_not_seen",
               "T\n---\n1 2\n3" + std::string(80, ' ') + "4\n", 1, "T", 1.0f},
        XyCase{"first_other_line_is_the_title_whatever_it_holds", "! c\n---\n1 2\n", 0, "---"},
        XyCase{"dashes_with_nothing_after", "T\nheader\n---\n", 0, "T"},
        XyCase{"indented_bang_is_no_comment", "T\n---\n1 2\n  ! note\n3 4\n", 1, "T", 1.0f},
        XyCase{"plus_sign_is_no_number", "T\n---\n1 2\n+3 4\n", 1, "T", 1.0f},
        XyCase{"title_beyond_80_is_cut", "T" + std::string(79, 'x') + "CUT\n---\n1 2\n", 1,
               "T" + std::string(79, 'x'), 1.0f},
        XyCase{"empty_file", "", 0, ""}),
    [](const testing::TestParamInfo<XyCase>& info) { return info.param.name; });

TEST(XyReader, FirstLineThatIsNoPointLeavesTheArraysAllocated) {
  PlotParametros state = state_with_one_slot();
  // The arrays are sized from the 2 lines after the dashes before any is read. A first line that
  // is no point leaves them allocated, with npts 0 and status 1.
  EXPECT_EQ(run_reader(read_xy_file, state, "T\n---\nnot a point\n1 2\n"), 1);
  const pattern_profile& p = state.perfil[1];
  EXPECT_EQ(p.npts, 0);
  EXPECT_EQ(p.XPf.points(), 2);
}

// ---- x-y data lines: the fast split gives getnum's count and values ----

namespace {

// Builds what getnum sees: the first 80 columns, with tabs turned to blanks and blanks padded out
// to 80. It then requires xy_line_numbers on the raw line to give the same count and the same
// three values.
void expect_same_as_getnum(const std::string& line) {
  std::string blanked = line.substr(0, std::min<std::size_t>(line.size(), 80));
  std::replace(blanked.begin(), blanked.end(), '\t', ' ');
  blanked.resize(80, ' ');
  std::array<float, 3> expected{};
  std::array<int, 3> integers{};
  int expected_count = 0;
  getnum(blanked, expected, integers, expected_count);
  std::array<float, 3> values{};
  const int count = xy_line_numbers(line, values);
  ASSERT_EQ(count, expected_count) << "line: " << line;
  for (std::size_t k = 0; k < 3; ++k) {
    // Bit patterns are compared so that -0.0 against 0.0, or any last-bit rounding difference,
    // fails where a float comparison would pass.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(values[k]), std::bit_cast<std::uint32_t>(expected[k]))
        << "line: " << line << " value " << k;
  }
}

}  // namespace

// The lines cover signs, bare points and exponents, text glued to numbers, more than three
// numbers, values past float range and precision, empty lines, and numbers at or beyond column 80.
TEST(XyLineNumbers, AgreeWithGetnumOnEveryShape) {
  for (const std::string& line : std::vector<std::string>{"10.0 155.0", "  20.0  155.0  12.4", "1\t2\t3", "-0.0 -5", ".5 5.", "1 2 3 4", "1 2 x",
        "1 2 3 x", "x 1 2", "1.5E3 2", "1e-3 -2.5e+2 7", "+1 2", "- 2", ". 1", "E 1", "1.2.3 4",
        "16777216 16777217", "123456789.5 1", "0.00000000001 1", "1.00000000001 2",
        "99999999999999999999 1", "1E39 1", "", "   ", "1 2" + std::string(80, ' ') + "3",
        std::string(78, ' ') + "1 2", "1,2 3", "3.4028235 1.17549435", "0.1 0.2 0.3"}) {
    expect_same_as_getnum(line);
  }
}

TEST(XyLineNumbers, AgreeWithGetnumOnManyDecimals) {
  // A fixed seed keeps the 20000 random lines the same on every run.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> mantissa(0, 99999999);
  std::uniform_int_distribution<int> decimals(0, 9);
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    for (int k = 0; k < 3; ++k) {
      std::string digits = std::to_string(mantissa(random));
      const int d = std::min<int>(decimals(random), static_cast<int>(digits.size()));
      // This puts the point d digits from the end; when d equals the digit count, the number opens
      // with the point, as in .123.
      digits.insert(digits.size() - static_cast<std::size_t>(d), ".");
      // Every third line negates its numbers, and blanks and tabs alternate between the fields.
      if (n % 3 == 0) digits = "-" + digits;
      line += digits + (k % 2 ? "\t" : " ");
    }
    expect_same_as_getnum(line);
  }
}

TEST(ReaderTable, TextAndProfileReadersAreRegistered) {
  // The extension routes must yield these very functions, and the CSV data-format row and the
  // first profile row must point at them too.
  EXPECT_EQ(reader_for_route(route_for_extension("xy")), &read_xy_file);
  EXPECT_EQ(reader_for_route(route_for_extension("csv")), &read_csv_file);
  EXPECT_EQ(reader_for_route(route_for_extension("prf")), &read_prf_file);
  EXPECT_EQ(data_format_row(15)->read, &read_csv_file);
  EXPECT_EQ(profile_format_row(1)->read, &read_prf_file);
}
