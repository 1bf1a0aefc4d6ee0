// The fourteen instrument readers of the data-format list, each run on small fixture files
// (tests/data/instruments, written by make_fixtures.py there) through the same registry the
// dialog uses. Every case checks the whole outcome: status, point count, whether the arrays
// exist, spot points (x, row 1, row 2), the title and the extents.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "kit/test_hook.h"
#include "patterns/plot_parametros.h"
#include "patterns/reader_registry.h"
#include "support/test_files.h"
#include "utilities/fixed_text.h"
#include "utilities/units.h"
#include "reader_test_support.h"

namespace {

// Reads with the reader of a row of the data-format list into the current record (slot 1
// when none is current), as the dialog does after opening the file.
int read_input(PlotParametros& state, int row, TextInput& input) {
  if (state.cur_pattern == 0) {
    state.npat = 1;
    state.cur_pattern = 1;
  }
  const FormatRow* format = data_format_row(row);
  if (!format || !format->read) {
    ADD_FAILURE() << "no reader for row " << row;
    return -1;
  }
  return format->read(state, input);
}

int read_fixture(PlotParametros& state, int row, const std::string& file) {
  // On unit 1, as the data-format dialog opens it.
  if (!open_input_unit(1, std::string(TARVENEL_TEST_DATA) + "/instruments/" + file)) {
    ADD_FAILURE() << "cannot open " << file;
    return -1;
  }
  const int status = read_input(state, row, *unit_input(1));
  close_unit(1);
  return status;
}

int read_bytes(PlotParametros& state, int row, std::string bytes) {
  TextInput input(std::move(bytes));
  return read_input(state, row, input);
}

struct Point {
  int i;
  float x, y1, y2;
};

struct Case {
  const char* file;
  int status;
  int npts;
  bool allocated;
  std::vector<Point> points;
  std::string title;  // trimmed
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }

std::string case_name(const testing::TestParamInfo<Case>& info) {
  std::string name = info.param.file;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// Instrument files carry fewer digits than the composed lines elsewhere.
::testing::AssertionResult near_enough(float actual, float expected) {
  return near(actual, expected, 1e-4f);
}

void check_outcome(const PlotParametros& state, int status, const Case& c) {
  const pattern_profile& rec = state.perfil[state.cur_pattern];

  EXPECT_EQ(status, c.status);
  EXPECT_EQ(rec.npts, c.npts);
  ASSERT_EQ(rec.XPf.allocated(), c.allocated);
  ASSERT_EQ(rec.YPf.allocated(), c.allocated);
  if (c.allocated) {
    EXPECT_EQ(rec.XPf.rows(), 1);
    EXPECT_EQ(rec.YPf.rows(), 2);
    ASSERT_GE(rec.XPf.points(), rec.npts);
    ASSERT_GE(rec.YPf.points(), rec.npts);
  }
  for (const Point& p : c.points) {
    SCOPED_TRACE("point " + std::to_string(p.i));
    ASSERT_LE(p.i, rec.XPf.points());
    EXPECT_TRUE(near_enough(rec.XPf(1, p.i), p.x));
    EXPECT_TRUE(near_enough(rec.YPf(1, p.i), p.y1));
    EXPECT_TRUE(near_enough(rec.YPf(2, p.i), p.y2));
  }
  EXPECT_EQ(rec.title.size(), 80u);
  EXPECT_EQ(trimmed(rec.title), c.title);
  EXPECT_TRUE(near_enough(rec.xmin, c.status == 0 ? c.xmin : 0.0f)) << "xmin";
  EXPECT_TRUE(near_enough(rec.xmax, c.status == 0 ? c.xmax : 0.0f)) << "xmax";
  EXPECT_TRUE(near_enough(rec.ymin, c.status == 0 ? c.ymin : 0.0f)) << "ymin";
  EXPECT_TRUE(near_enough(rec.ymax, c.status == 0 ? c.ymax : 0.0f)) << "ymax";
}

void check_case(int row, const Case& c) {
  PlotParametros state;
  const int status = read_fixture(state, row, c.file);
  check_outcome(state, status, c);
}

// A case whose file the test composes: `file` names the case, `text` is the file.
struct TextCase {
  int row;
  std::string text;
  Case expected;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.expected.file; }

std::string text_case_name(const testing::TestParamInfo<TextCase>& info) {
  return case_name(testing::TestParamInfo<Case>(info.param.expected, info.index));
}

// ---------------------------------------------------------------------------- Free format
class FreeFormat : public testing::TestWithParam<Case> {};
TEST_P(FreeFormat, Reads) { check_case(1, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, FreeFormat, testing::Values(
    Case{"free_title.dat", 0, 21, true,
         {{1, 10, 100, 10}, {18, 27, 1800, 42.4264f}, {21, 30, 2100, 45.8258f}},
         "Silicon", 10, 30, 100, 2100},
    // Blank first line, CR LF, a quoted title, tabs and commas, trailing blank lines.
    Case{"free_crlf_tabs.dat", 0, 21, true,
         {{1, 10, 0, 1}, {2, 11, -4, 2}, {3, 12, 9, 3}, {21, 30, 441, 21}},
         "Si standard 2", 10, 30, -4, 441},
    Case{"free_passed_over.dat", 0, 21, true,
         {{1, 10, 5, 2.23607f}, {21, 20, 105, 10.247f}}, "", 10, 20, 5, 105},
    Case{"free_bank.dat", 0, 21, true, {{1, 10, 1, 1}, {21, 20, 21, 4.58258f}}, "", 10, 20, 1, 21},
    Case{"free_20_points.dat", 1, 0, false, {}, ""},
    Case{"free_eight_comments.dat", 1, 0, false, {}, ""},
    Case{"free_short_data.dat", 1, 21, true, {}, ""},
    Case{"free_bank_huge.dat", 1, 0, false, {}, ""},
    Case{"free_step_zero.dat", 1, 0, false, {}, ""},
    Case{"free_step_tiny.dat", 1, 0, false, {}, ""},
    Case{"free_step_absurd.dat", 1, 0, false, {}, ""}),
    case_name);

// ------------------------------------------------------------------- Rietveld-Hewat
class RietveldHewat : public testing::TestWithParam<Case> {};
TEST_P(RietveldHewat, Reads) { check_case(2, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, RietveldHewat, testing::Values(
    // Cells clamp to 1 before they divide; a count of 0 becomes 1.
    Case{"hewat_basic.dat", 0, 12, true,
         {{1, 10, 100, 50}, {2, 10.5f, 400, 400}, {3, 11, 1, 0.25f}, {12, 15.5f, 1200, 1200}},
         "", 10, 15.5f, 1, 1200},
    Case{"hewat_crlf_short.dat", 1, 12, true, {}, ""}),
    case_name);

// -------------------------------------------------------------------------- DEC-10
class Dec10 : public testing::TestWithParam<Case> {};
TEST_P(Dec10, Reads) { check_case(3, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, Dec10, testing::Values(
    // First and last points take their neighbours' counts.
    Case{"dec10_full.dat", 0, 400, true,
         {{1, 10, 102, 102}, {2, 10.2f, 102, 102}, {11, 12, 111, 111}, {20, 13.8f, 120, 120},
          {399, 89.6f, 499, 499}, {400, 89.8f, 499, 499}},
         "Nickel powder 300K", 10, 89.8f, 102, 499},
    // Always 400 points; a first count without a point in the angle field has three
    // implied decimals; the points the file never reached stay 0.
    Case{"dec10_implied.dat", 0, 400, true,
         {{1, 10, 102, 102}, {11, 12, 0.12f, 0.12f}, {12, 12.2f, 121, 121}, {21, 14, 0, 0},
          {400, 89.8f, 0, 0}},
         "Nickel powder 300K", 10, 89.8f, 0, 129},
    Case{"dec10_header_short.dat", 1, 0, false, {}, ""}),
    case_name);

// ------------------------------------------------------------------------------ ILL
class Ill : public testing::TestWithParam<Case> {};
TEST_P(Ill, Reads) { check_case(4, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, Ill, testing::Values(
    Case{"ill_basic.dat", 0, 25, true,
         {{1, 10, 100, 50}, {2, 10.1f, 300, 300}, {3, 10.2f, 1, 1}, {25, 12.4f, 250, 250}},
         "", 10, 12.4f, 1, 300},
    Case{"ill_start_180.dat", 0, 25, true, {{25, 182.4f, 250, 250}}, "", 180, 182.4f, 1, 300},
    Case{"ill_start_180_5.dat", 1, 0, false, {}, ""},
    Case{"ill_zero_count.dat", 1, 0, false, {}, ""},
    // Counts above the data fail like a short block (an I4 count is never large enough to
    // be refused before the allocation).
    Case{"ill_count_short.dat", 1, 31, true, {}, ""},
    Case{"ill_count_too_big.dat", 1, 9999, true, {}, ""}),
    case_name);

// ----------------------------------------------------------------------- Brookhaven
class Brookhaven : public testing::TestWithParam<Case> {};
TEST_P(Brookhaven, Reads) { check_case(5, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, Brookhaven, testing::Values(
    Case{"brookhaven_basic.dat", 0, 12, true,
         {{1, 10, 100, 1}, {5, 12, 1, 5}, {6, 12.5f, 600, 1}, {12, 15.5f, 1200, 12}},
         "", 10, 15.5f, 1, 1200},
    Case{"brookhaven_four_numbers.dat", 1, 0, false, {}, ""}),
    case_name);

// ------------------------------------------------------------------------------ DBWS
// Header records are lines 26, 28 and 30; the data lines follow record 30, one point a line.
float dbws_row1(double counts, double monitor) {
  const double r = 1000, d = 2, e = 100, f = 5, tau = 2.4621e-06;
  const double c = counts / d, t = monitor - e;
  return static_cast<float>(r * (c / (1 - tau * c) - f) / t);
}
float dbws_row2(double counts, double monitor) {
  const double r = 1000, d = 2, e = 100, tau = 2.4621e-06;
  const double c = counts / d, t = monitor - e;
  const double w = (t * d / r) * (1 - tau * c);
  return static_cast<float>(counts / (w * w));
}

class Dbws : public testing::TestWithParam<Case> {};
TEST_P(Dbws, Reads) { check_case(6, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, Dbws, testing::Values(
    Case{"dbws_oct85.dat", 0, 6, true,
         {{1, 10, dbws_row1(1000, 50100), dbws_row2(1000, 50100)},
          {6, 10.1f, dbws_row1(6000, 50100), dbws_row2(6000, 50100)}},
         "", 10, 10.1f, dbws_row1(1000, 50100), dbws_row1(6000, 50100)},
    Case{"dbws_aug86.dat", 0, 6, true,
         {{1, 10, dbws_row1(1000, 50100), dbws_row2(1000, 50100)},
          {6, 10.1f, dbws_row1(6000, 50100), dbws_row2(6000, 50100)}},
         "", 10, 10.1f, dbws_row1(1000, 50100), dbws_row1(6000, 50100)},
    // A later block keeps one point fewer than its count; the grid runs on across blocks.
    Case{"dbws_two_blocks.dat", 0, 11, true,
         {{6, 10.1f, dbws_row1(6000, 50100), dbws_row2(6000, 50100)},
          {7, 10.12f, dbws_row1(1100, 50100), dbws_row2(1100, 50100)},
          {11, 10.2f, dbws_row1(1500, 50100), dbws_row2(1500, 50100)}},
         "", 10, 10.2f, dbws_row1(1000, 50100), dbws_row1(6000, 50100)},
    // Only the points read are kept.
    Case{"dbws_short.dat", 0, 4, true, {{4, 10.06f, dbws_row1(4000, 50100), dbws_row2(4000, 50100)}},
         "", 10, 10.06f, dbws_row1(1000, 50100), dbws_row1(4000, 50100)},
    Case{"dbws_bad_tag.dat", 1, 0, false, {}, ""}),
    case_name);

// ------------------------------------------------------------------------- Two Axis
class TwoAxis : public testing::TestWithParam<Case> {};
TEST_P(TwoAxis, Reads) { check_case(7, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, TwoAxis, testing::Values(
    // Monitors 2000 and 1000: row 2 is the root of twice the intensity.
    Case{"twoaxis_monitors.dat", 0, 12, true,
         {{1, 10, 8, 4}, {2, 10.1f, 18, 6}, {3, 10.2f, 0, 0}, {12, 11.1f, 288, 24}},
         "", 10, 11.1f, 0, 288},
    // With uncertainties: intensities floor at 1E-4, an uncertainty of 0 becomes 1.
    Case{"twoaxis_sigmas.dat", 0, 12, true,
         {{1, 10, 8, 1.5f}, {2, 10.1f, 18, 1}, {3, 10.2f, 1e-4f, 2.5f}, {12, 11.1f, 288, 4}},
         "", 10, 11.1f, 1e-4f, 288},
    // Uncertainties missing at the end are not tested: they become 1 by the clamp.
    Case{"twoaxis_sigmas_short.dat", 0, 12, true, {{7, 10.6f, 98, 3}, {8, 10.7f, 128, 1}},
         "", 10, 11.1f, 1e-4f, 288},
    Case{"twoaxis_short.dat", 1, 12, true, {}, ""}),
    case_name);

// ------------------------------------------------------------------ Standard format
class StandardFormat : public testing::TestWithParam<Case> {};
TEST_P(StandardFormat, Reads) { check_case(8, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, StandardFormat, testing::Values(
    // Ratio 2; three data lines before the end mark keep twenty points.
    Case{"standard_endmark.dat", 0, 20, true,
         {{1, 10, 400, 28.2843f}, {2, 10.05f, 1, 1}, {3, 10.1f, 30, 7.74597f}, {20, 10.95f, 200, 20}},
         "Y2O3 standard D2B", 10, 10.95f, 1, 400},
    Case{"standard_crlf.dat", 0, 20, true, {{1, 10, 400, 28.2843f}, {20, 10.95f, 200, 20}},
         "CRLF standard", 10, 10.95f, 1, 400},
    // The file ending before the end mark counts as the end mark: no invented lines.
    Case{"standard_eof.dat", 0, 20, true, {{20, 10.95f, 200, 20}},
         "Y2O3 no end mark", 10, 10.95f, 1, 400},
    // Unreadable monitors leave the ratio at 1.
    Case{"standard_bad_monitors.dat", 0, 20, true, {{1, 10, 400, 20}},
         "Y2O3 bad monitors", 10, 10.95f, 1, 400},
    Case{"standard_endmark_first.dat", 1, 0, false, {}, "Empty"},
    Case{"standard_step_zero.dat", 1, 0, false, {}, ""},
    Case{"standard_step_tiny.dat", 1, 0, false, {}, ""}),
    case_name);

// -------------------------------------------------------------------------- D4/D20L
class D4 : public testing::TestWithParam<Case> {};
TEST_P(D4, Reads) { check_case(9, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, D4, testing::Values(
    Case{"d4_basic.dat", 0, 12, true,
         {{1, 10, 100, 4.5f}, {2, 10.2f, 200, 0}, {3, 10.4f, 300, 4.5f}, {12, 12.2f, 1200, 0}},
         "D4 nickel 1.5K" + std::string(50, ' ') + "END-OF-T", 10, 12.2f, 100, 1200},
    Case{"d4_blank_count.dat", 1, 0, false, {}, ""},
    Case{"d4_short.dat", 1, 12, true, {{10, 11.8f, 1000, 0}}, ""},
    Case{"d4_count_huge.dat", 1, 0, false, {}, ""}),
    case_name);

// ------------------------------------------------------------------------------ DMC
class Dmc : public testing::TestWithParam<Case> {};
TEST_P(Dmc, Reads) { check_case(10, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, Dmc, testing::Values(
    Case{"dmc_basic.dat", 0, 25, true, {{1, 10, 10, 4}, {2, 10.5f, 20, 9}, {25, 22, 250, 9}},
         "DMC Si 2026 standard", 10, 22, 10, 250},
    // An end that is not a whole number of steps away is cut back.
    Case{"dmc_cut_back.dat", 0, 10, true, {{10, 9, 100, 9}}, "DMC Si 2026 standard", 0, 9, 10, 100},
    Case{"dmc_short.dat", 1, 25, true, {}, ""},
    Case{"dmc_step_zero.dat", 1, 0, false, {}, ""}),
    case_name);

// -------------------------------------------------------------------------- Socabim
class Socabim : public testing::TestWithParam<Case> {};
TEST_P(Socabim, Reads) { check_case(11, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, Socabim, testing::Values(
    Case{"socabim_cps.uxd", 0, 4, true,
         {{1, 10, 100, 50}, {2, 10.02f, 200, 100}, {4, 10.06f, 400, 200}}, "", 10, 10.06f, 100, 400},
    // Angle column and blanks; a blank line and text after the data end it.
    Case{"socabim_2theta_blank.uxd", 0, 3, true, {{1, 20, 50, 50}, {3, 20.1f, 70, 70}},
         "", 20, 20.1f, 50, 70},
    Case{"socabim_2theta_comma.uxd", 0, 3, true, {{1, 20, 50, 50}, {3, 20.1f, 70, 70}},
         "", 20, 20.1f, 50, 70},
    // Blank first line, CR LF, tabs; a count of 0 gives 1 in row 2.
    Case{"socabim_tab_crlf.uxd", 0, 6, true, {{1, 5, 0, 1}, {2, 5.1f, 10, 10}, {6, 5.5f, 50, 50}},
         "", 5, 5.5f, 0, 50},
    Case{"socabim_one_more.uxd", 1, 3, true, {}, ""},
    Case{"socabim_one_fewer.uxd", 1, 3, true, {}, ""},
    Case{"socabim_lower_case.uxd", 1, 2, true, {}, ""},
    Case{"socabim_count_huge.uxd", 1, 0, false, {}, ""},
    // No start angle, or count rates without a step time: no x grid or divisor to show.
    Case{"socabim_no_start.uxd", 1, 2, true, {}, ""},
    Case{"socabim_cps_no_time.uxd", 1, 2, true, {}, ""}),
    case_name);

// ---------------------------------------------------------------------- (X,Y,Sigma)
class XYSigma : public testing::TestWithParam<Case> {};
TEST_P(XYSigma, Reads) { check_case(12, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, XYSigma, testing::Values(
    // Clamps test magnitudes: a y of 0 gives 1 in both rows, a y of -5 stays.
    Case{"xysigma_plain.dat", 0, 4, true,
         {{1, 10, 100, 100}, {2, 10.5f, 1, 1}, {3, 11, -5, 1}, {4, 11.5f, 400, 400}},
         "", 10, 11.5f, -5, 400},
    Case{"xysigma_inter.dat", 0, 3, true, {{1, 20, 50, 25}, {2, 22, 100, 100}, {3, 24, 150, 225}},
         "", 20, 24, 50, 150},
    Case{"xysigma_no_sigma.dat", 0, 3, true, {{1, 10, 100, 100}, {2, 11, 1, 1}, {3, 12, 300, 300}},
         "", 10, 12, 1, 300},
    // Blank lines at the end of the file are not data lines.
    Case{"xysigma_trailing_blank.dat", 0, 2, true, {{2, 11, 200, 400}}, "", 10, 11, 100, 200},
    Case{"xysigma_crlf_tabs.dat", 0, 2, true, {{2, 11, 200, 400}}, "", 10, 11, 100, 200},
    Case{"xysigma_blank_inside.dat", 1, 3, true, {{1, 10, 100, 100}}, ""},
    Case{"xysigma_four_numbers.dat", 1, 2, true, {{1, 10, 100, 100}}, ""},
    Case{"xysigma_header_short.dat", 1, 0, false, {}, ""},
    Case{"xysigma_temperature.dat", 1, 0, false, {}, ""}),
    case_name);

// ----------------------------------------------------------------- Variable time
class VariableTime : public testing::TestWithParam<Case> {};
TEST_P(VariableTime, Reads) { check_case(13, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, VariableTime, testing::Values(
    // Mean time 4/3.
    Case{"vartime_basic.dat", 0, 3, true,
         {{1, 10, 133.3333f, 133.3333f}, {2, 10.1f, 266.6667f, 266.6667f}, {3, 10.2f, 133.3333f, 133.3333f}},
         "Variable time Si", 10, 10.2f, 133.3333f, 266.6667f},
    Case{"vartime_zero_time.dat", 1, 3, true, {}, ""},
    Case{"vartime_short.dat", 1, 11, true, {}, ""}),
    case_name);

// ----------------------------------------------------------------------------- GSAS
class Gsas : public testing::TestWithParam<Case> {};
TEST_P(Gsas, Reads) { check_case(14, GetParam()); }
INSTANTIATE_TEST_SUITE_P(Files, Gsas, testing::Values(
    // A blank counter field counts one counter; 500 over 2 counters gives 250.
    Case{"gsas_std.gsa", 0, 12, true, {{1, 10, 1, 1}, {2, 10.05f, 500, 250}, {12, 10.55f, 1200, 1200}},
         "", 10, 10.55f, 1, 1200},
    // Pairs of 2 + 6 columns: " 1   162" is 1 counter and 162; "10 12345" 10 counters and
    // 12345; "       7" a blank counter field and 7; " 1  1 2 " 1 counter and 12 (blanks in a
    // number are ignored); " 1    -5" a count clamped to 1.
    Case{"gsas_std_real.gsa", 0, 22, true,
         {{1, 24, 162, 162}, {10, 24.45f, 183, 183}, {11, 24.5f, 12345, 1234.5f}, {13, 24.6f, 7, 7},
          {16, 24.75f, 1, 1}, {18, 24.85f, 12, 12}, {22, 25.05f, 50, 50}},
         "", 24, 25.05f, 1, 999999},
    Case{"gsas_std_default_type.gsa", 0, 12, true, {{2, 10.05f, 500, 250}}, "", 10, 10.55f, 1, 1200},
    Case{"gsas_std_crlf.gsa", 0, 12, true, {{2, 10.05f, 500, 250}}, "", 10, 10.55f, 1, 1200},
    Case{"gsas_esd.gsa", 0, 6, true, {{1, 10, 100, 100}, {3, 10.1f, 0, 0}, {6, 10.25f, 2500, 2500}},
         "", 10, 10.25f, 0, 2500},
    // x / 32; RALF drops the last point and scales by the bin width.
    Case{"gsas_alt_ralf.gsa", 0, 2, true, {{1, 100, 500, 10000}, {2, 101, 1000, 40000}},
         "", 100, 101, 500, 1000},
    Case{"gsas_alt_const.gsa", 0, 3, true, {{1, 100, 0.5f, 0.01f}, {3, 102, 2, 0.09f}},
         "", 100, 102, 0.5f, 2},
    Case{"gsas_alt_ralf_one.gsa", 1, 0, true, {}, ""},
    // Types and binnings this reader does not read: nothing is allocated or shown.
    Case{"gsas_fxye.gsa", 1, 0, false, {}, ""},
    Case{"gsas_std_ralf.gsa", 1, 0, false, {}, ""},
    Case{"gsas_esd_slog.gsa", 1, 0, false, {}, ""},
    Case{"gsas_bank_line8.gsa", 1, 0, false, {}, ""},
    Case{"gsas_count_huge.gsa", 1, 0, false, {}, ""},
    Case{"gsas_short.gsa", 1, 25, true, {}, ""},
    Case{"gsas_no_coefficients.gsa", 1, 0, false, {}, ""},
    Case{"gsas_bad_field.gsa", 1, 0, false, {}, ""}),
    case_name);


// ----------------------------------------------------- edge cases on composed files
class ComposedFiles : public testing::TestWithParam<TextCase> {};
TEST_P(ComposedFiles, Read) {
  PlotParametros state;
  const int status = read_bytes(state, GetParam().row, GetParam().text);
  check_outcome(state, status, GetParam().expected);
}

const std::string ill_head =
    "    1\n D20\n  1 123456 2026\n" +
    std::string("     1000000.     12.5   10.000    1.000    2.000    3.000    4.000    5.000    0.050\n");
const std::string gsas_std_line = repeated(" 1   100", 10) + "\n";  // 10(F2.0,F6.0)
const std::string dmc_line = repeated("     10.", 10) + "\n";
const std::string std_line = repeated(" 1   100", 10) + "\n";
// D4/D20L data, 5(F7.2,1X,F8.1,1X,F5.1): a triplet is x in columns 1-7, y in 9-16 and sigma
// in 18-22; five make a line of 110 columns.
const std::string d4_line =
    "  10.00" " " "   100.0" " " "  1.0" "  10.10" " " "   110.0" " " "  2.0"
    "  10.20" " " "   120.0" " " "  1.0" "  10.30" " " "   130.0" " " "  2.0"
    "  10.40" " " "   140.0" " " "  1.0" "\n";
// Four triplets, 88 columns; and the fifth that makes the line whole.
const std::string d4_four =
    "  19.50" " " "  9500.0" " " "  3.0" "  19.60" " " "  9600.0" " " "  1.0"
    "  19.70" " " "  9700.0" " " "  1.0" "  19.80" " " "  9800.0" " " "  1.0";
const std::string d4_fifth = "  19.90" " " "  9900.0" " " "  1.0";

INSTANTIATE_TEST_SUITE_P(Cases, ComposedFiles, testing::Values(
    // Free format: 2201 points from 10 to 120 in steps of 0.05; a repeat count fills them.
    TextCase{1, "10.0 0.05 120.0\n2201*5\n",
             {"free_2201", 0, 2201, true, {{2201, 120, 5, 2.23607f}}, "", 10, 120, 5, 5}},
    TextCase{1, "10.0 0.05 120.0 15\n2201*5\n",
             {"free_numeric_title", 0, 2201, true, {}, "15", 10, 120, 5, 5}},
    TextCase{1, "10 -0.05 120\n2201*5\n", {"free_negative_step", 1, 0, false, {}, ""}},
    TextCase{1, "10 1 10\n5 5\n", {"free_end_equals_start", 1, 0, false, {}, ""}},
    // ILL: 1605 points take 161 lines and five pairs of the last; what follows them is
    // never read, even when it is not a number.
    TextCase{4, ill_head + "1605\n" + repeated(repeated(" 1       7", 10) + "\n", 160) +
                    repeated(" 1       9", 5) + "xxxxxxxxxxxxxxxxxxxx\n",
             {"ill_1605", 0, 1605, true, {{1605, 90.2f, 9, 9}}, "", 10, 90.2f, 7, 9}},
    // Brookhaven: 31 points read four blocks and use one value of each line of the last.
    TextCase{5, "10 1 40\n" + repeated(repeated("     10.", 10) + "\n", 6) +
                    "     20.  abcdef\n      2.  abcdef\n",
             {"brookhaven_31", 0, 31, true, {{31, 40, 20, 2}}, "", 10, 40, 10, 20}},
    TextCase{5, "10 0 40\n", {"brookhaven_step_zero", 1, 0, false, {}, ""}},
    TextCase{5, "10 1 10\n     10.\n      3.\n",
             {"brookhaven_one_point", 0, 1, true, {{1, 10, 10, 3}}, "", 10, 10, 10, 10}},
    TextCase{5, "10 1 8\n", {"brookhaven_end_below_start", 1, 0, false, {}, ""}},
    // Standard format: a step of 3 allows NINT(18/3) = 6 data lines, of which five are kept.
    TextCase{8, "T\n" + std::string(16, ' ') + "   3.000\n  10.000\n    500.    250.\n" +
                    repeated(std_line, 10),
             {"standard_line_limit", 0, 50, true, {{50, 157, 100, 14.1421f}}, "T", 10, 157, 100, 100}},
    // 18/7.2 = 2.5 rounds away from zero to 3 lines.
    TextCase{8, "T\n" + std::string(16, ' ') + "   7.200\n  10.000\n    500.    250.\n" +
                    repeated(std_line, 10),
             {"standard_half_rounds_up", 0, 20, true, {}, "T", 10, 146.8f, 100, 100}},
    // DMC: an end 0.01 short of a whole step loses the last point.
    TextCase{10, "DMC\nx\n10 0.05 119.99\n" + repeated(dmc_line, 440),
             {"dmc_2200", 0, 2200, true, {{2200, 119.95f, 10, 100}}, "DMC", 10, 119.95f, 10, 10}},
    TextCase{10, "DMC\nx\n10 0.05 120\n" + repeated(dmc_line, 442),
             {"dmc_2201", 0, 2201, true, {{2201, 120, 10, 100}}, "DMC", 10, 120, 10, 10}},
    // D4/D20L: the title starts in column 13, so a first line of 12 characters has none.
    TextCase{9, "    1 1.000 \n  10.00    100.0   2.0\n",
             {"d4_short_first_line", 0, 1, true, {{1, 10, 100, 2}}, "", 10, 10, 100, 100}},
    // D4/D20L: a count of 100 and 19 lines of five triplets, then a last line of four. The
    // 100th triplet is not on the line: the data end early, with no point at x = 0. The
    // triplets read stay as read (row 2 still sigma).
    TextCase{9, "  100   1.0 t\n" + repeated(d4_line, 19) + d4_four + "\n",
             {"d4_99_of_100", 1, 100, true, {{96, 19.5f, 9500, 3}, {99, 19.8f, 9800, 1}}, ""}},
    // The same with the fifth triplet's columns left blank (a line padded to 110 columns).
    TextCase{9, "  100   1.0 t\n" + repeated(d4_line, 19) + d4_four + std::string(22, ' ') + "\n",
             {"d4_99_of_100_blank_fifth", 1, 100, true, {}, ""}},
    // The last line whole, and a count of 99 with the same four on the last line: all read.
    TextCase{9, "  100   1.0 t\n" + repeated(d4_line, 19) + d4_four + d4_fifth + "\n",
             {"d4_100_of_100", 0, 100, true,
              {{1, 10, 100, 0.5f}, {2, 10.1f, 110, 2}, {100, 19.9f, 9900, 0.5f}}, "t", 10, 19.9f, 100, 9900}},
    TextCase{9, "   99   1.0 t\n" + repeated(d4_line, 19) + d4_four + "\n",
             {"d4_99_of_99", 0, 99, true, {{99, 19.8f, 9800, 0.5f}}, "t", 10, 19.8f, 100, 9800}},
    // A last line that stops inside a value the count still needs: the block has ended
    // early (status 1, what was read kept), whatever the padding would make of the rest.
    // Here the second triplet's x "  10.05" fills columns 23-29, but the line ends at column
    // 35, inside y (31-38): "   12" is not the 1.2 that F8.1 would read from it padded.
    TextCase{9, "    2 1.000 D4\n" "  10.00" " " "  1203.0" " " " 34.7" "  10.05" " " "   12" "\n",
             {"d4_cut_inside_y", 1, 2, true, {{1, 10, 1203, 34.7f}}, ""}},
    TextCase{9, "    2 1.000 D4\r\n" "  10.00" " " "  1203.0" " " " 34.7" "  10.05" " " "   12" "\r\n",
             {"d4_cut_inside_y_crlf", 1, 2, true, {{1, 10, 1203, 34.7f}}, ""}},
    TextCase{9, "    2 1.000 D4\n" "  10.00" " " "  1203.0" " " " 34.7" "  10.05" " " "   12",
             {"d4_cut_inside_y_no_line_end", 1, 2, true, {{1, 10, 1203, 34.7f}}, ""}},
    // x in columns 1-7, the line ends at column 4: no x of 0.10.
    TextCase{9, "    1 1.000 D4\n  10\n", {"d4_cut_inside_x", 1, 1, true, {}, ""}},
    // The same line whole, ended by CRLF or by nothing: read as with LF.
    TextCase{9, "    2 1.000 D4\r\n" "  10.00" " " "  1203.0" " " " 34.7" "  10.05" " " "  1234.0" " " " 12.0" "\r\n",
             {"d4_whole_crlf", 0, 2, true, {{2, 10.05f, 1234, 72}}, "D4", 10, 10.05f, 1203, 1234}},
    TextCase{9, "    2 1.000 D4\n" "  10.00" " " "  1203.0" " " " 34.7" "  10.05" " " "  1234.0" " " " 12.0",
             {"d4_whole_no_line_end", 0, 2, true, {{2, 10.05f, 1234, 72}}, "D4", 10, 10.05f, 1203, 1234}},
    // Rietveld-Hewat, 10(F2.0,F6.0): the third pair's count (columns 19-24) ends at column 22.
    TextCase{2, "10 1 12\n" " 1" "   100" " 1" "   200" " 1" "   3" "\n",
             {"hewat_cut_inside_count", 1, 3, true, {{2, 0, 200, 1}}, ""}},
    // ILL, 10(F2.0,F8.0): the third pair's count (columns 23-30) ends at column 26.
    TextCase{4, ill_head + "   3\n" " 1" "     100" " 1" "     200" " 1" "     3" "\n",
             {"ill_cut_inside_count", 1, 3, true, {{2, 0, 200, 1}}, ""}},
    // Brookhaven, 10F8.0: the second sigma (columns 9-16) ends at column 15.
    TextCase{5, "10 1 11\n" "    100." "    200." "\n" "     10." "      2" "\n",
             {"brookhaven_cut_inside_sigma", 1, 2, true, {{1, 0, 100, 10}}, ""}},
    // DBWS, one point a line under 24X,F7.0,1X,F7.0 (counts in columns 25-31, monitor in
    // 33-39): the last line ends at column 36, inside its monitor. The data end before it, as
    // at a line that does not read, and the points before it are kept.
    TextCase{6, repeated("x\n", 25) + "OCT85 cut\nx\n1 1000.0 0.0\nx\n10.0 0.02 10.04 2.0 100.0 5.0\n" +
                    std::string(24, ' ') + "  1000." " " " 50100." "\n" +
                    std::string(24, ' ') + "  2000." " " " 50100." "\n" +
                    std::string(24, ' ') + "  3000." " " " 501" "\n",
             {"dbws_cut_inside_monitor", 0, 2, true,
              {{2, 10.02f, dbws_row1(2000, 50100), dbws_row2(2000, 50100)}},
              "", 10, 10.02f, dbws_row1(1000, 50100), dbws_row1(2000, 50100)}},
    // DMC, 10F8.0 counts and then sigmas: each block ends early at a last line cut inside a
    // value, the counts' as well as the sigmas'.
    TextCase{10, "DMC\nx\n10 1 11\n" "    100." "    200." "\n" "     10." "      2" "\n",
             {"dmc_cut_inside_sigma", 1, 2, true, {{1, 0, 100, 10}}, ""}},
    TextCase{10, "DMC\nx\n10 1 11\n" "    100." "     2" "\n" "     10." "     20." "\n",
             {"dmc_cut_inside_count", 1, 2, true, {{1, 0, 100, 0}}, ""}},
    // Variable time, 5(F6.0,F10.0): the second count (columns 23-32) ends at column 29.
    TextCase{13, "t\n\n\n\n10 1 11\n" "    1." "      100." "    1." "       2" "\n",
             {"vartime_cut_inside_count", 1, 2, true, {{1, 0, 100, 1}}, ""}},
    // GSAS STD, 10(F2.0,F6.0): the second count (columns 11-16) ends at column 14.
    TextCase{14, "BANK 1 2 1 CONST 1000 5 0 0 STD\n" " 1" "   100" " 1" "   2" "\n",
             {"gsas_std_cut_inside_count", 1, 2, true, {{1, 0, 100, 1}}, ""}},
    // GSAS ESD, 10F8.0 in pairs: the second esd (columns 25-32) ends at column 30.
    TextCase{14, "BANK 1 2 1 CONST 1000 5 0 0 ESD\n" "    100." "     10." "    200." "      2" "\n",
             {"gsas_esd_cut_inside_esd", 1, 2, true, {{1, 0, 100, 10}}, ""}},
    // GSAS ALT, 4(F8.0,F7.4,F5.4): the third triplet's x (columns 41-48) ends at column 45.
    TextCase{14, "BANK 1 3 1 CONST 3200 32 0 0 ALT\n" "    3200" "   5000" " 1000" "    3232" "  10000" " 2000" "    3" "\n",
             {"gsas_alt_cut_inside_x", 1, 3, true, {}, ""}},
    // Socabim: two counts a line separated by a comma give two values a line.
    TextCase{11, "_2THETA=10\n_STEPSIZE=1\n_STEPCOUNT=4\n_COUNTS\n5,6\n7,8\n",
             {"socabim_comma_pairs", 0, 4, true, {{3, 12, 7, 7}, {4, 13, 8, 8}}, "", 10, 13, 5, 8}},
    // Socabim: a blank before "=" is no keyword; an empty value keeps the earlier one.
    TextCase{11, "_2THETA=10\n_2THETA =99\n_2THETA=\n_STEPSIZE=1\n_STEPCOUNT=2\n_COUNTS\n5 6\n",
             {"socabim_keyword_spelling", 0, 2, true, {{2, 11, 6, 6}}, "", 10, 11, 5, 6}},
    TextCase{11, "_2THETA=10\n_STEPSIZE=1\n_STEPCOUNT=0\n_COUNTS\n5 6\n",
             {"socabim_count_zero", 1, 0, false, {}, ""}},
    TextCase{11, "_2THETA=10\n_STEPSIZE=1\n_STEPCOUNT=100.0\n_COUNTS\n5 6\n",
             {"socabim_count_real", 1, 0, false, {}, ""}},
    TextCase{11, "_2THETA=10\n_STEPSIZE=1\n_STEPTIME 2.0\n_STEPCOUNT=2\n_CPS\n5 6\n",
             {"socabim_steptime_without_equals", 1, 0, false, {}, ""}},
    // A tab wins over ";": the second field is "6 ;7", whose first value is 6.
    TextCase{11, "_2THETA=10\n_STEPSIZE=1\n_STEPCOUNT=2\n_COUNTS\n5\t6 ;7\n",
             {"socabim_tab_before_semicolon", 0, 2, true, {{2, 11, 6, 6}}, "", 10, 11, 5, 6}},
    TextCase{11, "_2THETA=10\n_STEPSIZE=1\n_STEPCOUNT=5\n_STEPCOUNT=2\n_COUNTS\n5 6\n",
             {"socabim_second_count_replaces", 0, 2, true, {}, "", 10, 11, 5, 6}},
    // (X,Y,Sigma): scales not above 0 are 1; a third number of 0.9 is option 0; words after
    // three numbers end getnum's count at 3.
    TextCase{12, "XYDATA\nINTER -1 0 0 0\n\n\n\n\n10 100 10\n",
             {"xysigma_scales_default", 0, 1, true, {{1, 10, 100, 100}}, "", 10, 10, 100, 100}},
    TextCase{12, "XYDATA\nINTER 1 1 0\n\n\n\n\n10 100 10\n",
             {"xysigma_inter_three_numbers", 1, 0, false, {}, ""}},
    TextCase{12, "XYDATA\nINTER 1 1 0.9 0\n\n\n\n\n1.0 2.0 3.0 abc\n",
             {"xysigma_option_fraction", 0, 1, true, {{1, 1, 2, 9}}, "", 1, 1, 2, 2}},
    // GSAS: the bank line of the standard example, 2000 points from 10 in steps of 0.05.
    TextCase{14, "BANK 1 2000 200 CONST 1000.00 5.00 0 0 STD\n" + repeated(gsas_std_line, 200),
             {"gsas_2000", 0, 2000, true, {{2000, 109.95f, 100, 100}}, "", 10, 109.95f, 100, 100}}),
    text_case_name);

// ------------------------------------------------------------------ every reader
// Binary bytes given to each reader: a clean failure, nothing shown.
TEST(InstrumentReaders, BinaryGarbageFailsCleanly) {
  for (int row = 1; row <= 14; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    PlotParametros state;
    EXPECT_EQ(read_fixture(state, row, "garbage.bin"), 1);
    const pattern_profile& rec = state.perfil[state.cur_pattern];
    EXPECT_EQ(rec.xmin, 0.0f);
    EXPECT_EQ(rec.xmax, 0.0f);
    EXPECT_EQ(rec.ymax, 0.0f);
  }
}

// A second read into the same record starts from an empty record: the old pattern, its
// title and its arrays are gone even when the second read fails early.
TEST(InstrumentReaders, ReadingAgainReplacesTheRecord) {
  PlotParametros state;
  ASSERT_EQ(read_fixture(state, 3, "dec10_full.dat"), 0);
  ASSERT_EQ(read_fixture(state, 1, "free_title.dat"), 0);
  const pattern_profile& rec = state.perfil[state.cur_pattern];
  EXPECT_EQ(rec.npts, 21);
  EXPECT_EQ(rec.XPf.points(), 21);
  EXPECT_EQ(trimmed(rec.title), "Silicon");
  EXPECT_EQ(read_fixture(state, 1, "free_eight_comments.dat"), 1);
  EXPECT_EQ(rec.npts, 0);
  EXPECT_FALSE(rec.XPf.allocated());
  EXPECT_FALSE(rec.YPf.allocated());
  EXPECT_EQ(trimmed(rec.title), "");
}

// An option other than 0 on the INTER line: the points load, one information box tells the
// user, and the read fails. The integer part counts, so -1.5 is an option too.
TEST(InstrumentReaders, XYSigmaOptionShowsOneBox) {
  for (const std::string option : {"1.0", "-1.5"}) {
    SCOPED_TRACE("option " + option);
    kit::test_hook::enable(true);
    PlotParametros state;
    EXPECT_EQ(read_bytes(state, 12, "XYDATA\nINTER 1 1 " + option + " 0\n\n\n\n\n10 100 10\n"), 1);
    const auto& boxes = kit::test_hook::message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "This option are unavailable");
    EXPECT_EQ(boxes[0].title, "Information Message");
    EXPECT_EQ(boxes[0].icon, 4);
    EXPECT_EQ(boxes[0].buttons, 0);
    check_outcome(state, 1, Case{"option", 1, 1, true, {{1, 10, 100, 100}}, ""});
    kit::test_hook::enable(false);
  }
}

// No other reader and no other (X,Y,Sigma) file shows a box.
TEST(InstrumentReaders, OnlyTheOptionShowsABox) {
  kit::test_hook::enable(true);
  PlotParametros state;
  read_fixture(state, 12, "xysigma_inter.dat");
  read_fixture(state, 12, "xysigma_four_numbers.dat");
  for (int row = 1; row <= 14; ++row) read_fixture(state, row, "garbage.bin");
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
  kit::test_hook::enable(false);
}

// The monitors of one standard-format file do not carry over into the next one whose
// monitor line cannot be read.
TEST(InstrumentReaders, MonitorsDoNotLeakBetweenFiles) {
  PlotParametros state;
  ASSERT_EQ(read_fixture(state, 8, "standard_endmark.dat"), 0);
  EXPECT_TRUE(near_enough(state.perfil[state.cur_pattern].YPf(2, 1), 28.2843f));
  ASSERT_EQ(read_fixture(state, 8, "standard_bad_monitors.dat"), 0);
  EXPECT_TRUE(near_enough(state.perfil[state.cur_pattern].YPf(2, 1), 20.0f));
}

// A reader fills the current record and no other.
TEST(InstrumentReaders, OnlyTheCurrentRecordIsFilled) {
  PlotParametros state;
  state.npat = 3;
  state.cur_pattern = 2;
  ASSERT_EQ(read_fixture(state, 14, "gsas_esd.gsa"), 0);
  EXPECT_EQ(state.perfil[2].npts, 6);
  EXPECT_EQ(state.perfil[1].npts, 0);
  EXPECT_EQ(state.perfil[3].npts, 0);
  EXPECT_FALSE(state.perfil[1].XPf.allocated());
}

}  // namespace
