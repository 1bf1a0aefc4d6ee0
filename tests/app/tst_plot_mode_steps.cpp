// The arithmetic of plot mode's steps, without a window: pan and zoom with their clamps, the
// plot-area buttons, the rubber band and the pointer's read-out, and the views that must never
// reach the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/plot_view_steps.h"
#include "app/rc_parametros.h"

namespace {

std::string shown(const PlotLimits& v) {
  return std::to_string(v.xmin) + ".." + std::to_string(v.xmax) + " x " + std::to_string(v.ymin) +
         ".." + std::to_string(v.ymax);
}

bool usable(const PlotLimits& v) { return usable_range(v.xmin, v.xmax) && usable_range(v.ymin, v.ymax); }

PlotLimits step(int command, PlotLimits view, const PlotLimits& full) {
  const float dx = view.xmax - view.xmin, dy = view.ymax - view.ymin;
  EXPECT_TRUE(navigate_view(command, view, full, dx, dy)) << command;
  return view;
}

constexpr PlotLimits full{0.0f, 100.0f, 0.0f, 1000.0f};

TEST(PlotModeSteps, PanAndZoomClampOnlyTheEdgeTheyMoveTowards) {
  struct Case {
    const char* name;
    int command;
    PlotLimits view, expected;
  };
  const std::vector<Case> cases = {
      {"pan left", ID_PAN_LEFT, {10, 20, 0, 1000}, {9, 19, 0, 1000}},
      {"pan left onto the edge", ID_PAN_LEFT, {0.5f, 10.5f, 0, 1000}, {0, 10, 0, 1000}},
      {"pan left at the edge", ID_PAN_LEFT, {0, 10, 0, 1000}, {0, 10, 0, 1000}},
      {"pan right", ID_PAN_RIGHT, {10, 20, 0, 1000}, {11, 21, 0, 1000}},
      {"pan right onto the edge", ID_PAN_RIGHT, {89.5f, 99.5f, 0, 1000}, {90, 100, 0, 1000}},
      {"right end", ID_GO_END, {10, 20, 0, 1000}, {90, 100, 0, 1000}},
      {"left end", ID_GO_START, {40, 60, 0, 1000}, {0, 20, 0, 1000}},
      {"pan up", ID_PAN_UP, {0, 100, 100, 200}, {0, 100, 110, 210}},
      {"pan up onto the edge", ID_PAN_UP, {0, 100, 895, 995}, {0, 100, 900, 1000}},
      {"pan down", ID_PAN_DOWN, {0, 100, 100, 200}, {0, 100, 90, 190}},
      {"pan down at the edge", ID_PAN_DOWN, {0, 100, 0, 100}, {0, 100, 0, 100}},
      {"zoom in x", ID_ZOOM_IN_X, {0, 100, 0, 1000}, {5, 95, 0, 1000}},
      {"zoom out x, not clamped", ID_ZOOM_OUT_X, {0, 100, 0, 1000}, {-5, 105, 0, 1000}},
      {"full x", ID_FULL_X, {10, 20, 30, 40}, {0, 100, 30, 40}},
      {"zoom in y", ID_ZOOM_IN_Y, {0, 100, 0, 1000}, {0, 100, 50, 950}},
      {"zoom out y", ID_ZOOM_OUT_Y, {0, 100, 0, 1000}, {0, 100, -50, 1050}},
      {"full y", ID_FULL_Y, {10, 20, 30, 40}, {10, 20, 0, 1000}},
  };
  for (const Case& c : cases) {
    const PlotLimits got = step(c.command, c.view, full);
    EXPECT_NEAR(got.xmin, c.expected.xmin, 1e-4f) << c.name;
    EXPECT_NEAR(got.xmax, c.expected.xmax, 1e-4f) << c.name;
    EXPECT_NEAR(got.ymin, c.expected.ymin, 1e-3f) << c.name;
    EXPECT_NEAR(got.ymax, c.expected.ymax, 1e-3f) << c.name;
  }
  // Zooming out goes past the data; the next pan left then stops xmin at the data and keeps
  // the wider width.
  const PlotLimits panned = step(ID_PAN_LEFT, step(ID_ZOOM_OUT_X, full, full), full);
  EXPECT_FLOAT_EQ(panned.xmin, 0.0f);
  EXPECT_FLOAT_EQ(panned.xmax, 110.0f);

  PlotLimits untouched{1, 2, 3, 4};
  for (int other : {ID_LEGENDS, ID_RESET_VIEW, ID_AREA_GROW, IDM_OPEN, 0})
    EXPECT_FALSE(navigate_view(other, untouched, full, 1, 1)) << other;
  EXPECT_EQ(untouched, (PlotLimits{1, 2, 3, 4}));
}

TEST(PlotModeSteps, HeldButtonsNeverMakeAViewTheDrawingCannotUse) {
  // Zooming in until single precision can no longer tell the edges apart, zooming out until
  // the width overflows: every view on the way stays usable, and the last ones stop moving.
  for (const int command : {ID_ZOOM_IN_X, ID_ZOOM_IN_Y, ID_ZOOM_OUT_X, ID_ZOOM_OUT_Y}) {
    PlotLimits view{12.3f, 45.6f, -7.0f, 1234.0f};
    for (int i = 0; i < 3000; ++i) {
      const PlotLimits before = view;
      view = step(command, view, full);
      ASSERT_TRUE(usable(view)) << command << " step " << i << ": " << shown(before) << " -> " << shown(view);
    }
    // Then pans and the ends: still usable.
    for (const int pan : {ID_PAN_LEFT, ID_PAN_RIGHT, ID_PAN_UP, ID_PAN_DOWN, ID_GO_END, ID_GO_START}) {
      view = step(pan, view, full);
      ASSERT_TRUE(usable(view)) << command << " then " << pan << ": " << shown(view);
    }
  }
  // Extents that are no range at all (one point, a flat pattern, nothing loaded) are never
  // taken by the full-range steps; the axis keeps its view.
  const float largest = std::numeric_limits<float>::max();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const PlotLimits& odd : {PlotLimits{5, 5, 7, 7}, PlotLimits{largest, -largest, largest, -largest},
                                PlotLimits{nan, nan, -largest, largest}}) {
    const PlotLimits view{10, 20, 30, 40};
    EXPECT_EQ(step(ID_FULL_X, view, odd), view) << shown(odd);
    EXPECT_EQ(step(ID_FULL_Y, view, odd), view) << shown(odd);
    EXPECT_EQ(keep_usable(odd, view), view) << shown(odd);
  }
  // A view whose width has overflowed single precision is no view.
  EXPECT_FALSE(usable_range(-largest, largest));
  EXPECT_FALSE(usable_range(3.0f, 3.0f));
  EXPECT_FALSE(usable_range(4.0f, 3.0f));
  EXPECT_TRUE(usable_range(3.0f, std::nextafter(3.0f, 4.0f)));
}

TEST(PlotModeSteps, PlotAreaClicks) {
  PlotArea area{0.0f, 0.15f, 0.15f, 0.85f, 0.85f};
  for (int i = 0; i < 20; ++i) step_plot_area(area, 1);
  EXPECT_NEAR(area[1], 0.05f, 1e-5f);
  EXPECT_NEAR(area[2], 0.05f, 1e-5f);
  EXPECT_NEAR(area[3], 0.95f, 1e-5f);
  EXPECT_NEAR(area[4], 0.95f, 1e-5f);
  for (int i = 20; i < 35; ++i) step_plot_area(area, 1);
  // Past the window's edges: kept here as computed, the kit ignores them.
  EXPECT_LT(area[1], 0.0f);
  EXPECT_GT(area[3], 1.0f);
  EXPECT_NEAR(area[1], -0.025f, 1e-5f);

  // Smaller, far more often than the area allows: it stops one click before the edges meet.
  area = {0.0f, 0.15f, 0.15f, 0.85f, 0.85f};
  for (int i = 0; i < 69; ++i) step_plot_area(area, -1);
  EXPECT_NEAR(area[3] - area[1], 0.01f, 1e-5f);
  for (int i = 0; i < 100; ++i) step_plot_area(area, -1);
  EXPECT_NEAR(area[1], 0.495f, 1e-5f);
  EXPECT_NEAR(area[3], 0.505f, 1e-5f);
  EXPECT_NEAR(area[2], 0.495f, 1e-5f);
  EXPECT_NEAR(area[4], 0.505f, 1e-5f);
  step_plot_area(area, 1);
  EXPECT_NEAR(area[1], 0.49f, 1e-5f);

  // A wide, flat area: the vertical pair stops while the horizontal one goes on.
  area = {0.0f, 0.1f, 0.45f, 0.9f, 0.55f};
  for (int i = 0; i < 20; ++i) step_plot_area(area, -1);
  EXPECT_NEAR(area[1], 0.2f, 1e-5f);
  EXPECT_NEAR(area[2], 0.495f, 1e-5f);
  EXPECT_NEAR(area[4], 0.505f, 1e-5f);
}

TEST(PlotModeSteps, RubberBand) {
  const PlotLimits previous{10, 20, 100, 200};
  struct Case {
    const char* name;
    float x1, y1, x2, y2;
    PlotLimits expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Case> cases = {
      {"click without a drag", 12, 150, 12, 150, previous},
      {"0.01 wide keeps the view", 0.0f, 120, 0.01f, 180, previous},
      {"0.02 wide zooms", 0.0f, 120, 0.02f, 180, {0.0f, 0.02f, 120, 180}},
      {"0.02 wide, no height: the y range stays", 0.0f, 150, 0.02f, 150, {0.0f, 0.02f, 100, 200}},
      {"left to right, top to bottom", 11, 190, 15, 110, {11, 15, 110, 190}},
      {"right to left", 15, 190, 11, 110, {11, 15, 110, 190}},
      {"bottom to top", 11, 110, 15, 190, {11, 15, 110, 190}},
      {"both reversed", 15, 110, 11, 190, {11, 15, 110, 190}},
      {"units with no width", nan, 120, nan, 180, previous},
      {"an infinite corner", 12, 120, inf, 180, previous},
      {"an infinite height", 12, -inf, 14, 180, {12, 14, 100, 200}},
  };
  for (const Case& c : cases) EXPECT_EQ(band_view(c.x1, c.y1, c.x2, c.y2, previous), c.expected) << c.name;
}

TEST(PlotModeSteps, PointerReadoutInsideOnAndJustOutsideTheView) {
  const PlotLimits view{10.0f, 20.0f, -5.0f, 1000.0f};
  // 12.345 is held as 12.3450003; 123.25 exactly, and its half rounds away from zero.
  const PointerReadout inside = pointer_readout(12.345f, 123.25f, view);
  EXPECT_EQ(inside.x_text, "X=      12.35");  // the prefix, then F10.2
  EXPECT_EQ(inside.y_text, "Y=        123.3");  // F12.1
  struct Case {
    float x, y;
    bool shown;
  };
  const float below = std::nextafter(10.0f, 0.0f), above = std::nextafter(1000.0f, 2000.0f);
  for (const Case& c : {Case{10, -5, true}, Case{20, 1000, true}, Case{below, 0, false}, Case{15, above, false},
                        Case{15, 1100, false}, Case{std::nanf(""), 0, false}}) {
    const PointerReadout r = pointer_readout(c.x, c.y, view);
    EXPECT_EQ(r.x_text == " ", !c.shown) << c.x << " " << c.y;
    EXPECT_EQ(r.y_text == " ", !c.shown) << c.x << " " << c.y;
  }
  EXPECT_EQ(pointer_readout(10, -5, view).x_text, "X=      10.00");
  EXPECT_EQ(pointer_readout(10, -5, view).y_text, "Y=         -5.0");
  // A value wider than its field: asterisks, as the number conversion writes them.
  const PlotLimits huge{0.0f, 1e12f, 0.0f, 1e15f};
  EXPECT_EQ(pointer_readout(5e11f, 1e14f, huge).x_text, "X= **********");
  EXPECT_EQ(pointer_readout(5e11f, 1e14f, huge).y_text, "Y= ************");
}

}  // namespace
