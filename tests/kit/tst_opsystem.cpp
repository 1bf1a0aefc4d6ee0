// Arguments, environment and the command runner.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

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

// A program started with words gets each of them as one argument, exactly as given; waited
// for, its exit status becomes the error code; not waited for, it runs on by itself.
TEST(OpSystem, CommandWordsWaitingOrNot) {
  TempDir dir;
  const std::string log = (dir.path() / "log").string();
  const std::string hostile = "a b 'c' \"d\" $HOME `false` \\e; f\ng";
  kit::ioscommand({"/bin/sh", "-c", "printf '%s|' \"$@\" > \"$0\"; exit 3", log, hostile, ""},
                  kit::ios_wait);
  EXPECT_EQ(kit::ios_start_status(), kit::ios_started);
  EXPECT_EQ(kit::ios_error_code(), 3);
  EXPECT_EQ(read_file_bytes(log), hostile + "||");

  // A bare name is looked for on PATH.
  kit::ioscommand({"true"}, kit::ios_wait);
  EXPECT_EQ(kit::ios_error_code(), 0);

  const std::string later = (dir.path() / "later").string();
  kit::ioscommand({"/bin/sh", "-c", "sleep 0.2; echo later > \"$0\"", later});
  EXPECT_EQ(kit::ios_error_code(), 0);
  EXPECT_EQ(read_file_bytes(later), "") << "returned before the program ended";
  for (int i = 0; i < 100 && read_file_bytes(later).empty(); ++i)
    kit::ioscommand({"sleep", "0.05"}, kit::ios_wait);
  EXPECT_EQ(read_file_bytes(later), "later\n");
}

// True while pid is a child of this process, running or a zombie. /proc/<pid>/stat holds
// "pid (name) state ppid ..."; the name may hold blanks, so the fields are read after its ')'.
bool is_our_child(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return false;
  std::istringstream fields(line.substr(line.rfind(')') + 1));
  char state = 0;
  int parent = 0;
  fields >> state >> parent;
  return parent == getpid();
}

// A program that is not waited for is reaped when it ends, with no other command after it
// (the editor is started and the program then sits idle); a waited run after it still gets
// its own exit status.
TEST(OpSystem, AProgramNotWaitedForLeavesNoZombie) {
  TempDir dir;
  const std::string pid_file = (dir.path() / "pid").string();
  kit::ioscommand({"/bin/sh", "-c", "echo $$ > \"$0\"", pid_file});
  EXPECT_EQ(kit::ios_start_status(), kit::ios_started);
  // The bound only keeps a fault from hanging the test; a reaped child passes at once.
  int pid = 0;
  bool gone = false;
  for (int i = 0; i < 3000 && !gone; ++i) {
    if (pid == 0) pid = std::atoi(read_file_bytes(pid_file).c_str());
    gone = pid > 0 && !is_our_child(pid);
    if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GT(pid, 0) << "the program did not run";
  EXPECT_TRUE(gone) << "process " << pid << " is still a child of ours (a zombie)";

  kit::ioscommand({"/bin/sh", "-c", "sleep 0.1; exit 0"});
  kit::ioscommand({"/bin/sh", "-c", "exit 5"}, kit::ios_wait);
  EXPECT_EQ(kit::ios_error_code(), 5);
}

// What cannot be started is known at once, waited for or not, in the shell's numbers.
TEST(OpSystem, ProgramsThatCannotBeStarted) {
  TempDir dir;
  const std::string plain = dir.write("not-a-program", "#!/bin/sh\nexit 0\n");
  struct Case {
    std::vector<std::string> words;
    int status;
  };
  const std::vector<Case> cases = {
      {{(dir.path() / "missing").string()}, kit::ios_not_found},
      {{"tarvenel-no-such-program-on-path"}, kit::ios_not_found},
      {{plain}, kit::ios_not_executable},
      {{dir.path().string()}, kit::ios_not_executable},
      {{""}, kit::ios_not_found},
      {{}, kit::ios_not_found},
  };
  for (const Case& c : cases) {
    for (const int wait : {0, int{kit::ios_wait}}) {
      SCOPED_TRACE((c.words.empty() ? "(no words)" : c.words.front()) + " wait " + std::to_string(wait));
      kit::ioscommand(c.words, wait);
      EXPECT_EQ(kit::ios_start_status(), c.status);
      EXPECT_EQ(kit::ios_error_code(), c.status);
    }
  }
}

}  // namespace
