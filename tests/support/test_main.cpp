// One main for every test executable: a QApplication exists, so kit widgets can be built on
// the offscreen platform. After each test the kit and the utilities are put back as they are
// at process start and the working directory is restored (a file chooser with fd_keep_dir
// moves it), so no test sees what an earlier one left behind.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "kit/test_hook.h"
#include "utilities/module_state.h"

namespace {

class ResetBetweenTests : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    std::error_code error;
    directory_ = std::filesystem::current_path(error);
  }

  // Runs after the fixture is torn down and destroyed.
  void OnTestEnd(const ::testing::TestInfo&) override {
    reset_utilities_state();  // first: it closes the information window through the kit
    kit::test_hook::reset_kit();
    std::error_code error;
    if (!directory_.empty()) std::filesystem::current_path(directory_, error);
  }

 private:
  std::filesystem::path directory_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
  return RUN_ALL_TESTS();
}


// Fontconfig keeps its font caches for the life of the process and never frees them; that is
// by design there, not a leak of ours, so LeakSanitizer is told to pass over it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
