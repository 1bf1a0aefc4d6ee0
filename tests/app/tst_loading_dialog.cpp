// The data-format dialog: the file-name field, "Data"/"PRF", the format lists, Browse, OK and
// Cancel, worked through the real widgets by the kit's test hook; every row reaching its reader.
#include <functional>

#include "app/plot_dataformat.h"
#include "app/rc_parametros.h"
#include "app/slot_names.h"
#include "kit/message_queue.h"
#include "loading_support.h"
#include "patterns/reader_registry.h"
#include "utilities/units.h"

namespace {

namespace hook = kit::test_hook;

class DataFormatDialog : public loading::LoadingTest {
 protected:
  // Slot names are bare names in the working directory, as Open leaves them.
  void SetUp() override {
    LoadingTest::SetUp();
    std::filesystem::current_path(dir.path());
  }
  // Slot 1 holds the name and is current; the dialog then runs with these steps, one each
  // time its loop waits.
  void run_dialog(const std::string& slot_name, const std::vector<std::function<void()>>& steps) {
    state.npat = 1;
    state.cur_pattern = 1;
    store_slot_name(state, 1, slot_name);
    for (const auto& step : steps) hook::queue_step(step);
    select_dataformat(state);
    EXPECT_EQ(hook::scripted_messages_left(), 0) << "the dialog ended before its last step";
  }
  static std::function<void()> type(const std::string& text) {
    return [text] { EXPECT_TRUE(hook::type_into_dialog_field(IDC_FILE_NAME, text)); };
  }
  static std::function<void()> click(int field) {
    return [field] { EXPECT_TRUE(hook::click_dialog_button(field)); };
  }
  static std::function<void()> pick(int row) {
    return [row] { EXPECT_TRUE(hook::pick_dialog_list_row(IDC_FORMAT_LIST, row)); };
  }
  std::function<void()> look(std::function<void()> at) { return at; }

  std::string name1() const { return trimmed(state.file_names[1]); }
  std::string ext1() const { return trimmed(state.file_exts[1]); }
};

const std::vector<std::string> resource_items = {
    "Free format", "D1A/D2B (Rietveld-Hewat format)", "D1B (DEC-10)", "D1B/D20 (ILL)",
    "Synchrotron (Brookhaven)", "Synchrotron (DBWS)", "Two Axis (General format)",
    "D1A/D2B (Standar format)", "D4/D20L", "DMC ( Oaul Scherrer Institute)", "Socabim Software",
    "(X,Y,Sigma) format", "Variable time X-ray data", "GSAS format", "X'Celerator Philips (CSV format)"};

TEST_F(DataFormatDialog, ShowsTheSlotsNameAndCancelReadsNothing) {
  file("run.dat", loading::free_format_file);
  std::string field;
  std::vector<std::string> items;
  int row = -1;
  bool data_on = false;
  run_dialog("run.dat", {look([&] {
                           EXPECT_EQ(hook::dialog_shown(), IDD_DATA_FORMAT);
                           field = hook::dialog_field_text(IDC_FILE_NAME);
                           items = hook::dialog_list_items(IDC_FORMAT_LIST);
                           row = hook::dialog_list_row(IDC_FORMAT_LIST);
                           data_on = hook::dialog_radio_on(IDC_DATA_RADIO);
                         }),
                         type("other.xy"), pick(1), click(2)});
  EXPECT_EQ(field, "run.dat");
  EXPECT_EQ(items, resource_items);
  EXPECT_EQ(row, 0);
  EXPECT_TRUE(data_on);
  EXPECT_EQ(name1(), "run");
  EXPECT_EQ(ext1(), "dat");
  EXPECT_EQ(state.perfil[1].npts, 0);
  EXPECT_TRUE(hook::message_boxes().empty()) << "Cancel is silent";
  EXPECT_EQ(hook::dialog_shown(), 0);
  EXPECT_FALSE(kit::message_type_enabled(kit::msg_field_update)) << "switched off again";
}

// OK takes the field's name into the slot whether or not a row was chosen; with no row, or a
// profile format that has no reader, nothing is read, and one box says so and why.
TEST_F(DataFormatDialog, OkWithoutAReaderRowReadsNothing) {
  file("run.dat", loading::free_format_file);
  file("other.xyz", loading::free_format_file);
  const std::string no_row = "The file \"other.xyz\" was not read: no format was picked.";
  const auto no_reader = [](const std::string& format) {
    return "The file \"other.xyz\" was not read in the format \"" + format + "\": that format cannot be read here.";
  };
  struct Case {
    const char* what;
    std::vector<std::function<void()>> steps;
    std::string box;
  };
  const std::vector<Case> cases = {
      {"no row", {type("other.xyz"), click(1)}, no_row},
      // "Data" is on already: clicking it is no change, so the list is not replaced.
      {"Data clicked again, no row", {type("other.xyz"), click(IDC_DATA_RADIO), click(1)}, no_row},
      {"PRF row 2", {type("other.xyz"), click(IDC_PRF_RADIO), pick(2), click(1)}, no_reader("Jana2000")},
      {"PRF row 3", {type("other.xyz"), click(IDC_PRF_RADIO), pick(3), click(1)}, no_reader("Rietan2000")},
      {"PRF row 4", {type("other.xyz"), click(IDC_PRF_RADIO), pick(4), click(1)}, no_reader("Debvin")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_val(state);
    hook::enable();
    ASSERT_TRUE(state.perfil[1].XPf.allocate(1, 2));
    state.perfil[1].npts = 2;
    run_dialog("run.dat", c.steps);
    EXPECT_EQ(name1(), "other");
    EXPECT_EQ(ext1(), "xyz");
    EXPECT_EQ(state.perfil[1].npts, 2) << "the record is not touched";
    EXPECT_EQ(box_texts(), std::vector<std::string>{c.box});
    for (const auto& box : hook::message_boxes()) EXPECT_EQ(box.title, "Error Message");
  }
}

// A radio change puts that list in, row 1 chosen; OK then reads with row 1 of the list shown.
TEST_F(DataFormatDialog, TheRadioButtonsSwitchTheLists) {
  file("si.prf", loading::old_profile_file());
  file("run.dat", loading::free_format_file);
  std::vector<std::string> profile_items, data_items;
  int profile_row = 0, data_row = 0;
  run_dialog("si.prf", {click(IDC_PRF_RADIO), look([&] {
                          profile_items = hook::dialog_list_items(IDC_FORMAT_LIST);
                          profile_row = hook::dialog_list_row(IDC_FORMAT_LIST);
                        }),
                        click(1)});
  EXPECT_EQ(profile_items, (std::vector<std::string>{"Quendrik", "Jana2000", "Rietan2000", "Debvin"}));
  EXPECT_EQ(profile_row, 1);
  EXPECT_EQ(state.perfil[1].npts, 12) << "\"PRF\" row 1 is the profile reader";
  EXPECT_EQ(trimmed(state.perfil[1].title), "Quartz, old layout");

  init_val(state);
  run_dialog("run.dat", {click(IDC_PRF_RADIO), click(IDC_DATA_RADIO), look([&] {
                           data_items = hook::dialog_list_items(IDC_FORMAT_LIST);
                           data_row = hook::dialog_list_row(IDC_FORMAT_LIST);
                         }),
                         click(1)});
  ASSERT_EQ(data_items.size(), 15u);
  EXPECT_EQ(data_items[7], "D1A/D2B/K9R (Standard format)");
  EXPECT_EQ(data_items[9], "DMC ( Paul Scherrer Institut)");
  EXPECT_EQ(data_row, 1);
  EXPECT_EQ(state.perfil[1].npts, 21) << "read as free format";
}

// The field may name any file: a full path (the slot keeps its directory), a name without a
// '.', a directory with a '.' in it; the file is opened by the field's whole text.
TEST_F(DataFormatDialog, TheFieldNamesTheFileRead) {
  std::filesystem::create_directories(dir.path() / "x.d");
  const std::string full = file("run5.dat", loading::free_format_file);
  const std::string no_dot = file("x.d/noext", loading::free_format_file);
  const std::string upper = file("RUN6.DAT", loading::free_format_file);
  struct Case {
    std::string typed, name, extension;
  };
  const std::vector<Case> cases = {
      {full, path("run5"), "dat"},
      {no_dot, no_dot, ""},
      {upper, path("RUN6"), "dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    init_val(state);
    run_dialog("first.dat", {type(c.typed), pick(1), click(1)});
    EXPECT_EQ(name1(), c.name);
    EXPECT_EQ(ext1(), c.extension);
    EXPECT_EQ(state.perfil[1].npts, 21);
    EXPECT_TRUE(hook::message_boxes().empty());
  }
  // The slot's own spelling comes back into the field the next time.
  std::string field;
  run_dialog(upper, {look([&] { field = hook::dialog_field_text(IDC_FILE_NAME); }), click(2)});
  EXPECT_EQ(field, upper);
}

TEST_F(DataFormatDialog, BrowsePutsTheChosenPathIntoTheField) {
  const std::string chosen = file("al.dat", loading::free_format_file);
  std::string after_cancel, after_choice;
  hook::cancel_file_chooser();
  hook::answer_file_chooser({chosen});
  run_dialog("run.dat", {click(IDC_BROWSE),
                         look([&] { after_cancel = hook::dialog_field_text(IDC_FILE_NAME); }),
                         click(IDC_BROWSE),
                         look([&] { after_choice = hook::dialog_field_text(IDC_FILE_NAME); }),
                         pick(1), click(1)});
  EXPECT_EQ(after_cancel, "run.dat");
  EXPECT_EQ(after_choice, chosen);
  EXPECT_EQ(name1(), path("al"));
  EXPECT_EQ(state.perfil[1].npts, 21);
  const auto& choosers = hook::file_choosers();
  ASSERT_EQ(choosers.size(), 2u);
  EXPECT_EQ(choosers[0].flags, 42);
  EXPECT_EQ(choosers[0].filter, "Input Data File|*.dat;*.csv|Rietveld File|*.prf|");
  EXPECT_EQ(choosers[0].title, "Tarvenel Program");
  EXPECT_EQ(trimmed(choosers[0].name), "run.dat");
}

// An open that fails shows its message, ends the dialog and leaves the record as it was; a
// name longer than the slot is refused even where its cut would name a file.
TEST_F(DataFormatDialog, AFailedOpenLeavesTheRecord) {
  file(std::string(250, 'n') + ".dat", loading::free_format_file);
  struct Case {
    std::string typed;
    std::vector<std::function<void()>> choose;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"gone.dat", {pick(1)}, "Problems opening the Data file"},
      {"gone.prf", {click(IDC_PRF_RADIO)}, "Problems opening the Rietveld file"},
      {std::string(251, 'n') + ".dat", {pick(1)}, "Problems opening the Data file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.substr(0, 20));
    init_val(state);
    hook::enable();
    ASSERT_TRUE(state.perfil[1].XPf.allocate(1, 2));
    state.perfil[1].npts = 2;
    state.perfil[1].XPf(1, 2) = 7.0f;
    std::vector<std::function<void()>> steps{type(c.typed)};
    steps.insert(steps.end(), c.choose.begin(), c.choose.end());
    steps.push_back(click(1));
    run_dialog("run.dat", steps);
    EXPECT_EQ(box_texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(state.perfil[1].npts, 2);
    EXPECT_FLOAT_EQ(state.perfil[1].XPf(1, 2), 7.0f);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "gone.dat"));
  }
}

// A row that makes nothing of the file says so, with the file and the format as the list
// showed it, and the cause when the count is beyond what the program holds; a read that stops
// half way is told too and keeps no points. One box a failed read: a reader that told it
// itself is not told again. A row that reads points says nothing.
TEST_F(DataFormatDialog, AWrongRowIsTold) {
  const std::string instruments = std::string(TARVENEL_TEST_DATA) + "/instruments/";
  struct Case {
    const char* what;
    std::vector<std::function<void()>> choose;
    std::vector<std::string> boxes;
    std::string bytes = loading::free_format_file;
  };
  const std::vector<Case> cases = {
      {"free format", {pick(1)}, {}},
      {"(X,Y,Sigma) format", {pick(12)},
       {"No points could be read from the file \"run.dat\" in the format \"(X,Y,Sigma) format\"."}},
      // The list the dialog comes up with spells this row its own way.
      {"standard format, first list", {pick(8)},
       {"No points could be read from the file \"run.dat\" in the format \"D1A/D2B (Standar format)\"."}},
      {"standard format, after the radio buttons", {click(IDC_PRF_RADIO), click(IDC_DATA_RADIO), pick(8)},
       {"No points could be read from the file \"run.dat\" in the format \"D1A/D2B/K9R (Standard format)\"."}},
      // A reader that tells its own failure gets no second box.
      {"a profile", {click(IDC_PRF_RADIO)}, {"Error in number of columns"}},
      {"(X,Y,Sigma) format, an option", {pick(12)}, {"This option are unavailable"},
       read_file_bytes(instruments + "xysigma_option.dat")},
      // A step of 1e-30 from 10 to 30 asks for 2e31 points.
      {"free format, too many points", {pick(1)},
       {"The file \"run.dat\" could not be read in the format \"Free format\": too many points for "
        "Tarvenel to hold."},
       read_file_bytes(instruments + "free_step_tiny.dat")},
      // The count says 12 and the block ends after 10 triplets.
      {"D4/D20L, the block cut short", {pick(9)},
       {"The file \"run.dat\" could not be read to its end in the format \"D4/D20L\"."},
       read_file_bytes(instruments + "d4_short.dat")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    init_val(state);
    hook::enable();
    file("run.dat", c.bytes);
    std::vector<std::function<void()>> steps = c.choose;
    steps.push_back(click(1));
    run_dialog("run.dat", steps);
    EXPECT_EQ(box_texts(), c.boxes);
    EXPECT_EQ(state.perfil[1].npts > 0, c.boxes.empty());
  }
}

// While the dialog is up its loop takes every message: a close request of the main window
// is passed over, and the program goes on.
TEST_F(DataFormatDialog, AMainWindowCloseRequestIsIgnored) {
  run_dialog("run.dat", {[] { EXPECT_TRUE(hook::close_main_window()); }, click(2)});
  EXPECT_EQ(hook::window_title(), "Tarvenel Program");
  EXPECT_EQ(state.exit_requested, 0);
  EXPECT_EQ(state.message_type, kit::msg_dialog_button);
}

// Each of the fifteen rows reaches its own reader: the record is what that reader alone makes
// of the file.
TEST_F(DataFormatDialog, EveryRowReadsWithItsReader) {
  const char* fixtures[] = {
      "instruments/free_title.dat",     "instruments/hewat_basic.dat",   "instruments/dec10_full.dat",
      "instruments/ill_basic.dat",      "instruments/brookhaven_basic.dat", "instruments/dbws_oct85.dat",
      "instruments/twoaxis_monitors.dat", "instruments/standard_endmark.dat", "instruments/d4_basic.dat",
      "instruments/dmc_basic.dat",      "instruments/socabim_cps.uxd",   "instruments/xysigma_plain.dat",
      "instruments/vartime_basic.dat",  "instruments/gsas_std.gsa",      "textreaders/csv_export.csv",
  };
  for (int row = 1; row <= 15; ++row) {
    const std::string source = std::string(TARVENEL_TEST_DATA) + "/" + fixtures[row - 1];
    SCOPED_TRACE(source);
    PlotParametros alone;
    alone.npat = alone.cur_pattern = 1;
    ASSERT_TRUE(open_input_unit(1, source));
    EXPECT_EQ(data_format_row(row)->read(alone, *unit_input(1)), 0);
    close_unit(1);

    init_val(state);
    const std::string copy = file("row" + std::to_string(row) + ".dat", read_file_bytes(source));
    run_dialog(copy, {pick(row), click(1)});
    const pattern_profile& got = state.perfil[1];
    const pattern_profile& want = alone.perfil[1];
    EXPECT_GT(got.npts, 0);
    EXPECT_EQ(got.npts, want.npts);
    EXPECT_EQ(got.xmin, want.xmin);
    EXPECT_EQ(got.xmax, want.xmax);
    EXPECT_EQ(got.ymin, want.ymin);
    EXPECT_EQ(got.ymax, want.ymax);
    EXPECT_EQ(got.title, want.title);
  }
}

}  // namespace
