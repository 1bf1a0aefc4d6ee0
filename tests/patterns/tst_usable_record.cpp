// Status 0 promises a record the plot can use: at least one point, every x and every drawn y
// a finite number, extents in order that hold every point. Files cut short or with one number
// changed could bring NaN, infinite values or inverted extents behind status 0; each case
// below states what such a file gives. Then the frame's own check, and files that begin with
// a UTF-8 byte-order mark.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/test_hook.h"
#include "patterns/plot_parametros.h"
#include "patterns/reader_frame.h"
#include "patterns/reader_registry.h"
#include "patterns/readers.h"
#include "reader_test_support.h"

namespace {

struct Point {
  int i;
  float x, y1, y2;
};

struct Case {
  const char* name;
  Reader reader;
  std::string text;
  int status;
  int npts;
  bool allocated;
  std::vector<Point> points = {};
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // all 0 with status 1
  std::string title = "";                        // trimmed
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class UsableRecord : public testing::TestWithParam<Case> {};

TEST_P(UsableRecord, ReadsAsStated) {
  const Case& c = GetParam();
  kit::test_hook::enable(true);
  PlotParametros state = state_with_one_slot();
  const int status = run_reader(c.reader, state, c.text);
  kit::test_hook::enable(false);

  const pattern_profile& rec = state.perfil[1];
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(rec.npts, c.npts);
  EXPECT_EQ(rec.XPf.allocated(), c.allocated);
  for (const Point& p : c.points) {
    SCOPED_TRACE("point " + std::to_string(p.i));
    ASSERT_LE(p.i, rec.npts);
    EXPECT_TRUE(near(rec.XPf(1, p.i), p.x));
    EXPECT_TRUE(near(rec.YPf(1, p.i), p.y1));
    EXPECT_TRUE(near(rec.YPf(2, p.i), p.y2));
  }
  EXPECT_TRUE(near(rec.xmin, c.xmin)) << "xmin";
  EXPECT_TRUE(near(rec.xmax, c.xmax)) << "xmax";
  EXPECT_TRUE(near(rec.ymin, c.ymin)) << "ymin";
  EXPECT_TRUE(near(rec.ymax, c.ymax)) << "ymax";
  EXPECT_EQ(trimmed(rec.title), c.title);
}

// ----------------------------------------------------------------- composed files
// GSAS ALT: 4(F8.0,F7.4,F5.4), x in 1/32 units.
const std::string alt_ralf = "BANK 1 6 2 RALF 3200 32 0 0 ALT\n";
const std::string alt_const = "BANK 1 6 2 CONST 3200 32 0 0 ALT\n";
const std::string alt_line1 =
    "    3200   5000 1000" "    3232   5000 1000" "    3264   5000 1000" "    3296   5000 1000" "\n";

// DBWS: records 26, 28 and 30, then one point a line under 24X,F7.0,1X,F7.0.
std::string dbws(const std::string& record30, const std::string& data) {
  std::string text;
  for (int k = 1; k <= 25; ++k) text += "header\n";
  return text + "OCT85 run\nx\n1 1000.0 0.0\nx\n" + record30 + "\n" + data;
}
const std::string dbws_line = std::string(24, ' ') + "  1000." + " " + "  50100" + "\n";

// Standard format: title, 16X,F8.3 step, F8.3 start, 2F8.0 monitors, 10(I2,F6.0) data.
std::string standard(const std::string& monitors) {
  return "T\n" + std::string(16, ' ') + "   0.050\n  10.000\n" + monitors + "\n" +
         repeated(" 1   100", 10) + "\n" + repeated(" 1   100", 10) + "\n" + " 1 -1000\n";
}

// Two Axis: lines 1-3, I6,1X,2F10.3,I5,2F10.1, then 3F10.0 start step end, then intensities.
std::string two_axis(const std::string& grid, const std::string& values) {
  return "a\nb\nc\n" "     3" " " "    10.000" "     0.100" "    0" "    2000.0" "    1000.0" "\n" +
         grid + "\n" + values + "\n";
}

// Column-layout profile, +3: one phase, no reflections or regions; points as given.
std::string profile_column(const std::vector<std::string>& points) {
  std::string text =
      "Quartz\n"
      "  1" "      " + std::to_string(points.size()) +
      "     1.54056     1.54439     0.00000     0.00000     0.00000\n"
      "0 0 0\n"
      "    2Theta  Yobs  Ycal  Yobs-Ycal  Backg  Posr \n";
  for (const std::string& p : points) text += p + "\n";
  return text;
}
// F12.4,4(A,F8.0)
std::string prf_point(const char* x, const char* observed, const char* calculated) {
  return std::string(x) + "\t" + observed + "\t" + calculated + "\t       0\t       0";
}

// Older profile layout with one phase and no reflections: line 3 2F8.3,F8.5,I8 (end, start,
// step), line 4 I3,I7,5F10.5, counts, then observed and calculated under 8(F7.0,1X).
std::string profile_old(const std::string& line3) {
  return "Quartz\n3111\n" + line3 + "\n" +
         "  1      3   1.54056   1.54439   0.00000   0.00000   0.00000\n"
         "    0    0\n"
         "    100     200     300 \n"
         "     90     210     300 \n"
         "\n\n"
         "       0\n";
}

const std::string bom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(Cases, UsableRecord, testing::Values(
    // GSAS ALT with RALF: each rate is over the bin to the next x; the same x twice is a bin
    // of width 0, which ends the data as a block that runs out early does.
    Case{"gsas_ralf_same_x_twice", row(14),
         alt_ralf + "    3200   5000 1000" "    3232   5000 1000" "    3232   5000 1000" "    3296   5000 1000\n"
                    "    3328   5000 1000" "    3360   5000 1000\n",
         1, 6, true},
    // A file cut inside the last line of its bank: the sixth triplet stands beyond the cut.
    Case{"gsas_ralf_cut_in_last_line", row(14), alt_ralf + alt_line1 + "    3328   5000 1000\n",
         1, 6, true},
    Case{"gsas_const_cut_in_last_line", row(14), alt_const + alt_line1 + "    3328   5000 1000\n",
         1, 6, true},
    // The same bank whole: five rates, the sixth point has no bin.
    Case{"gsas_ralf_whole", row(14), alt_ralf + alt_line1 + "    3328   5000 1000    3360   5000 1000\n",
         0, 5, true, {{1, 100, 500, 10000}, {5, 104, 500, 10000}}, 100, 104, 500, 500},
    // A rate beyond the largest real: no plot can show it.
    Case{"gsas_ralf_rate_overflows", row(14),
         alt_ralf + "    32003.0E+38 1000" "    3232   5000 1000" "    3264   5000 1000" "    3296   5000 1000\n"
                    "    3328   5000 1000" "    3360   5000 1000\n",
         1, 5, true},
    // DBWS: a divisor of 0 on the block record leaves no point defined.
    Case{"dbws_divisor_zero", row(6), dbws("10.0 0.02 10.02 0.0 100.0 5.0", dbws_line + dbws_line),
         1, 0, false},
    // A monitor equal to its background divides by 0: the point is infinite.
    Case{"dbws_monitor_equals_background", row(6),
         dbws("10.0 0.02 10.02 2.0 50100.0 5.0", dbws_line + dbws_line), 1, 2, true},
    // Standard format: a monitor ratio that is not positive leaves no uncertainty defined.
    Case{"standard_negative_ratio", row(8), standard("   -500.    250."), 1, 0, false},
    Case{"standard_zero_ratio", row(8), standard("      0.    250."), 1, 0, false},
    Case{"standard_positive_ratio", row(8), standard("    500.    250."), 0, 10, true,
         {{1, 10, 100, 14.142136f}}, 10, 10.45f, 100, 100, "T"},
    // Two Axis: the uncertainty of a negative count is the root of its magnitude (ratio 2).
    Case{"two_axis_negative_count", row(7), two_axis("      10.0       0.1      10.2", "-8 8 0"),
         0, 3, true, {{1, 10, -8, 4}, {2, 10.1f, 8, 4}, {3, 10.2f, 0, 0}}, 10, 10.2f, -8, 8},
    // A step of 0 puts every point on one x; a start and step near the largest real overflow.
    Case{"two_axis_step_zero", row(7), two_axis("      10.0       0.0      10.0", "1 2 3"), 1, 3, true},
    Case{"two_axis_grid_overflows", row(7), two_axis("   3.0E+38   1.0E+38          ", "1 2 3"), 1, 3, true},
    // Free format, bank line: start 3E38 and step 1E37 take the 21st x past the largest real.
    Case{"free_bank_grid_overflows", row(1),
         "BANK" " 1.5                               21" "CONST" "3.0E38 1.0E37\n" + repeated("1 ", 21) + "\n",
         1, 0, false},
    Case{"socabim_step_zero", row(11), "_2THETA=10\n_STEPSIZE=0\n_STEPCOUNT=2\n_COUNTS\n5 6\n", 1, 2, true},
    Case{"socabim_grid_overflows", row(11), "_2THETA=3E38\n_STEPSIZE=3E38\n_STEPCOUNT=2\n_COUNTS\n5 6\n",
         1, 2, true},
    // GSAS STD: the step c2 of 0.
    Case{"gsas_std_step_zero", row(14), "BANK 1 2 1 CONST 1000 0 0 0 STD\n 1   100 1   200\n", 1, 0, false},
    // (X,Y,Sigma): an x scale of 1E30 takes an x of 1E10 past the largest real.
    Case{"xysigma_scaled_x_overflows", row(12),
         "XYDATA\nINTER 1.0E30 1 0 0\n3\n4\n5\n6\n1.0E10 100 10\n", 1, 1, true},
    // Variable time: the mean time (2) times a count of 3E38.
    Case{"variable_time_count_overflows", row(13),
         "T\n2\n3\n4\n10 0.1 10.2\n" "     1" "   3.0E+38" "     2" "       100" "     3" "       100" "\n",
         1, 3, true, {}, 0, 0, 0, 0, "T"},
    // Profiles: a column layout whose x runs downward has its first point above its last;
    // the extents are then the points' own.
    Case{"profile_x_downward", read_prf_file,
         profile_column({prf_point("     10.1000", "     300", "     300"),
                         prf_point("     10.0500", "     200", "     210"),
                         prf_point("     10.0000", "     100", "      90")}),
         0, 3, true, {{1, 10.1f, 300, 300}, {3, 10, 100, 90}}, 10, 10.1f, -70, 300, "Quartz"},
    // An older layout whose header end (10.0) lies below its start (10.1).
    Case{"profile_header_end_below_start", read_prf_file,
         profile_old("  10.000  10.100 0.05000       0"),
         0, 3, true, {{1, 10.1f, 100, 90}, {3, 10.2f, 300, 300}}, 10.1f, 10.2f, -70, 300, "Quartz"},
    // Observed 3E38 and calculated -3E38: their difference is beyond the largest real.
    Case{"profile_difference_overflows", read_prf_file,
         profile_column({prf_point("     10.0000", " 3.0E+38", "-3.0E+38"),
                         prf_point("     10.0500", "     200", "     210"),
                         prf_point("     10.1000", "     300", "     300")}),
         1, 3, true, {}, 0, 0, 0, 0, "Quartz"},
    // The older layout keeps the header's range once line 3 is read, as after a failed read.
    Case{"profile_step_zero", read_prf_file, profile_old("  10.000  10.000 0.00000       0"),
         1, 0, false, {}, 10, 10, 0, 0, "Quartz"},
    // A UTF-8 byte-order mark before the first line is not part of it.
    Case{"free_format_bom", row(1), bom + "10.0 1.0 30.0 Silicon\n" + repeated("7 ", 21) + "\n",
         0, 21, true, {{21, 30, 7, 2.6457513f}}, 10, 30, 7, 7, "Silicon"},
    Case{"gsas_bom", row(14), bom + "BANK 1 2 1 CONST 1000 5 0 0 STD\n 1   100 1   200\n",
         0, 2, true, {{2, 10.05f, 200, 200}}, 10, 10.05f, 100, 200},
    Case{"socabim_bom", row(11), bom + "_2THETA=10\n_STEPSIZE=1\n_STEPCOUNT=2\n_COUNTS\n5 6\n",
         0, 2, true, {{2, 11, 6, 6}}, 10, 11, 5, 6},
    Case{"xy_bom", read_xy_file, bom + "Si standard\n---\n20 155\n", 0, 1, true, {{1, 20, 155, 1}},
         20, 20, 155, 155, "Si standard"},
    Case{"profile_bom", read_prf_file,
         bom + profile_column({prf_point("     10.0000", "     100", "      90"),
                               prf_point("     10.0500", "     200", "     210"),
                               prf_point("     10.1000", "     300", "     300")}),
         0, 3, true, {{1, 10, 100, 90}}, 10, 10.1f, -70, 300, "Quartz"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- the frame's own check
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

pattern_profile instrument_record(std::vector<float> x, std::vector<float> y) {
  pattern_profile record;
  const int n = static_cast<int>(x.size());
  EXPECT_TRUE(allocate_record(record, RecordShape::instrument, n));
  record.npts = n;
  for (int i = 1; i <= n; ++i) {
    record.XPf(1, i) = x[static_cast<std::size_t>(i - 1)];
    record.YPf(1, i) = y[static_cast<std::size_t>(i - 1)];
    record.YPf(2, i) = nan;  // row 2 is not drawn: it does not count
  }
  return record;
}

TEST(FinishRecord, AnyUndrawableValueKeepsStatusOneAndExtentsZero) {
  const std::vector<std::pair<std::vector<float>, std::vector<float>>> cases = {
      {{1, nan, 3}, {1, 2, 3}}, {{1, 2, 3}, {1, inf, 3}}, {{1, 2, -inf}, {1, 2, 3}}};
  for (const auto& [x, y] : cases) {
    pattern_profile record = instrument_record(x, y);
    int status = 1;
    finish_record(record, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(record.npts, 3);
    EXPECT_EQ(record.xmin, 0.0f);
    EXPECT_EQ(record.ymax, 0.0f);
  }
  pattern_profile record = instrument_record({3, 1, 2}, {-5, 7, 0});
  int status = 1;
  finish_record(record, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(record.xmin, 1.0f);
  EXPECT_EQ(record.xmax, 3.0f);
  EXPECT_EQ(record.ymin, -5.0f);
  EXPECT_EQ(record.ymax, 7.0f);
}

pattern_profile profile_record() {
  pattern_profile record;
  EXPECT_TRUE(allocate_record(record, RecordShape::profile, 2));
  record.npts = 2;
  for (int row = 1; row <= 3; ++row) {
    record.XPf(row, 1) = 10.0f;
    record.XPf(row, 2) = 20.0f;
    record.YPf(row, 1) = 50.0f;
    record.YPf(row, 2) = 100.0f;
  }
  return record;
}

TEST(FinishProfile, KeepsExtentsThatHoldEveryPointAndMendsTheOthers) {
  pattern_profile record = profile_record();
  record.xmin = 0.0f, record.xmax = 30.0f, record.ymin = -40.0f, record.ymax = 100.0f;
  int status = 1;
  finish_profile(record, -20.0f, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(record.xmin, 0.0f);
  EXPECT_EQ(record.xmax, 30.0f);
  EXPECT_EQ(record.ymin, -40.0f);

  // Inverted x extents give way to the points'; a ymin above a point is lowered to it.
  record.xmin = 20.0f, record.xmax = 10.5f, record.ymin = 60.0f, record.ymax = 100.0f;
  status = 1;
  finish_profile(record, -20.0f, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(record.xmin, 10.0f);
  EXPECT_EQ(record.xmax, 20.0f);
  EXPECT_EQ(record.ymin, 50.0f);
  EXPECT_EQ(record.ymax, 100.0f);
}

TEST(FinishProfile, DrawnRowsAndOffsetMustBeFinite) {
  for (int row = 1; row <= 3; ++row) {
    pattern_profile record = profile_record();
    record.YPf(row, 2) = inf;
    int status = 1;
    finish_profile(record, -20.0f, status);
    EXPECT_EQ(status, 1) << row;
  }
  pattern_profile record = profile_record();
  int status = 1;
  finish_profile(record, -inf, status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(record.ymin, 0.0f);
}

TEST(XGrid, FitsWhileItsLastPointIsAFiniteReal) {
  EXPECT_TRUE(x_grid_fits(10.0f, 0.05f, 2201));
  EXPECT_TRUE(x_grid_fits(3.0e38f, -1.0e38f, 4));
  EXPECT_FALSE(x_grid_fits(3.0e38f, 1.0e38f, 2));
  EXPECT_FALSE(x_grid_fits(-3.0e38f, -1.0e37f, 21));
  EXPECT_FALSE(x_grid_fits(nan, 1.0f, 1));
  EXPECT_FALSE(x_grid_fits(1.0f, 1.0f, 0));
}

// A byte-order mark is dropped from the start of a file, on every walk over it.
TEST(TextInput, ByteOrderMarkIsNotText) {
  TextInput input(bom + "first\nsecond\n");
  std::string_view line;
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "first");
  input.rewind();
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "first");
  ASSERT_TRUE(input.backspace());
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "first");
  // Only at the start of the file.
  TextInput later("first\n" + bom + "second\n");
  ASSERT_TRUE(later.read_line(line));
  ASSERT_TRUE(later.read_line(line));
  EXPECT_EQ(line, bom + "second");
}

}  // namespace
