// Start-up, the main loop and its ways out, driven through the kit's test hook.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ctime>

#include "app/plot_init.h"
#include "app/plot_main.h"
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"
#include "app_test.h"
#include "kit/opsystem.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"
#include "support/test_files.h"
#include "utilities/fixed_text.h"

namespace {

// Each test gets its own default-constructed PlotParametros, which plot_main, line_arguments,
// load_settings and init_val change in place.
class Startup : public AppTest {
 protected:
  PlotParametros state;
};

// Twelve file arguments go in but only ten slots are filled, counted from 1, and the eleventh and
// twelfth are dropped.
TEST_F(Startup, TwelveArgumentsFillTenSlotsAndTheStatusBar) {
  std::vector<std::string> arguments;
  for (int i = 1; i <= 12; ++i) arguments.push_back("/nowhere/run" + std::to_string(i) + ".dat");
  kit::set_program_arguments(arguments);
  std::string title, names, date;
  // Steps and menu commands queued on the hook run in queue order inside plot_main's loop, so this
  // step reads the window while it is open, before the queued exit ends the loop.
  kit::test_hook::queue_step([&] {
    title = kit::test_hook::window_title();
    // Part 1 of the status bar lists the slot names, each with one blank before it; part 5 holds
    // the date.
    names = kit::test_hook::status_bar_text(1);
    date = kit::test_hook::status_bar_text(5);
  });
  kit::test_hook::queue_menu(IDM_EXIT);
  EXPECT_EQ(plot_main(state), 0);

  EXPECT_EQ(state.npat, 10);
  EXPECT_EQ(state.cur_pattern, 0);
  // The names are stored without directory or extension and padded, hence trimmed(); the extension
  // is compared whole.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(trimmed(state.file_names[i]), "run" + std::to_string(i));
    EXPECT_EQ(state.file_exts[i], "dat");
    EXPECT_EQ(state.perfil[i].npts, 0) << "named files are not read";
  }
  EXPECT_EQ(title, "Tarvenel Program");
  EXPECT_EQ(names, " run1 run2 run3 run4 run5 run6 run7 run8 run9 run10");
  // The expected date is local time as two-digit month, day and year separated by slashes, which
  // fits the 16-byte buffer.
  char today[16];
  const std::time_t now = std::time(nullptr);
  std::strftime(today, sizeof today, "%m/%d/%y", std::localtime(&now));
  EXPECT_EQ(date, today);
}

// line_arguments runs alone here, without the loop. It drops the directory part, cuts the name to
// 250 characters, and takes as extension the first three characters after the name's first dot,
// lowercased and blank-padded to three.
TEST_F(Startup, ArgumentsSplitIntoNameAndExtension) {
  struct Case {
    std::string argument, name, extension;
  };
  const std::string long_name(300, 'x');
  // "run.1.xy" splits at its first dot into "run" and "1.x". "./rel/dir.d/file" has its only dot
  // in the directory part, so its extension is three blanks. Trailing blanks are dropped before
  // splitting.
  const std::vector<Case> cases = {
      {"/data/Sample.DAT", "Sample", "dat"},
      {"run.1.xy", "run", "1.x"},
      {"noext", "noext", "   "},
      {"a.B", "a", "b  "},
      {"folder/", "", "   "},
      {"./rel/dir.d/file", "file", "   "},
      {"trailing.PRF   ", "trailing", "prf"},
      {long_name, std::string(250, 'x'), "   "},
      {"\xff\xfe\x01.Dat", "\xff\xfe\x01", "dat"},  // not text: kept as bytes, never read
  };
  std::vector<std::string> arguments;
  for (const Case& c : cases) arguments.push_back(c.argument);
  kit::set_program_arguments(arguments);
  line_arguments(state);
  ASSERT_EQ(state.npat, static_cast<int>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].argument.substr(0, 40));
    EXPECT_EQ(trimmed(state.file_names[i + 1]), cases[i].name);
    // Every name field is 250 characters wide whatever the argument's length.
    EXPECT_EQ(state.file_names[i + 1].size(), 250u);
    EXPECT_EQ(state.file_exts[i + 1], cases[i].extension);
  }
}

// With no suite directory every path field stays blank, while the system name and separator come
// out as UNIX and "/".
TEST_F(Startup, NoSuiteDirectory) {
  load_settings(state);
  EXPECT_EQ(trimmed(state.suite_dir), "");
  EXPECT_EQ(trimmed(state.docs_dir), "");
  EXPECT_EQ(trimmed(state.dirfile_line), "");
  EXPECT_EQ(state.os_name, "UNIX");
  EXPECT_EQ(state.dir_separator, "/");
}

// With QUENDRIK naming a directory that need not exist, docs_dir and suite_file_path are both
// built from it by joining with "/".
TEST_F(Startup, SuiteDirectoryWithBothFiles) {
  setenv("QUENDRIK", "/opt/suite", 1);
  load_settings(state);
  EXPECT_EQ(trimmed(state.docs_dir), "/opt/suite/docs");
  EXPECT_EQ(suite_file_path(state, "tarvenel.dir"), "/opt/suite/tarvenel.dir");
  EXPECT_EQ(suite_file_path(state, "tarvenel.set"), "/opt/suite/tarvenel.set");

  // Here the suite directory is real. suite_dir and dirfile_line are 180-character fields, and
  // dirfile_line takes only the first line of tarvenel.dir, without its \r\n ending.
  TempDir suite;
  suite.write("tarvenel.dir", "/home/user/suite/bin\r\nsecond line\n");
  suite.write("tarvenel.set", "anything");
  setenv("QUENDRIK", suite.path().c_str(), 1);
  load_settings(state);
  EXPECT_EQ(trimmed(state.suite_dir), suite.path().string());
  EXPECT_EQ(state.suite_dir.size(), 180u);
  EXPECT_EQ(trimmed(state.suite_dir_copy), suite.path().string());
  EXPECT_EQ(trimmed(state.dirfile_line), "/home/user/suite/bin");
  EXPECT_EQ(state.dirfile_line.size(), 180u);
  EXPECT_EQ(trimmed(state.spare_dir), "");
}

TEST_F(Startup, MissingEmptyOrStrangeDirectoryFile) {
  TempDir suite;
  setenv("QUENDRIK", suite.path().c_str(), 1);
  // A missing tarvenel.dir still gives docs_dir from QUENDRIK; only dirfile_line stays blank.
  load_settings(state);  // missing
  EXPECT_EQ(trimmed(state.dirfile_line), "");
  EXPECT_EQ(trimmed(state.docs_dir), suite.path().string() + "/docs");

  suite.write("tarvenel.dir", "");
  load_settings(state);  // empty
  EXPECT_EQ(trimmed(state.dirfile_line), "");

  // A pipe in its place must not make start-up wait for a writer.
  std::filesystem::remove(suite.path() / "tarvenel.dir");
  // Opening a FIFO for reading blocks until a writer appears, and none does here, so this call
  // returning with a blank line shows the FIFO is passed over.
  ASSERT_EQ(mkfifo((suite.path() / "tarvenel.dir").c_str(), 0600), 0);
  load_settings(state);
  EXPECT_EQ(trimmed(state.dirfile_line), "");

  // A first line longer than the field is cut; a directory of the file's name is no file.
  std::filesystem::remove(suite.path() / "tarvenel.dir");
  // 500 characters with no line end keep exactly the first 180, with no padding.
  suite.write("tarvenel.dir", std::string(500, 'y'));
  load_settings(state);
  EXPECT_EQ(state.dirfile_line, std::string(180, 'y'));
  std::filesystem::remove(suite.path() / "tarvenel.dir");
  // A directory named tarvenel.dir is no regular file and gives a blank line too.
  std::filesystem::create_directory(suite.path() / "tarvenel.dir");
  load_settings(state);
  EXPECT_EQ(trimmed(state.dirfile_line), "");
}

// The suite path grows past 200 characters, beyond the 180-character field. suite_dir must still
// hold it whole, so tarvenel.dir is read from the deep folder.
TEST_F(Startup, ASuiteDirectoryLongerThanTheFieldIsNotCutIntoAnother) {
  TempDir suite;
  std::filesystem::path deep = suite.path();
  while (deep.string().size() <= 200) deep /= "level-of-a-deep-folder";
  std::filesystem::create_directories(deep);
  {
    // The temporary stream is closed at the end of the statement, before load_settings reads the
    // file.
    std::ofstream(deep / "tarvenel.dir") << "deep\n";
  }
  setenv("QUENDRIK", deep.c_str(), 1);
  load_settings(state);
  EXPECT_EQ(trimmed(state.suite_dir), deep.string());
  EXPECT_EQ(trimmed(state.dirfile_line), "deep");
}

// init_val sets the default colours and, on later calls, clears the profiles while keeping some
// choices.
TEST_F(Startup, InitialValuesAndTheColourSentinels) {
  init_val(state);
  EXPECT_EQ(state.text_colour, 0);
  EXPECT_EQ(state.background_colour, 16777215);
  EXPECT_EQ(state.pattern_colours[1][1], 255);
  EXPECT_EQ(state.pattern_colours[2][1], 255);
  EXPECT_EQ(state.pattern_colours[1][2], 16711680);
  EXPECT_EQ(state.pattern_colours[2][6], 65535);
  EXPECT_EQ(state.pattern_colours[1][7], 0);

  // On the second call a chosen text colour is kept, pattern colours go back to their defaults,
  // profile 3 loses its points and its array, and nrefl is left alone.
  state.text_colour = 65280;
  state.pattern_colours[1][2] = 123;
  state.perfil[3].npts = 5;
  // Profile 3 gets an allocated XPf, so the check below can see init_val free it.
  ASSERT_TRUE(state.perfil[3].XPf.allocate(1, 5));
  state.refl.resize(2);
  state.nrefl = 2;
  init_val(state);
  EXPECT_EQ(state.text_colour, 65280) << "a chosen colour survives";
  EXPECT_EQ(state.pattern_colours[1][2], 16711680);
  EXPECT_EQ(state.perfil[3].npts, 0);
  EXPECT_FALSE(state.perfil[3].XPf.allocated());
  EXPECT_EQ(state.nrefl, 2) << "the reflections wait for the next profile";

  // Text colour 1 and background colour 2 are treated as unset and replaced by the defaults,
  // unlike 65280 above.
  state.text_colour = 1;
  state.background_colour = 2;
  init_val(state);
  EXPECT_EQ(state.text_colour, 0);
  EXPECT_EQ(state.background_colour, 16777215);
}

// The reset empties both slots and the status bar, yet the loop goes on with a window open. The
// text colour set inside the first step outlives the reset.
TEST_F(Startup, ResetEmptiesTheSlotsAndReopensTheWindow) {
  kit::set_program_arguments({"one.xy", "two.prf"});
  std::string names_before, names_after;
  const QWidget* first_window = nullptr;
  const QWidget* second_window = nullptr;
  kit::test_hook::queue_step([&] {
    names_before = kit::test_hook::status_bar_text(1);
    first_window = kit::main_window_widget();
    state.text_colour = 65280;
  });
  kit::test_hook::queue_menu(IDM_RESET);
  kit::test_hook::queue_step([&] {
    names_after = kit::test_hook::status_bar_text(1);
    second_window = kit::main_window_widget();
  });
  kit::test_hook::queue_menu(IDM_FILE_EXIT);
  EXPECT_EQ(plot_main(state), 0);
  EXPECT_EQ(names_before, " one two");
  EXPECT_EQ(names_after, "");
  EXPECT_EQ(state.npat, 0);
  EXPECT_EQ(trimmed(state.file_names[1]), "");
  EXPECT_EQ(state.text_colour, 65280);
  // A window exists after the reset, since the second step read a non-null widget.
  ASSERT_NE(second_window, nullptr);
  EXPECT_EQ(kit::test_hook::window_title(), "") << "the window is closed at the end";
}

// Each of the four ways out must end plot_main with status 0, leave no main window and use up
// every scripted message.
TEST_F(Startup, EveryWayOutEndsTheProgram) {
  struct Way {
    const char* name;
    std::function<bool()> act;
  };
  const std::vector<Way> ways = {
      {"File menu Exit", [] { return kit::test_hook::click_menu_item(IDM_FILE_EXIT); }},
      {"menu bar Exit", [] { return kit::test_hook::click_menu_item(IDM_EXIT); }},
      {"toolbar Exit", [] { return kit::test_hook::click_toolbar_button(ID_EXIT_PROGRAM); }},
      {"window close", [] { return kit::test_hook::close_main_window(); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    kit::test_hook::enable();
    bool acted = false;
    // acted records whether the hook reports the click or close as done.
    kit::test_hook::queue_step([&] { acted = way.act(); });
    // A fresh state on each pass, so nothing from the previous run carries over.
    PlotParametros fresh;
    EXPECT_EQ(plot_main(fresh), 0);
    EXPECT_TRUE(acted);
    EXPECT_EQ(kit::main_window_widget(), nullptr);
    EXPECT_EQ(kit::test_hook::scripted_messages_left(), 0);
  }
}

// Five commands are queued ahead of help. None may open a box, chooser or dialog or drop the one
// slot, and help opens IDD_ABOUT as the only modal dialog.
TEST_F(Startup, CommandsWithoutAnActionDoNothingAndHelpShowsTheAboutBox) {
  kit::set_program_arguments({"keep.dat"});
  for (int command : {IDM_SETTINGS, IDM_SAVE, IDM_RELOAD, IDM_PRINT, 40099})
    kit::test_hook::queue_menu(command);
  kit::test_hook::queue_menu(IDM_HELP);
  bool still_open = false;
  // Checked after help, so the window is shown to survive all six commands.
  kit::test_hook::queue_step([&] { still_open = kit::main_window_widget() != nullptr; });
  kit::test_hook::queue_menu(IDM_EXIT);
  EXPECT_EQ(plot_main(state), 0);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(state.npat, 1);
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
  EXPECT_TRUE(kit::test_hook::file_choosers().empty());
  EXPECT_EQ(kit::test_hook::modal_dialogs(), std::vector<int>{IDD_ABOUT});
}

// exit_requested is set from a step and no exit is queued; after the next queued command the loop
// stops and the window is closed.
TEST_F(Startup, PlotModeEndingWithACloseStopsTheLoop) {
  kit::test_hook::queue_step([&] { state.exit_requested = 1; });
  kit::test_hook::queue_menu(IDM_SETTINGS);
  EXPECT_EQ(plot_main(state), 0);
  EXPECT_EQ(kit::main_window_widget(), nullptr);
}

}  // namespace

namespace {

struct Ink {
  int blue = 0;
  int red = 0;
  int other = 0;  // anything neither white nor one of the two
};

// Counts the coloured pixels of the rows between two heights in graphics units (0 bottom, 1 top).
Ink ink_between(const QImage& picture, double low, double high) {
  Ink ink;
  // Heights grow upward but image rows grow downward, hence 1 - h. On a 400-row picture the band
  // 0.45 to 0.55 covers rows 180 to 219.
  const int top = static_cast<int>((1.0 - high) * picture.height());
  const int bottom = static_cast<int>((1.0 - low) * picture.height());
  // Clamped, so bands reaching past either edge stay inside the picture.
  for (int y = std::max(0, top); y < std::min(picture.height(), bottom); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      // Pixels above 235 in all channels count as background, so pale antialiased edges do not
      // land in other.
      if (c.red() > 235 && c.green() > 235 && c.blue() > 235) continue;
      // A pixel is blue or red only when that channel is above 150 and both others are below 110;
      // mixed shades go to other.
      if (c.blue() > 150 && c.red() < 110 && c.green() < 110) ++ink.blue;
      else if (c.red() > 150 && c.green() < 110 && c.blue() < 110) ++ink.red;
      else ++ink.other;
    }
  }
  return ink;
}

TEST_F(Startup, StartScreenHoldsTwoBlueLinesAndARedOne) {
  QImage picture;
  kit::test_hook::queue_step([&] { picture = kit::test_hook::window_picture(); });
  kit::test_hook::queue_menu(IDM_EXIT);
  ASSERT_EQ(plot_main(state), 0);
  ASSERT_FALSE(picture.isNull());
  // More than 200 rows, so each band spans several rows.
  ASSERT_GT(picture.height(), 200);

  // Each line of text sits around its point; the bands between them stay white.
  const Ink first = ink_between(picture, 0.56, 0.66);
  const Ink second = ink_between(picture, 0.45, 0.55);
  const Ink third = ink_between(picture, 0.26, 0.34);
  EXPECT_GT(first.blue, 200);
  EXPECT_GT(second.blue, first.blue) << "the second line is the longer one";
  EXPECT_GT(third.red, 100);
  EXPECT_EQ(third.blue, 0);
  EXPECT_EQ(first.red + second.red, 0);
  // The bands above, below and between the lines must hold no ink of any kind.
  for (const auto& [low, high] : {std::pair{0.7, 1.0}, {0.0, 0.22}, {0.36, 0.43}}) {
    const Ink empty = ink_between(picture, low, high);
    EXPECT_EQ(empty.blue + empty.red + empty.other, 0) << low << ".." << high;
  }

  // Both blue lines are centred on x = 0.5.
  int left = picture.width(), right = 0;
  // Finds the leftmost and rightmost blue pixels in the second line's band; their midpoint must
  // lie within 3% of the width from the middle.
  for (int y = static_cast<int>(0.45 * picture.height()); y < static_cast<int>(0.55 * picture.height()); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y).blue() > 150 && picture.pixelColor(x, y).red() < 110) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  EXPECT_NEAR((left + right) / 2.0, picture.width() / 2.0, picture.width() * 0.03);
}

}  // namespace

namespace {

TEST_F(Startup, AResizedWindowGetsItsStartTextAgain) {
  // A resize gives the window a new, white picture: the main loop must draw the text again.
  QImage picture;
  QSize before;
  kit::test_hook::queue_step([&] {
    QWidget* window = kit::main_window_widget();
    before = kit::test_hook::window_picture().size();
    // The resize happens in one step; the next step runs after the loop has handled it and must
    // see the text drawn again.
    window->resize(window->width() + 60, window->height() + 40);
  });
  kit::test_hook::queue_step([&] { picture = kit::test_hook::window_picture(); });
  kit::test_hook::queue_menu(IDM_EXIT);
  ASSERT_EQ(plot_main(state), 0);
  // An unchanged size would mean the resize never reached the window, and the ink checks would
  // prove nothing.
  ASSERT_NE(picture.size(), before);
  EXPECT_GT(ink_between(picture, 0.45, 0.66).blue, 400);
  EXPECT_GT(ink_between(picture, 0.26, 0.34).red, 100);
}

}  // namespace
