// The project's main road: the real program from start-up, as a user goes through it. Open an
// x-y file from the main toolbar, see its points, zoom with the rubber band, pan, load a
// second file, switch to the perspective, show the legend, go back to the start screen, open a
// refinement profile, and leave with Exit. Each step is a real click or mouse event on the
// main window, answered through the kit's test hook; state and pixels are checked on the way.
//
// Keep this test working as later work lands: it is the road every user takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/plot_main.h"
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"
#include "app_test.h"
#include "kit/opsystem.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"
#include "plot_mode_probes.h"
#include "support/pictures.h"
#include "support/test_files.h"
#include "utilities/fixed_text.h"

namespace {

// An x-y file: title, "---", then x 0..100 by 1 with a single spike of 1000.
std::string spike_file(const std::string& title, int spike_at) {
  std::string text = title + "\n---\n";
  for (int x = 0; x <= 100; ++x)
    text += std::to_string(x) + ".0 " + (x == spike_at ? "1000.0" : "0.0") + "\n";
  return text;
}

bool red(const Rgb& c) { return is_reddish(c); }
bool blue(const Rgb& c) { return is_bluish(c); }
bool green(const Rgb& c) { return is_greenish(c); }

int count_in_window(bool (*accept)(const Rgb&)) {
  return count_pixels(window(), 0, 0, width(), height(), accept);
}

class MainRoad : public AppTest {
 protected:
  void keep(const std::string& name) const {
    if (const char* dir = std::getenv("TARVENEL_PICTURES")) write_png(window(), std::string(dir) + "/" + name + ".png");
  }
  // The spike's top sits where the view puts x and 1000.
  static void expect_spike(const PlotLimits& view, float x, const std::string& when) {
    const Place at{view};
    const Top top = red_top(window());
    EXPECT_NEAR(top.x, at.px(x), 1) << when;
    EXPECT_NEAR(top.y, at.py(1000.0), 7) << when;
  }

  TempDir dir_;
  PlotParametros state_;
};

TEST_F(MainRoad, OpenZoomPanPerspectiveLegendProfileAndExit) {
  const std::string first = dir_.write("first.xy", spike_file("First spike", 30));
  const std::string second = dir_.write("second.xy", spike_file("Second spike", 70));
  const std::string profile =
      dir_.write("quartz.prf", read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/textreaders/profile_plus3.prf"));
  const PlotLimits full{0, 100, 0, 1000};

  // Start screen; Open from the main toolbar chooses the first file.
  kit::test_hook::answer_file_chooser({first});
  click(ID_TB_OPEN);
  then([&] {
    ASSERT_EQ(state_.npat, 1);
    EXPECT_EQ(trimmed(state_.file_names[1]), "first");
    EXPECT_EQ(state_.perfil[1].npts, 101);
    EXPECT_EQ(kit::test_hook::status_bar_text(1), " first");
    EXPECT_EQ(kit::test_hook::toolbar_buttons(1).front().id, ID_NEW_PLOT);
    EXPECT_EQ(kit::test_hook::toolbar_buttons(2).front().id, ID_GO_START);
    expect_spike(full, 30, "opened");
    keep("main_road_opened");
  });

  // A rubber band from (20, 1050) to (50, 100) in data units, dragged with the left button.
  const Place at_full{full};
  PlotLimits band;
  then([&] {
    const int ax = at_full.px(20), ay = at_full.py(1050), bx = at_full.px(50), by = at_full.py(100);
    band = {static_cast<float>(at_full.data_x(ax)), static_cast<float>(at_full.data_x(bx)),
            static_cast<float>(at_full.data_y(by)), static_cast<float>(at_full.data_y(ay))};
    press(ax, ay);
    move_to((ax + bx) / 2, (ay + by) / 2);
  });
  then([&] {
    const int bx = at_full.px(50), by = at_full.py(100);
    move_to(bx, by);
    release(bx, by);
  });
  then([&] {
    expect_spike(band, 30, "after the band");
    // The pointer's read-out over the spike's x.
    const Place at{band};
    move_to(at.px(30), at.py(500), Qt::NoButton);
  });
  then([&] {
    const std::string x_text = kit::test_hook::status_bar_text(3);
    ASSERT_EQ(x_text.substr(0, 3), "X= ");
    EXPECT_NEAR(std::stod(x_text.substr(3)), 30.0, 0.1);
  });

  // Pan right: a tenth of the width.
  click(ID_PAN_RIGHT);
  then([&] {
    const float dx = band.xmax - band.xmin;
    PlotLimits panned = band;
    panned.xmax = band.xmax + 0.1f * dx;
    panned.xmin = panned.xmax - dx;
    expect_spike(panned, 30, "after the pan");
  });

  // Load File adds the second pattern; the view goes back to both patterns' extents.
  kit::test_hook::answer_file_chooser({second});
  click(ID_LOAD_FILE);
  then([&] {
    ASSERT_EQ(state_.npat, 2);
    EXPECT_EQ(state_.perfil[2].npts, 101);
    expect_spike(full, 30, "second file loaded");
    const Place at{full};
    EXPECT_GT(count_pixels(window(), at.px(70) - 2, at.py(1000) - 8, at.px(70) + 3, at.py(1000) + 2, blue), 3);
  });

  // The perspective of the two, then its legend.
  click(ID_PERSPECTIVE_3D);
  int red_2d = 0;
  then([&] {
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_3D));
    EXPECT_FALSE(kit::test_hook::menu_item_checked(ID_PERSPECTIVE_2D));
    EXPECT_GT(count_in_window(red), 20);
    EXPECT_GT(count_in_window(blue), 20);
    keep("main_road_3d");
    red_2d = count_pixels(window(), width() * 2 / 3, 0, width(), height() / 3, red);
  });
  click(ID_LEGENDS);
  then([&] {
    EXPECT_TRUE(kit::test_hook::menu_item_checked(ID_LEGENDS));
    // The keys stand in the upper right corner of the plot area.
    EXPECT_GT(count_pixels(window(), width() * 2 / 3, 0, width(), height() / 3, red), red_2d + 3);
    keep("main_road_legend");
  });

  // Reset: the start screen again, then Open the refinement profile on its own.
  then([] { ASSERT_TRUE(kit::test_hook::click_menu_item(IDM_RESET)); });
  kit::test_hook::answer_file_chooser({profile});
  click(ID_TB_OPEN);
  then([&] {
    ASSERT_EQ(state_.npat, 1);
    EXPECT_EQ(trimmed(state_.file_exts[1]), "prf");
    EXPECT_EQ(state_.perfil[1].npts, 12);
    // Observed in red, the difference in blue, the Bragg ticks in green.
    EXPECT_GT(count_in_window(red), 10);
    EXPECT_GT(count_in_window(blue), 10);
    EXPECT_GT(count_in_window(green), 5);
    keep("main_road_profile");
  });

  click(ID_EXIT_PROGRAM);
  EXPECT_EQ(plot_main(state_), 0);
  EXPECT_EQ(kit::main_window_widget(), nullptr);
  EXPECT_EQ(kit::test_hook::scripted_messages_left(), 0);
  EXPECT_EQ(kit::test_hook::file_choosers().size(), 3u);
  EXPECT_TRUE(kit::test_hook::message_boxes().empty());
}

}  // namespace
