// Open: the file chooser's names going into the slots, the reader each extension selects, the
// profile/data mix check, the time-of-flight mark and the refusals of names that are not
// plain files. Driven through the kit's test hook, with files in a temporary folder.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "app/plot_general.h"
#include "app/plot_main.h"
#include "app/slot_names.h"
#include "app/rc_parametros.h"
#include "loading_support.h"

namespace {

namespace hook = kit::test_hook;

class Open : public loading::LoadingTest {
 protected:
  // The Open command as the main loop runs it, with the chooser answering these paths.
  void open(const std::vector<std::string>& paths) {
    if (paths.empty()) hook::cancel_file_chooser();
    else hook::answer_file_chooser(paths);
    load_datafile(state, select_datafile(state));
  }
  // When the data-format dialog comes up: note which dialog it is, then press its Cancel.
  void cancel_next_dialog() {
    hook::queue_step([this] {
      dialogs_shown.push_back(hook::dialog_shown());
      hook::click_dialog_button(2);
    });
  }
  void put_slot(int slot, const std::string& name, const std::string& extension) {
    state.file_names[slot] = name + std::string(250 - name.size(), ' ');
    state.file_exts[slot] = extension + std::string(3 - extension.size(), ' ');
  }
  std::vector<int> dialogs_shown;
};

TEST_F(Open, OneFileTakesTheNextSlotAndIsRead) {
  put_slot(1, "a", "xy");
  put_slot(2, "b", "xy");
  state.npat = 2;
  open({file("si.xy", loading::xy_file())});

  EXPECT_EQ(state.npat, 3);
  EXPECT_EQ(state.cur_pattern, 3);
  EXPECT_EQ(trimmed(state.file_names[3]), "si");
  EXPECT_EQ(state.file_names[3].size(), 250u);
  EXPECT_EQ(state.file_exts[3], "xy ");
  const pattern_profile& record = state.perfil[3];
  ASSERT_EQ(record.npts, 3);
  EXPECT_FLOAT_EQ(record.xmin, 20.0f);
  EXPECT_FLOAT_EQ(record.xmax, 21.0f);
  EXPECT_FLOAT_EQ(record.ymax, 170.0f);
  EXPECT_FLOAT_EQ(record.YPf(2, 2), 12.4f);
  EXPECT_EQ(trimmed(record.title), "Silicon test pattern");
  EXPECT_EQ(state.perfil[1].npts, 0);
  EXPECT_EQ(std::filesystem::current_path(), dir.path()) << "the chosen folder is the working one";
  EXPECT_EQ(hook::status_bar_text(1), " a b si");
  EXPECT_TRUE(hook::message_boxes().empty());

  ASSERT_EQ(hook::file_choosers().size(), 1u);
  const auto& chooser = hook::file_choosers()[0];
  EXPECT_EQ(chooser.filter, "Input Data File|*.dat;*.csv|Rietveld File|*.prf|");
  EXPECT_EQ(chooser.flags, 58);
  EXPECT_EQ(chooser.title, "Tarvenel Program");
  EXPECT_EQ(trimmed(chooser.name), "");
}

// Several names at once take slots in order and each is read. Names beyond the tenth slot are
// not taken.
TEST_F(Open, SeveralNamesFillTheSlotsUpToTheTenth) {
  struct Case {
    const char* what;
    int in_use;
    int chosen;
    int npat_after;
    int first_new_file;  // file number that lands in slot in_use + 1; 0 when none does
    int cur_after;       // 0: no slot is current, so nothing is read
    std::string box;     // the names left out, told in one box; "" when none are
  };
  const std::string left_out = "At most 10 patterns can be loaded. These files were not added:";
  const Case cases[] = {
      {"three at once", 0, 3, 3, 1, 3, ""},
      {"twelve at once", 0, 12, 10, 1, 10, left_out + "\nnew11.xy\nnew12.xy"},
      {"three more with nine in use", 9, 3, 10, 1, 10, left_out + "\nnew2.xy\nnew3.xy"},
      {"one more with all ten in use", 10, 1, 10, 0, 0, left_out + "\nnew1.xy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_val(state);
    hook::enable();
    // The old slots name files that are there, so reading one again would show.
    for (int i = 1; i <= c.in_use; ++i) {
      put_slot(i, "old" + std::to_string(i), "xy");
      file("old" + std::to_string(i) + ".xy", loading::xy_file());
    }
    state.npat = c.in_use;
    std::vector<std::string> paths;
    for (int i = 1; i <= c.chosen; ++i)
      paths.push_back(file("new" + std::to_string(i) + ".xy", loading::xy_file(20.0f + i)));
    open(paths);

    EXPECT_EQ(state.npat, c.npat_after);
    EXPECT_EQ(state.cur_pattern, c.cur_after);
    EXPECT_EQ(box_texts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
    for (int slot = c.in_use + 1; slot <= c.npat_after; ++slot) {
      const int number = c.first_new_file + slot - c.in_use - 1;
      EXPECT_EQ(trimmed(state.file_names[slot]), "new" + std::to_string(number)) << slot;
      EXPECT_EQ(trimmed(state.file_exts[slot]), "xy");
    }
    for (int slot = 1; slot <= c.in_use; ++slot)
      EXPECT_EQ(trimmed(state.file_names[slot]), "old" + std::to_string(slot));
    // Every name taken is read into its own slot; the old slots are not read again. With no
    // name taken nothing is read, not the old slot 10 in its place.
    for (int slot = 1; slot <= c.npat_after; ++slot) {
      if (slot <= c.in_use) {
        EXPECT_EQ(state.perfil[slot].npts, 0) << slot;
        continue;
      }
      const int number = c.first_new_file + slot - c.in_use - 1;
      EXPECT_EQ(state.perfil[slot].npts, 3) << slot;
      EXPECT_FLOAT_EQ(state.perfil[slot].xmax, 20.0f + static_cast<float>(number)) << slot;
    }
  }
}

// Files chosen together are read one by one, in the order chosen, each the current slot while
// it is read: a .dat file through its own data-format dialog, a failure told in its reader's
// words while the files beside it are read as if alone.
TEST_F(Open, FilesChosenTogetherAreEachRead) {
  const std::string a = file("a.xy", "Pattern A\n---\n10 100\n20 200\n");
  const std::string b = file("b.xy", "Pattern B\n---\n5 50\n15 150\n25 250\n");
  const std::string bad = file("bad.xy", "No dash line\n10 100\n");
  const std::string run = file("run.dat", loading::free_format_file);
  struct Record {
    int npts;
    std::string title;
    float xmin, xmax;
  };
  const Record read_a{2, "Pattern A", 10, 20}, read_b{3, "Pattern B", 5, 25}, none{0, "", 0, 0};
  const Record read_run{21, "Quartz", 10, 12};
  const std::string bad_box = "No points could be read from the file \"bad.xy\".";
  struct Case {
    const char* what;
    std::vector<std::string> chosen;
    std::vector<Record> records;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      {"two x-y files", {a, b}, {read_a, read_b}, {}},
      {"a failing file first", {bad, a}, {none, read_a}, {bad_box}},
      {"a failing file last", {a, bad}, {read_a, none}, {bad_box}},
      {"x-y, .dat, x-y", {a, run, b}, {read_a, read_run, read_b}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_val(state);
    hook::enable();
    // Each data-format dialog names its own file; its first row is the free format.
    const bool with_dat = std::find(c.chosen.begin(), c.chosen.end(), run) != c.chosen.end();
    std::vector<std::string> dialog_names;
    if (with_dat)
      hook::queue_step([&] {
        dialog_names.push_back(hook::dialog_field_text(IDC_FILE_NAME));
        hook::pick_dialog_list_row(IDC_FORMAT_LIST, 1);
        hook::click_dialog_button(1);
      });
    open(c.chosen);
    EXPECT_EQ(hook::scripted_messages_left(), 0);

    const int n = static_cast<int>(c.records.size());
    EXPECT_EQ(state.npat, n);
    EXPECT_EQ(state.cur_pattern, n);
    EXPECT_EQ(box_texts(), c.boxes);
    for (int slot = 1; slot <= n; ++slot) {
      const Record& want = c.records[slot - 1];
      const pattern_profile& record = state.perfil[slot];
      EXPECT_EQ(record.npts, want.npts) << slot;
      if (want.npts == 0) continue;
      EXPECT_EQ(trimmed(record.title), want.title) << slot;
      EXPECT_FLOAT_EQ(record.xmin, want.xmin) << slot;
      EXPECT_NEAR(record.xmax, want.xmax, 1e-4f) << slot;
    }
    EXPECT_EQ(dialog_names, with_dat ? std::vector<std::string>{"run.dat"} : std::vector<std::string>{});
  }
}

// A slot whose name holds another '.' keeps it at the next Open: only the names the chooser
// gave this time are split.
TEST_F(Open, EarlierSlotsKeepTheirNamesAtTheNextOpen) {
  cancel_next_dialog();
  open({file("a.b.dat", loading::free_format_file)});
  EXPECT_EQ(trimmed(state.file_names[1]), "a.b");
  EXPECT_EQ(trimmed(state.file_exts[1]), "dat");

  open({file("c.xy", loading::xy_file())});
  EXPECT_EQ(trimmed(state.file_names[1]), "a.b");
  EXPECT_EQ(trimmed(state.file_exts[1]), "dat");
  EXPECT_EQ(trimmed(state.file_names[2]), "c");
  EXPECT_EQ(state.perfil[2].npts, 3);
}

// The first two letters of the extension choose: "pr" the profile reader, "xy" and "cs" the
// text readers, "da" the data-format dialog, anything else the dialog after a warning.
TEST_F(Open, TheExtensionChoosesTheReader) {
  struct Case {
    std::string file;
    std::string bytes;
    std::string extension;
    int npts;             // read at once
    bool dialog;          // the data-format dialog came up
    bool unknown_box;     // "Unknown Extension for Input Data File" came first
  };
  const std::string profile = loading::old_profile_file();
  const std::vector<Case> cases = {
      {"si.prf", profile, "prf", 12, false, false},
      {"si.PRN", profile, "prn", 12, false, false},
      {"si.xy", loading::xy_file(), "xy", 3, false, false},
      {"al.csv", loading::csv_file, "csv", 4, false, false},
      {"run.DAT", loading::free_format_file, "dat", 0, true, false},
      {"run.dat", loading::free_format_file, "dat", 0, true, false},
      {"run.data", loading::free_format_file, "data", 0, true, false},
      {"run.txt", loading::free_format_file, "txt", 0, true, true},
      {"noext", loading::free_format_file, "", 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    init_val(state);
    hook::enable();
    dialogs_shown.clear();
    if (c.dialog) cancel_next_dialog();
    open({file(c.file, c.bytes)});
    EXPECT_EQ(trimmed(state.file_exts[1]), c.extension);
    EXPECT_EQ(state.perfil[1].npts, c.npts);
    EXPECT_EQ(dialogs_shown, c.dialog ? std::vector<int>{IDD_DATA_FORMAT} : std::vector<int>{});
    EXPECT_EQ(box_texts(), c.unknown_box ? std::vector<std::string>{"Unknown Extension for Input Data File"}
                                         : std::vector<std::string>{});
    EXPECT_EQ(hook::scripted_messages_left(), 0);
  }
}

TEST_F(Open, ProfilesAndDataAreNotMixed) {
  const std::string profile = file("si.prf", loading::old_profile_file());
  const std::string data = file("al.dat", loading::free_format_file);
  open({profile, data});
  EXPECT_EQ(state.npat, 2);
  EXPECT_EQ(state.cur_pattern, 2);
  EXPECT_EQ(box_texts(), std::vector<std::string>{" More than one type of data were selected"});
  EXPECT_EQ(state.perfil[1].npts, 0);
  EXPECT_EQ(state.perfil[2].npts, 0);
  ASSERT_EQ(hook::message_boxes().size(), 1u);
  EXPECT_EQ(hook::message_boxes()[0].title, "Error Message");
}

// A read that leaves the current record with no points says so, naming the file, in one box:
// the reader's own when it told the failure itself, else the loading's. A read that stops half
// way is told the same way and its points are dropped. A read that keeps some points, even
// with a bad line among them, says nothing.
TEST_F(Open, AReadThatGivesNoPointIsTold) {
  const auto no_points = [](const std::string& name) {
    return "No points could be read from the file \"" + name + "\".";
  };
  const std::string plus3 = read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/textreaders/profile_plus3.prf");
  const auto first_lines = [&plus3](int count) {
    std::size_t end = 0;
    for (int k = 0; k < count; ++k) end = plus3.find('\n', end) + 1;
    return plus3.substr(0, end);
  };
  struct Case {
    std::string name, bytes;
    int npts;
    std::vector<std::string> boxes;
  };
  const Case cases[] = {
      // Three columns and no "---" line: the x-y reader finds no points.
      {"scan.xye", "20.00 100.0 10.0\n20.02 120.0 10.9\n20.04 110.0 10.5\n", 0, {no_points("scan.xye")}},
      {"empty.xy", "", 0, {no_points("empty.xy")}},
      {"header.csv", "[Measurement conditions:]\r\n[Scan points]\r\nAngle,Intensity\r\n", 0, {no_points("header.csv")}},
      {"junk.prf", "not a profile\n", 0, {no_points("junk.prf")}},
      // Twelve points announced; the fourth profile line's "4OO.0" is no number.
      {"cut.prf", read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/textreaders/error_profile_plus3.prf"), 0,
       {"Error reading profile for Prf=+3"}},
      // Twelve points announced: the file ends after five of them, or right after the headings.
      {"broken.prf", first_lines(10), 0, {"Error reading profile for Prf=+3"}},
      {"heads.prf", first_lines(5), 0, {"Error reading profile for Prf=+3"}},
      // The reader's message and the line it read: two boxes of its own.
      {"layout.prf", read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/textreaders/error_layout.prf"), 0,
       {"Error! Prf is not => Prf=+3 or Prf=-3!",
        "Line read:      2Theta\tYobs\tYcal\tYobs-Ycal\tBackg\tPosr\tCode"}},
      {"half.xy", "Half\nx y\n---\n20 100\n21 abc\n", 1, {}},
      {"si.xy", loading::xy_file(), 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    init_val(state);
    hook::enable();
    open({file(c.name, c.bytes)});
    EXPECT_EQ(state.perfil[1].npts, c.npts);
    EXPECT_EQ(box_texts(), c.boxes);
    for (const auto& box : hook::message_boxes()) EXPECT_EQ(box.title, "Error Message");
  }
}

// Beyond 180 the x values are times of flight; the mark is never taken back by loading.
TEST_F(Open, TheLastXAbove180MarksTimeOfFlight) {
  open({file("at180.xy", loading::xy_file(180.0f))});
  EXPECT_EQ(state.tof_axis, 0);
  open({file("above.xy", loading::xy_file(180.5f))});
  EXPECT_EQ(state.tof_axis, 1);
  open({file("angles.xy", loading::xy_file(30.0f))});
  EXPECT_EQ(state.tof_axis, 1);
  // Each file chosen together is looked at after its own read.
  init_val(state);
  open({path("above.xy"), path("angles.xy")});
  EXPECT_EQ(state.tof_axis, 1);
}

// A cancelled chooser reads nothing and changes nothing: after a .dat file no data-format
// dialog comes up for it again, after a mix of profiles and data no box; right after a start
// with names on the command line nothing is read either.
TEST_F(Open, CancelReadsNothing) {
  const std::string data = file("run.dat", loading::free_format_file);
  hook::queue_step([] {
    hook::pick_dialog_list_row(IDC_FORMAT_LIST, 1);
    hook::click_dialog_button(1);
  });
  open({data});
  ASSERT_EQ(state.perfil[1].npts, 21);
  cancel_next_dialog();
  open({});
  EXPECT_TRUE(dialogs_shown.empty());
  EXPECT_EQ(hook::scripted_messages_left(), 1) << "no dialog came up to take the step";
  EXPECT_EQ(state.npat, 1);
  EXPECT_EQ(state.cur_pattern, 1);
  EXPECT_EQ(state.perfil[1].npts, 21);
  EXPECT_TRUE(hook::message_boxes().empty());
  hook::enable();

  open({file("si.prf", loading::old_profile_file())});
  ASSERT_EQ(box_texts(), std::vector<std::string>{" More than one type of data were selected"});
  open({});
  EXPECT_EQ(hook::message_boxes().size(), 1u);
  EXPECT_EQ(state.npat, 2);

  init_val(state);
  kit::set_program_arguments(std::vector<std::string>{"run.dat", "si.xy"});
  line_arguments(state);
  dialogs_shown.clear();
  const std::string status_bar = hook::status_bar_text(1);
  open({});
  EXPECT_EQ(state.npat, 2);
  EXPECT_EQ(state.cur_pattern, 0);
  EXPECT_TRUE(dialogs_shown.empty());
  EXPECT_EQ(state.perfil[1].npts + state.perfil[2].npts, 0);
  EXPECT_EQ(hook::status_bar_text(1), status_bar);
}

// Open cancelled in the running program, with names from the command line in the slots: the
// start screen stays, with its toolbar and status bar, and plot mode does not begin.
TEST_F(Open, ACancelledOpenKeepsTheStartScreen) {
  kit::set_program_arguments(std::vector<std::string>{"run.dat"});
  std::string status_bar;
  int first_button = 0;
  hook::queue_step([&] {
    status_bar = hook::status_bar_text(1);
    hook::cancel_file_chooser();
    EXPECT_TRUE(hook::click_toolbar_button(ID_TB_OPEN));
  });
  hook::queue_step([&] {
    first_button = hook::toolbar_buttons(1).front().id;
    EXPECT_EQ(hook::status_bar_text(1), status_bar);
  });
  hook::queue_menu(IDM_EXIT);
  EXPECT_EQ(plot_main(state), 0);
  EXPECT_EQ(hook::file_choosers().size(), 1u);
  EXPECT_EQ(first_button, ID_TB_OPEN);
  EXPECT_EQ(state.npat, 1);
  EXPECT_TRUE(hook::message_boxes().empty());
}

// Names the chooser may give that are not plain files are refused with the open message at
// once: nothing waits on a pipe or reads an endless device, and no file is created.
TEST_F(Open, NamesThatAreNoPlainFileAreRefusedAtOnce) {
  std::filesystem::create_directory(dir.path() / "folder.xy");
  ASSERT_EQ(mkfifo(path("pipe.csv").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", dir.path() / "endless.xy");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = path("socket.prf");
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socket_path.c_str(), socket_path.size() + 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  struct Case {
    std::string name, message;
  };
  const Case cases[] = {
      {"missing.xy", "Problems opening the Data file"},
      {"folder.xy", "Problems opening the Data file"},
      {"pipe.csv", "Problems opening the Data file"},
      {"endless.xy", "Problems opening the Data file"},
      {"socket.prf", "Problems opening the Rietveld file : socket.prf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    init_val(state);
    hook::enable();
    open({path(c.name)});
    EXPECT_EQ(state.npat, 1);
    EXPECT_EQ(trimmed(state.file_names[1]) + "." + trimmed(state.file_exts[1]), c.name);
    EXPECT_EQ(state.perfil[1].npts, 0);
    EXPECT_EQ(box_texts(), std::vector<std::string>{c.message});
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.xy")) << "reading never creates a file";
  ::close(listener);
}

// Blanks, UTF-8 and names up to the slot's 250 characters open the file they name. A longer
// name does not fit the slot: it is refused, never cut into the name of another file.
TEST_F(Open, NamesOpenTheFileTheyName) {
  const std::string longest(250, 'n');
  const std::string too_long(251, 'n');
  file(longest + ".xy", loading::xy_file(40.0f));  // what a cut name would open
  struct Case {
    std::string name;
    float xmax;  // 0: refused
  };
  const Case cases[] = {
      {"my scan 2.xy", 22.0f},
      {"r\xc3\xa9sum\xc3\xa9 \xce\xa9.xy", 23.0f},
      {longest + ".xy", 40.0f},
      {"scan.xyz1", 24.0f},
      {too_long + ".xy", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 30));
    init_val(state);
    hook::enable();
    const std::string chosen = c.name == longest + ".xy" ? path(c.name)
                                                          : file(c.name, loading::xy_file(c.xmax ? c.xmax : 50.0f));
    open({chosen});
    if (c.xmax > 0.0f) {
      EXPECT_EQ(state.perfil[1].npts, 3);
      EXPECT_FLOAT_EQ(state.perfil[1].xmax, c.xmax);
      EXPECT_TRUE(hook::message_boxes().empty());
    } else {
      EXPECT_EQ(state.perfil[1].npts, 0);
      EXPECT_EQ(box_texts(), std::vector<std::string>{"Problems opening the Data file"});
    }
  }
  // Several names at once, blanks and UTF-8 among them, come through the chooser's NUL list.
  init_val(state);
  open({path("my scan 2.xy"), path("r\xc3\xa9sum\xc3\xa9 \xce\xa9.xy")});
  EXPECT_EQ(trimmed(state.file_names[1]), "my scan 2");
  EXPECT_EQ(trimmed(state.file_names[2]), "r\xc3\xa9sum\xc3\xa9 \xce\xa9");
  EXPECT_FLOAT_EQ(state.perfil[2].xmax, 23.0f);
}

// A file is opened by its own spelling, upper-case extension and all; a slot filled another
// way afterwards (a refinement run names slot 1 itself) opens the name it holds.
TEST_F(Open, TheFileIsOpenedByItsOwnSpelling) {
  open({file("Run.XY", loading::xy_file())});
  EXPECT_EQ(trimmed(state.file_exts[1]), "xy");
  EXPECT_EQ(state.perfil[1].npts, 3);
  EXPECT_EQ(slot_file_name(state, 1), "Run.XY");
  put_slot(1, "other", "xy");
  EXPECT_EQ(slot_file_name(state, 1), "other.xy");
  put_slot(1, "Run", "xy");
  EXPECT_EQ(slot_file_name(state, 1), "Run.XY");
  init_val(state);
  put_slot(1, "Run", "xy");
  EXPECT_EQ(slot_file_name(state, 1), "Run.xy") << "init_val forgets the spelling";
}

// The whole road: the Open command (toolbar or menu) in the running program, the real chooser
// answered with one file, the reader its extension selects (the data-format dialog for .dat,
// worked through its widgets), and the filled record, looked at while plot mode shows it;
// Reset then brings the start screen back for the next file.
TEST_F(Open, FromTheOpenCommandToAFilledRecord) {
  struct Seen {
    int npat = 0, cur_pattern = 0, npts = 0;
    float xmin = 0, xmax = 0, ymax = 0;
    std::string name, extension, title;
  };
  std::vector<Seen> seen;
  auto look = [&] {
    const pattern_profile& record = state.perfil[1];
    seen.push_back({state.npat, state.cur_pattern, record.npts, record.xmin, record.xmax, record.ymax,
                    trimmed(state.file_names[1]), trimmed(state.file_exts[1]), trimmed(record.title)});
  };
  auto open_with = [&](bool toolbar, const std::string& chosen) {
    hook::queue_step([toolbar, chosen] {
      hook::answer_file_chooser({chosen});
      EXPECT_TRUE(toolbar ? hook::click_toolbar_button(ID_TB_OPEN) : hook::click_menu_item(IDM_OPEN));
    });
  };
  open_with(true, file("si.xy", loading::xy_file()));
  hook::queue_step(look);
  hook::queue_menu(IDM_RESET);
  open_with(false, file("al.csv", loading::csv_file));
  hook::queue_step(look);
  hook::queue_menu(IDM_RESET);
  open_with(true, file("quartz.prf", loading::old_profile_file()));
  hook::queue_step(look);
  hook::queue_menu(IDM_RESET);
  open_with(false, file("Quartz Run.DAT", loading::free_format_file));
  hook::queue_step([] { EXPECT_TRUE(hook::pick_dialog_list_row(IDC_FORMAT_LIST, 1)); });
  hook::queue_step([] { EXPECT_TRUE(hook::click_dialog_button(1)); });
  hook::queue_step(look);
  hook::queue_menu(IDM_RESET);
  hook::queue_menu(IDM_EXIT);
  EXPECT_EQ(plot_main(state), 0);

  ASSERT_EQ(seen.size(), 4u);
  const Seen& xy = seen[0];
  EXPECT_EQ(xy.name, "si");
  EXPECT_EQ(xy.extension, "xy");
  EXPECT_EQ(xy.npts, 3);
  EXPECT_FLOAT_EQ(xy.xmin, 20.0f);
  EXPECT_FLOAT_EQ(xy.ymax, 170.0f);
  EXPECT_EQ(xy.title, "Silicon test pattern");
  const Seen& csv = seen[1];
  EXPECT_EQ(csv.extension, "csv");
  EXPECT_EQ(csv.npts, 4);
  EXPECT_FLOAT_EQ(csv.xmax, 11.5f);
  EXPECT_FLOAT_EQ(csv.ymax, 300.25f);
  EXPECT_EQ(csv.title, "Alumina run");
  const Seen& prf = seen[2];
  EXPECT_EQ(prf.extension, "prf");
  EXPECT_EQ(prf.npts, 12);
  // The header's range 10.0 to 11.1 does not hold the points shifted by the zero 0.01: the
  // extents are the points' own.
  EXPECT_NEAR(prf.xmin, 9.99f, 1e-5f);
  EXPECT_NEAR(prf.xmax, 11.09f, 1e-5f);
  EXPECT_EQ(prf.title, "Quartz, old layout");
  const Seen& dat = seen[3];
  EXPECT_EQ(dat.name, "Quartz Run");
  EXPECT_EQ(dat.extension, "dat");
  EXPECT_EQ(dat.npts, 21);
  EXPECT_FLOAT_EQ(dat.xmin, 10.0f);
  EXPECT_NEAR(dat.xmax, 12.0f, 1e-4f);
  EXPECT_FLOAT_EQ(dat.ymax, 120.0f);
  EXPECT_EQ(dat.title, "Quartz");
  for (const Seen& each : seen) {
    EXPECT_EQ(each.npat, 1);
    EXPECT_EQ(each.cur_pattern, 1);
  }
  EXPECT_TRUE(hook::message_boxes().empty());
  EXPECT_EQ(hook::file_choosers().size(), 4u);
}

}  // namespace
