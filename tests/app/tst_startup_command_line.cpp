// The command line through the real process start: the kit builds the Qt application itself, so
// this executable has its own main and no QApplication of the test support. Names that Qt knows
// as options of its own must reach the program's slots whole and change nothing in the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/plot_main.h"
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"
#include "kit/application.h"
#include "kit/opsystem.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"
#include "utilities/fixed_text.h"
#include "utilities/module_state.h"

namespace {

struct Slot {
  std::string argument, name, extension;
};

struct Seen {
  int exit_status = -1;
  int argument_count = -1;
  std::vector<std::string> arguments;          // as iosargument gives them back
  std::vector<std::string> toolkit_arguments;  // what Qt was given
  std::string names;                           // the status bar's first part
  Qt::LayoutDirection window_direction = Qt::RightToLeft;
  Qt::LayoutDirection application_direction = Qt::RightToLeft;
  PlotParametros state;
};

// Starts the program as main does, with these arguments after its name, and leaves at once.
Seen start_with(const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {"tarvenel"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  Seen seen;
  seen.exit_status = kit::run_application(static_cast<int>(words.size()), argv.data(), [&] {
    kit::register_resources(plot_resources());
    kit::test_hook::enable();
    seen.argument_count = kit::infoopsystem(kit::os_argument_count);
    for (int i = 1; i <= seen.argument_count; ++i) {
      std::string text;
      kit::iosargument(i, text);
      seen.arguments.push_back(text);
    }
    for (const QString& word : QCoreApplication::arguments())
      seen.toolkit_arguments.push_back(word.toStdString());
    seen.application_direction = QGuiApplication::layoutDirection();
    kit::test_hook::queue_step([&] {
      seen.names = kit::test_hook::status_bar_text(1);
      seen.window_direction = kit::main_window_widget()->layoutDirection();
    });
    kit::test_hook::queue_menu(IDM_EXIT);
    const int status = plot_main(seen.state);
    // Everything the kit and the utilities hold goes while the Qt application still stands.
    reset_utilities_state();
    kit::test_hook::reset_kit();
    return status;
  });
  return seen;
}

TEST(StartupCommandLine, NamesThatAreToolkitOptionsFillTheSlotsWhole) {
  // Each table is one command line; every argument is a file name for a slot.
  const std::vector<std::vector<Slot>> command_lines = {
      {{"-reverse", "-reverse", "   "},
       {"a.dat", "a", "dat"},
       {"-style", "-style", "   "},
       {"fusion", "fusion", "   "},
       {"b.dat", "b", "dat"}},
      {{"-style", "-style", "   "},
       {"fusion", "fusion", "   "},
       {"-platform", "-platform", "   "},
       {"offscreen", "offscreen", "   "},
       {"run.dat", "run", "dat"},
       {"-reverse", "-reverse", "   "},
       {"-geometry", "-geometry", "   "},
       {"320x200+5+5", "320x200+5+5", "   "},
       {"-display", "-display", "   "},
       {"-qwindowtitle", "-qwindowtitle", "   "}},
  };
  for (const std::vector<Slot>& line : command_lines) {
    std::vector<std::string> arguments;
    std::string names;
    for (const Slot& slot : line) {
      arguments.push_back(slot.argument);
      names += " " + slot.name;
    }
    SCOPED_TRACE(names);
    const Seen seen = start_with(arguments);

    EXPECT_EQ(seen.exit_status, 0);
    EXPECT_EQ(seen.arguments, arguments) << "every argument reaches the reader unchanged";
    EXPECT_EQ(seen.toolkit_arguments, std::vector<std::string>{"tarvenel"}) << "Qt is given no argument";
    EXPECT_EQ(seen.state.npat, static_cast<int>(line.size()));
    for (std::size_t i = 0; i < line.size(); ++i) {
      SCOPED_TRACE(line[i].argument);
      EXPECT_EQ(trimmed(seen.state.file_names[i + 1]), line[i].name);
      EXPECT_EQ(seen.state.file_exts[i + 1], line[i].extension);
    }
    EXPECT_EQ(seen.names, names);
    EXPECT_EQ(seen.window_direction, Qt::LeftToRight);
    EXPECT_EQ(seen.application_direction, Qt::LeftToRight);
  }
}

TEST(StartupCommandLine, ProgramsStartedUnderAParentThatIgnoresSigchldReportTheirStatus) {
  // As inherited across exec from a parent that ignores SIGCHLD.
  std::signal(SIGCHLD, SIG_IGN);
  char name[] = "tarvenel";
  char* argv[] = {name, nullptr};
  std::vector<int> statuses;
  kit::run_application(1, argv, [&] {
    for (const char* command : {"exit 0", "exit 3"}) {
      kit::ioscommand({"sh", "-c", command}, kit::ios_wait);
      statuses.push_back(kit::ios_error_code());
    }
    return 0;
  });
  std::signal(SIGCHLD, SIG_DFL);
  EXPECT_EQ(statuses, (std::vector<int>{0, 3}));
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// As in the test support's main: fontconfig's caches live as long as the process, by design.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
