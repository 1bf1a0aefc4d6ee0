#pragma once
// The program as plot mode leaves it for its output commands: the main window open, the
// off-screen bitmap made, one pattern loaded and drawn, the working directory a fresh folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/plot_graph_drawing.h"
#include "app/plot_init.h"
#include "app/resources/plot_resources.h"
#include "app_test.h"
#include "kit/bitmap.h"
#include "kit/graphics.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"
#include "plot_fixtures.h"
#include "support/pictures.h"
#include "support/test_files.h"

class OutputFixture : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    std::filesystem::current_path(dir_.path());
    init_val(state_);
    load_settings(state_);
    main_window(state_);
    kit::igrpalette(0, state_.background_colour);
    kit::wbitmapget(state_.plot_bitmap, 0);
  }
  void TearDown() override {
    kit::wbitmapdestroy(state_.plot_bitmap);
    kit::windowclose();
    AppTest::TearDown();
  }

  // A sparse red pattern whose points stand apart: 41 points from 10 to 90, one peak at 50.
  void load_pattern() {
    fill_pattern(state_, 1, 41, 10.0f, 90.0f, {50.0f}, 1000.0f, "Sparse pattern");
    state_.npat = 1;
    state_.cur_pattern = 1;
    view_ = pattern_extents(state_, 1);
  }
  void draw() { draw_plot(state_, pg_, state_.npat, view_.xmin, view_.xmax, view_.ymin, view_.ymax); }
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  void keep(cairo_surface_t* image, const std::string& name) const {
    if (const char* dir = std::getenv("TARVENEL_PICTURES")) write_png(image, std::string(dir) + "/" + name + ".png");
  }

  TempDir dir_;
  PlotParametros state_;
  PlotGraphics pg_;
  PlotLimits view_;
};
