// The reader frame: input, point count, reset, allocation, x grid, clamp, title, extents,
// and the table of readers.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/test_hook.h"
#include "patterns/reader_frame.h"
#include "patterns/reader_registry.h"
#include "patterns/readers.h"
#include "support/address_space.h"
#include "support/test_files.h"
#include "utilities/units.h"
#include "reader_test_support.h"

namespace {

// What the readers rely on beyond the line walk that the unit registry's tests cover.
TEST(TextInput, LinesLeftCountsWhatAWalkWouldGive) {
  const std::pair<const char*, long long> cases[] = {
      {"a\nb\n", 2}, {"a\r\nb\r\n", 2}, {"a\nb", 2}, {"", 0}, {"\n", 1}, {"\n\n\n", 3},
  };
  for (const auto& [bytes, expected] : cases) {
    TextInput input(bytes);
    EXPECT_EQ(input.lines_left(), expected) << bytes;
    std::string_view line;
    long long walked = 0;
    while (input.read_line(line)) ++walked;
    EXPECT_EQ(walked, expected) << bytes;
    EXPECT_EQ(input.lines_left(), 0);
  }
}

TEST(TextInput, BackspaceStepsBackOneLine) {
  TextInput input("one\r\ntwo\nthree");
  std::string_view line;
  EXPECT_FALSE(input.backspace());
  ASSERT_TRUE(input.read_line(line));
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "two");
  ASSERT_TRUE(input.backspace());
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "two");
  ASSERT_TRUE(input.read_line(line));
  ASSERT_TRUE(input.backspace());
  ASSERT_TRUE(input.backspace());
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "two");
}

TEST(TextInput, SizeAndPositionOfAFileOnAUnit) {
  TempDir dir;
  const std::string path = dir.write("data.dat", "10 0.05 120\r\n1 2 3\r\n");
  ASSERT_TRUE(open_input_unit(1, path));
  TextInput& input = *unit_input(1);
  EXPECT_EQ(input.size(), 20u);
  std::string_view line;
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "10 0.05 120");
  EXPECT_EQ(input.position(), 13u);
  EXPECT_EQ(input.bytes_left(), 7u);
  EXPECT_EQ(input.lines_left(), 1);
  close_unit(1);
}

TEST(TextInput, ATextVariableIsOneLine) {
  TextInput input = TextInput::text_variable("a\nb");
  EXPECT_EQ(input.lines_left(), 1);
  std::string_view line;
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "a\nb");
  EXPECT_FALSE(input.read_line(line));
  input.rewind();
  ASSERT_TRUE(input.read_line(line));
  ASSERT_TRUE(input.backspace());
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "a\nb");
  // An empty variable is one line of no characters (read as blanks), not an empty file.
  TextInput empty = TextInput::text_variable("");
  EXPECT_TRUE(empty.read_line(line));
}

// ---- line ends: one file in its CR LF form, CR LF without its final LF, and LF ----

// The text with each of its lines (ended by LF or CR LF) ended by `end` instead.
std::string ended_by(const std::string& text, std::string_view end) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t lf; (lf = text.find('\n', from)) != std::string::npos; from = lf + 1) {
    const std::size_t stop = lf > from && text[lf - 1] == '\r' ? lf - 1 : lf;
    out.append(text, from, stop - from);
    out += end;
  }
  return out.append(text, from);
}

// What a read leaves: status, record and the boxes shown.
struct ReadOutcome {
  int status = -1;
  int npts = 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  std::string title;
  std::vector<std::vector<float>> rows;  // the rows of XPf, then those of YPf, over npts points
  std::vector<std::string> boxes;
};

// Reads the file from disk through a unit, as Open does.
ReadOutcome read_from_disk(Reader reader, const std::string& path) {
  ReadOutcome outcome;
  PlotParametros state = state_with_one_slot();
  if (!open_input_unit(1, path)) {
    ADD_FAILURE() << "cannot open " << path;
    return outcome;
  }
  kit::test_hook::enable();
  outcome.status = reader(state, *unit_input(1));
  close_unit(1);
  for (const auto& box : kit::test_hook::message_boxes()) outcome.boxes.push_back(box.text);
  kit::test_hook::enable(false);
  const pattern_profile& p = state.perfil[1];
  outcome.npts = p.npts;
  outcome.xmin = p.xmin;
  outcome.xmax = p.xmax;
  outcome.ymin = p.ymin;
  outcome.ymax = p.ymax;
  outcome.title = p.title;
  for (const RealArray2D* array : {&p.XPf, &p.YPf}) {
    for (int row = 1; array->allocated() && row <= array->rows(); ++row) {
      std::vector<float>& values = outcome.rows.emplace_back();
      for (int i = 1; i <= std::min(p.npts, array->points()); ++i) values.push_back((*array)(row, i));
    }
  }
  return outcome;
}

struct LineEndCase {
  const char* name;
  const char* file;  // under tests/data
  Reader reader;
};
void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.file; }

class LineEnds : public testing::TestWithParam<LineEndCase> {};

// A CR LF file whose final LF was cut (shell command substitution and rstrip('\n') leave files
// so) reads as the whole file, and both read as the LF copy: the CR that ends the text ends the
// last line. The three forms are made from one fixture's text and read from disk.
TEST_P(LineEnds, CrLfWithOrWithoutItsFinalLfReadsAsLf) {
  const std::string text = read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/" + GetParam().file);
  ASSERT_TRUE(text.ends_with('\n')) << "the fixture's last line is ended";
  const std::string crlf = ended_by(text, "\r\n");
  TempDir dir;
  const ReadOutcome lf = read_from_disk(GetParam().reader, dir.write("lf", ended_by(text, "\n")));
  ASSERT_EQ(lf.status, 0);
  const std::string cut = crlf.substr(0, crlf.size() - 1);  // ends in CR
  for (const auto& [form, bytes] : {std::pair{"crlf", crlf}, std::pair{"crlf_cut", cut}}) {
    SCOPED_TRACE(form);
    const ReadOutcome read = read_from_disk(GetParam().reader, dir.write(form, bytes));
    EXPECT_EQ(read.status, lf.status);
    EXPECT_EQ(read.npts, lf.npts);
    EXPECT_EQ(read.xmin, lf.xmin);
    EXPECT_EQ(read.xmax, lf.xmax);
    EXPECT_EQ(read.ymin, lf.ymin);
    EXPECT_EQ(read.ymax, lf.ymax);
    EXPECT_EQ(read.title, lf.title);
    EXPECT_EQ(read.rows, lf.rows);
    EXPECT_EQ(read.boxes, lf.boxes);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readers, LineEnds,
    testing::Values(LineEndCase{"csv", "textreaders/csv_export.csv", read_csv_file},
                    LineEndCase{"xy_sigmas", "textreaders/xy_sigma_crlf.xy", read_xy_file},
                    LineEndCase{"free_format", "instruments/free_crlf_tabs.dat", row(1)},
                    LineEndCase{"xysigma", "instruments/xysigma_crlf_tabs.dat", row(12)},
                    LineEndCase{"socabim", "instruments/socabim_tab_crlf.uxd", row(11)},
                    LineEndCase{"gsas", "instruments/gsas_std_crlf.gsa", row(14)},
                    LineEndCase{"standard_fixed_columns", "instruments/standard_crlf.dat", row(8)},
                    LineEndCase{"profile", "textreaders/profile_plus3.prf", read_prf_file}),
    [](const testing::TestParamInfo<LineEndCase>& info) { return info.param.name; });

TEST(ReaderFrame, PointCount) {
  struct Case {
    float start, step, end;
    int expected;
  };
  const Case cases[] = {
      {10.0f, 0.05f, 120.0f, 2201},
      {10.0f, -0.05f, 120.0f, 0},  // negative count
      {10.0f, 0.0f, 120.0f, 0},    // step 0
      {10.0f, 0.0f, 10.0f, 0},     // 0/0
      {10.0f, 0.05f, 10.0f, 1},    // start and end equal: one point
      {10.0f, 1.0f, 29.0f, 20},
      {10.0f, 1.0f, 30.0f, 21},
      {0.0f, 1e-30f, 1.0f, 0},     // absurd: beyond max_points
      {0.0f, 1.0f, INFINITY, 0},
      {NAN, 1.0f, 10.0f, 0},
      {10.0f, 0.05f, 10.02f, 1},   // 0.4 + 1.5 cut toward zero
      {10.0f, 0.05f, 9.96f, 0},    // -0.8 + 1.5 = 0.7
      {10.0f, 0.05f, 9.9f, 0},     // -2 + 1.5 = -0.5
  };
  for (const Case& c : cases)
    EXPECT_EQ(point_count(c.start, c.step, c.end), c.expected) << c.start << " " << c.step << " " << c.end;
}

TEST(ReaderFrame, CountsTheRestOfTheInputCannotBackFail) {
  std::string lines;
  for (int k = 0; k < 10000; ++k) lines += "1 2 3 4 5 6 7 8 9 10\n";
  TextInput input(lines);
  EXPECT_TRUE(count_backed_by_lines(input, 100000, 10));
  EXPECT_FALSE(count_backed_by_lines(input, 100001, 10));
  EXPECT_TRUE(count_backed_by_list(input, 100000));
  EXPECT_FALSE(count_backed_by_list(input, 200000));
  // Small counts always pass: a file that ends early fails in its data read as usual.
  TextInput empty("");
  EXPECT_TRUE(count_backed_by_lines(empty, 2201, 10));
  EXPECT_TRUE(count_backed_by_list(empty, min_checked_count));
  EXPECT_FALSE(count_backed_by_list(empty, 50000000));
}

TEST(ReaderFrame, ResetAndAllocationInTheShapesOfTheTable) {
  PlotParametros state;
  EXPECT_EQ(current_record(state), nullptr);  // no slot current
  state.cur_pattern = 2;
  pattern_profile* record = current_record(state);
  ASSERT_EQ(record, &state.perfil[2]);
  record->title = "old";
  record->npts = 5;
  record->xmax = 3.0f;
  ASSERT_TRUE(record->XPf.allocate(1, 5));
  reset_record(*record);
  EXPECT_EQ(record->title, std::string(80, ' '));
  EXPECT_EQ(record->npts, 0);
  EXPECT_EQ(record->xmax, 0.0f);
  EXPECT_FALSE(record->XPf.allocated());

  const struct {
    RecordShape shape;
    int x_rows, y_rows;
  } shapes[] = {{RecordShape::instrument, 1, 2}, {RecordShape::xy, 1, 2}, {RecordShape::csv, 1, 1},
                {RecordShape::profile, 3, 3}};
  for (const auto& s : shapes) {
    ASSERT_TRUE(allocate_record(*record, s.shape, 7));
    EXPECT_EQ(record->XPf.rows(), s.x_rows);
    EXPECT_EQ(record->YPf.rows(), s.y_rows);
    EXPECT_EQ(record->YPf.points(), 7);
  }
  EXPECT_FALSE(allocate_record(*record, RecordShape::profile, 0));
  EXPECT_FALSE(allocate_record(*record, RecordShape::profile, max_points + 1));
  EXPECT_FALSE(record->XPf.allocated());
  EXPECT_FALSE(record->YPf.allocated());
}

// A count beyond max_points, wherever the read judges it, and arrays the memory cannot give are
// noted, so the program can name the cause; a count the file merely does not hold, or no count
// at all, notes nothing, and the next reset forgets the note.
TEST(ReaderFrame, ARoomShortfallIsNotedWhereTheReadStops) {
  std::string dbws_head;
  for (int line = 1; line <= 25; ++line) dbws_head += "DBWS header\n";
  dbws_head += "OCT85\nx\n";
  struct Case {
    const char* what;
    int row;
    std::string text;
    RoomShortfall noted;
  };
  const Case cases[] = {
      {"free format, a step of 1e-30", 1, "10 1e-30 30\n7 7 7\n", RoomShortfall::too_many_points},
      {"free format, a BANK count of 2e9", 1,
       read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/instruments/free_bank_huge.dat"),
       RoomShortfall::too_many_points},
      {"DMC, a step of 1e-30", 10, "DMC\nx\n10 1e-30 30\n", RoomShortfall::too_many_points},
      // Two blocks of 5e7 points each are more than one record holds together.
      {"DBWS, two blocks", 6, dbws_head + "2 1 0\nx\n0 1 49999999 1 0 0\n", RoomShortfall::too_many_points},
      {"free format, a step of 0", 1, "10 0 30\n7 7 7\n", RoomShortfall::none},
      {"D4, 99999 points in two lines", 9, "99999 1.000 D4\n  10.00    100.0   3.0\n", RoomShortfall::none},
  };
  for (const Case& c : cases) {
    PlotParametros state;
    state.npat = state.cur_pattern = 1;
    TextInput input(c.text);
    EXPECT_EQ(data_format_row(c.row)->read(state, input), 1) << c.what;
    EXPECT_EQ(state.perfil[1].npts, 0) << c.what;
    EXPECT_EQ(room_shortfall(), c.noted) << c.what;
  }

  pattern_profile record;
  EXPECT_FALSE(allocate_record(record, RecordShape::xy, max_points + 1));
  EXPECT_EQ(room_shortfall(), RoomShortfall::too_many_points);
  reset_record(record);
  EXPECT_EQ(room_shortfall(), RoomShortfall::none);
  EXPECT_TRUE(within_point_limit(max_points));
  EXPECT_FALSE(allocate_record(record, RecordShape::xy, 0));
  EXPECT_EQ(room_shortfall(), RoomShortfall::none);
}

// Arrays of max_points points in an address space with room for 256 MiB more: the allocation
// fails and the lack of memory is noted. Tried in a child process, whose limit ends with it.
TEST(ReaderFrame, ArraysTheMemoryCannotGiveAreNoted) {
#ifdef TARVENEL_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer needs an unlimited address space";
#else
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!limit_address_space(std::size_t{256} << 20)) ::_exit(3);
    pattern_profile record;
    if (allocate_record(record, RecordShape::profile, max_points)) ::_exit(1);
    if (record.XPf.allocated() || record.YPf.allocated()) ::_exit(4);
    ::_exit(room_shortfall() == RoomShortfall::not_enough_memory ? 0 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1 allocated, 2 not noted as memory, 3 no limit set, 4 arrays kept";
#endif
}

TEST(ReaderFrame, XGridFromTheIndexInSinglePrecision) {
  pattern_profile record;
  record.npts = 2201;
  ASSERT_TRUE(allocate_record(record, RecordShape::instrument, record.npts));
  fill_x_grid(record, 10.0f, 0.05f);
  EXPECT_EQ(record.XPf(1, 1), 10.0f);
  // Each point from its index: the same float expression, not a running sum.
  for (int i : {2, 1000, 2201}) EXPECT_EQ(record.XPf(1, i), 10.0f + static_cast<float>(i - 1) * 0.05f);
  float running = 10.0f;
  for (int i = 2; i <= 2201; ++i) running += 0.05f;
  EXPECT_NE(record.XPf(1, 2201), running);
}

TEST(ReaderFrame, ClampTitleAndExtents) {
  EXPECT_EQ(clamp_small(1.0e-5f), 1.0f);
  EXPECT_EQ(clamp_small(0.0f), 1.0f);
  EXPECT_EQ(clamp_small(-4.0f), 1.0f);
  EXPECT_EQ(clamp_small(1.1e-5f), 1.1e-5f);

  pattern_profile record;
  set_title(record, "    ");
  EXPECT_EQ(record.title, std::string(80, ' '));
  set_title(record, std::string(100, 'x'));
  EXPECT_EQ(record.title, std::string(80, 'x'));
  set_title(record, "Si");
  EXPECT_EQ(record.title, "Si" + std::string(78, ' '));

  int status = 1;
  finish_record(record, status);  // no points: status stays 1, extents 0
  EXPECT_EQ(status, 1);
  EXPECT_EQ(record.xmin, 0.0f);

  record.npts = 3;
  ASSERT_TRUE(allocate_record(record, RecordShape::instrument, 3));
  fill_x_grid(record, 5.0f, -1.0f);
  record.YPf(1, 1) = 7.0f;
  record.YPf(1, 2) = 0.0f;
  record.YPf(1, 3) = 2.0f;
  record.YPf(2, 2) = 99.0f;  // extents look at row 1 only
  clamp_row(record.YPf, 1, 3);
  finish_record(record, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(record.xmin, 3.0f);
  EXPECT_EQ(record.xmax, 5.0f);
  EXPECT_EQ(record.ymin, 1.0f);
  EXPECT_EQ(record.ymax, 7.0f);
}

TEST(ReaderRegistry, RowsAndExtensions) {
  ASSERT_NE(data_format_row(1), nullptr);
  EXPECT_STREQ(data_format_row(1)->item, "Free format");
  EXPECT_STREQ(data_format_row(10)->item, "DMC ( Paul Scherrer Institut)");
  EXPECT_STREQ(data_format_row(15)->item, "X'Celerator Philips (CSV format)");
  EXPECT_EQ(data_format_row(0), nullptr);
  EXPECT_EQ(data_format_row(16), nullptr);
  EXPECT_STREQ(profile_format_row(1)->item, "Quendrik");
  EXPECT_EQ(profile_format_row(2)->read, nullptr);  // Jana2000 reads nothing
  EXPECT_EQ(profile_format_row(5), nullptr);

  EXPECT_EQ(route_for_extension("prf"), ExtensionRoute::profile);
  EXPECT_EQ(route_for_extension("prn"), ExtensionRoute::profile);
  EXPECT_EQ(route_for_extension("xy "), ExtensionRoute::xy);
  EXPECT_EQ(route_for_extension("DAT"), ExtensionRoute::data_format_dialog);
  EXPECT_EQ(route_for_extension("csv"), ExtensionRoute::csv);
  EXPECT_EQ(route_for_extension("txt"), ExtensionRoute::unknown);
  EXPECT_EQ(route_for_extension(""), ExtensionRoute::unknown);
  EXPECT_EQ(unit_for_route(ExtensionRoute::profile), 2);
  EXPECT_EQ(unit_for_route(ExtensionRoute::xy), 1);
  EXPECT_EQ(reader_for_route(ExtensionRoute::data_format_dialog), nullptr);
}

}  // namespace
