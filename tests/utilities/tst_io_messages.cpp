// Message boxes through the kit's test hook, and their echo lines in a text output file.
#include <gtest/gtest.h>

#include <string>

#include "kit/message_box.h"
#include "kit/test_hook.h"
#include "support/test_files.h"
#include "utilities/io_messages.h"
#include "utilities/units.h"

namespace {

using kit::test_hook::MessageBoxShown;

constexpr int echo_unit = 7;

class IoMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test_hook::enable();
    path = (dir.path() / "echo.txt").string();
    ASSERT_TRUE(open_output_unit(echo_unit, path));
  }
  void TearDown() override {
    close_unit(echo_unit);
    kit::test_hook::enable(false);
  }
  // What the echo wrote, once the unit is closed.
  std::string echoed() {
    close_unit(echo_unit);
    return read_file_bytes(path);
  }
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
  EXPECT_EQ(echoed(), " ****\n **** ERROR: Wrong number of columns  \n ****\n \n");
}

TEST_F(IoMessages, ErrorWithoutUnitWritesNothing) {
  error_message("Bad file");
  expect_one_box(kit::mb_ok, kit::mb_icon_warning, "Bad file", "Error Message");
  EXPECT_EQ(echoed(), "");
}

TEST_F(IoMessages, InfoBoxAndThreeEchoLines) {
  info_message("This option are unavailable", echo_unit);
  expect_one_box(kit::mb_ok, kit::mb_icon_information, "This option are unavailable",
                 "Information Message");
  EXPECT_EQ(echoed(), " \n  This option are unavailable\n \n");
}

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

TEST_F(IoMessages, WarningBoxAndThreeEchoLines) {
  warning_message("Step changed", echo_unit);
  expect_one_box(kit::mb_ok, kit::mb_icon_warning, "Step changed", "Warning Message");
  EXPECT_EQ(echoed(), " ****\n **** WARNING: Step changed\n ****\n");
}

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

TEST_F(IoMessages, EchoToAUnitNotOpenForOutputIsSkipped) {
  ASSERT_TRUE(open_input_unit_text(8, "input"));
  error_message("still shown", 8);
  error_message("still shown", 123);
  EXPECT_EQ(kit::test_hook::message_boxes().size(), 2u);
  close_unit(8);
}

TEST_F(IoMessages, EchoesFollowEachOtherInOrder) {
  warning_message("first", echo_unit);
  error_message("second", echo_unit);
  EXPECT_EQ(echoed(), " ****\n **** WARNING: first\n ****\n ****\n **** ERROR: second\n ****\n \n");
}

}  // namespace
