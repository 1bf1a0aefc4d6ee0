// The test main puts the kit, the utilities and the working directory back after each test:
// the first test leaves everything it can open, set or move behind, the second finds none of
// it. (GoogleTest runs a suite's tests in the order they are written.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/bitmap.h"
#include "kit/hardcopy.h"
#include "kit/message_queue.h"
#include "kit/test_hook.h"
#include "kit/windows.h"
#include "support/test_files.h"
#include "utilities/io_messages.h"
#include "utilities/string_utilities_errors.h"
#include "utilities/units.h"

namespace {

namespace fs = std::filesystem;

constexpr int left_unit = 77;

fs::path& start_directory() {
  static fs::path directory = fs::current_path();
  return directory;
}
int left_bitmap = 0;
fs::path& left_hardcopy() {
  static fs::path path;
  return path;
}

TEST(ResetBetweenTests, AFirstTestLeavesEverythingOpen) {
  start_directory();
  kit::test_hook::enable();
  kit::windowopen2(39, 0, {0, 0, 0, 0}, "Left open");
  kit::wbitmapget(left_bitmap, 0);
  ASSERT_NE(kit::bitmap_surface(left_bitmap), nullptr);
  kit::post_message(kit::msg_menu_item, gui_message{});
  kit::wmessageenable(kit::msg_pointer_move, 1);
  kit::test_hook::queue_menu(40004);

  static TempDir folder;  // outlives the test: the next one looks for what was left in it
  left_hardcopy() = folder.path() / "left.ps";
  kit::igrhardcopyselect(1, kit::hc_driver_postscript);
  kit::igrhardcopy(left_hardcopy().string());
  ASSERT_TRUE(kit::hardcopy_active());

  write_scroll_text("a line in the information window");
  ASSERT_TRUE(scroll_window_open);
  set_err_string("left behind");
  ASSERT_TRUE(open_input_unit_text(left_unit, "text\n"));
  fs::current_path(folder.path());
}

TEST(ResetBetweenTests, TheNextTestFindsNoneOfIt) {
  EXPECT_EQ(fs::current_path(), start_directory());
  EXPECT_FALSE(kit::test_hook::enabled());
  EXPECT_EQ(kit::test_hook::scripted_messages_left(), 0);
  EXPECT_EQ(kit::main_window_widget(), nullptr);
  EXPECT_EQ(kit::bitmap_surface(left_bitmap), nullptr);
  EXPECT_FALSE(kit::message_type_enabled(kit::msg_pointer_move));
  EXPECT_FALSE(kit::hardcopy_active());
  EXPECT_TRUE(fs::is_empty(left_hardcopy().parent_path()));  // neither the file nor its temporary
  EXPECT_FALSE(scroll_window_open);
  EXPECT_FALSE(err_string);
  EXPECT_FALSE(unit_connected(left_unit));
}

}  // namespace
