// One file per format whose lines are built field by field from the format's own description:
// each line below is written as its fields side by side, one string literal per field, with
// the columns that field takes in the comment. The expected values are read off those fields
// by hand, never produced by the reader's own idea of the layout. Fields next to the ones a
// reader must take hold decoys (digits in skipped columns, numbers in fields it must not
// use), so a layout that is off by a column reads a different value.
//
// make_fixtures.py builds the other fixtures with the same layouts the readers use, so those
// cannot catch a misread layout; these can.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "kit/test_hook.h"
#include "patterns/plot_parametros.h"
#include "patterns/reader_registry.h"
#include "patterns/readers.h"
#include "reader_test_support.h"

namespace {

struct Point {
  int i;
  float x, y1, y2;
  std::optional<float> y3 = std::nullopt;  // profiles: the difference row
};

struct LayoutCase {
  const char* name;
  Reader reader;
  std::string text;
  int npts;
  std::vector<Point> points;
  std::string title;  // trimmed
  float xmin, xmax, ymin, ymax;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutColumns : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutColumns, ReadTheValuesStandingInTheirColumns) {
  const LayoutCase& c = GetParam();
  kit::test_hook::enable(true);
  PlotParametros state = state_with_one_slot();
  const int status = run_reader(c.reader, state, c.text);
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
  kit::test_hook::enable(false);

  const pattern_profile& rec = state.perfil[1];
  ASSERT_EQ(status, 0);
  ASSERT_EQ(rec.npts, c.npts);
  for (const Point& p : c.points) {
    SCOPED_TRACE("point " + std::to_string(p.i));
    EXPECT_TRUE(near(rec.XPf(1, p.i), p.x));
    EXPECT_TRUE(near(rec.YPf(1, p.i), p.y1));
    if (rec.YPf.rows() >= 2) {
      EXPECT_TRUE(near(rec.YPf(2, p.i), p.y2));
    }
    if (p.y3) {
      EXPECT_TRUE(near(rec.YPf(3, p.i), *p.y3));
    }
  }
  EXPECT_EQ(trimmed(rec.title), c.title);
  EXPECT_TRUE(near(rec.xmin, c.xmin)) << "xmin";
  EXPECT_TRUE(near(rec.xmax, c.xmax)) << "xmax";
  EXPECT_TRUE(near(rec.ymin, c.ymin)) << "ymin";
  EXPECT_TRUE(near(rec.ymax, c.ymax)) << "ymax";
}

// ------------------------------------------------------------------ Free format (row 1)
// A "BANK" line: columns 5-41 of the left-adjusted line hold a real and the count, columns
// 47-90 the start and the step. Columns 42-46 hold a word that is no number: a list reaching
// into them would fail.
const std::string free_bank =
    std::string("  ") +                                     // left-adjusted away
    "BANK"                                                  // cols 1-4
    " 1.5                               21"                 // cols 5-41: 1.5 and the count 21
    "CONST"                                                 // cols 42-46: not read
    "10.0 0.5\n"                                            // cols 47-54: start 10, step 0.5
    "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\n";

// -------------------------------------------------------- Rietveld-Hewat (row 2)
// 10(F2.0,F6.0): cells in 2 columns (row 2), counts in 6 (row 1); start 10, step 0.5, end 14.5
// give INT(9 + 1.5) = 10 points.
const std::string hewat =
    "10.0 0.5 14.5\n"
    // cols 1-8     9-16       17-24      25-32      33-40      41-48      49-56      57-64      65-72      73-80
    " 2" "   100" " 0" "   400" " 4" "     0" "12" "123456" "  " "1234.5" " 1" " 1 2 3" " 3" "    -6"
    " 1" "   700" " 1" "   800" " 1" "   900" "\n";

// ---------------------------------------------------------------- DEC-10 (row 3)
// Five header lines (line 2 the title), then F7.3,10F6.0: theta0 in 7 columns with three
// implied decimals, ten counts in 6 columns each; continuation lines take ten values of the
// same layout, the first from the 7-column field, and leave the tenth 6-column field unread.
const std::string dec10 =
    "D1B run 1234\n"
    "Nickel 300K\n"
    "  12  34\n"
    "line four\n"
    "line five\n"
    // cols 1-7   8-13     14-19    20-25    26-31    32-37    38-43    44-49    50-55    56-61    62-67
    "   5000" "   111" "   222" "   333" "   444" "   555" "   666" "   777" "   888" "   999" "  1000" "\n"
    "  1100." "  1200" "  1300" "  1400" "  1500" "  1600" "  1700" "  1800" "  1900" "  2000" "999999" "\n";

// ------------------------------------------------------------------- ILL (row 4)
// Line 4, F13.0,F9.0,1X,10(F8.3,1X): the start is the first F8.3 field (cols 24-31, written
// without a point: three implied decimals), the step the seventh (cols 78-85); the 1X columns
// hold decoy digits. Line 5, I4: the count. Data 10(F2.0,F8.0): cells then counts.
const std::string ill =
    "    1\n"
    " D20 sample          14-DEC-26  not a title\n"
    "  1 123456 2026\n"
    // 1-13          14-22       23  24-31      32  33-40      41  42-49      50  51-58
    "     1000000." "     12.5" "9" "   10000" "9" "  91.000" "9" "  92.000" "9" "  93.000"
    // 59 60-67      68  69-76      77  78-85
    "9" "  94.000" "9" "  95.000" "9" "   0.100" "\n"
    "  12\n"
    // 1-10             11-20            21-30            31-40            41-50
    " 2" "     100" " 0" "     300" " 1" "       0" "10" " 1234567" "  " " 12345.6"
    " 1" "      60" " 1" "      70" " 1" "      80" " 1" "      90" " 1" "     100" "\n"
    " 1" "     110" " 1" "     120" "99" "99999999" "\n";

// ------------------------------------------------------------ Brookhaven (row 5)
// Blocks of two 10F8.0 lines: row 1, then row 2 of the same points.
const std::string brookhaven =
    "! comment\n"
    "10 1 12\n"
    //  1-8         9-16        17-24
    "    100." "     200" "    300." "\n"
    "     10." "      20" "       0" "\n";

// ------------------------------------------------------------------ DBWS (row 6)
// Records 26, 28 and 30 are lines 26, 28 and 30; data lines 24X,F7.0,1X,F7.0: counts in
// columns 25-31, the monitor in 33-39; the skipped columns hold decoy digits.
std::string dbws() {
  std::string text;
  for (int k = 1; k <= 25; ++k) text += "header " + std::to_string(k) + "\n";
  text += "OCT85 X7A run\n"                  // record 26: the tag
          "record 27\n"
          "1 1000.0 0.0\n"                   // record 28: blocks, r, unused
          "record 29\n"
          "10.0 0.02 10.02 2.0 100.0 5.0\n";  // record 30: start step end d e f: 2 points
  //       1-24                         25-31     32  33-39
  text += "999999999999999999999999" "  1000." "9" "  50100" "\n";
  text += "999999999999999999999999" "   3000" "9" "  40100" "\n";
  return text;
}

// -------------------------------------------------------------- Two Axis (row 7)
// Line 4, I6,1X,2F10.3,I5,2F10.1: count, two unused reals, the flag, monitors 1 and 2;
// line 5, 3F10.0: start, step, end.
const std::string two_axis =
    "Two axis run\nline two\nline three\n"
    // 1-6      7    8-17          18-27         28-32    33-42         43-52
    "     3" "9" "    99.000" "    99.000" "    0" "    2000.0" "    1000.0" "\n"
    // 1-10          11-20         21-30
    "      10.0" "      0.25" "      10.5" "\n"
    "8 18 32\n";

// ------------------------------------------------------- Standard format (row 8)
// Line 2, 16X,F8.3: the step in columns 17-24 (implied decimals); line 3, F8.3: the start;
// line 4, 2F8.0: the monitors (ratio 2); data 10(I2,F6.0). Two data lines before the end
// mark keep the first line's ten points.
const std::string standard =
    "Y2O3 D2B\n"
    // 1-16                 17-24
    "9999999999999999" "      50" "\n"
    "  10.000\n"
    "    500." "    250." "\n"
    // 1-8           9-16          17-24         25-32         33-40
    " 1" "   400" " 2" "   400" " 0" "   100" " 1" "     0" "10" "  1000"
    // 41-48         49-56         57-64         65-72         73-80
    " 1" "   200" " 1" "   300" " 1" "   800" " 4" "   400" " 1" "   900" "\n" +
    repeated(" 1   100", 10) + "\n" +
    " 1" " -1000" + repeated(" 1     5", 9) + "\n";

// --------------------------------------------------------------- D4/D20L (row 9)
// Line 1, I5,1X,F5.0,1X,A72: the count, an unused real, the title from column 13 (column 12,
// skipped, holds a '#'). Data 5(F7.2,1X,F8.1,1X,F5.1): x, y, sigma; row 2 is half sigma
// squared. The 1X columns hold decoy digits.
const std::string d4 =
    // 1-5      6    7-11     12   13-
    "    2" " " "1.000" "#" "Ni 1.5K" "\n"
    // 1-7       8    9-16        17   18-22    23-29      30   31-38       39   40-44
    "   1000" "9" "  1234.5" "9" "  3.0" "  10.20" "9" "    5000" "9" "   20" "\n";

// ------------------------------------------------------------------- DMC (row 10)
// Start, step, end free; INT(2 + 1.005) = 3 points; counts and then sigmas as 10F8.0.
const std::string dmc =
    "DMC Si\n"
    "not used\n"
    "0 1 2\n"
    //  1-8        9-16        17-24
    "    100." "     200" "     300" "\n"
    "      2." "       3" "       4" "\n";

// --------------------------------------------------------------- Socabim (row 11)
// The example of the format's description: count rates over a step time of 2.
const std::string socabim =
    "_2THETA=10.0\n_STEPSIZE=0.02\n_STEPTIME=2.0\n_STEPCOUNT=4\n_CPS\n100;200\n300;400\n";

// ----------------------------------------------------------- (X,Y,Sigma) (row 12)
// Without "XYDATA" six lines are passed over; with it an INTER line scales x by 2 and y by
// 0.5, and a TEMP line takes its value from columns 5-80.
const std::string xysigma_plain = "1\n2\n3\n4\n5\n6\n10.0 100 10\n";
const std::string xysigma_inter =
    "XYDATA\n" "INTER 2.0 0.5 0 0\n" "TEMP" "300.0\n" "4\n5\n6\n" "10 100 10\n";

// ---------------------------------------------------------- Variable time (row 13)
// Line 5 free: start, step, end; data 5(F6.0,F10.0): counting time, then count.
const std::string variable_time =
    "Variable time Si\nline 2\nline 3\nline 4\n"
    "10 0.1 10.2\n"
    // 1-6       7-16            17-22     23-32           33-38     39-48
    "     1" "       100" "     2" "       400" "     1" "       100" "\n";

// ------------------------------------------------------------------ GSAS (row 14)
// "STD" (the type left off): 10(F2.0,F6.0), ten counter-count pairs on each line of 80
// columns. The first line is one of a real instrument file. Bank: x0 = 2400/100 = 24.00,
// dx = 5/100 = 0.05.
const std::string gsas_std =
    "BANK 1 22 3 CONST 2400 5 0 0\n"
    // 1-8        9-16       17-24      25-32      33-40      41-48      49-56      57-64      65-72      73-80
    " 1   162 1   178 1   155 1   166 1   180 1   181 1   170 1   170 1   165 1   183\n"
    "10" " 12345" " 2" "     0" "  " "     7" " 1" "999999" " 3" "   300" " 1" "    -5" " 4" " 2000."
    " 1" "  1 2 " " 5" "  1000" " 1" "   162" "\n"
    " 2" "   400" " 1" "    50" "\n";

// "ESD": 10F8.0, five count-esd pairs a line; row 2 is the esd squared.
const std::string gsas_esd =
    "BANK 1 3 1 CONST 1000 5 0 0 ESD\n"
    //  1-8        9-16        17-24       25-32       33-40       41-48
    "    100." "     10." "     400" "      20" "       0" "        " "\n";

// "ALT" with "RALF": 4(F8.0,F7.4,F5.4), x in 1/32 units, y and esd with four implied
// decimals. The example of the format's description: x 100, 101, 102; y 0.5 and esd 0.1 at
// the first point become 500 and 10000 over the bin width of 1; the last point is dropped.
const std::string gsas_alt =
    "BANK 1 3 1 RALF 3200 32 0 0 ALT\n"
    // 1-8       9-15      16-20    21-28       29-35      36-40    41-48       49-55      56-60
    "    3200" "   5000" " 1000" "    3232" "  10000" " 2000" "    3264" "  20000" " 3000" "\n";

// ------------------------------------------------------------------ CSV and x-y
const std::string csv =
    "Title 1,Corundum standard\n"
    "No. of points,2\n"
    "Angle,Intensity\n"
    "100.0234,12345.67\n"
    "100.0334,2.5\n";

const std::string xy =
    "Si standard\n"
    "wavelength 1.5406\n"
    "---\n"
    "20.0 155.0\n"
    "20.02 160.0 12.4\n";

// ------------------------------------------------------- profile, older layout
// Line 3, 2F8.3,F8.5,I8: end x (implied decimals), start x, step, unused. Line 4,
// I3,I7,5F10.5: phases, n, two unused reals, zero, sycos, sysin. One phase: 8I5,8I3 takes
// the reflection count and the second integer from two I5 fields. Then 8(F7.0,1X) observed
// and calculated, 8I10 codes, 10F8.3 positions, I8 the region count. The code is
// 17 * 2^24 + 129 * 65536 + 127 * 256 + 128: phase 2, h 1, k -1, l 0.
const std::string profile_old =
    "Quartz old layout\n"
    "3111 older run\n"
    // 1-8         9-16        17-24       25-32
    "   10100" "  10.000" " 0.05000" "       0" "\n"
    // 1-3   4-10       11-20         21-30         31-40         41-50         51-60
    "  1" "      3" "   1.54056" "   1.54439" "   0.00000" "   0.00000" "   0.00000" "\n"
    "    1" "    0" "\n"
    // 1-7      8    9-15      16   17-23     24
    "    100" "9" "    200" "9" "    300" "9" "\n"
    "     90" " " "    210" " " "    300" " " "\n"
    " 293699456" "\n"
    "  10.050" "\n"
    "       0" "\n";

// ------------------------------------------------------- profile, column layout
// Line 2, I3,I7,5F12.5 (seven fields: angle data). Counts free: ic 1, nvk 0, e 0. A headings
// line of 46 trimmed characters selects +3: points F12.4,4(A,F8.0), each A one separator;
// reflections F12.4,37X,I8,A,A,3I3,A,A,I3.
const std::string profile_column =
    "Quartz column layout\n"
    // 1-3   4-10       11-22           23-34           35-46           47-58           59-70
    "  1" "      3" "     1.54056" "     1.54439" "     0.00000" "     0.00000" "     0.00000" "\n"
    "1 0 0\n"
    "    2Theta  Yobs  Ycal  Yobs-Ycal  Backg  Posr " "\n"
    // 1-12          13   14-21      22   23-30      31   32-39      40   41-48
    "     10.0000" "\t" "     100" "\t" "      90" "\t" "      10" "\t" "       0" "\n"
    "     10.0500" "\t" "     200" "\t" "     210" "\t" "     -10" "\t" "       0" "\n"
    "     10.1000" "\t" "     300" "\t" "     300" "\t" "       0" "\t" "       0" "\n"
    // 1-12          13-49 (37 skipped)                          50-57      58   59
    "     10.0500" "9999999999999999999999999999999999999" "       0" "\t" "(" 
    // 60-62 63-65 66-68 69   70   71-73
    "  1" " -1" "  0" ")" "\t" "  1" "\n";

INSTANTIATE_TEST_SUITE_P(Formats, LayoutColumns, testing::Values(
    LayoutCase{"free_bank", row(1), free_bank, 21,
               {{1, 10, 1, 1}, {21, 20, 21, 4.5825757f}}, "", 10, 20, 1, 21},
    // Row 2 = counts / cells after both are clamped (0 becomes 1).
    LayoutCase{"rietveld_hewat", row(2), hewat, 10,
               {{1, 10, 100, 50}, {2, 10.5f, 400, 400}, {3, 11, 1, 0.25f}, {4, 11.5f, 123456, 10288},
                {5, 12, 1234.5f, 1234.5f}, {6, 12.5f, 123, 123}, {7, 13, 1, 1.0f / 3.0f},
                {10, 14.5f, 900, 900}},
               "", 10, 14.5f, 1, 123456},
    // 2 theta0 = 10, step 0.2; the first point takes the second's count; points the file
    // never reached stay 0, and the last takes the 0 of the one before it.
    LayoutCase{"dec10", row(3), dec10, 400,
               {{1, 10, 222, 222}, {2, 10.2f, 222, 222}, {10, 11.8f, 1000, 1000},
                {11, 12, 1100, 1100}, {20, 13.8f, 2000, 2000}, {21, 14, 0, 0}, {400, 89.8f, 0, 0}},
               "Nickel 300K", 10, 89.8f, 0, 2000},
    LayoutCase{"ill", row(4), ill, 12,
               {{1, 10, 100, 50}, {2, 10.1f, 300, 300}, {3, 10.2f, 1, 1}, {4, 10.3f, 1234567, 123456.7f},
                {5, 10.4f, 12345.6f, 12345.6f}, {12, 11.1f, 120, 120}},
               "", 10, 11.1f, 1, 1234567},
    LayoutCase{"brookhaven", row(5), brookhaven, 3,
               {{1, 10, 100, 10}, {2, 11, 200, 20}, {3, 12, 300, 1}}, "", 10, 12, 100, 300},
    // c = counts / 2, t = monitor - 100, r = 1000, f = 5, dead time 2.4621E-06:
    // row 1 = r (c / (1 - tau c) - f) / t, row 2 = counts / ((t 2 / r)(1 - tau c))^2.
    LayoutCase{"dbws", row(6), dbws(), 2,
               {{1, 10, 9.9123257f, 0.10024667f}, {2, 10.02f, 37.514006f, 0.47223160f}},
               "", 10, 10.02f, 9.9123257f, 37.514006f},
    // Ratio 2000 / 1000: row 2 = sqrt(2 y).
    LayoutCase{"two_axis", row(7), two_axis, 3,
               {{1, 10, 8, 4}, {2, 10.25f, 18, 6}, {3, 10.5f, 32, 8}}, "", 10, 10.5f, 8, 32},
    // Ratio 500 / 250 = 2: row 2 = sqrt(2 counts / cells), both clamped first.
    LayoutCase{"standard", row(8), standard, 10,
               {{1, 10, 400, 28.284271f}, {2, 10.05f, 400, 20}, {3, 10.1f, 100, 14.142136f},
                {4, 10.15f, 1, 1.4142135f}, {5, 10.2f, 1000, 14.142136f}, {8, 10.35f, 800, 40},
                {9, 10.4f, 400, 14.142136f}, {10, 10.45f, 900, 42.426407f}},
               "Y2O3 D2B", 10, 10.45f, 1, 1000},
    LayoutCase{"d4", row(9), d4, 2, {{1, 10, 1234.5f, 4.5f}, {2, 10.2f, 500, 2}},
               "Ni 1.5K", 10, 10.2f, 500, 1234.5f},
    LayoutCase{"dmc", row(10), dmc, 3, {{1, 0, 100, 4}, {2, 1, 200, 9}, {3, 2, 300, 16}},
               "DMC Si", 0, 2, 100, 300},
    LayoutCase{"socabim", row(11), socabim, 4,
               {{1, 10, 100, 50}, {2, 10.02f, 200, 100}, {3, 10.04f, 300, 150}, {4, 10.06f, 400, 200}},
               "", 10, 10.06f, 100, 400},
    LayoutCase{"xysigma_plain", row(12), xysigma_plain, 1, {{1, 10, 100, 100}}, "", 10, 10, 100, 100},
    LayoutCase{"xysigma_inter", row(12), xysigma_inter, 1, {{1, 20, 50, 25}}, "", 20, 20, 50, 50},
    // Mean time 4/3: y = (4/3) count / time.
    LayoutCase{"variable_time", row(13), variable_time, 3,
               {{1, 10, 133.33333f, 133.33333f}, {2, 10.1f, 266.66667f, 266.66667f},
                {3, 10.2f, 133.33333f, 133.33333f}},
               "Variable time Si", 10, 10.2f, 133.33333f, 266.66667f},
    // Counts clamp to 1 when not above 1E-5, a blank counter field counts one counter, and
    // row 2 = count / counters.
    LayoutCase{"gsas_std", row(14), gsas_std, 22,
               {{1, 24.00f, 162, 162}, {2, 24.05f, 178, 178}, {3, 24.10f, 155, 155},
                {4, 24.15f, 166, 166}, {5, 24.20f, 180, 180}, {6, 24.25f, 181, 181},
                {7, 24.30f, 170, 170}, {8, 24.35f, 170, 170}, {9, 24.40f, 165, 165},
                {10, 24.45f, 183, 183}, {11, 24.50f, 12345, 1234.5f}, {12, 24.55f, 1, 0.5f},
                {13, 24.60f, 7, 7}, {14, 24.65f, 999999, 999999}, {15, 24.70f, 300, 100},
                {16, 24.75f, 1, 1}, {17, 24.80f, 2000, 500}, {18, 24.85f, 12, 12},
                {19, 24.90f, 1000, 200}, {20, 24.95f, 162, 162}, {21, 25.00f, 400, 200},
                {22, 25.05f, 50, 50}},
               "", 24, 25.05f, 1, 999999},
    LayoutCase{"gsas_esd", row(14), gsas_esd, 3,
               {{1, 10, 100, 100}, {2, 10.05f, 400, 400}, {3, 10.1f, 0, 0}}, "", 10, 10.1f, 0, 400},
    LayoutCase{"gsas_alt_ralf", row(14), gsas_alt, 2,
               {{1, 100, 500, 10000}, {2, 101, 1000, 40000}}, "", 100, 101, 500, 1000},
    LayoutCase{"csv", row(15), csv, 2, {{1, 100.0234f, 12345.67f, 12345.67f}},
               "Corundum standard", 100.0234f, 100.0334f, 2.5f, 12345.67f},
    LayoutCase{"xy", read_xy_file, xy, 2, {{1, 20, 155, 1}, {2, 20.02f, 160, 12.4f}},
               "Si standard", 20, 20.02f, 155, 160},
    // Difference 10, -10, 0: R = 20, t = 30, ymin = -(2R + t) = -70.
    LayoutCase{"profile_old", read_prf_file, profile_old, 3,
               {{1, 10, 100, 90, 10}, {2, 10.05f, 200, 210, -10}, {3, 10.1f, 300, 300, 0}},
               "Quartz old layout", 10, 10.1f, -70, 300},
    LayoutCase{"profile_column", read_prf_file, profile_column, 3,
               {{1, 10, 100, 90, 10}, {2, 10.05f, 200, 210, -10}, {3, 10.1f, 300, 300, 0}},
               "Quartz column layout", 10, 10.1f, -70, 300}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The CSV reader keeps one row of YPf (the table's row-2 value is not compared for it).
TEST(LayoutColumns, CsvHasOneIntensityRow) {
  PlotParametros state = state_with_one_slot();
  ASSERT_EQ(run_reader(row(15), state, csv), 0);
  EXPECT_EQ(state.perfil[1].YPf.rows(), 1);
}

// The reflections of the two profile layouts, read off their columns.
TEST(LayoutColumns, ProfileReflections) {
  kit::test_hook::enable(true);
  PlotParametros old_state = state_with_one_slot();
  ASSERT_EQ(run_reader(read_prf_file, old_state, profile_old), 0);
  ASSERT_EQ(old_state.nrefl, 1);
  EXPECT_FLOAT_EQ(old_state.refl[0].position, 10.05f);
  EXPECT_EQ(old_state.refl[0].phase, 2);
  EXPECT_EQ(old_state.refl[0].hkl_label, "(   1  -1   0)      ");
  EXPECT_EQ(old_state.refl[0].hkl_code, 293699456);

  PlotParametros column_state = state_with_one_slot();
  ASSERT_EQ(run_reader(read_prf_file, column_state, profile_column), 0);
  ASSERT_EQ(column_state.nrefl, 1);
  EXPECT_FLOAT_EQ(column_state.refl[0].position, 10.05f);
  EXPECT_EQ(column_state.refl[0].phase, 1);  // mark 0 is phase 1
  EXPECT_EQ(column_state.refl[0].hkl_label, "(   1  -1   0)      ");
  EXPECT_EQ(column_state.refl[0].hkl_code, 9 * 16777216 + 129 * 65536 + 127 * 256 + 128);
  kit::test_hook::enable(false);
}

// The bank of a real time-of-flight instrument's "STD" file: 2679 points on 268 lines of 80
// columns, every line the one above. Point 2679 is the ninth pair of line 268 (165), at
// x = 24 + 2678 * 0.05 = 157.9.
TEST(LayoutColumns, GsasStdBankOfARealFile) {
  const std::string line =
      " 1   162 1   178 1   155 1   166 1   180 1   181 1   170 1   170 1   165 1   183\n";
  ASSERT_EQ(line.size(), 81u);
  PlotParametros state = state_with_one_slot();
  ASSERT_EQ(run_reader(row(14), state, "BANK 1 2679 268 CONST 2400 5 0 0\n" + repeated(line, 268)), 0);
  const pattern_profile& rec = state.perfil[1];
  ASSERT_EQ(rec.npts, 2679);
  const float counts[10] = {162, 178, 155, 166, 180, 181, 170, 170, 165, 183};
  for (int i = 1; i <= 2679; ++i) {
    ASSERT_EQ(rec.YPf(1, i), counts[(i - 1) % 10]) << i;
    ASSERT_EQ(rec.YPf(2, i), counts[(i - 1) % 10]) << i;
  }
  EXPECT_TRUE(near(rec.XPf(1, 2679), 157.9f));
  EXPECT_TRUE(near(rec.xmax, 157.9f));
  EXPECT_EQ(rec.ymin, 155.0f);
  EXPECT_EQ(rec.ymax, 183.0f);
}

}  // namespace
