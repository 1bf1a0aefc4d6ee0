// Message boxes through the kit's test hook, their echo lines in a text output file, and the
// information window on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>
#include <cmath>
#include <string>

#include "kit/message_box.h"
#include "kit/test_hook.h"
#include "kit/text_window.h"
#include "kit/windows.h"
#include "support/test_files.h"
#include "utilities/io_messages.h"
#include "utilities/units.h"

namespace {

using kit::test_hook::MessageBoxShown;

// The output unit that SetUp opens on the echo file. Each message call that should echo passes
// this number.
constexpr int echo_unit = 7;

// Each test gets its own echo file in a fresh temporary directory, and the kit's test hook records
// every message box so the tests can read back its buttons, icon, default button, text and title.
class IoMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test_hook::enable();
    path = (dir.path() / "echo.txt").string();
    // ASSERT stops SetUp if the unit cannot be opened, so no test body runs without its echo file.
    ASSERT_TRUE(open_output_unit(echo_unit, path));
  }
  // The unit is closed and the hook switched off so that neither outlasts the fixture.
  void TearDown() override {
    close_unit(echo_unit);
    kit::test_hook::enable(false);
  }
  // What the echo wrote, once the unit is closed.
  std::string echoed() {
    // The unit is closed before reading, so the file holds everything written to it.
    close_unit(echo_unit);
    return read_file_bytes(path);
  }
  // Exactly one box must have been recorded, and every box checked here is expected to have
  // default button 1.
  void expect_one_box(int buttons, int icon, const std::string& text, const std::string& title) {
    const auto& boxes = kit::test_hook::message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].buttons, buttons);
    EXPECT_EQ(boxes[0].icon, icon);
    EXPECT_EQ(boxes[0].default_button, 1);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].title, title);
  }

  TempDir dir;
  std::string path;
};

TEST_F(IoMessages, ErrorBoxAndFourEchoLinesTheLastBlank) {
  error_message("Wrong number of columns  ", echo_unit);
  expect_one_box(kit::mb_ok, kit::mb_icon_warning, "Wrong number of columns", "Error Message");
  // The box text loses the message's trailing blanks but the echo line keeps them. The error echo
  // is four lines, the last holding a single blank.
  EXPECT_EQ(echoed(), " ****\n **** ERROR: Wrong number of columns  \n ****\n \n");
}

// Without a unit the box still appears, but nothing reaches the echo file.
TEST_F(IoMessages, ErrorWithoutUnitWritesNothing) {
  error_message("Bad file");
  expect_one_box(kit::mb_ok, kit::mb_icon_warning, "Bad file", "Error Message");
  EXPECT_EQ(echoed(), "");
}

// The information echo is a blank line, the message indented by two spaces, and another blank
// line, with no asterisk frame.
TEST_F(IoMessages, InfoBoxAndThreeEchoLines) {
  info_message("This option are unavailable", echo_unit);
  expect_one_box(kit::mb_ok, kit::mb_icon_information, "This option are unavailable",
                 "Information Message");
  EXPECT_EQ(echoed(), " \n  This option are unavailable\n \n");
}

// A third argument suppresses the box: 0 here and 1 in the next test both do so. With no unit,
// nothing is echoed either.
TEST_F(IoMessages, InfoWithThirdArgumentShowsNoBox) {
  info_message("quiet", std::nullopt, 0);
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
  EXPECT_EQ(echoed(), "");
}

TEST_F(IoMessages, InfoWithThirdArgumentStillEchoes) {
  info_message("logged only", echo_unit, 1);
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
  EXPECT_EQ(echoed(), " \n  logged only\n \n");
}

// The frame matches the error echo, but it has no closing blank line.
TEST_F(IoMessages, WarningBoxAndThreeEchoLines) {
  warning_message("Step changed", echo_unit);
  expect_one_box(kit::mb_ok, kit::mb_icon_warning, "Step changed", "Warning Message");
  EXPECT_EQ(echoed(), " ****\n **** WARNING: Step changed\n ****\n");
}

// answer_message_box sets what the next question box returns, and the tests read that answer back
// through winfodialog(exit_button). Questions never echo, even after two boxes.
TEST_F(IoMessages, QuestionAnswerIsReadFromTheKit) {
  kit::test_hook::answer_message_box(2);
  question_message("Overwrite the file?");
  expect_one_box(kit::mb_yes_no, kit::mb_icon_question, "Overwrite the file?", "Question");
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 2);
  kit::test_hook::answer_message_box(1);
  question_message("Again?");
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 1);
  EXPECT_EQ(echoed(), "");
}

// Unit 8 is open for input only, and unit 123 is not open at all. Both calls still show their box
// and write no echo.
TEST_F(IoMessages, EchoToAUnitNotOpenForOutputIsSkipped) {
  ASSERT_TRUE(open_input_unit_text(8, "input"));
  error_message("still shown", 8);
  error_message("still shown", 123);
  EXPECT_EQ(kit::test_hook::message_boxes().size(), 2u);
  close_unit(8);
}

// Echoes append in call order: the warning's three lines, then the error's four.
TEST_F(IoMessages, EchoesFollowEachOtherInOrder) {
  warning_message("first", echo_unit);
  error_message("second", echo_unit);
  EXPECT_EQ(echoed(), " ****\n **** WARNING: first\n ****\n ****\n **** ERROR: second\n ****\n \n");
}

// ---- the information window ---------------------------------------------------------------

class InfoWindow : public ::testing::Test {
 protected:
  // The window is closed after every test, so the next test starts without one.
  void TearDown() override { close_scroll_window(); }
};

// With no window open, closing only leaves scroll_window_open false.
TEST_F(InfoWindow, CloseWithoutWindowOnlyClearsTheFlag) {
  close_scroll_window();
  EXPECT_FALSE(scroll_window_open);
}

// Each line loses its trailing blanks. The kit buffer stores lines ending in CR LF, while the text
// view shows them with plain newlines.
TEST_F(InfoWindow, LinesGoIntoOneWindowWithoutTrailingBlanks) {
  write_scroll_text("first line   ");
  ASSERT_TRUE(scroll_window_open);
  const int handle = scroll_window_handle;
  write_scroll_text("second");
  EXPECT_EQ(scroll_window_handle, handle);
  EXPECT_EQ(kit::child_window_buffer(handle), "first line\r\nsecond\r\n");
  EXPECT_EQ(kit::selected_window(), 0);

  QWidget* window = kit::child_window_widget(handle);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Info Window");
  // The window is half the screen height, rounded to the nearest integer.
  EXPECT_EQ(window->height(),
            static_cast<int>(std::lround(kit::winfoscreen(kit::screen_height) / 2.0)));
  auto* view = window->findChild<QPlainTextEdit*>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->toPlainText(), "first line\nsecond\n");
}

// After a close, the handle keeps its last value but no longer refers to a live widget.
TEST_F(InfoWindow, AfterCloseTheNextLineOpensAFreshWindow) {
  write_scroll_text("old");
  const int handle = scroll_window_handle;
  close_scroll_window();
  EXPECT_FALSE(scroll_window_open);
  EXPECT_EQ(scroll_window_handle, handle);  // keeps its last value
  // The widget is checked only after pending events have run, so its removal has been processed.
  QApplication::processEvents();
  EXPECT_EQ(kit::child_window_widget(handle), nullptr);
  write_scroll_text("new");
  EXPECT_TRUE(scroll_window_open);
  EXPECT_EQ(kit::child_window_buffer(scroll_window_handle), "new\r\n");
}

// An all-blank line and an empty line both become empty lines.
TEST_F(InfoWindow, BlankLineIsAnEmptyLine) {
  write_scroll_text("    ");
  write_scroll_text("");
  EXPECT_EQ(kit::child_window_buffer(scroll_window_handle), "\r\n\r\n");
}

// A window the user closed would swallow every later line: the next line opens a fresh one.
TEST_F(InfoWindow, WindowClosedByTheUserIsOpenedAgain) {
  // The user's close goes through the widget itself, and processEvents lets it take effect before
  // the next write.
  write_scroll_text("before");
  kit::child_window_widget(scroll_window_handle)->close();
  QApplication::processEvents();
  write_scroll_text("after");
  EXPECT_EQ(kit::child_window_buffer(scroll_window_handle), "after\r\n");
  EXPECT_NE(kit::child_window_widget(scroll_window_handle), nullptr);
}

}  // namespace
