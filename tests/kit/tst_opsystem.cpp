// Arguments, environment and the command runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "kit/opsystem.h"
#include "support/test_files.h"

namespace {

TEST(OpSystem, ArgumentsAreKeptAsGiven) {
  kit::set_program_arguments({"/data/Sample.DAT", "with blank.xy", ""});
  EXPECT_EQ(kit::infoopsystem(kit::os_argument_count), 3);
  std::string text = "old";
  kit::iosargument(2, text);
  EXPECT_EQ(text, "with blank.xy");
  kit::iosargument(4, text);
  EXPECT_EQ(text, "");
  kit::iosargument(0, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(kit::infoopsystem(kit::os_separator), '/');
  EXPECT_NE(kit::infoopsystem(kit::os_type), kit::os_code_windows);
}

TEST(OpSystem, EnvironmentVariables) {
  setenv("TARVENEL_TEST_VARIABLE", "/opt/suite", 1);
  std::string value;
  kit::iosvariable("TARVENEL_TEST_VARIABLE", value);
  EXPECT_EQ(value, "/opt/suite");
  unsetenv("TARVENEL_TEST_VARIABLE");
  kit::iosvariable("TARVENEL_TEST_VARIABLE", value);
  EXPECT_EQ(value, "");
}

TEST(OpSystem, CommandRunsThroughTheShellWaitingOrNot) {
  TempDir dir;
  const std::string marker = (dir.path() / "done").string();
  kit::ioscommand("echo waited > '" + marker + "'      ", kit::ios_wait);
  EXPECT_EQ(kit::ios_error_code(), 0);
  EXPECT_EQ(read_file_bytes(marker), "waited\n");

  kit::ioscommand("exit 3", kit::ios_wait);
  EXPECT_NE(kit::ios_error_code(), 0);

  const std::string later = (dir.path() / "later").string();
  kit::ioscommand("echo later > '" + later + "'");
  // The program goes on at once; the command finishes on its own.
  kit::ioscommand("sleep 0.2", kit::ios_wait);
  for (int i = 0; i < 50 && read_file_bytes(later).empty(); ++i) kit::ioscommand("sleep 0.1", kit::ios_wait);
  EXPECT_EQ(read_file_bytes(later), "later\n");
}

}  // namespace
