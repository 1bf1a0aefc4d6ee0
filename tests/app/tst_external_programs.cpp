// The suite's programs and the refinement run, with stand-in programs written by each test:
// small shell scripts that record the words they were started with and, for the refinement
// program, write a profile file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "app/plot_general.h"
#include "app/plot_graph_mode.h"
#include "app/plot_graph_refinement.h"
#include "app/plot_init.h"
#include "app/plot_main.h"
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"
#include "kit/canvas.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "plot_mode_probes.h"
#include "support/pictures.h"
#include "support/test_files.h"
#include "utilities/fixed_text.h"

namespace fs = std::filesystem;

namespace {

// A name that a shell would take apart: blanks, quotes, $, backquotes, backslashes, a
// semicolon and a newline, and two commands that would leave a file named "pwned" behind.
const std::string hostile = "we 'ird\" $(touch pwned) `touch pwned`; touch pwned \\n\n$HOME";

// Writes the bytes to the file, replacing it.
void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

const std::string profile_fixture = TARVENEL_TEST_DATA "/textreaders/profile_plus3.prf";

class ExternalPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test_hook::enable();
    old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    old_cwd_ = fs::current_path();
    // The refinement program is found on PATH: our bin folder comes first.
    fs::create_directory(bin());
    setenv("PATH", (bin().string() + ":" + old_path_).c_str(), 1);
    unsetenv("QUENDRIK");
    load_settings(state);
  }
  void TearDown() override {
    fs::current_path(old_cwd_);  // the choosers make the chosen file's folder the working one
    setenv("PATH", old_path_.c_str(), 1);
    unsetenv("QUENDRIK");
    kit::test_hook::enable(false);
    EXPECT_FALSE(anything_named_pwned()) << "a name was run as a command";
  }

  fs::path bin() const { return root.path() / "bin"; }

  // A stand-in program in the folder: it records its words ($0 first) to records/<name>,
  // separated by NULs, then runs the script's own lines.
  void write_program(const fs::path& folder, const std::string& name, const std::string& lines = "") {
    fs::create_directories(root.path() / "records");
    fs::create_directories(folder);
    const fs::path program = folder / name;
    const std::string record = (root.path() / "records" / name).string();
    std::string text = "#!/bin/sh\nprintf '%s\\000' \"$0\" \"$@\" > '" + record + "'\n" + lines + "\n";
    write_file(program, text);
    fs::permissions(program, fs::perms::owner_all, fs::perm_options::add);
  }

  // The words the program was last started with, $0 first; empty when it never ran.
  std::vector<std::string> words_of(const std::string& name) const {
    const std::string bytes = read_file_bytes((root.path() / "records" / name).string());
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
      words.push_back(bytes.substr(start, end - start));
    return words;
  }

  bool anything_named_pwned() const {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root.path(), ignored))
      if (entry.path().filename() == "pwned") return true;
    return fs::exists(old_cwd_ / "pwned");
  }

  // A control file; its third line decides whether a data file is asked for.
  std::string write_control(const fs::path& path, const std::string& third_line) const {
    fs::create_directories(path.parent_path());
    write_file(path, "Title of the run\n! comment\n" + third_line + "\n! more\n");
    return path.string();
  }

  // kelvo writes the profiles named: "prf" ("$1.prf"), "_1.prf" ("$1_1.prf"), "both" or "none".
  void write_kelvo(const std::string& profiles) {
    const std::string copy = "cp '" + profile_fixture + "' ";
    std::string lines;
    if (profiles == "prf" || profiles == "both") lines += copy + "\"$1.prf\"\n";
    if (profiles == "_1.prf" || profiles == "both") lines += copy + "\"$1_1.prf\"\n";
    write_program(bin(), "kelvo", lines);
  }

  TempDir root;
  PlotParametros state;

 private:
  std::string old_path_;
  fs::path old_cwd_;
};

// ---- run_program --------------------------------------------------------------------------

TEST_F(ExternalPrograms, ProgramsRunFromTheSuiteDirectoryOrByBareName) {
  struct Case {
    const char* what;
    std::string suite;  // "" : QUENDRIK unset, the program is found on PATH
  };
  const std::vector<Case> cases = {
      {"on PATH", ""},
      {"suite directory", (root.path() / "suite").string()},
      {"suite directory with blanks", (root.path() / "my suite" / "bin dir").string()},
      {"hostile suite directory", (root.path() / hostile).string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = c.suite.empty() ? bin() : fs::path(c.suite);
    if (c.suite.empty())
      unsetenv("QUENDRIK");
    else
      setenv("QUENDRIK", c.suite.c_str(), 1);
    load_settings(state);
    for (const std::string name : {"halbix", "pindrax"}) {
      write_program(folder, name);
      run_program(state, name + "   ");  // trailing blanks of a fixed field do not count
      EXPECT_EQ(words_of(name), std::vector<std::string>{(folder / name).string()})
          << "one word, the program's whole path, and no arguments";
    }
  }
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
}

TEST_F(ExternalPrograms, BlankNameRunsNothing) {
  setenv("QUENDRIK", root.path().c_str(), 1);
  load_settings(state);
  run_program(state, "     ");
  run_program(state, "", 1);
  EXPECT_TRUE(kit::test_hook::message_boxes().empty()) << "not even the suite directory was run";
}

// The editor runs on while we go on; the indexing programs have ended when run_program returns.
TEST_F(ExternalPrograms, EditorLeftRunningIndexingProgramsWaitedFor) {
  setenv("QUENDRIK", (root.path() / "suite").c_str(), 1);
  load_settings(state);
  const fs::path release = root.path() / "release";
  const fs::path finished = root.path() / "finished";
  // The editor waits for the test to release it (20 s at most, so a fault fails, not hangs).
  write_program(root.path() / "suite", "morvu",
                "i=0; while [ ! -e '" + release.string() + "' ] && [ $i -lt 400 ]; do sleep 0.05; "
                "i=$((i+1)); done; touch '" + finished.string() + "'");
  run_program(state, "morvu", 1);
  EXPECT_FALSE(fs::exists(finished)) << "run_program waited for the editor";
  write_file(release, "");
  for (int i = 0; i < 200 && !fs::exists(finished); ++i) usleep(50000);
  EXPECT_TRUE(fs::exists(finished));
  EXPECT_EQ(words_of("morvu").size(), 1u);

  const fs::path indexed = root.path() / "indexed";
  write_program(root.path() / "suite", "halbix", "sleep 0.3; touch '" + indexed.string() + "'");
  run_program(state, "halbix");
  EXPECT_TRUE(fs::exists(indexed)) << "run_program came back before the program ended";
  write_program(root.path() / "suite", "pindrax", "sleep 0.3; touch '" + indexed.string() + "2'");
  run_program(state, "pindrax", 0);
  EXPECT_TRUE(fs::exists(indexed.string() + "2"));
}

TEST_F(ExternalPrograms, ProgramThatCannotBeStartedIsReported) {
  const fs::path suite = root.path() / "empty suite";
  fs::create_directories(suite);
  setenv("QUENDRIK", suite.c_str(), 1);
  load_settings(state);
  write_file(suite / "pindrax", "#!/bin/sh\n");  // there, but not executable
  struct Case {
    std::string name;
    int flag;
    std::string fragment;
  };
  const std::vector<Case> cases = {
      {"morvu", 1, "\"" + (suite / "morvu").string() + "\": it was not found"},
      {"halbix", 0, "\"" + (suite / "halbix").string() + "\": it was not found"},
      {"pindrax", 0, "\"" + (suite / "pindrax").string() + "\": it cannot be run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::test_hook::enable();
    run_program(state, c.name, c.flag);
    ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u);
    const auto& box = kit::test_hook::message_boxes().front();
    EXPECT_EQ(box.title, "Error Message");
    EXPECT_NE(box.text.find(c.fragment), std::string::npos) << box.text;
  }
}

// The main window's menu and toolbar start the programs, with real clicks on the toolbar.
TEST_F(ExternalPrograms, FromTheMainWindow) {
  kit::register_resources(plot_resources());
  const fs::path suite = root.path() / "suite dir";
  setenv("QUENDRIK", suite.c_str(), 1);
  for (const std::string name : {"morvu", "halbix", "pindrax"}) write_program(suite, name);
  std::vector<std::string> ran;
  const auto ran_so_far = [&] {
    ran.clear();
    for (const std::string name : {"morvu", "halbix", "pindrax"})
      if (!words_of(name).empty()) ran.push_back(name);
  };
  std::vector<std::vector<std::string>> seen;
  kit::test_hook::queue_menu(IDM_RUN_HALBEK);
  kit::test_hook::queue_step([&] { ran_so_far(); seen.push_back(ran); });
  kit::test_hook::queue_step([] { kit::test_hook::click_toolbar_button(ID_TB_RUN_PINDRA); });
  kit::test_hook::queue_step([&] { ran_so_far(); seen.push_back(ran); });
  kit::test_hook::queue_step([] { kit::test_hook::click_menu_item(IDM_RUN_MORVU); });
  kit::test_hook::queue_menu(IDM_EXIT);
  EXPECT_EQ(plot_main(state), 0);
  for (int i = 0; i < 100 && words_of("morvu").empty(); ++i) usleep(50000);  // not waited for
  ran_so_far();
  seen.push_back(ran);
  EXPECT_EQ(seen, (std::vector<std::vector<std::string>>{
                      {"halbix"}, {"halbix", "pindrax"}, {"morvu", "halbix", "pindrax"}}));
  EXPECT_EQ(words_of("pindrax"), std::vector<std::string>{(suite / "pindrax").string()});
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
}

// ---- run_quendrik -------------------------------------------------------------------------

// Whether a data file is asked for: NPATT in column 1 of line 3 (upper case) or a data file
// by the control file's name means no; otherwise the user picks one.
TEST_F(ExternalPrograms, DataFileArgument) {
  struct Case {
    const char* what;
    std::string third_line;
    std::string existing;  // a file next to the control file
    bool asked;
  };
  const std::vector<Case> cases = {
      {"NPATT in column 1", "NPATT 2 1 1", "", false},
      {"NPATT alone", "NPATT", "", false},
      {"NPATT after a blank", " NPATT 2", "", true},
      {"npatt in lower case", "npatt 2", "", true},
      {"other third line", "Nph Dum Ias", "", true},
      {"data file .dat", "Nph Dum Ias", "sample.dat", false},
      {"data file .int", "Nph Dum Ias", "sample.int", false},
      {"a folder named .dat is no data file", "Nph Dum Ias", "sample.dat/", true},
  };
  write_kelvo("none");
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::test_hook::enable();
    const fs::path folder = root.path() / ("run" + std::to_string(++run));
    const std::string control = write_control(folder / "sample.pcr", c.third_line);
    if (!c.existing.empty()) {
      if (c.existing.back() == '/')
        fs::create_directories(folder / c.existing);
      else
        write_file(folder / c.existing, "data");
    }
    kit::test_hook::answer_file_chooser({control});
    kit::test_hook::answer_file_chooser({(root.path() / "data" / "sample.old.dat").string()});
    EXPECT_EQ(run_quendrik(state), 0);

    const auto& choosers = kit::test_hook::file_choosers();
    ASSERT_EQ(choosers.size(), c.asked ? 2u : 1u);
    EXPECT_EQ(choosers[0].filter, "Input PCR File|*.pcr|");
    std::vector<std::string> expected = {(bin() / "kelvo").string(), (folder / "sample").string()};
    if (c.asked) {
      EXPECT_EQ(choosers[1].filter, "Input DAT INT Files|*.dat;*.int|");
      expected.push_back((root.path() / "data" / "sample").string());
    }
    for (const auto& chooser : choosers) {
      EXPECT_EQ(chooser.title, "Quendrik Program");
      EXPECT_EQ(chooser.flags, 42);
      EXPECT_EQ(chooser.name, std::string(256, ' '));
    }
    EXPECT_EQ(words_of("kelvo"), expected);
  }
}

// The base name ends at the first '.' of the file-name part, never inside a folder's name.
TEST_F(ExternalPrograms, BaseNames) {
  struct Case {
    std::string control, base;
  };
  const fs::path r = root.path();
  const std::vector<Case> cases = {
      {(r / "sample.pcr").string(), (r / "sample").string()},
      {(r / "run.1" / "sample.pcr").string(), (r / "run.1" / "sample").string()},
      {(r / "my data" / "s.pcr").string(), (r / "my data" / "s").string()},
      {(r / "a.b" / "sample.old.pcr").string(), (r / "a.b" / "sample").string()},
      {(r / "no extension").string(), (r / "no extension").string()},
  };
  write_kelvo("none");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    write_control(c.control, "NPATT 1");
    kit::test_hook::answer_file_chooser({c.control});
    run_quendrik(state);
    EXPECT_EQ(words_of("kelvo"), (std::vector<std::string>{(bin() / "kelvo").string(), c.base}));
    EXPECT_EQ(trimmed(state.file_names[1]), c.base + "_1");
  }
}

// Which profile is taken after the run, and what the slots hold.
TEST_F(ExternalPrograms, ProfileAfterTheRun) {
  struct Case {
    std::string written;  // by kelvo
    int result;
    std::string slot_name;  // after the base name
  };
  const std::vector<Case> cases = {
      {"prf", 1, ""},
      {"_1.prf", 1, "_1"},
      {"both", 1, ""},
      {"none", 0, "_1"},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    write_kelvo(c.written);
    const fs::path folder = root.path() / ("run" + std::to_string(++run));
    kit::test_hook::answer_file_chooser({write_control(folder / "sample.pcr", "NPATT 1")});
    state.npat = 3;  // what was shown before the run
    state.file_names[2] = fixed_text("older", 250);
    state.perfil[2].npts = 5;
    EXPECT_EQ(run_quendrik(state), c.result);
    EXPECT_EQ(trimmed(state.file_names[2]), "") << "the run's profile replaces the old patterns";
    EXPECT_EQ(state.perfil[2].npts, 0);
    EXPECT_EQ(state.npat, 1);
    EXPECT_EQ(state.cur_pattern, 1);
    EXPECT_EQ(trimmed(state.file_names[1]), (folder / "sample").string() + c.slot_name);
    EXPECT_EQ(state.file_names[1].size(), 250u);
    EXPECT_EQ(state.file_exts[1], "prf");
    // The profile is read; without one, the record left by the case before is emptied.
    EXPECT_EQ(state.perfil[1].npts, c.result == 1 ? 12 : 0);
  }
}

// A run that went wrong is told in one box after the loading, which stays as it was: a
// non-zero status of the refinement program, a profile loaded that is older than the run, no
// profile at all (with the names looked for). A profile written at once, in the second the run
// started, is this run's. A profile that cannot be read to its end is told first, once: by
// its reader when the reader tells it, else by the loading; none of its points is kept.
TEST_F(ExternalPrograms, RefinementFailuresAreTold) {
  const std::string copy = "cp '" + profile_fixture + "' ";
  const std::string cut = TARVENEL_TEST_DATA "/textreaders/error_profile_plus3.prf";
  struct Case {
    const char* what;
    std::string kelvo;         // the stand-in's lines
    std::string old_profile;   // "" none, else ".prf" or "_1.prf" left an hour ago
    int result;
    std::vector<std::string> box;  // its sentences, {} when no box; @ stands for the base name
    std::vector<std::string> loading_boxes = {};  // shown before it, by the loading
  };
  const std::string ended_1 = "The refinement program ended with status 1.";
  const std::string old_prf = "The profile \"@.prf\" was not written by this run: it is older than the run's start.";
  const std::string none = "No profile was found: looked for \"@.prf\" and \"@_1.prf\".";
  const std::vector<Case> cases = {
      {"writes its profile", copy + "\"$1.prf\"", "", 1, {}},
      {"writes its profile over an old one", copy + "\"$1.prf\"", ".prf", 1, {}},
      {"writes its profile, then fails", copy + "\"$1.prf\"\nexit 1", "", 1, {ended_1}},
      {"fails beside an old profile", "exit 1", ".prf", 1, {ended_1, old_prf}},
      {"ends well beside an old profile", "exit 0", ".prf", 1, {old_prf}},
      {"writes _1.prf beside an old .prf", copy + "\"$1_1.prf\"", ".prf", 1, {old_prf}},
      {"writes nothing", "", "", 0, {none}},
      {"writes nothing and fails", "exit 3", "", 0, {"The refinement program ended with status 3.", none}},
      {"killed", "kill -9 $$", "", 0, {"The refinement program ended with status 137.", none}},
      // The reader tells this failure itself; an empty profile only the loading tells.
      {"writes a profile that breaks off", "cp '" + cut + "' \"$1.prf\"", "", 1, {},
       {"Error reading profile for Prf=+3"}},
      {"writes an empty profile", ": > \"$1.prf\"", "", 1, {}, {"No points could be read from the file \"@.prf\"."}},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::test_hook::enable();
    write_program(bin(), "kelvo", c.kelvo);
    const fs::path folder = root.path() / ("failing" + std::to_string(++run));
    const std::string base = (folder / "sample").string();
    const std::string control = write_control(folder / "sample.pcr", "NPATT 1");
    if (!c.old_profile.empty()) {
      const fs::path old = base + c.old_profile;
      fs::copy_file(profile_fixture, old);
      fs::last_write_time(old, fs::last_write_time(old) - std::chrono::hours(1));
    }
    kit::test_hook::answer_file_chooser({control});
    EXPECT_EQ(run_quendrik(state), c.result);
    EXPECT_EQ(words_of("kelvo").size(), 2u) << "the refinement program ran";
    EXPECT_EQ(state.npat, 1);
    EXPECT_EQ(state.perfil[1].npts, c.result == 1 && c.loading_boxes.empty() ? 12 : 0)
        << "the loading stays as it is";
    const auto named = [&](std::string sentence) {
      for (std::size_t at; (at = sentence.find('@')) != std::string::npos;) sentence.replace(at, 1, base);
      return sentence;
    };
    std::vector<std::string> expected;
    for (const std::string& box : c.loading_boxes) expected.push_back(named(box));
    std::string text;
    for (const std::string& sentence : c.box) text += (text.empty() ? "" : "\n") + named(sentence);
    if (!text.empty()) expected.push_back(text);
    std::vector<std::string> shown;
    for (const auto& box : kit::test_hook::message_boxes()) shown.push_back(box.text);
    EXPECT_EQ(shown, expected);
  }
}

// Nothing is run, and nothing changes, when the user cancels or the control file will not do.
TEST_F(ExternalPrograms, RunAbandoned) {
  write_kelvo("prf");
  const fs::path r = root.path();
  write_file(r / "two.pcr", "one\ntwo\n");
  write_file(r / "two-no-end.pcr", "one\ntwo");
  write_file(r / "empty.pcr", "");
  fs::create_directories(r / "folder.pcr");
  ASSERT_EQ(mkfifo((r / "pipe.pcr").c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::vector<std::string> control;  // empty: the chooser is cancelled
    bool cancel_data;
    std::string message;  // fragment of the box, "" for none
  };
  const std::vector<Case> cases = {
      {"control file cancelled", {}, false, ""},
      {"data file cancelled", {write_control(r / "s.pcr", "no marker")}, true, ""},
      {"two lines", {(r / "two.pcr").string()}, false, "two.pcr\" holds fewer than three lines"},
      {"two lines, no line end", {(r / "two-no-end.pcr").string()}, false, "fewer than three lines"},
      {"empty", {(r / "empty.pcr").string()}, false, "fewer than three lines"},
      {"missing", {(r / "gone.pcr").string()}, false, "gone.pcr\" cannot be opened"},
      {"a folder", {(r / "folder.pcr").string()}, false, "cannot be opened"},
      {"a pipe nobody writes to", {(r / "pipe.pcr").string()}, false, "cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::test_hook::enable();
    state.npat = 2;
    state.cur_pattern = 2;
    state.file_names[1] = "kept";
    if (c.control.empty())
      kit::test_hook::cancel_file_chooser();
    else
      kit::test_hook::answer_file_chooser(c.control);
    if (c.cancel_data) kit::test_hook::cancel_file_chooser();
    EXPECT_EQ(run_quendrik(state), 0);
    EXPECT_TRUE(words_of("kelvo").empty()) << "the refinement program ran";
    EXPECT_EQ(state.npat, 2);
    EXPECT_EQ(state.cur_pattern, 2);
    EXPECT_EQ(state.file_names[1], "kept");
    const auto& boxes = kit::test_hook::message_boxes();
    if (c.message.empty()) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].title, "Error Message");
      EXPECT_NE(boxes[0].text.find(c.message), std::string::npos) << boxes[0].text;
    }
  }
  // Three lines, the last one empty, are enough.
  kit::test_hook::enable();
  write_file(r / "three.pcr", "one\ntwo\n\n");
  kit::test_hook::answer_file_chooser({(r / "three.pcr").string()});
  kit::test_hook::answer_file_chooser({(r / "three.dat").string()});
  EXPECT_EQ(run_quendrik(state), 1);
  EXPECT_EQ(words_of("kelvo").size(), 3u);
}

TEST_F(ExternalPrograms, RefinementProgramNotFound) {
  setenv("PATH", root.path().c_str(), 1);  // no kelvo anywhere
  state.npat = 2;
  kit::test_hook::answer_file_chooser({write_control(root.path() / "sample.pcr", "NPATT 1")});
  write_file(root.path() / "sample.prf", "an old profile");
  EXPECT_EQ(run_quendrik(state), 0);
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u);
  EXPECT_NE(kit::test_hook::message_boxes()[0].text.find("\"kelvo\": it was not found"),
            std::string::npos);
  EXPECT_EQ(state.npat, 2) << "an old profile is not shown as the run's result";
}

// Names full of shell syntax reach the refinement program as one word each, character for
// character, and none of it runs (TearDown looks for the files those commands would leave).
TEST_F(ExternalPrograms, HostileNames) {
  write_kelvo("prf");
  const fs::path folder = root.path() / hostile;
  const std::string control = write_control(folder / (hostile + ".pcr"), "no marker");
  const fs::path data = root.path() / ("data " + hostile) / (hostile + ".old.dat");
  kit::test_hook::answer_file_chooser({control});
  kit::test_hook::answer_file_chooser({data.string()});
  EXPECT_EQ(run_quendrik(state), 1);
  EXPECT_EQ(words_of("kelvo"),
            (std::vector<std::string>{(bin() / "kelvo").string(), (folder / hostile).string(),
                                      (data.parent_path() / hostile).string()}));
  EXPECT_TRUE(fs::exists((folder / hostile).string() + ".prf"));
  EXPECT_EQ(trimmed(state.file_names[1]), (folder / hostile).string());
}

// ---- the whole road ----------------------------------------------------------------------

// How many pixels of the window's picture the predicate accepts.
template <class Accept>
int window_pixels(Accept accept) {
  cairo_surface_t* picture = kit::window_canvas()->surface();
  cairo_surface_flush(picture);
  return count_pixels(picture, 0, 0, cairo_image_surface_get_width(picture),
                      cairo_image_surface_get_height(picture), accept);
}

// "Quendrik Program" on the start screen runs the refinement program, loads the profile it
// wrote and shows it in plot mode (observed points red, difference blue, Bragg ticks green);
// the toolbar's run in plot mode then shows the next run's profile in its place, in the
// profile view with the 2D marks even when the perspective was on before it; a profile loaded
// beside it then makes a 2D overlay, not a perspective.
TEST_F(ExternalPrograms, RefinementFromTheMainLoopToThePlot) {
  kit::register_resources(plot_resources());
  write_kelvo("prf");
  const fs::path first = root.path() / "first run" / "quartz.pcr";
  const fs::path second = root.path() / "second run" / "quartz.pcr";
  write_control(first, "NPATT 1");
  write_control(second, "NPATT 1");
  const auto then = [](std::function<void()> step) { kit::test_hook::queue_step(std::move(step)); };

  kit::test_hook::answer_file_chooser({first.string()});
  kit::test_hook::queue_menu(IDM_RUN_QUENDRIK);
  const auto expect_profile_shown = [&](const fs::path& control) {
    const std::string base = (control.parent_path() / "quartz").string();
    EXPECT_EQ(words_of("kelvo").back(), base);
    EXPECT_EQ(kit::test_hook::toolbar_buttons(1).front().id, ID_NEW_PLOT) << "not in plot mode";
    EXPECT_EQ(state.npat, 1);
    EXPECT_EQ(trimmed(state.file_names[1]), base);
    EXPECT_EQ(state.perfil[1].npts, 12);
    EXPECT_EQ(trimmed(state.perfil[1].title), "Quartz, column layout +3");
    EXPECT_EQ(kit::test_hook::status_bar_text(1), " " + base);
    EXPECT_GT(window_pixels(is_reddish), 20) << "observed points";
    EXPECT_GT(window_pixels(is_bluish), 20) << "difference curve";
    EXPECT_GT(window_pixels(is_greenish), 5) << "Bragg ticks";
    // The profile view's marks are the 2D ones.
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D));
    EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D));
  };
  // Load File of a second profile beside the run's: two patterns.
  const auto load_profile_beside = [&] {
    then([&] {
      kit::test_hook::answer_file_chooser({profile_fixture});
      ASSERT_TRUE(kit::test_hook::click_toolbar_button(ID_LOAD_FILE));
    });
  };
  then([&] { expect_profile_shown(first); });
  // The perspective is put on over two patterns before the next run.
  load_profile_beside();
  then([&] {
    ASSERT_EQ(state.npat, 2);
    ASSERT_TRUE(kit::test_hook::click_toolbar_button(ID_PERSPECTIVE_3D));
  });
  then([&] {
    ASSERT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D));
    kit::test_hook::answer_file_chooser({second.string()});
    ASSERT_TRUE(kit::test_hook::click_toolbar_button(ID_RUN_QUENDRIK_PLOT));
  });
  then([&] { expect_profile_shown(second); });
  std::unique_ptr<PictureCopy> two_patterns;
  load_profile_beside();
  then([&] {
    ASSERT_EQ(state.npat, 2);
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D));
    two_patterns = std::make_unique<PictureCopy>(window());
    ASSERT_TRUE(kit::test_hook::click_toolbar_button(ID_PERSPECTIVE_2D));
  });
  then([&] { EXPECT_EQ(differing_pixels(window(), two_patterns->surface), 0) << "the overlay was not the 2D one"; });
  kit::test_hook::queue_window_close();
  EXPECT_EQ(plot_main(state), 0);
  EXPECT_EQ(kit::test_hook::file_choosers().size(), 4u);
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
}

}  // namespace
