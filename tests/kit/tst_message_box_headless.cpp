// A message box asked for where no QApplication exists (a command-line tool): the message is
// printed to standard error and the box counts as answered with its default button.
#include <gtest/gtest.h>

#include "kit/message_box.h"

TEST(MessageBoxWithoutApplication, PrintsTheMessageAndAnswersTheDefault) {
  testing::internal::CaptureStderr();
  kit::wmessagebox(kit::mb_ok, kit::mb_icon_warning, 1, "Error reading profile   ", "Error Message");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error Message: Error reading profile\n");
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 1);

  testing::internal::CaptureStderr();
  kit::wmessagebox(kit::mb_yes_no, kit::mb_icon_question, 2, "Go on?", "Question");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Question: Go on?\n");
  EXPECT_EQ(kit::winfodialog(kit::exit_button), 2);
}
