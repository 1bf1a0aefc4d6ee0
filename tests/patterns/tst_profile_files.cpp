/*
 * Tests the zero shift of ancla_angular and both layouts of read_prf_file. ProfileRun passes text
 * to the reader through run_reader while the test hook records message boxes, and the checks then
 * read slot 1 of the state and its reflection list. Fixture files cover whole quartz profiles and
 * one failure each. Helper functions write column-layout lines field by field, and OldLayout
 * writes old-layout files, so single counts, codes, cuts and regions can be varied. Failures are
 * judged by status 1, the exact box texts, and what the state keeps or must not allocate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "kit/test_hook.h"
#include "patterns/ancla_angular.h"
#include "patterns/readers.h"
#include "reader_test_support.h"

// The expected values fit zero + c·cos θ + s·sin θ, with θ half the first argument: 0.1 + 0.2·cos
// 15° = 0.1 + 0.19319 = 0.29319.
TEST(AnclaAngular, CosineAndSineTermsUseTheta) {
  EXPECT_NEAR(ancla_angular(30.0f, 0.1f, 0.2f, 0.0f), 0.29319f, 1e-5f);
  // sin(45 deg) for 2theta = 90.
  EXPECT_NEAR(ancla_angular(90.0f, 0.0f, 0.0f, 1.0f), 0.70710678f, 1e-6f);
  EXPECT_FLOAT_EQ(ancla_angular(0.0f, 0.0f, 0.0f, 0.0f), 0.0f);
}

// With the fifth argument present, the result is the second argument alone. The first case would
// give about 0.37 under the angle formula but gives 0.1.
TEST(AnclaAngular, TimeOfFlightFlagKeepsOnlyTheZeroShift) {
  // Only the flag's presence counts, not its value.
  EXPECT_FLOAT_EQ(ancla_angular(30.0f, 0.1f, 0.2f, 0.3f, 0), 0.1f);
  EXPECT_FLOAT_EQ(ancla_angular(1000.0f, 5.0f, 9.0f, 9.0f, 1), 5.0f);
}

// ---- profile files ----

namespace {

using kit::test_hook::MessageBoxShown;

// Runs read_prf_file with the message boxes recorded (each answered with OK).
struct ProfileRun {
  // Slot 1 is the one the reader fills and the one record() returns.
  PlotParametros state = state_with_one_slot();
  // Stays -1 until run returns. The tests expect 0 for a file that was read and 1 for one that was
  // not.
  int status = -1;
  std::vector<std::string> boxes;  // the texts of the "Error Message" boxes, in order

  // Reads at once. run may be called again on the same object, as the fault tests do after seeding
  // earlier reflections into the state.
  explicit ProfileRun(const std::string& bytes) { run(bytes); }
  // The hook is switched on only around the reader, and each recorded box must carry the error
  // title and icon 3. Clearing boxes first makes the vector hold only this run's texts.
  void run(const std::string& bytes) {
    kit::test_hook::enable();
    status = run_reader(read_prf_file, state, bytes);
    boxes.clear();
    for (const MessageBoxShown& box : kit::test_hook::message_boxes()) {
      EXPECT_EQ(box.title, "Error Message");
      EXPECT_EQ(box.icon, 3);
      boxes.push_back(box.text);
    }
    kit::test_hook::enable(false);
  }
  // Slot 1, the only one state_with_one_slot is read for here.
  const pattern_profile& record() const { return state.perfil[1]; }
};

// Observed - calculated of the fixtures' twelve points.
constexpr float fixture_difference[12] = {2, -5, 10, -20, 50, 20, -50, 10, 10, -2, 5, -1};

// What the three angle fixtures share: twelve points from 10.0 by 0.1 shifted by the zero 0.01,
// the region 10.15..10.25 (shifted to 10.14..10.24) zeroing the third point's difference,
// ymax 1600 so a phase step of 100, and five reflections of two phases.
void expect_quartz_profile(const ProfileRun& run) {
  // Any failed ASSERT_ ends only this helper. The calling test goes on, but its failure is already
  // recorded.
  const pattern_profile& p = run.record();
  ASSERT_EQ(run.status, 0);
  EXPECT_TRUE(run.boxes.empty());
  ASSERT_EQ(p.npts, 12);
  // Three rows on both axes. In Y, row 1 is observed, row 2 calculated and row 3 the difference,
  // as point 6 shows: 1600 - 1580 = 20.
  ASSERT_EQ(p.XPf.rows(), 3);
  ASSERT_EQ(p.YPf.rows(), 3);
  for (int i = 1; i <= 12; ++i) {
    // Point 3 lands at 10.2 - 0.01 = 10.19, inside 10.14..10.24. Points 2 (10.09) and 4 (10.29)
    // fall outside. The 2e-5 tolerance absorbs float rounding of the sum.
    const float x = 10.0f + 0.1f * static_cast<float>(i - 1) - 0.01f;
    EXPECT_NEAR(p.XPf(1, i), x, 2e-5f) << i;
    EXPECT_EQ(p.XPf(2, i), p.XPf(1, i));
    EXPECT_EQ(p.XPf(3, i), p.XPf(1, i));
    // All three x rows must be the same corrected value.
    EXPECT_FLOAT_EQ(p.YPf(3, i), i == 3 ? 0.0f : fixture_difference[i - 1]) << i;
  }
  EXPECT_FLOAT_EQ(p.YPf(1, 6), 1600.0f);
  EXPECT_FLOAT_EQ(p.YPf(2, 6), 1580.0f);
  EXPECT_NEAR(run.state.excl_min[1], 10.14f, 1e-5f);
  EXPECT_NEAR(run.state.excl_max[1], 10.24f, 1e-5f);
  // R = 50 - (-50) = 100, t = 160.
  EXPECT_FLOAT_EQ(p.ymax, 1600.0f);
  // ymin = -(2R + t) = -(200 + 160), and diff_offset = -(R + t) = -260. In every extents check
  // here, t is a tenth of ymax.
  EXPECT_FLOAT_EQ(p.ymin, -360.0f);
  EXPECT_FLOAT_EQ(run.state.diff_offset, -260.0f);

  // nrefl and the vector's size must agree.
  ASSERT_EQ(run.state.nrefl, 5);
  ASSERT_EQ(run.state.refl.size(), 5u);
  const reflection& second = run.state.refl[1];
  EXPECT_FLOAT_EQ(second.position, 10.45f);  // never shifted
  EXPECT_EQ(second.phase, 2);
  EXPECT_EQ(second.hkl_label, "(   1   1   0)      ");
  // Phase byte 17 = 8·2 + 1 gives phase 2. The index bytes less 128 give h 1, k 1, l 0, which
  // matches the label.
  EXPECT_EQ(second.hkl_code, 17 * 16777216 + 129 * 65536 + 129 * 256 + 128);
  const reflection& third = run.state.refl[2];
  EXPECT_EQ(third.phase, 1);
  EXPECT_EQ(third.hkl_label, "(   1   1  -1)      ");
  // Phase byte 9 = 8·1 + 1 gives phase 1. The last byte, 127, gives l = -1.
  EXPECT_EQ(third.hkl_code, 9 * 16777216 + 129 * 65536 + 129 * 256 + 127);
}

}  // namespace

TEST(ProfileReader, ColumnLayoutPlus3) {
  ProfileRun run(fixture("profile_plus3.prf"));
  expect_quartz_profile(run);
  const pattern_profile& p = run.record();
  EXPECT_EQ(trimmed(p.title), "Quartz, column layout +3");
  EXPECT_EQ(p.title.size(), 80u);
  EXPECT_EQ(run.state.tof_axis, 0);
  EXPECT_EQ(p.scale_tag, "ANGL");
  EXPECT_FLOAT_EQ(p.lambda[0], 1.54056f);
  EXPECT_FLOAT_EQ(p.lambda[1], 1.54439f);
  // The column layout's x extents are its first and last corrected x.
  EXPECT_FLOAT_EQ(p.xmin, p.XPf(1, 1));
  EXPECT_FLOAT_EQ(p.xmax, p.XPf(1, 12));
}

// The fifth reflection comes from a point line of layout -3, not from a separate block.
TEST(ProfileReader, ColumnLayoutMinus3CarriesReflectionsBesideThePoints) {
  ProfileRun run(fixture("profile_minus3.prf"));
  expect_quartz_profile(run);
  EXPECT_EQ(run.record().scale_tag, "ANGL");
  EXPECT_FLOAT_EQ(run.state.refl[4].position, 11.0f);
  EXPECT_EQ(run.state.refl[4].hkl_label, "(   0   0   2)      ");
}

TEST(ProfileReader, OldLayout) {
  // A state that has not been read gives the scale_tag value the old layout must leave in place.
  PlotParametros before = state_with_one_slot();
  ProfileRun run(fixture("profile_old.prf"));
  expect_quartz_profile(run);
  const pattern_profile& p = run.record();
  EXPECT_EQ(trimmed(p.title), "Quartz, old layout");
  EXPECT_EQ(run.state.nphase, 2);
  // The header's unshifted range 10.0 to 11.1 does not hold the points shifted by the zero
  // 0.01 (9.99 to 11.09): the extents are the points'. The column layout's fields stay.
  EXPECT_FLOAT_EQ(p.xmin, p.XPf(1, 1));
  EXPECT_FLOAT_EQ(p.xmax, p.XPf(1, 12));
  EXPECT_NEAR(p.xmin, 9.99f, 1e-5f);
  EXPECT_NEAR(p.xmax, 11.09f, 1e-5f);
  EXPECT_EQ(p.scale_tag, before.perfil[1].scale_tag);
  EXPECT_EQ(run.state.tof_axis, 0);
}

// Points run from 995 by 10 to 1105. Only the zero moves them, as the test's name says.
TEST(ProfileReader, TimeOfFlightShiftsByTheZeroAlone) {
  ProfileRun run(fixture("profile_tof.prf"));
  ASSERT_EQ(run.status, 0);
  const pattern_profile& p = run.record();
  EXPECT_EQ(run.state.tof_axis, 1);
  EXPECT_EQ(p.scale_tag, "TOF ");
  EXPECT_FLOAT_EQ(p.lambda[0], 7.5f);
  EXPECT_FLOAT_EQ(p.lambda[1], 0.25f);
  EXPECT_FLOAT_EQ(run.state.excl_min[1], 995.0f);
  EXPECT_FLOAT_EQ(run.state.excl_max[1], 1095.0f);
  EXPECT_FLOAT_EQ(p.XPf(1, 1), 995.0f);
  EXPECT_FLOAT_EQ(p.XPf(1, 12), 1105.0f);
  // Both region bounds are inside: points at 995 and 1095 are zeroed, 1105 is not.
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(p.YPf(3, i), 0.0f) << i;
  EXPECT_FLOAT_EQ(p.YPf(3, 12), -1.0f);
  EXPECT_EQ(run.state.nrefl, 5);
  EXPECT_FLOAT_EQ(run.state.refl[1].position, 1020.0f);
}

// ---- error boxes of the column layout ----

struct ErrorBoxCase {
  // Name of a file under the fixture directory, also used for the test's name.
  const char* file;
  std::vector<std::string> boxes;
  // True when npts is 12 and XPf is allocated after the failure.
  bool points_allocated;  // the header went through
};
void PrintTo(const ErrorBoxCase& c, std::ostream* os) { *os << c.file; }

class ColumnLayoutErrors : public testing::TestWithParam<ErrorBoxCase> {};

TEST_P(ColumnLayoutErrors, ShowTheirBoxAndKeepWhatWasStored) {
  const ErrorBoxCase& c = GetParam();
  ProfileRun run(fixture(c.file));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.boxes, c.boxes);
  const pattern_profile& p = run.record();
  // rfind with position 0 only matches at the start, so this checks that the title begins with
  // that prefix.
  EXPECT_EQ(p.title.rfind("Quartz, column layout", 0), 0u) << "the title of line 1 stays";
  EXPECT_EQ(p.npts, c.points_allocated ? 12 : 0);
  EXPECT_EQ(p.XPf.allocated(), c.points_allocated);
  EXPECT_EQ(p.ymin, 0.0f) << "no extents after a failure";
  EXPECT_EQ(run.state.diff_offset, 0.0f);
}

// Only error_layout shows two boxes: the layout message, then the headings line as it was read.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ColumnLayoutErrors,
    testing::Values(
        ErrorBoxCase{"error_header7.prf",
                     {"Error reading (col=7): nphases,npts,lambda1,lambda2, glb1, ..."}, false},
        ErrorBoxCase{"error_header8.prf",
                     {"Error reading (col=8): nphases,npts,lambda1,lambda2, glb1, ..."}, false},
        ErrorBoxCase{"error_columns.prf", {"Error in number of columns"}, false},
        ErrorBoxCase{"error_counts.prf", {"Error reading: ic, nvk"}, true},
        ErrorBoxCase{"error_propagation.prf", {"Error reading propagation vectors"}, true},
        ErrorBoxCase{"error_regions.prf", {"Error reading excluded regions"}, true},
        ErrorBoxCase{"error_headings.prf", {"Error reading headings of columns"}, true},
        ErrorBoxCase{"error_profile_plus3.prf", {"Error reading profile for Prf=+3"}, true},
        ErrorBoxCase{"error_reflection_plus3.prf", {"Error reading reflections for Prf=+3"}, true},
        ErrorBoxCase{"error_profile_minus3.prf", {"Error reading profile for Prf=-3"}, true},
        ErrorBoxCase{"error_layout.prf",
                     {"Error! Prf is not => Prf=+3 or Prf=-3!",
                      "Line read:      2Theta\tYobs\tYcal\tYobs-Ycal\tBackg\tPosr\tCode"},
                     true}),
    [](const testing::TestParamInfo<ErrorBoxCase>& info) {
      // "error_header7.prf" becomes "error_header7", since test names may not hold a '.'.
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// The failure in the +3 reflection block comes after the points and the header. Point 12's count,
// the first reflection and the angle axis are still in the state, and nrefl keeps the declared 5.
TEST(ColumnLayoutErrors, PointsReadBeforeAFailureStay) {
  ProfileRun run(fixture("error_reflection_plus3.prf"));
  const pattern_profile& p = run.record();
  EXPECT_FLOAT_EQ(p.YPf(1, 12), 100.0f);
  EXPECT_FLOAT_EQ(run.state.refl[0].position, 10.3f);
  EXPECT_EQ(run.state.nrefl, 5);
  EXPECT_EQ(run.state.tof_axis, 0);
  EXPECT_EQ(p.scale_tag, "ANGL");
}

// ---- column layout built line by line ----

namespace {

// snprintf cuts any output beyond 255 characters. The lines built here stay well under that, since
// the longest reflection line has 73 columns.
std::string format(const char* pattern, auto... values) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, values...);
  return text;
}

// I3,I7,5F12.5
std::string header7(int phases, int n, double v1, double v2, double v3, double v4, double v5) {
  // Seventy columns. A value wider than its width widens the line instead of being cut, so 70000
  // or 999999 still fits the 7-column count.
  return format("%3d%7d%12.5f%12.5f%12.5f%12.5f%12.5f", phases, n, v1, v2, v3, v4, v5);
}

// Forty-six characters once the leading blanks are trimmed, the length that selects layout +3. The
// tests pass 52 'h' where they want layout -3.
std::string headings_plus3() { return std::string(10, ' ') + std::string(36, 'h'); }

// F12.4,4(A,F8.0)
std::string point(double x, double observed, double calculated) {
  // Columns: x 1-12, observed 14-21, calculated 23-30, difference 32-39 and background 41-48, with
  // a tab in 13, 22, 31 and 40. The difference is written from the two values, and the background
  // is always 0.
  return format("%12.4f\t%8.1f\t%8.1f\t%8.1f\t%8.1f", x, observed, calculated,
                observed - calculated, 0.0);
}

// F12.4,37X,I8,A,A,3I3,A,A,I3
std::string reflection_line(double position, int mark, int h, int k, int l) {
  // Position in 1-12, 37 blanks in 13-49, mark in 50-57, a tab in 58 and "(" in 59. Then h, k and
  // l take 60-68, ")" takes 69 and a tab 70. The last integer, always 1, takes 71-73.
  return format("%12.4f%37s%8d\t(%3d%3d%3d)\t%3d", position, "", mark, h, k, l, 1);
}

// Every line, the last one too, ends with a newline.
std::string profile_text(const std::vector<std::string>& file_lines) {
  std::string text;
  for (const std::string& line : file_lines) text += line + "\n";
  return text;
}

// The lines, then `times` copies of `line`.
std::vector<std::string> with_lines(std::vector<std::string> file_lines, const std::string& line, int times) {
  // Builds the tens of thousands of point or reflection lines the count fault cases need.
  file_lines.insert(file_lines.end(), static_cast<std::size_t>(times), line);
  return file_lines;
}

}  // namespace

struct HeaderCase {
  const char* name;
  std::string header;
  int tof_axis;
  const char* scale_tag;
  float lambda1, lambda2;
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class ColumnLayoutHeader : public testing::TestWithParam<HeaderCase> {};

// Title, header, counts "0 0 0", +3 headings and one point at x 1000: the smallest file that
// reads, so only the header varies between cases.
TEST_P(ColumnLayoutHeader, TellsAngleFromTimeOfFlight) {
  const HeaderCase& c = GetParam();
  ProfileRun run(profile_text({"title", c.header, "0 0 0", headings_plus3(), point(1000, 5, 4)}));
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_EQ(run.state.tof_axis, c.tof_axis);
  EXPECT_EQ(run.record().scale_tag, c.scale_tag);
  EXPECT_FLOAT_EQ(run.record().lambda[0], c.lambda1);
  EXPECT_FLOAT_EQ(run.record().lambda[1], c.lambda2);
}

// With seven fields, a sixth field above 10 makes the axis time of flight, and the wavelengths
// become the sixth and seventh fields; exactly 10 stays an angle. With an eighth I5 field only the
// value 1 selects time of flight, and 2 keeps the first two fields as wavelengths.
INSTANTIATE_TEST_SUITE_P(
    Headers, ColumnLayoutHeader,
    testing::Values(
        HeaderCase{"seven_fields_angle", header7(1, 1, 1.54056, 1.54439, 0, 0, 0), 0, "ANGL",
                   1.54056f, 1.54439f},
        HeaderCase{"seven_fields_sixth_above_10", header7(1, 1, 0, 0, 0, 1000, 2.5), 1, "TOF ",
                   1000.0f, 2.5f},
        HeaderCase{"seven_fields_sixth_exactly_10", header7(1, 1, 0.5, 0.6, 0, 10, 2.5), 0, "ANGL",
                   0.5f, 0.6f},
        HeaderCase{"eight_fields_flag_1", header7(1, 1, 0.5, 0.6, 0, 3, 4) + format("%5d", 1), 1,
                   "TOF ", 3.0f, 4.0f},
        HeaderCase{"eight_fields_flag_2", header7(1, 1, 0.5, 0.6, 0, 3, 4) + format("%5d", 2), 0,
                   "ANGL", 0.5f, 0.6f}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

struct DispatchCase {
  const char* name;
  std::string bytes;
  std::string title;
  bool boxes;
};
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class ProfileDispatch : public testing::TestWithParam<DispatchCase> {};

// No case here reads: each ends with status 1 and no points. They differ only in the title kept
// and whether a box appeared.
TEST_P(ProfileDispatch, ChoosesByTheFirstFourCharacters) {
  const DispatchCase& c = GetParam();
  ProfileRun run(c.bytes);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(trimmed(run.record().title), c.title);
  EXPECT_EQ(!run.boxes.empty(), c.boxes);
  EXPECT_EQ(run.record().npts, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ProfileDispatch,
    testing::Values(
        DispatchCase{"empty_file", "", "", false},
        DispatchCase{"one_line", "just a title\n", "just a title", false},
        DispatchCase{"igor_stub_keeps_no_title", "IGOR profile\n" + header7(1, 1, 0, 0, 0, 0, 0) + "\n",
                     "", false},
        DispatchCase{"sint_stub_keeps_the_title", "single crystal\nSint 1 2 3\n", "single crystal",
                     false},
        DispatchCase{"lower_case_igor_goes_to_the_column_layout", "igor\nnot a header\n", "igor",
                     true},
        DispatchCase{"blank_before_3111_goes_to_the_column_layout",
                     "old\n 3111 1 2 3 4 5\n", "old", true}),
    [](const testing::TestParamInfo<DispatchCase>& info) { return info.param.name; });

// The free-format counts may run over several lines and take commas. The two phases' reflection
// counts, 120 and 80, make 200 reflections, allocated before the file ends ahead of the headings.
TEST(ColumnLayoutCounts, MayBeSpreadOverSeveralLines) {
  for (const auto& counts : std::vector<std::vector<std::string>>{{"120 80 0 0 0"},
                                                                  {"120", "80, 0", "0", "0"}}) {
    std::vector<std::string> file = {"t", header7(2, 1, 0, 0, 0, 0, 0)};
    file.insert(file.end(), counts.begin(), counts.end());
    ProfileRun run(profile_text(file));  // ends before the headings
    EXPECT_EQ(run.state.nrefl, 200);
    EXPECT_EQ(run.state.refl.size(), 200u);
    EXPECT_EQ(run.boxes, std::vector<std::string>{"Error reading headings of columns"});
  }
}

TEST(ColumnLayoutPhases, TenPhasesReadTwoListsAndNegativePhaseValues) {
  // Phases 9 and 10 start a new list on the line after the first list ended, whatever else
  // that line holds.
  std::vector<std::string> file = {"ten phases", header7(10, 3, 1.5, 1.5, 0, 0, 0),
                                   "1 1 1 1 1 1 1 1", "0 0 0 0 0 0 0 0 77 77", "1 1 0 0 0",
                                   headings_plus3(), point(10, 100, 90), point(11, 1600, 1500),
                                   point(12, 100, 110)};
  // Reflection j has mark -(j - 1)·100, so phase j, and indices (j 0 1).
  for (int j = 1; j <= 10; ++j) file.push_back(reflection_line(10 + j, -(j - 1) * 100, j, 0, 1));
  ProfileRun run(profile_text(file));
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.state.nrefl, 10);
  EXPECT_EQ(run.state.refl[1].phase, 2);
  // Phase byte 17 gives phase 2. Index bytes 130, 128 and 129 give h 2, k 0, l 1.
  EXPECT_EQ(run.state.refl[1].hkl_code, 17 * 16777216 + 130 * 65536 + 128 * 256 + 129);
  const reflection& tenth = run.state.refl[9];
  EXPECT_EQ(tenth.phase, 10);
  EXPECT_EQ(tenth.hkl_code, -15 * 16777216 + 138 * 65536 + 128 * 256 + 129);  // v = 8 - 10
  // A phase beyond 8 gives a negative phase byte and so a negative code.
  EXPECT_LT(tenth.hkl_code, 0);
  EXPECT_EQ(tenth.hkl_label, "(  10   0   1)      ");
}

// Mark 0 still gives phase 1 though both points stay at 15 or below.
TEST(ColumnLayoutPhases, LowPatternGivesStepZeroAndPhaseOne) {
  ProfileRun run(profile_text({"low", header7(2, 2, 1.5, 1.5, 0, 0, 0), "1 1 0 0 0",
                               headings_plus3(), point(10, 15, 14), point(11, 3, 2),
                               reflection_line(10.5, 0, 1, 0, 0),
                               reflection_line(10.7, -1, 2, 0, 0)}));
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.state.refl[0].phase, 1);
  // A mark that matches no phase leaves the reflection without a phase and code.
  EXPECT_EQ(run.state.refl[1].phase, 0);
  EXPECT_EQ(run.state.refl[1].hkl_code, 0);
  EXPECT_EQ(run.state.refl[1].hkl_label, "(   2   0   0)      ");
}

TEST(ColumnLayoutExtents, FollowTheDifferenceSpreadAndTheHeight) {
  // Maxima 1000 observed and 1200 calculated, differences from -50 to 30.
  ProfileRun run(profile_text({"spread", header7(1, 3, 1.5, 1.5, 0, 0, 0), "0 0 0",
                               headings_plus3(), point(10, 1000, 970), point(11, 1150, 1200),
                               point(12, 10, 10)}));
  ASSERT_EQ(run.status, 0);
  EXPECT_FLOAT_EQ(run.record().ymax, 1200.0f);
  // R = 30 - (-50) = 80 and t = 1200 / 10 = 120. ymin = -(2·80 + 120) = -280 and diff_offset =
  // -(80 + 120) = -200. ymax is the calculated maximum, not the observed one.
  EXPECT_FLOAT_EQ(run.record().ymin, -280.0f);
  EXPECT_FLOAT_EQ(run.state.diff_offset, -200.0f);
}

TEST(ColumnLayoutMinus3, ReflectionsBeyondTheLastPointAreNotKept) {
  // After the point's five fields, each -3 line carries one reflection: a tab, its position, its
  // mark, (h k l) and the last integer.
  std::string line1 = point(10, 100, 90) + format("\t%12.4f\t%8d\t(%3d%3d%3d)\t%3d", 10.1, 0, 1, 0, 0, 1);
  std::string line2 = point(11, 200, 190) + format("\t%12.4f\t%8d\t(%3d%3d%3d)\t%3d", 10.2, 0, 2, 0, 0, 1);
  // A count beyond the lines the whole file has reads the same: the points' lines hold those
  // that are kept.
  for (const char* counts : {"3 0 0", "900000 0 0"}) {
    SCOPED_TRACE(counts);
    ProfileRun run(profile_text({"m3", header7(1, 2, 1.5, 1.5, 0, 0, 0), counts,
                                 std::string(52, 'h'), line1, line2, "spare line"}));
    ASSERT_EQ(run.status, 0);
    // nrefl and refl both shrink to the two reflections the point lines held, and "spare line" is
    // never read as one.
    EXPECT_EQ(run.state.nrefl, 2);
    EXPECT_EQ(run.state.refl.size(), 2u);
    EXPECT_FLOAT_EQ(run.state.refl[1].position, 10.2f);
  }
}

// With zero points, the reflections are still read and nothing is computed from the arrays. The
// read ends with status 1 and no box.
TEST(ColumnLayoutNoPoints, ReadsTheReflectionsAndComputesNothingFromArrays) {
  ProfileRun run(profile_text({"no points", header7(1, 0, 1.5, 1.5, 0, 0, 0), "1 0 0",
                               headings_plus3(), reflection_line(10.5, 0, 1, 1, 1)}));
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_FALSE(run.record().XPf.allocated());
  EXPECT_EQ(run.state.nrefl, 1);
  EXPECT_EQ(run.state.refl[0].phase, 1);
  EXPECT_EQ(run.record().ymin, 0.0f);
}

// Counts beyond the lists and negative counts end the reader with the box of the line that
// holds them; nothing is allocated for them. A file that runs short ends it with the box of the
// section that runs short, whatever its counts (nothing is allocated for counts beyond the
// file), as does a section whose last line stops inside a value it still needs.
struct CountFaultCase {
  const char* name;
  std::vector<std::string> lines;
  std::string box;
};
void PrintTo(const CountFaultCase& c, std::ostream* os) { *os << c.name; }

class ColumnLayoutCountFaults : public testing::TestWithParam<CountFaultCase> {};

// The first, empty run only builds the state. Three blank reflections and nrefl 3 then stand for a
// profile read before, and the second run is the one checked.
TEST_P(ColumnLayoutCountFaults, FailWithTheirBox) {
  const CountFaultCase& c = GetParam();
  ProfileRun run("");
  run.state.refl.assign(3, reflection{});  // an earlier profile's reflections
  run.state.nrefl = 3;
  run.run(profile_text(c.lines));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.boxes, std::vector<std::string>{c.box});
  // Every corrupt count here is far above 1000, so this holds when no array was allocated for that
  // count.
  EXPECT_FALSE(run.record().XPf.allocated() && run.record().XPf.points() > 1000);
  // The reflection vector may shrink but never grows to a corrupt count.
  EXPECT_LE(run.state.refl.size(), 3u) << "refl is not replaced for a corrupt count";
}

// Box of the column header, shared by the cases whose phase or point count is out of range.
const std::string header_box = "Error reading (col=7): nphases,npts,lambda1,lambda2, glb1, ...";

INSTANTIATE_TEST_SUITE_P(
    Files, ColumnLayoutCountFaults,
    testing::Values(
        CountFaultCase{"seventeen_phases", {"t", header7(17, 1, 0, 0, 0, 0, 0)}, header_box},
        CountFaultCase{"negative_phases", {"t", header7(-1, 1, 0, 0, 0, 0, 0)}, header_box},
        CountFaultCase{"negative_points", {"t", header7(1, -5, 0, 0, 0, 0, 0)}, header_box},
        CountFaultCase{"points_beyond_the_file", {"t", header7(1, 999999, 0, 0, 0, 0, 0), "0 0 0"},
                       "Error reading headings of columns"},
        CountFaultCase{"many_points_cut",
                       with_lines({"t", header7(1, 70000, 0, 0, 0, 0, 0), "0 0 0", headings_plus3()},
                                  point(10, 100, 90), 60000),
                       "Error reading profile for Prf=+3"},
        CountFaultCase{"many_points_cut_minus3",
                       with_lines({"t", header7(1, 70000, 0, 0, 0, 0, 0), "0 0 0", std::string(52, 'h')},
                                  point(10, 100, 90), 60000),
                       "Error reading profile for Prf=-3"},
        CountFaultCase{"many_reflections_cut",
                       with_lines({"t", header7(1, 1, 0, 0, 0, 0, 0), "70000 0 0", headings_plus3(),
                                   point(10, 100, 90)},
                                  reflection_line(10.5, 0, 1, 0, 0), 60000),
                       "Error reading reflections for Prf=+3"},
        CountFaultCase{"negative_reflection_count", {"t", header7(1, 1, 0, 0, 0, 0, 0), "-1 0 0"},
                       "Error reading: ic, nvk"},
        CountFaultCase{"negative_vector_count", {"t", header7(1, 1, 0, 0, 0, 0, 0), "0 -1 0"},
                       "Error reading: ic, nvk"},
        CountFaultCase{"reflection_counts_overflow",
                       {"t", header7(2, 1, 0, 0, 0, 0, 0), "2000000000 2000000000 0 0 0"},
                       "Error reading: ic, nvk"},
        CountFaultCase{"reflections_beyond_the_file",
                       {"t", header7(1, 1, 0, 0, 0, 0, 0), "900000 0 0"}, "Error reading headings of columns"},
        CountFaultCase{"eleven_regions", {"t", header7(1, 1, 0, 0, 0, 0, 0), "0 0 11"},
                       "Error reading excluded regions"},
        // A negative region count skips one line; a file that ends there has run short.
        CountFaultCase{"negative_regions_at_the_end", {"t", header7(1, 1, 0, 0, 0, 0, 0), "0 0 -1"},
                       "Error reading excluded regions"},
        // Last lines cut inside a value: under F12.4,4(A,F8.0) the calculated value takes
        // columns 23-30 and the line ends at column 26; under F12.4,37X,I8,A,A,3I3,A,A,I3 h
        // takes columns 60-62 and the line ends at column 60.
        CountFaultCase{"last_point_cut",
                       {"t", header7(1, 2, 0, 0, 0, 0, 0), "0 0 0", headings_plus3(), point(10, 100, 90),
                        point(10.1, 100, 90).substr(0, 26)},
                       "Error reading profile for Prf=+3"},
        CountFaultCase{"last_reflection_cut",
                       {"t", header7(1, 1, 0, 0, 0, 0, 0), "1 0 0", headings_plus3(), point(10, 100, 90),
                        reflection_line(10.5, 0, 1, 0, 0).substr(0, 60)},
                       "Error reading reflections for Prf=+3"},
        CountFaultCase{"last_point_cut_minus3",
                       {"t", header7(1, 2, 0, 0, 0, 0, 0), "0 0 0", std::string(52, 'h'), point(10, 100, 90),
                        point(10.1, 100, 90).substr(0, 26)},
                       "Error reading profile for Prf=-3"},
        CountFaultCase{"last_region_cut", {"t", header7(1, 1, 0, 0, 0, 0, 0), "0 0 1", "      10.00000" "       1"},
                       "Error reading excluded regions"}),
    [](const testing::TestParamInfo<CountFaultCase>& info) { return info.param.name; });

// The last line of a section cut at a column: a cut inside or before a field that is read and
// not kept (a separator, the file's difference, the background, a reflection's last integer)
// reads as the whole line does; a cut one column inside the kept value beside it fails.
struct LastLineCut {
  const char* name;
  std::vector<std::string> lines;  // the file before its last line
  std::string last;
  std::size_t columns;  // the last line keeps this many columns
  std::string box;      // empty: the cut line reads as the whole one
};
void PrintTo(const LastLineCut& c, std::ostream* os) { *os << c.name; }

class ColumnLayoutLastLineCuts : public testing::TestWithParam<LastLineCut> {};

// The whole file must read before its cut is compared. The cut must also be shorter than the line,
// or the two runs would read the same text.
TEST_P(ColumnLayoutLastLineCuts, FailOnlyInsideAKeptValue) {
  const LastLineCut& c = GetParam();
  std::vector<std::string> file = c.lines;
  file.push_back(c.last);
  const ProfileRun whole(profile_text(file));
  ASSERT_EQ(whole.status, 0);
  ASSERT_LT(c.columns, c.last.size());
  // Keeps the first `columns` characters of the last line. Its newline is added again by
  // profile_text.
  file.back() = c.last.substr(0, c.columns);
  const ProfileRun cut(profile_text(file));
  if (!c.box.empty()) {
    EXPECT_EQ(cut.status, 1);
    EXPECT_EQ(cut.boxes, std::vector<std::string>{c.box});
    return;
  }
  ASSERT_EQ(cut.status, 0);
  EXPECT_TRUE(cut.boxes.empty());
  const pattern_profile& p = cut.record();
  const pattern_profile& q = whole.record();
  ASSERT_EQ(p.npts, q.npts);
  // Row 3 is compared too. A cut inside the file's difference field must still give the same
  // difference, as the struct's comment states.
  for (int i = 1; i <= p.npts; ++i) {
    EXPECT_EQ(p.XPf(1, i), q.XPf(1, i)) << i;
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(p.YPf(row, i), q.YPf(row, i)) << row << ", " << i;
  }
  ASSERT_EQ(cut.state.nrefl, whole.state.nrefl);
  for (std::size_t k = 0; k < static_cast<std::size_t>(cut.state.nrefl); ++k) {
    EXPECT_EQ(cut.state.refl[k].position, whole.state.refl[k].position) << k;
    EXPECT_EQ(cut.state.refl[k].hkl_code, whole.state.refl[k].hkl_code) << k;
    EXPECT_EQ(cut.state.refl[k].hkl_label, whole.state.refl[k].hkl_label) << k;
  }
}

namespace {

// A line of layout -3 with its reflection, written by hand under
// F12.4,4(A,F8.0),A,F12.4,A,I8,A,A,3I3,A,A,I3: x in columns 1-12, observed 14-21, calculated
// 23-30, difference 32-39, background 41-48, position 50-61, mark 63-70, h 73-75, k 76-78,
// l 79-81, the last integer 84-86; a tab in 13, 22, 31, 40, 49, 62, 71 and 83, "(" in 72 and
// ")" in 82.
const std::string minus3_both =
    "     10.1000\t   120.0\t   125.0\t    -5.0\t    50.0\t     10.4500\t    -100\t(  1  1  0)\t  1";

// Box texts of the three sections a cut last line can fail in.
const std::string plus3_box = "Error reading profile for Prf=+3";
const std::string plus3_reflection_box = "Error reading reflections for Prf=+3";
const std::string minus3_box = "Error reading profile for Prf=-3";

// Two points are declared and one point line is given, so the line under test is the second
// point's.
std::vector<std::string> plus3_points() {
  return {"t", header7(1, 2, 0, 0, 0, 0, 0), "0 0 0", headings_plus3(), point(10, 100, 90)};
}
// One reflection is declared after the single point, so the line under test is that reflection's.
std::vector<std::string> plus3_reflections() {
  return {"t", header7(1, 1, 0, 0, 0, 0, 0), "1 0 0", headings_plus3(), point(10, 100, 90)};
}
// One point and one reflection are declared with no line for them, so minus3_both, as the last
// line, holds both.
std::vector<std::string> minus3_one_line() {
  return {"t", header7(1, 1, 0, 0, 0, 0, 0), "1 0 0", std::string(52, 'h')};
}
// minus3_both already holds the one declared reflection, so the last line, the second point's, is
// read for its point fields.
std::vector<std::string> minus3_points() {
  return {"t", header7(1, 2, 0, 0, 0, 0, 0), "1 0 0", std::string(52, 'h'), minus3_both};
}

}  // namespace

// Layout +3 points, F12.4,4(A,F8.0): calculated 23-30, then the separator, the difference,
// the separator and the background. Reflections, F12.4,37X,I8,A,A,3I3,A,A,I3: mark 50-57,
// h 60-62, k 63-65, l 66-68, then two characters and the last integer 71-73.
INSTANTIATE_TEST_SUITE_P(
    Files, ColumnLayoutLastLineCuts,
    testing::Values(
        LastLineCut{"plus3_inside_calculated", plus3_points(), point(10.1, 120, 125), 29, plus3_box},
        LastLineCut{"plus3_after_calculated", plus3_points(), point(10.1, 120, 125), 30, ""},
        LastLineCut{"plus3_after_separator", plus3_points(), point(10.1, 120, 125), 31, ""},
        LastLineCut{"plus3_inside_difference", plus3_points(), point(10.1, 120, 125), 35, ""},
        LastLineCut{"plus3_inside_background", plus3_points(), point(10.1, 120, 125), 44, ""},
        LastLineCut{"plus3_reflection_inside_l", plus3_reflections(), reflection_line(10.5, 0, 1, 1, 2), 67,
                    plus3_reflection_box},
        LastLineCut{"plus3_reflection_after_l", plus3_reflections(), reflection_line(10.5, 0, 1, 1, 2), 68, ""},
        LastLineCut{"plus3_reflection_inside_last", plus3_reflections(), reflection_line(10.5, 0, 1, 1, 2), 72,
                    ""},
        // A cut in the separators after the mark still leaves h, k and l out.
        LastLineCut{"plus3_reflection_after_mark", plus3_reflections(), reflection_line(10.5, 0, 1, 1, 2), 58,
                    plus3_reflection_box},
        LastLineCut{"minus3_inside_calculated", minus3_points(), point(10.2, 180, 170), 29, minus3_box},
        LastLineCut{"minus3_after_calculated", minus3_points(), point(10.2, 180, 170), 30, ""},
        LastLineCut{"minus3_inside_background", minus3_points(), point(10.2, 180, 170), 44, ""},
        LastLineCut{"minus3_both_inside_l", minus3_one_line(), minus3_both, 80, minus3_box},
        LastLineCut{"minus3_both_after_l", minus3_one_line(), minus3_both, 81, ""},
        LastLineCut{"minus3_both_inside_last", minus3_one_line(), minus3_both, 85, ""},
        // A cut in the background still leaves the reflection's position out.
        LastLineCut{"minus3_both_inside_background", minus3_one_line(), minus3_both, 44, minus3_box}),
    [](const testing::TestParamInfo<LastLineCut>& info) { return info.param.name; });

// profile_plus3.prf with its last point line cut after the calculated value (column 30), in
// the separator and difference (39) and in the background (44) reads its twelve points; cut
// inside the calculated value (26) it fails.
TEST(ProfileReader, ColumnLayoutPlus3LastPointCutAfterTheCalculatedValue) {
  std::string text = fixture("profile_plus3.prf");
  const std::size_t last_point = text.find("     11.1000\t");
  ASSERT_NE(last_point, std::string::npos);
  const std::size_t line_end = text.find('\n', last_point);
  for (std::size_t columns : {30u, 39u, 44u, 26u}) {
    SCOPED_TRACE(columns);
    std::string cut = text;
    // Erases the rest of the last point line after `columns` characters. Cut at 26, the calculated
    // value in 23-30 is broken and the read must fail; cut at 30, 39 or 44, it must read all
    // twelve points.
    cut.erase(last_point + columns, line_end - last_point - columns);
    const ProfileRun run(cut);
    if (columns == 26) {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.boxes, std::vector<std::string>{plus3_box});
    } else {
      expect_quartz_profile(run);
    }
  }
}

// ---- old layout built line by line ----

namespace {

struct OldLayout {
  int nphase = 1;
  int n = 2;
  std::vector<int> counts = {1};
  std::vector<std::string> count_lines;  // replaces the counts line(s) when not empty
  std::vector<int> codes = {9 * 16777216 + 129 * 65536 + 128 * 256 + 128};
  std::vector<float> positions = {10.5f};
  std::string positions_line;  // replaces the positions line when not empty
  int regions = 0;
  std::vector<std::string> region_lines;

  std::string text() const {
    std::vector<std::string> file = {"old", "3111",
                                     format("%8.3f%8.3f%8.5f%8d", 10.1, 10.0, 0.1, 0),
                                     format("%3d%7d%10.5f%10.5f%10.5f%10.5f%10.5f", nphase, n, 0.0,
                                            0.0, 0.0, 0.0, 0.0)};
    if (count_lines.empty()) {
      std::string line;
      // Each phase's count in I5, then one I5 zero per count for the second integers.
      for (int c : counts) line += format("%5d", c);
      for (std::size_t j = 0; j < counts.size(); ++j) line += format("%5d", 0);
      file.push_back(line);
    } else {
      file.insert(file.end(), count_lines.begin(), count_lines.end());
    }
    // Pass 0 writes observed 100 + i and pass 1 calculated 90 + i, each as F7.0,1X, so every
    // point's difference is 10.
    for (int pass = 0; pass < 2; ++pass) {
      std::string line;
      // A count beyond 1000 stands for a corrupt one: its values are not written.
      const int written = std::min(std::max(n, 0), 1000);
      for (int i = 0; i < written; ++i) {
        line += format("%7.0f ", pass == 0 ? 100.0 + i : 90.0 + i);
        // A line ends after every eighth value and after the last one, as 8(F7.0,1X) reads them.
        if (i % 8 == 7 || i == written - 1) {
          file.push_back(line);
          line.clear();
        }
      }
      // An empty block still gets a line, which the reader must pass over.
      if (written == 0) file.push_back("no intensities");
    }
    std::string line;
    // One I10 per code. Its placeholder line stands in when there are none.
    for (int c : codes) line += format("%10d", c);
    file.push_back(codes.empty() ? "no codes" : line);
    line.clear();
    for (float p : positions) line += format("%8.3f", p);
    // One F8.3 per position. positions_line overrides both the written line and the placeholder.
    file.push_back(!positions_line.empty() ? positions_line : positions.empty() ? "no positions" : line);
    // Region count in I8. With none, no region lines follow.
    file.push_back(format("%8d", regions));
    file.insert(file.end(), region_lines.begin(), region_lines.end());
    return profile_text(file);
  }
};

}  // namespace

TEST(OldLayout, TenPhasesTakeASecondCountsLine) {
  OldLayout old;
  old.nphase = 10;
  // 8I5,8I3: the counts of phases 1..8 and their second integers; then 2I5,2I5,I5.
  old.count_lines = {"    0    0    0    0    0    0    0    0  0  0  0  0  0  0  0  0",
                     "    1    2    0    0    9"};
  old.codes = {81 * 16777216 + 128 * 65536 + 128 * 256 + 129, 9 * 16777216,
               9 * 16777216 + 1};
  // Phases 9 and 10 declare 1 and 2 reflections on the second counts line, so three codes and
  // three positions.
  old.positions = {10.1f, 10.2f, 10.3f};
  ProfileRun run(old.text());
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.state.nrefl, 3);
  EXPECT_EQ(run.state.nphase, 10);
  EXPECT_EQ(run.state.refl[0].phase, 10);  // phase byte 8 * 10 + 1
  EXPECT_EQ(run.state.refl[0].hkl_label, "(   0   0   1)      ");
  EXPECT_FLOAT_EQ(run.state.refl[2].position, 10.3f);
}

struct CodeCase {
  const char* name;
  int code;
  int phase;
  const char* label;
};
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class OldLayoutCodes : public testing::TestWithParam<CodeCase> {};

// Each code is stored as written, with its phase and label decoded from it.
TEST_P(OldLayoutCodes, DecodePhaseAndIndices) {
  OldLayout old;
  old.codes = {GetParam().code};
  ProfileRun run(old.text());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.state.refl[0].hkl_code, GetParam().code);
  EXPECT_EQ(run.state.refl[0].phase, GetParam().phase);
  EXPECT_EQ(run.state.refl[0].hkl_label, GetParam().label);
}

// Each index fills four columns and the label is padded to twenty characters, so -128 and -127
// touch their neighbours. Bytes 255, 0 and 1 give 127, -128 and -127.
INSTANTIATE_TEST_SUITE_P(
    Codes, OldLayoutCodes,
    testing::Values(
        CodeCase{"phase_two", 17 * 16777216 + 129 * 65536 + 127 * 256 + 128, 2,
                 "(   1  -1   0)      "},
        CodeCase{"phase_one_origin", 9 * 16777216 + 128 * 65536 + 128 * 256 + 128, 1,
                 "(   0   0   0)      "},
        CodeCase{"extreme_indices", 9 * 16777216 + 255 * 65536 + 0 * 256 + 1, 1,
                 "( 127-128-127)      "},
        // A negative code: indices from its magnitude, phase 8 - (code / 2^27).
        CodeCase{"negative_code", -(17 * 16777216 + 129 * 65536 + 127 * 256 + 128), 10,
                 "(   1  -1   0)      "}),
    [](const testing::TestParamInfo<CodeCase>& info) { return info.param.name; });

// Zero counts, no codes and no positions still each take their line. The region 10.0..10.0 then
// holds point 1 at x 10.0 but not point 2 at 10.1.
TEST(OldLayout, EmptyGroupsStillTakeTheirLine) {
  OldLayout old;
  old.counts = {0};
  old.codes = {};
  old.positions = {};
  old.regions = 1;
  old.region_lines = {format("%8.2f%8.2f", 10.0, 10.0)};
  ProfileRun run(old.text());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.state.nrefl, 0);
  EXPECT_EQ(run.record().YPf(3, 1), 0.0f);  // x 10.0 inside the one-point region
  EXPECT_EQ(run.record().YPf(3, 2), 10.0f);
}

// Without regions, both points keep the difference 100 - 90 and 101 - 91.
TEST(OldLayout, NoRegionsZeroNothing) {
  OldLayout old;
  ProfileRun run(old.text());
  ASSERT_EQ(run.status, 0);
  EXPECT_EQ(run.record().YPf(3, 1), 10.0f);
  EXPECT_EQ(run.record().YPf(3, 2), 10.0f);
  EXPECT_FLOAT_EQ(run.record().XPf(1, 2), 10.1f);
}

// A negative region count reads no region and skips one line; the read goes on as with none.
TEST(ProfileRegions, ANegativeCountSkipsOneLineInBothLayouts) {
  // Start 1.0, end 1.2 and step 0.1 give three points, and a zero reflection count. The two empty
  // lines take the places of the codes and the positions.
  const std::string old_layout =
      "t\n3111\n   1.200   1.000 0.10000       0\n"
      "  1      3   1.54056   1.54439   0.00000   0.00000   0.00000\n    0    0\n"
      "   10.0    20.0    30.0 \n    9.0    18.0    27.0 \n\n\n";
  const std::vector<std::string> points = {headings_plus3(), point(10, 10, 9), point(10.1, 20, 18),
                                           point(10.2, 30, 27)};
  std::vector<std::string> negative = {"t", header7(1, 3, 0, 0, 0, 0, 0), "0 0 -1", "skipped"};
  std::vector<std::string> none = {"t", header7(1, 3, 0, 0, 0, 0, 0), "0 0 0"};
  negative.insert(negative.end(), points.begin(), points.end());
  none.insert(none.end(), points.begin(), points.end());
  // Each pair holds the file with count -1 and the skipped line, then the same file with count 0.
  // The old layout comes first, then the column layout.
  const std::pair<std::string, std::string> files[] = {
      {old_layout + "      -1\nskipped\n", old_layout + "       0\n"},
      {profile_text(negative), profile_text(none)}};
  for (const auto& [with_negative, with_none] : files) {
    ProfileRun run(with_negative);
    const ProfileRun expected(with_none);
    ASSERT_EQ(expected.status, 0);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.boxes.empty());
    const pattern_profile& p = run.record();
    const pattern_profile& q = expected.record();
    ASSERT_EQ(p.npts, 3);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(p.XPf(1, i), q.XPf(1, i));
      for (int r = 1; r <= 3; ++r) EXPECT_EQ(p.YPf(r, i), q.YPf(r, i));
    }
    EXPECT_EQ(p.xmin, q.xmin);
    EXPECT_EQ(p.xmax, q.xmax);
    EXPECT_EQ(p.ymin, q.ymin);
    EXPECT_EQ(p.ymax, q.ymax);
  }
}

struct OldFaultCase {
  const char* name;
  OldLayout file;
};
void PrintTo(const OldFaultCase& c, std::ostream* os) { *os << c.name; }

class OldLayoutFaults : public testing::TestWithParam<OldFaultCase> {};

// The old layout fails without any box. Seeded reflections must not be replaced by a larger
// vector, no array may be allocated for a corrupt count, and diff_offset stays 0.
TEST_P(OldLayoutFaults, EndWithStatusOneAndNoMessage) {
  ProfileRun run("");
  run.state.refl.assign(3, reflection{});
  run.state.nrefl = 3;
  run.run(GetParam().file.text());
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.boxes.empty());
  EXPECT_FALSE(run.record().XPf.allocated() && run.record().XPf.points() > 1000);
  EXPECT_LE(run.state.refl.size(), 3u);
  EXPECT_EQ(run.state.diff_offset, 0.0f);
}

// Applies one change to a default OldLayout, so each fault case differs from a valid file in one
// field.
OldLayout old_with(auto change) {
  OldLayout old;
  change(old);
  return old;
}

// In bad_intensity, "  1O0" takes the place of the first intensity line and has the letter O
// inside its number.
INSTANTIATE_TEST_SUITE_P(
    Files, OldLayoutFaults,
    testing::Values(
        OldFaultCase{"seventeen_phases", old_with([](OldLayout& o) { o.nphase = 17; })},
        OldFaultCase{"negative_phases", old_with([](OldLayout& o) { o.nphase = -1; })},
        OldFaultCase{"negative_points", old_with([](OldLayout& o) { o.n = -2; })},
        OldFaultCase{"points_beyond_the_file", old_with([](OldLayout& o) { o.n = 9999999; })},
        OldFaultCase{"negative_reflection_count", old_with([](OldLayout& o) { o.counts = {-1}; })},
        OldFaultCase{"reflections_beyond_the_file", old_with([](OldLayout& o) { o.counts = {900000}; })},
        OldFaultCase{"eleven_regions", old_with([](OldLayout& o) { o.regions = 11; })},
        OldFaultCase{"negative_regions_at_the_end", old_with([](OldLayout& o) { o.regions = -1; })},
        // 10F8.3: the position takes columns 1-8, and the line ends at column 6 ("  10.5" of
        // "  10.524"); the block's last line, though more lines follow.
        OldFaultCase{"last_position_cut", old_with([](OldLayout& o) { o.positions_line = "  10.5"; })},
        // 2F8.2: the upper limit takes columns 9-16, and the line ends at column 13.
        OldFaultCase{"last_region_cut",
                     old_with([](OldLayout& o) { o.regions = 1; o.region_lines = {"   10.00   10"}; })},
        OldFaultCase{"bad_intensity", old_with([](OldLayout& o) { o.count_lines = {"    1    0", "  1O0"}; })}),
    [](const testing::TestParamInfo<OldFaultCase>& info) { return info.param.name; });
