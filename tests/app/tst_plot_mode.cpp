// Plot mode in the real main window, driven through the kit's test hook: real toolbar clicks
// and mouse events on the window's picture, then the view, the status bar, the check marks and
// the pixels. The probe is one spike: a flat pattern at 0 with a single point of 1000 at x 30,
// whose top lands where the view puts it.
//
// Set TARVENEL_PICTURES to a directory to keep a PNG of the pictures probed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/plot_general.h"
#include "app/plot_graph_drawing.h"
#include "app/plot_graph_mode.h"
#include "app/plot_init.h"
#include "app/plot_view_steps.h"
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"
#include "app_test.h"
#include "kit/bitmap.h"
#include "kit/canvas.h"
#include "kit/graphics.h"
#include "kit/message_queue.h"
#include "kit/opsystem.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"
#include "plot_fixtures.h"
#include "plot_mode_probes.h"
#include "support/pictures.h"
#include "support/test_files.h"

namespace {

constexpr float spike_x = 30.0f, spike_y = 1000.0f;

// Record i: 101 points at x = 0, 1, ..., 100, all 0 but one spike (raised by lift).
void spike_pattern(PlotParametros& pp, int i, float at, float lift, const std::string& title) {
  pattern_profile& r = pp.perfil[i];
  r.npts = 101;
  r.XPf.allocate(1, 101);
  r.YPf.allocate(2, 101);
  for (int k = 1; k <= 101; ++k) {
    r.XPf(1, k) = static_cast<float>(k - 1);
    r.YPf(1, k) = static_cast<float>(k - 1) == at ? spike_y + lift : lift;
  }
  r.xmin = 0.0f;
  r.xmax = 100.0f;
  r.ymin = lift;
  r.ymax = spike_y + lift;
  r.title = title + std::string(80 - title.size(), ' ');
  pp.file_exts[i] = "xy ";
}

// Pixels the test accepts on the 2D legend's k-th key (from 0): the keys start half way across
// the default plot area, 0.8 - 0.05 k of its height up.
int key_pixels(int k, bool (*accept)(const Rgb&));

class PlotModeWindow : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    init_val(pp);
    load_settings(pp);
    main_window(pp);
    kit::main_window_widget()->resize(1000, 760);
    QApplication::processEvents();
    spike_pattern(pp, 1, spike_x, 0.0f, "Spike at 30");
    pp.npat = 1;
    pp.cur_pattern = 1;
  }
  void TearDown() override {
    kit::windowclose();
    AppTest::TearDown();
  }

  // Plot mode as plot_gen runs it, over the steps the test queued; the last step must end it.
  void run() {
    mode.enter();
    do {
      kit::wmessage(pp.message_type, pp.last_message);
    } while (mode.handle());
  }
  const PlotLimits& view() const { return mode.graphics().view_limits; }
  cairo_surface_t* bitmap() const { return kit::bitmap_surface(pp.plot_bitmap); }
  Place place() const {
    return {view(), pp.plot_area[1], pp.plot_area[2], pp.plot_area[3], pp.plot_area[4]};
  }
  // The spike's top sits where the view puts x 30 and y 1000.
  void expect_spike_in_place(const std::string& when) const {
    const Place at = place();
    const Top top = red_top(window());
    EXPECT_NEAR(top.x, at.px(spike_x), 1) << when;
    EXPECT_NEAR(top.y, at.py(spike_y), 7) << when;  // the marker's arm stands above the point
    EXPECT_LE(top.y, at.py(spike_y)) << when;
  }
  // The data-format dialog's answer: the format's row in its list, then OK.
  static void choose_format(int row) {
    then([row] { ASSERT_TRUE(kit::test_hook::pick_dialog_list_row(IDC_FORMAT_LIST, row)); });
    then([] { ASSERT_TRUE(kit::test_hook::click_dialog_button(1)); });
  }
  static constexpr int d4_row = 9, dmc_row = 10;

  void keep(const std::string& name) const {
    if (const char* dir = std::getenv("TARVENEL_PICTURES")) write_png(window(), std::string(dir) + "/" + name + ".png");
  }

  PlotParametros pp;
  PlotMode mode{pp};
};

TEST_F(PlotModeWindow, EnteringSwapsTheToolbarsSetsTheMarksAndDrawsAtOnce) {
  then([&] {
    EXPECT_EQ(kit::test_hook::toolbar_buttons(1).front().id, ID_NEW_PLOT);
    EXPECT_EQ(kit::test_hook::toolbar_buttons(2).front().id, ID_GO_START);
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D));
    EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D));
    EXPECT_EQ(view(), (PlotLimits{0, 100, 0, 1000}));
    EXPECT_EQ(mode.graphics().full_limits, view());
    EXPECT_EQ(mode.graphics().prf_mode, 0);
    EXPECT_TRUE(kit::message_type_enabled(kit::msg_pointer_move));
    ASSERT_NE(bitmap(), nullptr);
    EXPECT_EQ(differing_pixels(window(), bitmap()), 0);
    expect_spike_in_place("on entry");
    keep("plot_mode_entry");
  });
  kit::test_hook::queue_window_close();
  run();
}

TEST_F(PlotModeWindow, TextLikeTheBackgroundTurnsInverseAndASingleProfileGetsItsView) {
  pp.background_colour = kit::wrgb(3, 3, 3);
  pp.text_colour = 0;
  pp.file_exts[1] = "prf";
  then([&] {
    EXPECT_EQ(pp.text_colour, kit::wrgb(252, 252, 252));
    EXPECT_EQ(mode.graphics().prf_mode, 1);
    EXPECT_EQ(pixel_at(window(), 3, 3), (Rgb{3, 3, 3}));  // palette entry 0 cleared it
  });
  kit::test_hook::queue_window_close();
  run();
}

TEST_F(PlotModeWindow, ViewButtonsMoveTheViewAndThePlotFollowsAtOnce) {
  struct Row {
    int button;
    PlotLimits view;
  };
  const std::vector<Row> rows = {
      {ID_ZOOM_IN_X, {5, 95, 0, 1000}},    {ID_ZOOM_IN_X, {9.5f, 90.5f, 0, 1000}},
      {ID_PAN_RIGHT, {17.6f, 98.6f, 0, 1000}}, {ID_PAN_RIGHT, {19, 100, 0, 1000}},
      {ID_GO_START, {0, 81, 0, 1000}},     {ID_PAN_LEFT, {0, 81, 0, 1000}},
      {ID_GO_END, {19, 100, 0, 1000}},     {ID_ZOOM_OUT_Y, {19, 100, -50, 1050}},
      {ID_PAN_UP, {19, 100, -100, 1000}},  {ID_PAN_DOWN, {19, 100, 0, 1100}},
      {ID_ZOOM_IN_Y, {19, 100, 55, 1045}}, {ID_FULL_Y, {19, 100, 0, 1000}},
      {ID_ZOOM_OUT_X, {14.95f, 104.05f, 0, 1000}}, {ID_FULL_X, {0, 100, 0, 1000}},
  };
  for (const Row& row : rows) {
    click(row.button);
    then([&, row] {
      const std::string name = std::to_string(row.button);
      EXPECT_NEAR(view().xmin, row.view.xmin, 1e-3f) << name;
      EXPECT_NEAR(view().xmax, row.view.xmax, 1e-3f) << name;
      EXPECT_NEAR(view().ymin, row.view.ymin, 1e-2f) << name;
      EXPECT_NEAR(view().ymax, row.view.ymax, 1e-2f) << name;
      expect_spike_in_place(name);
    });
  }
  // The reset view brings the plot area back too.
  click(ID_AREA_SHRINK);
  click(ID_ZOOM_IN_X);
  click(ID_RESET_VIEW);
  then([&] {
    EXPECT_EQ(view(), mode.graphics().full_limits);
    EXPECT_EQ(pp.plot_area, (PlotArea{0.0f, 0.15f, 0.15f, 0.85f, 0.85f}));
    expect_spike_in_place("reset view");
  });
  kit::test_hook::queue_window_close();
  run();
}

TEST_F(PlotModeWindow, RubberBandFollowsThePointerWithoutTracesAndZoomsToItsRectangle) {
  const Place at{PlotLimits{0, 100, 0, 1000}};
  const int ax = at.px(20), ay = at.py(1050), bx = at.px(60), by = at.py(300), cx = at.px(50), cy = at.py(100);
  then([&] {
    press(ax, ay);
    move_to(bx, by);
  });
  then([&] {
    EXPECT_TRUE(mode.band_active());
    EXPECT_TRUE(kit::message_type_enabled(kit::msg_button_up));
    // The window differs from the plot only on the band's outline, and yellow on white
    // shows blue.
    const int outline = 2 * (bx - ax + 1) + 2 * (by - ay - 1);
    EXPECT_EQ(differing_pixels(window(), bitmap()), outline);
    EXPECT_NE(pixel_at(window(), bx, by), pixel_at(bitmap(), bx, by));
    EXPECT_NE(pixel_at(window(), ax, (ay + by) / 2), pixel_at(bitmap(), ax, (ay + by) / 2));
    keep("plot_mode_band");
    move_to(cx, cy);
  });
  then([&] {
    // The old outline is gone, the new one is there.
    EXPECT_EQ(pixel_at(window(), bx, (ay + by) / 2), pixel_at(bitmap(), bx, (ay + by) / 2));
    EXPECT_NE(pixel_at(window(), cx, cy), pixel_at(bitmap(), cx, cy));
    EXPECT_EQ(differing_pixels(window(), bitmap()), 2 * (cx - ax + 1) + 2 * (cy - ay - 1));
    release(cx, cy);
  });
  PlotLimits forward;
  then([&] {
    EXPECT_FALSE(mode.band_active());
    EXPECT_FALSE(kit::message_type_enabled(kit::msg_button_up));
    EXPECT_EQ(differing_pixels(window(), bitmap()), 0) << "the band left a trace";
    forward = view();
    EXPECT_NEAR(view().xmin, at.data_x(ax), 0.01);
    EXPECT_NEAR(view().xmax, at.data_x(cx), 0.01);
    EXPECT_NEAR(view().ymin, at.data_y(cy), 0.1);
    EXPECT_NEAR(view().ymax, at.data_y(ay), 0.1);
    expect_spike_in_place("after the band");
    // The right button shows everything again.
    press(cx, cy, Qt::RightButton);
    release(cx, cy, Qt::RightButton);
  });
  then([&] {
    EXPECT_EQ(view(), mode.graphics().full_limits);
    // The same rectangle dragged the other way round, press and release in one batch.
    press(cx, cy);
    move_to(ax, ay);
    release(ax, ay);
  });
  then([&] {
    EXPECT_EQ(view(), forward);
    EXPECT_EQ(differing_pixels(window(), bitmap()), 0);
    // A tap, press and release in one batch: the band ends and the view stays.
    const Place now = place();
    press(now.px(40), now.py(500));
    release(now.px(40), now.py(500));
  });
  then([&] {
    EXPECT_FALSE(mode.band_active());
    EXPECT_EQ(view(), forward);
    EXPECT_EQ(differing_pixels(window(), bitmap()), 0);
    // A drag straight across: no height, so the y range stays.
    const Place now = place();
    press(now.px(40), now.py(500));
    move_to(now.px(45), now.py(500));
    release(now.px(45), now.py(500));
  });
  then([&] {
    EXPECT_GT(view().xmax - view().xmin, 0.02f);
    EXPECT_LT(view().xmax - view().xmin, 0.2f * (forward.xmax - forward.xmin));
    EXPECT_EQ(view().ymin, forward.ymin);
    EXPECT_EQ(view().ymax, forward.ymax);
  });
  kit::test_hook::queue_window_close();
  run();
}

TEST_F(PlotModeWindow, PointerReadoutInTheStatusBar) {
  const Place at{PlotLimits{0, 100, 0, 1000}};
  std::string x_text, y_text;
  then([&] { move_to(at.px(spike_x), at.py(500), Qt::NoButton); });
  then([&] {
    x_text = kit::test_hook::status_bar_text(3);
    y_text = kit::test_hook::status_bar_text(4);
    // Above the view's ymax, in the tenth the 2D view adds on top: blanks.
    move_to(at.px(spike_x), at.py(1050), Qt::NoButton);
  });
  then([&] {
    EXPECT_EQ(kit::test_hook::status_bar_text(3), "");
    EXPECT_EQ(kit::test_hook::status_bar_text(4), "");
    move_to(at.px(spike_x), at.py(500), Qt::NoButton);
  });
  then([&] { EXPECT_EQ(kit::test_hook::status_bar_text(3), x_text); });
  kit::test_hook::queue_window_close();
  run();
  ASSERT_EQ(x_text.substr(0, 3), "X= ");
  ASSERT_EQ(y_text.substr(0, 3), "Y= ");
  EXPECT_EQ(x_text.size(), 13u);
  EXPECT_EQ(y_text.size(), 15u);
  EXPECT_NEAR(std::stod(x_text.substr(3)), spike_x, 0.3);
  EXPECT_NEAR(std::stod(y_text.substr(3)), 500.0, 5.0);
}

TEST_F(PlotModeWindow, PerspectiveNeedsTwoPatternsAndItsMarksFollowTheView) {
  click(ID_PERSPECTIVE_3D);
  then([&] {
    // One pattern: nothing changes, not even the marks.
    EXPECT_EQ(mode.graphics().mode_2d, 1);
    EXPECT_TRUE(kit::test_hook::toolbar_buttons(1)[5].checked);
    EXPECT_FALSE(kit::test_hook::toolbar_buttons(1)[6].checked);
    EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D));
    EXPECT_EQ(differing_pixels(window(), bitmap()), 0);
    expect_spike_in_place("3D with one pattern");
    // A second pattern: now the perspective comes.
    spike_pattern(pp, 2, 70.0f, 0.0f, "Spike at 70");
    pp.npat = 2;
  });
  click(ID_PERSPECTIVE_3D);
  then([&] {
    EXPECT_EQ(mode.graphics().mode_2d, 0);
    EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D));
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D));
    keep("plot_mode_3d");
    // Pattern 2 (blue) lies on the back face, up and to the right of pattern 1's.
    const int blue = count_pixels(window(), 0, 0, width(), height(), [](const Rgb& c) { return is_bluish(c); });
    EXPECT_GT(blue, 20);
  });
  click(ID_PERSPECTIVE_2D);
  then([&] {
    EXPECT_EQ(mode.graphics().mode_2d, 1);
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D));
    EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D));
    expect_spike_in_place("back to 2D");
  });
  kit::test_hook::queue_window_close();
  run();
}

TEST_F(PlotModeWindow, LegendTogglesWithItsMark) {
  const auto key_red = [] { return key_pixels(0, is_reddish); };
  then([&] { EXPECT_EQ(key_red(), 0); });
  click(ID_LEGENDS);
  then([&] {
    EXPECT_EQ(mode.graphics().show_legend, 1);
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_LEGENDS));
    EXPECT_GT(key_red(), 5);
    keep("plot_mode_legend");
  });
  click(ID_LEGENDS);
  then([&] {
    EXPECT_EQ(mode.graphics().show_legend, 0);
    EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_LEGENDS));
    EXPECT_EQ(key_red(), 0);
  });
  kit::test_hook::queue_window_close();
  run();
}

bool dark(const Rgb& c);

// Dark pixels where the scale numbers stand: under the frame's left part, and left of its lower
// part (the labels lie elsewhere), in the 2D view and the perspective's.
int scale_number_pixels(bool two_d) {
  const auto at = [](double fx, double fy) { return std::pair{int(fx * width()), int(fy * height())}; };
  const double bottom = two_d ? 0.85 : 0.8;
  const auto [x0, y0] = at(0.14, bottom + 0.005);
  const auto [x1, y1] = at(0.42, bottom + 0.04);
  const auto [x2, y2] = at(0.10, bottom - 0.25);
  const auto [x3, y3] = at(0.145, bottom - 0.01);
  return count_pixels(window(), x0, y0, x1, y1, dark) + count_pixels(window(), x2, y2, x3, y3, dark);
}

// Open with several names reads each; the slots left without points take no part in the full
// view nor in the perspective, which needs two slots with points, nor in the legend, which
// keys the slots with points one under the other. With no points at all the frame has no
// scale numbers. Load File of a file without points keeps the view of the data.
TEST_F(PlotModeWindow, SlotsWithoutPointsDoNotShapeTheView) {
  TempDir dir;
  const auto old_dir = std::filesystem::current_path();
  // x-y files: a title, "---", then x y a line. "wide" spans x 40..60 and y 100..500, "low"
  // x 30..50 and y 200..800; "empty" has no byte and "nodash" no "---" line, so neither gives
  // a point.
  const std::string wide = dir.write("wide.xy", "Wide\n---\n40 100\n50 500\n60 100\n");
  const std::string low = dir.write("low.xy", "Low\n---\n30 200\n40 800\n50 200\n");
  const std::string empty = dir.write("empty.xy", "");
  const std::string nodash = dir.write("nodash.xy", "No dash line\n40 100\n50 500\n");
  constexpr PlotLimits none{};
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> opens;  // one Open a row, several names at once
    PlotLimits full;
    int boxes;         // "No points could be read" boxes
    bool perspective;  // two slots hold points
    std::string keys;  // the legend's keys from the top: r(ed) slot 1, g(reen) slot 3
  };
  const Case cases[] = {
      {"two empty files before the data", {{empty, nodash, wide}}, {40, 60, 100, 500}, 2, false, "g"},
      {"an empty slot between two patterns", {{low}, {empty, wide}}, {30, 60, 100, 800}, 1, true, "rg"},
      {"no slot with points", {{empty, nodash}}, none, 2, false, ""},
  };
  const auto coloured = [](const Rgb& x) { return is_reddish(x) || is_greenish(x) || is_bluish(x); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::test_hook::enable();
    init_val(pp);
    for (const auto& names : c.opens) {
      kit::test_hook::answer_file_chooser(names);
      load_datafile(pp, select_datafile(pp));
    }
    ASSERT_EQ(pp.npat, 3 - (c.full == none));
    EXPECT_EQ(static_cast<int>(kit::test_hook::message_boxes().size()), c.boxes);
    then([&] {
      EXPECT_EQ(mode.graphics().full_limits, c.full);
      EXPECT_EQ(view(), c.full);
      keep(std::string("plot_mode_empty_slots_2d_") + std::to_string(&c - cases));
      EXPECT_EQ(scale_number_pixels(true) > 0, c.full != none);
    });
    click(ID_LEGENDS);
    then([&] {
      keep(std::string("plot_mode_empty_slots_legend_") + std::to_string(&c - cases));
      for (std::size_t k = 0; k < c.keys.size(); ++k) {
        EXPECT_GT(key_pixels(static_cast<int>(k), c.keys[k] == 'r' ? is_reddish : is_greenish), 5) << k;
      }
      // No key follows, and slot 2 (blue), which holds no points, has none anywhere.
      EXPECT_EQ(key_pixels(static_cast<int>(c.keys.size()), coloured), 0);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(key_pixels(k, is_bluish), 0) << k;
    });
    click(ID_LEGENDS);
    click(ID_PERSPECTIVE_3D);
    then([&] {
      ASSERT_EQ(mode.graphics().mode_2d, c.perspective ? 0 : 1);
      if (!c.perspective) return;
      keep(std::string("plot_mode_empty_slots_3d_") + std::to_string(&c - cases));
      EXPECT_GT(scale_number_pixels(false), 0);
      // The last slot's pattern (green: slot 3) is drawn.
      EXPECT_GT(count_pixels(window(), 0, 0, width(), height(), is_greenish), 20);
    });
    // Load File of a file without points: the box tells it, and the view stays the data's.
    then([&] { kit::test_hook::answer_file_chooser({empty}); });
    click(ID_LOAD_FILE);
    then([&] {
      EXPECT_EQ(mode.graphics().full_limits, c.full);
      ASSERT_EQ(static_cast<int>(kit::test_hook::message_boxes().size()), c.boxes + 1);
      EXPECT_EQ(kit::test_hook::message_boxes().back().text,
                "No points could be read from the file \"empty.xy\".");
    });
    kit::test_hook::queue_window_close();
    run();
  }
  std::filesystem::current_path(old_dir);
}

// A D4/D20L file whose block ends before its count, opened through the data-format dialog: one
// box tells it and nothing of it is drawn. The whole file added by Load File beside it gives the
// view its own extents, and nothing of the cut one (slot 1, red) is drawn, nor keyed in the
// legend. With one slot holding points there is no perspective.
TEST_F(PlotModeWindow, AFileReadOnlyInPartIsToldAndNotDrawn) {
  TempDir dir;
  const auto old_dir = std::filesystem::current_path();
  const std::string instruments = std::string(TARVENEL_TEST_DATA) + "/instruments/";
  // Count 12, ten triplets; and the same twelve points whole: x 10..12.2, y 100..1200.
  const std::string cut = dir.write("short.dat", read_file_bytes(instruments + "d4_short.dat"));
  const std::string whole = dir.write("whole.dat", read_file_bytes(instruments + "d4_basic.dat"));
  const auto red_pixels = [] { return count_pixels(window(), 0, 0, width(), height(), is_reddish); };
  kit::test_hook::enable();
  init_val(pp);
  kit::test_hook::answer_file_chooser({cut});
  const ChosenSlots chosen = select_datafile(pp);
  choose_format(d4_row);
  load_datafile(pp, chosen);
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u);
  EXPECT_EQ(kit::test_hook::message_boxes()[0].text,
            "The file \"short.dat\" could not be read to its end in the format \"D4/D20L\".");
  EXPECT_EQ(pp.perfil[1].npts, 0);
  then([&] {
    EXPECT_EQ(view(), PlotLimits{});
    EXPECT_EQ(red_pixels(), 0);
  });
  then([&] { kit::test_hook::answer_file_chooser({whole}); });
  click(ID_LOAD_FILE);
  choose_format(d4_row);
  then([&] {
    EXPECT_EQ(kit::test_hook::message_boxes().size(), 1u);
    EXPECT_EQ(view(), (PlotLimits{10.0f, 12.2f, 100.0f, 1200.0f}));
    EXPECT_EQ(red_pixels(), 0);
    EXPECT_GT(count_pixels(window(), 0, 0, width(), height(), is_bluish), 20);
    keep("plot_mode_cut_beside_whole");
  });
  click(ID_LEGENDS);
  then([&] {
    // The legend's one key is the whole file's (blue), at the top.
    EXPECT_EQ(red_pixels(), 0);
    EXPECT_GT(key_pixels(0, is_bluish), 5);
  });
  click(ID_PERSPECTIVE_3D);
  then([&] {
    EXPECT_EQ(mode.graphics().mode_2d, 1);
    EXPECT_GT(count_pixels(window(), 0, 0, width(), height(), is_bluish), 20);
  });
  kit::test_hook::queue_window_close();
  run();
  std::filesystem::current_path(old_dir);
}

// Which slots the picture goes by: the last one with points names it and is the profile
// view's; the profile view needs a profile as the only slot with points, or as the only slot
// when none holds points.
TEST(PictureSlots, OnlySlotsWithPointsChooseTheViewAndTheTitle) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, int>> in_use;  // extension, points
    int picture;
    bool profile;
  };
  const Case cases[] = {
      {"one profile", {{"prf", 3}}, 1, true},
      {"one profile without points", {{"prf", 0}}, 1, true},
      {"one pattern", {{"xy ", 3}}, 1, false},
      {"a profile, then a failed one", {{"prf", 3}, {"prf", 0}}, 1, true},
      {"a failed profile, then a profile", {{"prf", 0}, {"prf", 3}}, 2, true},
      {"two profiles", {{"prf", 3}, {"prf", 3}}, 2, false},
      {"two failed profiles", {{"prf", 0}, {"prf", 0}}, 2, false},
      {"a pattern, then a failed profile", {{"dat", 3}, {"prf", 0}}, 1, false},
      {"a pattern, then a failed one, then a pattern", {{"dat", 3}, {"dat", 0}, {"xy ", 3}}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlotParametros pp;
    pp.npat = static_cast<int>(c.in_use.size());
    for (int i = 1; i <= pp.npat; ++i) {
      pp.file_exts[i] = c.in_use[i - 1].first;
      pp.perfil[i].npts = c.in_use[i - 1].second;
    }
    EXPECT_EQ(picture_pattern(pp, pp.npat), c.picture);
    EXPECT_EQ(lone_profile(pp), c.profile);
  }
}

// Load File of a file whose read fails adds a slot without points, which changes nothing of
// the picture: a lone profile keeps its profile view (calculated and difference curves, Bragg
// ticks) and its scale, and a pattern keeps its title, which comes from the last slot with
// points, and its legend, which keys only slots with points. Pixel for pixel, with the legend
// on, the window shows what it showed before, and so does the next redraw.
TEST_F(PlotModeWindow, AFailedLoadFileLeavesThePictureAsItWas) {
  TempDir dir;
  const auto old_dir = std::filesystem::current_path();
  const std::string plus3 = read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/textreaders/profile_plus3.prf");
  std::size_t ten_lines = 0;
  for (int k = 0; k < 10; ++k) ten_lines = plus3.find('\n', ten_lines) + 1;
  const std::string instruments = std::string(TARVENEL_TEST_DATA) + "/instruments/";
  struct Case {
    const char* what;
    std::string opened, failing;  // names in the folder
    bool d4;                      // both through the data-format dialog, as D4/D20L
    int prf_mode;
    std::string box;
  };
  // Twelve points in each file; the profile cut after five of its points, the D4 block after ten.
  dir.write("profile.prf", plus3);
  dir.write("broken.prf", plus3.substr(0, ten_lines));
  dir.write("d4_basic.dat", read_file_bytes(instruments + "d4_basic.dat"));
  dir.write("d4_short.dat", read_file_bytes(instruments + "d4_short.dat"));
  const Case cases[] = {
      {"a profile, then the same profile broken off", "profile.prf", "broken.prf", false, 1,
       "Error reading profile for Prf=+3"},
      {"a D4/D20L pattern, then one whose block is cut short", "d4_basic.dat", "d4_short.dat", true, 0,
       "The file \"d4_short.dat\" could not be read to its end in the format \"D4/D20L\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kit::test_hook::enable();
    init_val(pp);
    kit::test_hook::answer_file_chooser({(dir.path() / c.opened).string()});
    const ChosenSlots chosen = select_datafile(pp);
    if (c.d4) choose_format(d4_row);
    load_datafile(pp, chosen);
    ASSERT_GT(pp.perfil[1].npts, 0);
    ASSERT_TRUE(kit::test_hook::message_boxes().empty());

    std::unique_ptr<PictureCopy> before;
    PlotGraphics graphics_before;
    click(ID_LEGENDS);
    then([&] {
      EXPECT_EQ(mode.graphics().prf_mode, c.prf_mode);
      // A title, and for the profile its green ticks, are there to be kept.
      EXPECT_NE(pp.perfil[1].title.find_first_not_of(' '), std::string::npos);
      if (c.prf_mode) {
        EXPECT_GT(count_pixels(window(), 0, 0, width(), height(), is_greenish), 10);
      }
      graphics_before = mode.graphics();
      before = std::make_unique<PictureCopy>(window());
      keep(std::string("plot_mode_failed_load_before_") + std::to_string(&c - cases));
    });
    then([&] { kit::test_hook::answer_file_chooser({(dir.path() / c.failing).string()}); });
    click(ID_LOAD_FILE);
    if (c.d4) choose_format(d4_row);
    then([&] {
      keep(std::string("plot_mode_failed_load_after_") + std::to_string(&c - cases));
      EXPECT_EQ(pp.npat, 2);
      EXPECT_EQ(pp.perfil[2].npts, 0);
      std::vector<std::string> shown;
      for (const auto& box : kit::test_hook::message_boxes()) shown.push_back(box.text);
      EXPECT_EQ(shown, std::vector<std::string>{c.box});
      EXPECT_EQ(mode.graphics().prf_mode, graphics_before.prf_mode);
      EXPECT_EQ(mode.graphics().full_limits, graphics_before.full_limits);
      EXPECT_EQ(view(), graphics_before.view_limits);
      ASSERT_NE(before, nullptr);
      EXPECT_EQ(differing_pixels(window(), before->surface), 0);
    });
    // The legend off and on again: a redraw of the slots as they now stand.
    click(ID_LEGENDS);
    click(ID_LEGENDS);
    then([&] { EXPECT_EQ(differing_pixels(window(), before->surface), 0); });
    kit::test_hook::queue_window_close();
    run();
  }
  std::filesystem::current_path(old_dir);
}

// A slot a failed read left without points is no pattern for the perspective either:
// "Perspective 3D" needs two slots with points and places only those along its "Patterns"
// axis, and whatever view a command leaves, a later redraw draws it again and the marks name
// it. A lone profile with a failed profile after it stays the profile view; two patterns keep
// their perspective, pixel for pixel, when a failed read adds a slot after them.
TEST_F(PlotModeWindow, SlotsWithoutPointsTakeNoPartInThePerspective) {
  const std::string textreaders = std::string(TARVENEL_TEST_DATA) + "/textreaders/";
  const std::string instruments = std::string(TARVENEL_TEST_DATA) + "/instruments/";
  const auto load_file = [](const std::string& path) {
    then([path] { kit::test_hook::answer_file_chooser({path}); });
    click(ID_LOAD_FILE);
  };
  const auto expect_marks = [](bool two_d, const std::string& when) {
    EXPECT_EQ(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D), two_d) << when;
    EXPECT_EQ(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D), !two_d) << when;
  };
  // The legend on and off again: a redraw through the view the flags choose.
  const auto redraw = [] {
    click(ID_LEGENDS);
    click(ID_LEGENDS);
  };
  const auto boxes_shown = [] { return kit::test_hook::message_boxes().size(); };
  std::unique_ptr<PictureCopy> shown;

  {
    SCOPED_TRACE("a profile, then a failed profile");
    init_val(pp);
    kit::test_hook::answer_file_chooser({textreaders + "profile_minus3.prf"});
    load_datafile(pp, select_datafile(pp));
    ASSERT_GT(pp.perfil[1].npts, 0);
    load_file(textreaders + "error_profile_minus3.prf");
    then([&] {
      EXPECT_EQ(boxes_shown(), 1u);
      EXPECT_EQ(pp.npat, 2);
      EXPECT_EQ(pp.perfil[2].npts, 0);
      EXPECT_EQ(mode.graphics().prf_mode, 1);
      shown = std::make_unique<PictureCopy>(window());
    });
    click(ID_PERSPECTIVE_3D);
    then([&] {
      EXPECT_EQ(mode.graphics().mode_2d, 1);
      expect_marks(true, "3D with one slot that holds points");
      EXPECT_EQ(differing_pixels(window(), shown->surface), 0);
    });
    redraw();
    then([&] {
      expect_marks(true, "after a redraw");
      EXPECT_EQ(differing_pixels(window(), shown->surface), 0);
    });
    kit::test_hook::queue_window_close();
    run();
  }
  {
    SCOPED_TRACE("two patterns, then a failed profile");
    kit::test_hook::enable();
    main_window(pp);
    init_val(pp);
    kit::test_hook::answer_file_chooser({instruments + "d4_basic.dat"});
    const ChosenSlots chosen = select_datafile(pp);
    choose_format(d4_row);
    load_datafile(pp, chosen);
    ASSERT_GT(pp.perfil[1].npts, 0);
    load_file(instruments + "dmc_basic.dat");
    choose_format(dmc_row);
    then([&] {
      ASSERT_GT(pp.perfil[2].npts, 0);
      shown = std::make_unique<PictureCopy>(window());
    });
    click(ID_PERSPECTIVE_3D);
    then([&] {
      EXPECT_EQ(mode.graphics().mode_2d, 0);
      expect_marks(false, "3D with two patterns");
      EXPECT_GT(differing_pixels(window(), shown->surface), 1000) << "the perspective is drawn";
      shown = std::make_unique<PictureCopy>(window());
      keep("plot_mode_3d_two_patterns");
    });
    redraw();
    then([&] {
      expect_marks(false, "3D after a redraw");
      EXPECT_EQ(differing_pixels(window(), shown->surface), 0);
    });
    load_file(textreaders + "error_counts.prf");
    then([&] {
      keep("plot_mode_3d_after_failed_load");
      EXPECT_EQ(boxes_shown(), 1u);
      EXPECT_EQ(pp.npat, 3);
      EXPECT_EQ(pp.perfil[3].npts, 0);
      expect_marks(false, "3D after a failed Load File");
      EXPECT_EQ(differing_pixels(window(), shown->surface), 0);
    });
    redraw();
    then([&] { EXPECT_EQ(differing_pixels(window(), shown->surface), 0); });
    kit::test_hook::queue_window_close();
    run();
  }
}

// A slot a failed read left without points, ahead of the patterns, changes nothing of the
// picture: in 2D and in the perspective, with the legend on, the patterns keep their places
// (the first on the perspective's front face) and their keys follow one another without a
// gap. The slots are moved one place back, each keeping its colours, and each picture is
// redrawn and compared with the one before the move, pixel for pixel.
TEST_F(PlotModeWindow, AnEmptySlotAheadOfThePatternsChangesNothingOfThePicture) {
  spike_pattern(pp, 2, 70.0f, 0.0f, "Spike at 70");
  pp.npat = 2;
  std::unique_ptr<PictureCopy> two_d, three_d;
  click(ID_LEGENDS);
  then([&] { two_d = std::make_unique<PictureCopy>(window()); });
  click(ID_PERSPECTIVE_3D);
  then([&] {
    ASSERT_EQ(mode.graphics().mode_2d, 0);
    three_d = std::make_unique<PictureCopy>(window());
    keep("plot_mode_3d_before_the_move");
    for (int slot = 3; slot >= 2; --slot) {
      pp.perfil[slot] = pp.perfil[slot - 1];
      pp.file_exts[slot] = pp.file_exts[slot - 1];
      for (int kind = 1; kind <= 2; ++kind) pp.pattern_colours[kind][slot] = pp.pattern_colours[kind][slot - 1];
    }
    pp.perfil[1] = pattern_profile{};
    pp.perfil[1].title = "A failed read" + std::string(67, ' ');
    pp.npat = 3;
  });
  // The legend off and on again: a redraw of the slots as they now stand.
  click(ID_LEGENDS);
  click(ID_LEGENDS);
  then([&] {
    keep("plot_mode_3d_after_the_move");
    EXPECT_EQ(differing_pixels(window(), three_d->surface), 0);
  });
  click(ID_PERSPECTIVE_2D);
  then([&] { EXPECT_EQ(differing_pixels(window(), two_d->surface), 0); });
  kit::test_hook::queue_window_close();
  run();
}

// "Perspective 3D" draws what every redraw of the perspective draws, legend included. Its axes
// are no angle and intensity: a left drag draws no band and changes nothing, the read-out shows
// blanks, and the right button still gives the full view. Back in 2D the band works again.
TEST_F(PlotModeWindow, ThePerspectiveIsOneViewWithoutBandOrReadOut) {
  spike_pattern(pp, 2, 70.0f, 0.0f, "Spike at 70");
  pp.npat = 2;
  std::unique_ptr<PictureCopy> shown;
  PlotLimits zoomed;
  const int x0 = width() / 3, y0 = height() / 3, x1 = width() / 2, y1 = height() / 2;
  click(ID_ZOOM_IN_X);
  click(ID_LEGENDS);
  click(ID_PERSPECTIVE_3D);
  then([&] {
    zoomed = view();
    ASSERT_NE(zoomed, mode.graphics().full_limits);
    shown = std::make_unique<PictureCopy>(window());
    keep("plot_mode_3d_legend");
  });
  click(ID_LEGENDS);
  click(ID_LEGENDS);
  then([&] {
    EXPECT_EQ(differing_pixels(window(), shown->surface), 0) << "the 3D command drew another picture";
    move_to(x0, y0, Qt::NoButton);
  });
  then([&] {
    EXPECT_EQ(kit::test_hook::status_bar_text(3), "");
    EXPECT_EQ(kit::test_hook::status_bar_text(4), "");
    press(x0, y0);
    move_to(x1, y1);
  });
  then([&] {
    EXPECT_FALSE(mode.band_active());
    EXPECT_EQ(differing_pixels(window(), shown->surface), 0) << "a band was drawn";
    EXPECT_EQ(kit::test_hook::status_bar_text(3), "");
    release(x1, y1);
  });
  then([&] {
    EXPECT_EQ(view(), zoomed);
    EXPECT_EQ(differing_pixels(window(), shown->surface), 0);
    press(x1, y1, Qt::RightButton);
    release(x1, y1, Qt::RightButton);
  });
  then([&] {
    EXPECT_EQ(view(), mode.graphics().full_limits);
    EXPECT_GT(differing_pixels(window(), shown->surface), 100) << "the full view is drawn";
    // The full view's x (0 to 100) holds the perspective's pattern numbers, its y the angles.
    move_to(x1, y1, Qt::NoButton);
  });
  then([&] {
    EXPECT_EQ(kit::test_hook::status_bar_text(3), "");
    EXPECT_EQ(kit::test_hook::status_bar_text(4), "");
  });
  click(ID_PERSPECTIVE_2D);
  then([&] {
    press(x0, y0);
    move_to(x1, y1);
  });
  then([&] {
    EXPECT_TRUE(mode.band_active());
    EXPECT_NE(kit::test_hook::status_bar_text(3), "");
    release(x1, y1);
  });
  then([&] { EXPECT_NE(view(), mode.graphics().full_limits); });
  kit::test_hook::queue_window_close();
  run();
}

// New Plot starts again in 2D, as plot mode does: a single file loaded after New Plot in the
// perspective is drawn as it is when plot mode starts with it, and a profile gets its profile
// view, both under the 2D marks. The legend keeps its state.
TEST_F(PlotModeWindow, NewPlotStartsAgainIn2D) {
  TempDir dir;
  const auto old_dir = std::filesystem::current_path();
  // The fixture's spike as an x-y file.
  std::string spike = "Spike at 30\n---\n";
  for (int x = 0; x <= 100; ++x) spike += std::to_string(x) + (x == 30 ? " 1000\n" : " 0\n");
  const std::string spike_file = dir.write("spike.xy", spike);
  const std::string profile = dir.write("quartz.prf", read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/textreaders/profile_plus3.prf"));
  const auto expect_2d = [&](const std::string& when) {
    EXPECT_EQ(mode.graphics().mode_2d, 1) << when;
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D)) << when;
    EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D)) << when;
  };
  const auto two_patterns_in_3d = [&] {
    then([&] {
      spike_pattern(pp, 1, 30.0f, 0.0f, "Spike at 30");
      spike_pattern(pp, 2, 70.0f, 0.0f, "Spike at 70");
      pp.npat = 2;
    });
    click(ID_PERSPECTIVE_3D);
    then([&] { ASSERT_EQ(mode.graphics().mode_2d, 0); });
    click(ID_NEW_PLOT);
    then([&] { expect_2d("after New Plot"); });
  };
  std::unique_ptr<PictureCopy> started;
  then([&] { started = std::make_unique<PictureCopy>(window()); });
  two_patterns_in_3d();
  then([&] { kit::test_hook::answer_file_chooser({spike_file}); });
  click(ID_LOAD_FILE);
  then([&] {
    expect_2d("a single pattern after New Plot");
    EXPECT_EQ(differing_pixels(window(), started->surface), 0);
  });
  click(ID_LEGENDS);
  two_patterns_in_3d();
  then([&] { kit::test_hook::answer_file_chooser({profile}); });
  click(ID_LOAD_FILE);
  then([&] {
    expect_2d("a profile after New Plot");
    EXPECT_EQ(mode.graphics().prf_mode, 1);
    EXPECT_EQ(mode.graphics().show_legend, 1);
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_LEGENDS));
  });
  kit::test_hook::queue_window_close();
  run();
  std::filesystem::current_path(old_dir);
}

// A Load File that adds no points leaves the picture as it was, zoom and legend included. A
// cancelled chooser reads nothing: no data-format dialog for the .dat file on show, no box told
// again after a failed read. A file that gives no points is told in its box and changes nothing
// else, at the next redraw too. A Load File that adds points shows all patterns whole.
TEST_F(PlotModeWindow, ALoadFileThatAddsNoPointsLeavesTheZoomedPictureAsItWas) {
  TempDir dir;
  const auto old_dir = std::filesystem::current_path();
  const std::string d4 = dir.write("d4.dat", read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/instruments/d4_basic.dat"));
  const std::string nodash = dir.write("nodash.xy", "No dash line\n40 100\n50 500\n");
  const std::string wide = dir.write("wide.xy", "Wide\n---\n5 100\n50 500\n60 2000\n");
  init_val(pp);
  kit::test_hook::answer_file_chooser({d4});
  const ChosenSlots chosen = select_datafile(pp);
  choose_format(d4_row);
  load_datafile(pp, chosen);
  ASSERT_EQ(pp.perfil[1].npts, 12);
  std::unique_ptr<PictureCopy> shown;
  PlotLimits zoomed;
  const auto boxes = [] { return kit::test_hook::message_boxes().size(); };
  const auto expect_as_shown = [&](const std::string& when) {
    then([&, when] {
      EXPECT_EQ(view(), zoomed) << when;
      EXPECT_EQ(differing_pixels(window(), shown->surface), 0) << when;
    });
  };
  click(ID_ZOOM_IN_X);
  click(ID_ZOOM_IN_Y);
  click(ID_LEGENDS);
  then([&] {
    zoomed = view();
    ASSERT_NE(zoomed, mode.graphics().full_limits);
    shown = std::make_unique<PictureCopy>(window());
    kit::test_hook::cancel_file_chooser();
  });
  click(ID_LOAD_FILE);
  expect_as_shown("a cancelled Load File");
  then([&] {
    EXPECT_EQ(boxes(), 0u);
    EXPECT_EQ(pp.npat, 1);
    kit::test_hook::answer_file_chooser({nodash});
  });
  click(ID_LOAD_FILE);
  expect_as_shown("a Load File of a file without points");
  then([&] {
    EXPECT_EQ(boxes(), 1u);
    EXPECT_EQ(pp.npat, 2);
  });
  click(ID_LEGENDS);
  click(ID_LEGENDS);
  expect_as_shown("redrawn");
  then([] { kit::test_hook::cancel_file_chooser(); });
  click(ID_LOAD_FILE);
  expect_as_shown("cancelled after the failed one");
  then([&] {
    EXPECT_EQ(boxes(), 1u);
    kit::test_hook::answer_file_chooser({wide});
  });
  click(ID_LOAD_FILE);
  then([&] {
    EXPECT_EQ(view(), (PlotLimits{5.0f, 60.0f, 100.0f, 2000.0f}));
    EXPECT_EQ(mode.graphics().full_limits, view());
  });
  kit::test_hook::queue_window_close();
  run();
  std::filesystem::current_path(old_dir);
}

bool dark(const Rgb& c) { return c.r < 100 && c.g < 100 && c.b < 100; }

int key_pixels(int k, bool (*accept)(const Rgb&)) {
  const int x = static_cast<int>(0.5 * width());
  const int y = static_cast<int>((1.0 - (0.15 + (0.8 - 0.05 * k) * 0.7)) * height());
  return count_pixels(window(), x - 2, y - 6, x + 40, y + 7, accept);
}

// The frame's left edge: the first column that is dark over the middle of the window's height
// (the y label and the numbers beside it leave gaps).
int frame_left() {
  const int y0 = height() * 3 / 10, y1 = height() * 7 / 10;
  for (int x = 0; x < width(); ++x)
    if (count_pixels(window(), x, y0, x + 1, y1, dark) >= (y1 - y0) * 9 / 10) return x;
  return -1;
}

TEST_F(PlotModeWindow, PlotAreaClicksAndTheKitsEdges) {
  for (int i = 0; i < 20; ++i) kit::test_hook::queue_menu(ID_AREA_GROW);
  then([&] {
    EXPECT_NEAR(pp.plot_area[1], 0.05f, 1e-5f);
    EXPECT_NEAR(pp.plot_area[3], 0.95f, 1e-5f);
    EXPECT_NEAR(frame_left(), 0.05 * width(), 1.5);
    expect_spike_in_place("20 larger");
  });
  for (int i = 20; i < 35; ++i) kit::test_hook::queue_menu(ID_AREA_GROW);
  then([&] {
    // Beyond the window: plot_area holds them, the kit kept its last edges inside.
    EXPECT_LT(pp.plot_area[1], 0.0f);
    EXPECT_GT(pp.plot_area[3], 1.0f);
    EXPECT_GE(frame_left(), 0);
    EXPECT_LE(frame_left(), 0.006 * width());
  });
  // Far more "smaller" clicks than there is area: it stops one click before the edges meet.
  for (int i = 0; i < 150; ++i) kit::test_hook::queue_menu(ID_AREA_SHRINK);
  then([&] {
    EXPECT_NEAR(pp.plot_area[3] - pp.plot_area[1], 0.01f, 1e-4f);
    EXPECT_NEAR(pp.plot_area[4] - pp.plot_area[2], 0.01f, 1e-4f);
    // The tiny frame still stands where the area says.
    for (const double edge : {0.495, 0.505}) {
      const int x = static_cast<int>(edge * width());
      EXPECT_GT(count_pixels(window(), x - 1, height() / 2, x + 1, height() / 2 + 1, dark), 0) << edge;
    }
    keep("plot_mode_small_area");
  });
  kit::test_hook::queue_window_close();
  run();
}

TEST_F(PlotModeWindow, HeldZoomButtonsNeverHandTheDrawingAnUnusableView) {
  const auto check = [&](const std::string& when) {
    then([&, when] {
      EXPECT_TRUE(usable_range(view().xmin, view().xmax)) << when;
      EXPECT_TRUE(usable_range(view().ymin, view().ymax)) << when;
      EXPECT_GT(frame_left(), 0) << when;
      EXPECT_NEAR(frame_left(), 0.15 * width(), 1.5) << when;
    });
  };
  // A tenth less a step: single precision runs out after some 170 steps in x. A tenth more:
  // the height overflows after some 900.
  for (int i = 0; i < 250; ++i) kit::test_hook::queue_menu(ID_ZOOM_IN_X);
  check("zoomed in x");
  for (int i = 0; i < 950; ++i) kit::test_hook::queue_menu(ID_ZOOM_OUT_Y);
  check("zoomed out y");
  then([&] { keep("plot_mode_zoomed_out"); });
  kit::test_hook::queue_window_close();
  run();
}

TEST_F(PlotModeWindow, ResizeMakesANewBitmapAndAnExposeOnlyCopiesIt) {
  int bitmap_before = 0;
  then([&] {
    bitmap_before = pp.plot_bitmap;
    kit::main_window_widget()->resize(800, 600);
  });
  then([&] {
    EXPECT_NE(pp.plot_bitmap, bitmap_before);
    EXPECT_EQ(kit::bitmap_surface(bitmap_before), nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(bitmap()), width());
    EXPECT_EQ(cairo_image_surface_get_height(bitmap()), height());
    expect_spike_in_place("after the resize");
    // Something covers part of the window; the expose puts the plot back from the bitmap.
    kit::igrselect(kit::target_window);
    kit::igrcolourn(0);
    kit::igrfillpattern(kit::fill_solid);
    kit::igrrectangle(0.2f, 0.2f, 0.6f, 0.6f);
    kit::igrfillpattern(kit::fill_outline);
    EXPECT_GT(differing_pixels(window(), bitmap()), 1000);
    kit::post_message(kit::msg_expose, gui_message{});
  });
  then([&] { EXPECT_EQ(differing_pixels(window(), bitmap()), 0); });
  kit::test_hook::queue_window_close();
  run();
}

TEST_F(PlotModeWindow, ACloseRequestEndsPlotModeAndAsksTheProgramToStop) {
  int handle = 0;
  then([&] {
    handle = pp.plot_bitmap;
    ASSERT_TRUE(kit::test_hook::close_main_window());
  });
  run();
  EXPECT_EQ(pp.exit_requested, 1);
  EXPECT_EQ(kit::bitmap_surface(handle), nullptr);
  EXPECT_FALSE(kit::message_type_enabled(kit::msg_pointer_move));
  EXPECT_EQ(kit::test_hook::scripted_messages_left(), 0);
}

TEST_F(PlotModeWindow, ExitCommandsCloseTheWindowAndStop) {
  for (int id : {IDM_FILE_EXIT, IDM_EXIT, ID_EXIT_PROGRAM}) {
    SCOPED_TRACE(id);
    if (!kit::main_window_widget()) main_window(pp);
    pp.exit_requested = 0;
    PlotMode again(pp);
    kit::test_hook::queue_menu(id);
    again.enter();
    do {
      kit::wmessage(pp.message_type, pp.last_message);
    } while (again.handle());
    EXPECT_EQ(pp.exit_requested, 1);
    EXPECT_EQ(kit::main_window_widget(), nullptr);
  }
}

TEST_F(PlotModeWindow, ResetGoesBackToTheStartScreenAndHelpShowsTheAboutBox) {
  for (int command : {IDM_OPEN, IDM_SAVE, IDM_SETTINGS, ID_SAVE_PLOT, ID_LINE_TYPES, ID_SAVE_SETTINGS, 40099})
    kit::test_hook::queue_menu(command);
  then([&] {
    EXPECT_EQ(view(), mode.graphics().full_limits);
    EXPECT_TRUE(kit::test_hook::file_choosers().empty());
    EXPECT_EQ(differing_pixels(window(), bitmap()), 0);
  });
  kit::test_hook::queue_menu(IDM_HELP);
  int handle = 0;
  then([&] { handle = pp.plot_bitmap; });
  kit::test_hook::queue_menu(IDM_RESET);
  run();
  EXPECT_EQ(kit::bitmap_surface(handle), nullptr) << "the window's closing released the bitmap";
  EXPECT_EQ(kit::test_hook::modal_dialogs(), std::vector<int>{IDD_ABOUT});
  EXPECT_EQ(pp.exit_requested, 0);
  EXPECT_EQ(pp.npat, 0);
  EXPECT_EQ(kit::test_hook::window_title(), "Tarvenel Program");
  EXPECT_EQ(kit::test_hook::toolbar_buttons(1).front().id, ID_TB_OPEN);
  EXPECT_TRUE(kit::test_hook::toolbar_buttons(2).empty());
  EXPECT_FALSE(kit::message_type_enabled(kit::msg_pointer_move));
}

TEST_F(PlotModeWindow, WholePlotCommandsGetThePlotAsItStands) {
  TempDir dir;
  const auto old_dir = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  const std::string ps = (dir.path() / "zoomed.ps").string();
  kit::test_hook::answer_file_chooser({ps});
  click(ID_ZOOM_IN_X);
  click(ID_ZOOM_IN_X);
  click(ID_LEGENDS);
  click(ID_CREATE_PS);
  click(ID_PRINT_PLOT);
  click(ID_CREATE_WMF);
  PlotLimits zoomed;
  then([&] { zoomed = view(); });
  // The colour dialog runs its own loop; Cancel ends it.
  click(ID_SET_COLOURS);
  kit::test_hook::queue_dialog_button(IDCANCEL);
  click(ID_NEW_PLOT);
  then([&] {
    EXPECT_EQ(pp.npat, 0);
    EXPECT_EQ(view(), zoomed) << "New Plot leaves the view";
    EXPECT_EQ(red_top(window()).x, -1) << "the window is empty";
  });
  click(ID_PAN_LEFT);
  then([&] { EXPECT_EQ(red_top(window()).x, -1) << "no pattern left to draw"; });
  kit::test_hook::queue_window_close();
  run();
  std::filesystem::current_path(old_dir);

  EXPECT_TRUE(std::filesystem::exists(dir.path() / "zivoduda.za")) << "printing's default file";
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u) << "the metafile's notice";
  // On paper the spike stands where the zoomed view puts it, with the legend beside it.
  cairo_surface_t* page = render_postscript(ps, (dir.path() / "zoomed.png").string(), 72);
  ASSERT_NE(page, nullptr);
  if (const char* keep_dir = std::getenv("TARVENEL_PICTURES"))
    write_png(page, std::string(keep_dir) + "/plot_mode_zoomed_ps.png");
  const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
  const Place at{zoomed};
  const Top top = red_top(page);
  EXPECT_NEAR(top.x, at.gx(spike_x) * w, 2.0);
  EXPECT_NEAR(top.y, (1.0 - at.gy(spike_y)) * h, 7.0);
  const int key_x = static_cast<int>(0.5 * w), key_y = static_cast<int>(0.29 * h);
  EXPECT_GT(count_pixels(page, key_x - 2, key_y - 6, key_x + 30, key_y + 7, [](const Rgb& c) { return is_reddish(c); }), 3);
  cairo_surface_destroy(page);
}

}  // namespace
