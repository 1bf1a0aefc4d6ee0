// The plot views drawn into the off-screen bitmap of a real window picture (and into
// PostScript rendered by Ghostscript), probed where the drawing puts things. No golden images:
// only colours at places that the data fix.
//
// Set TARVENEL_PICTURES to a directory to keep a PNG of every picture for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/plot_graph_drawing.h"
#include "app/plot_view_steps.h"
#include "app/rc_parametros.h"
#include "kit/bitmap.h"
#include "kit/canvas.h"
#include "kit/graphics.h"
#include "kit/hardcopy.h"
#include "kit/presentation_graphics.h"
#include "kit/test_hook.h"
#include "plot_fixtures.h"
#include "support/pictures.h"
#include "support/test_files.h"

namespace {

// Where data units land on a target of the given size with the plot area (0.15 .. 0.85).
struct PlotPlace {
  double width, height;
  double ux1, ux2, uy1, uy2;
  double area_x1 = 0.15, area_y1 = 0.15, area_x2 = 0.85, area_y2 = 0.85;
  double left() const { return area_x1 * width; }
  double right() const { return area_x2 * width; }
  double top() const { return (1.0 - area_y2) * height; }
  double bottom() const { return (1.0 - area_y1) * height; }
  int x(double v) const { return static_cast<int>(std::floor(left() + (v - ux1) / (ux2 - ux1) * (right() - left()))); }
  int y(double v) const { return static_cast<int>(std::floor(bottom() - (v - uy1) / (uy2 - uy1) * (bottom() - top()))); }
};

template <class Accept>
bool any_near(cairo_surface_t* image, int x, int y, int radius, Accept accept) {
  return count_pixels(image, x - radius, y - radius, x + radius + 1, y + radius + 1, accept) > 0;
}

// Pixels outside the rectangle [left, right] x [top, bottom] (with a margin) that the
// predicate accepts.
template <class Accept>
int count_outside(cairo_surface_t* image, int left, int top, int right, int bottom, int margin,
                  Accept accept) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  return count_pixels(image, 0, 0, w, h, accept) -
         count_pixels(image, left - margin, top - margin, right + margin + 1, bottom + margin + 1, accept);
}

const auto red = [](const Rgb& c) { return is_reddish(c); };
const auto blue = [](const Rgb& c) { return is_bluish(c); };
const auto green = [](const Rgb& c) { return is_greenish(c); };
const auto dark = [](const Rgb& c) { return c.r < 100 && c.g < 100 && c.b < 100; };

// The gap file: x = 0, 100, ..., 900 and y = 0, but 100 at x 400 and 200 at x 500. As a profile
// (three rows) the calculated curve has the same shape and the difference is zero.
void gap_record(PlotParametros& pp, bool profile) {
  pattern_profile& r = pp.perfil[1];
  const int rows = profile ? 3 : 1;
  r.npts = 10;
  r.XPf.allocate(rows, 10);
  r.YPf.allocate(profile ? 3 : 2, 10);
  r.title = "Gap" + std::string(77, ' ');
  for (int k = 1; k <= 10; ++k) {
    const float x = 100.0f * static_cast<float>(k - 1);
    const float y = x == 400.0f ? 100.0f : x == 500.0f ? 200.0f : 0.0f;
    for (int row = 1; row <= rows; ++row) r.XPf(row, k) = x;
    r.YPf(1, k) = y;
    if (profile) {
      r.YPf(2, k) = y;
      r.YPf(3, k) = 0.0f;
    }
  }
  r.xmin = 0.0f;
  r.xmax = 900.0f;
  r.ymin = profile ? -100.0f : 0.0f;
  r.ymax = 200.0f;
  pp.npat = 1;
  pp.diff_offset = -50.0f;
  pp.refl.clear();
  pp.nrefl = 0;
}

// The view after pressing zoom-in-x the given number of times on the full view.
PlotLimits zoomed_in_x(const PlotParametros& pp, int presses) {
  const PlotLimits full = pattern_extents(pp, 1);
  PlotLimits view = full;
  for (int k = 0; k < presses; ++k)
    navigate_view(ID_ZOOM_IN_X, view, full, view.xmax - view.xmin, view.ymax - view.ymin);
  return view;
}

// Looks inside the plot area, margin pixels in from the frame (clear of the scales' ticks),
// for lines that run along the given curves (data y as a function of data x): columns counts
// the columns where each curve lies inside, on_curves those where every such curve has ink
// within tolerance rows, stray the inked pixels near no curve.
struct CurveProbe {
  int columns = 0, on_curves = 0, stray = 0;
};

template <class... Curve>
CurveProbe probe_curves(cairo_surface_t* image, const PlotPlace& at, int margin, double tolerance,
                        Curve... curves) {
  CurveProbe probe;
  const int top = static_cast<int>(at.top()) + margin, bottom = static_cast<int>(at.bottom()) - margin;
  for (int x = static_cast<int>(at.left()) + margin; x < static_cast<int>(at.right()) - margin; ++x) {
    const double ux = at.ux1 + (x + 0.5 - at.left()) / (at.right() - at.left()) * (at.ux2 - at.ux1);
    std::vector<double> rows;
    for (const double uy : {curves(ux)...})
      rows.push_back(at.bottom() - (uy - at.uy1) / (at.uy2 - at.uy1) * (at.bottom() - at.top()));
    std::vector<bool> found(rows.size(), false);
    bool every_inside = true;
    for (const double row : rows) every_inside = every_inside && row > top && row < bottom;
    for (int y = top; y < bottom; ++y) {
      if (is_white(pixel_at(image, x, y))) continue;
      bool near = false;
      for (std::size_t k = 0; k < rows.size(); ++k)
        if (std::abs(y + 0.5 - rows[k]) <= tolerance) near = found[k] = true;
      probe.stray += !near;
    }
    if (!every_inside) continue;
    ++probe.columns;
    bool all = true;
    for (const bool f : found) all = all && f;
    probe.on_curves += all;
  }
  return probe;
}

// The gap file's line between x 400 and 500, where a zoomed view lies.
double gap_line(double x) { return 100.0 + (x - 400.0); }
double zero_line(double) { return -50.0; }  // the zero difference, shifted by diff_offset

class PlotDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = std::make_unique<kit::Canvas>();
    canvas_->resize(800, 600);
    canvas_->show();
    kit::set_window_canvas(canvas_.get());
    default_colours(pp_);
    kit::igrcolourmodel(24);
    kit::igrselect(kit::target_window);
    kit::igrplotmode2();
    kit::igrcharfont(101);
    kit::igrcharstyle(0);
    kit::ipgarea(0.15f, 0.15f, 0.85f, 0.85f);
    kit::ipgcliprectangle("P");
    kit::igrpalette(0, pp_.background_colour);
    kit::wbitmapget(pp_.plot_bitmap, 0);
    ASSERT_NE(bitmap(), nullptr);
  }
  void TearDown() override {
    kit::wbitmapdestroy(pp_.plot_bitmap);
    kit::set_window_canvas(nullptr);
  }

  cairo_surface_t* bitmap() const { return kit::bitmap_surface(pp_.plot_bitmap); }
  void keep(cairo_surface_t* image, const std::string& name) const {
    if (const char* dir = std::getenv("TARVENEL_PICTURES")) write_png(image, std::string(dir) + "/" + name + ".png");
  }
  void draw(const PlotLimits& v) { draw_plot(pp_, pg_, pp_.npat, v.xmin, v.xmax, v.ymin, v.ymax); }

  // A sparse profile whose observed points stand apart: point 31 lies 150 above the
  // calculated curve.
  void sparse_profile(float diff_offset) {
    fill_profile(pp_, 61, diff_offset);
    pattern_profile& r = pp_.perfil[1];
    r.YPf(1, 31) = r.YPf(2, 31) + 150.0f;
    r.YPf(3, 31) = 150.0f;
    r.ymax = std::max(r.ymax, r.YPf(1, 31));
    pg_.prf_mode = 1;
  }

  PlotParametros pp_;
  PlotGraphics pg_;
  std::unique_ptr<kit::Canvas> canvas_;
};

TEST_F(PlotDrawing, ProfileShowsRedObservedPointsBlueDifferenceAndAGreenTickRowPerPhase) {
  sparse_profile(-300.0f);
  const PlotLimits view = pattern_extents(pp_, 1);
  draw(view);
  keep(bitmap(), "profile_sparse");
  const PlotPlace at{800, 600, view.xmin, view.xmax, view.ymin, view.ymax};
  const pattern_profile& r = pp_.perfil[1];

  EXPECT_TRUE(is_reddish(pixel_at(bitmap(), at.x(r.XPf(1, 31)), at.y(r.YPf(1, 31)))));
  // Where the calculated line runs through a marker, the marker's arms still show.
  EXPECT_TRUE(any_near(bitmap(), at.x(r.XPf(1, 5)), at.y(r.YPf(1, 5)), 2, red));
  // The difference of point 31, shifted by diff_offset.
  EXPECT_TRUE(any_near(bitmap(), at.x(r.XPf(3, 31)), at.y(150.0f - 300.0f), 1, blue));

  // Phase 1 ticks span 0.3 .. 0.385 of diff_offset, phase 2 ticks 0.4 .. 0.485.
  for (const reflection& ref : pp_.refl) {
    const float y0 = 0.3f + 0.1f * static_cast<float>(ref.phase - 1);
    const int x = at.x(ref.position);
    EXPECT_TRUE(any_near(bitmap(), x, at.y((y0 + 0.0425f) * -300.0f), 1, green)) << ref.position;
    // Nothing of the tick in the other phase's row.
    const float other = ref.phase == 1 ? 0.4425f : 0.3425f;
    EXPECT_FALSE(any_near(bitmap(), x, at.y(other * -300.0f), 1, green)) << ref.position;
  }
  // The window got the same picture.
  EXPECT_EQ(pixel_at(canvas_->surface(), at.x(r.XPf(1, 31)), at.y(r.YPf(1, 31))),
            pixel_at(bitmap(), at.x(r.XPf(1, 31)), at.y(r.YPf(1, 31))));
}

TEST_F(PlotDrawing, NothingOfTheDataLeavesThePlotArea) {
  fill_pattern(pp_, 1, 20000, 10.0f, 100.0f, {20.0f, 35.5f, 60.0f}, 1000.0f, "Red pattern");
  fill_pattern(pp_, 2, 500, 5.0f, 90.0f, {25.0f, 45.0f, 70.0f}, 700.0f, "Blue pattern");
  pp_.npat = 2;
  // A view inside the data on every side, so that lines and markers run past each edge.
  const PlotLimits view{30.0f, 50.0f, 300.0f, 600.0f};
  draw(view);
  keep(bitmap(), "clipped_2d");
  const PlotPlace at{800, 600, 30, 50, 300, 660};
  EXPECT_GT(count_pixels(bitmap(), 120, 90, 681, 511, red), 100);
  EXPECT_GT(count_pixels(bitmap(), 120, 90, 681, 511, blue), 20);
  EXPECT_EQ(count_outside(bitmap(), 120, 90, 680, 510, 0, red), 0);
  EXPECT_EQ(count_outside(bitmap(), 120, 90, 680, 510, 0, blue), 0);
  (void)at;
}

// Zoomed in on x until the view lies between two points far outside it (130 presses leave a
// view a thousandth wide, the neighbours tens of millions of pixels away): the line between
// them crosses the whole plot, and no other line shows, in the 2D and the profile view.
TEST_F(PlotDrawing, AViewBetweenTwoFarPointsShowsOnlyTheLineBetweenThem) {
  for (const bool profile : {false, true}) {
    for (const int presses : {30, 80, 130, 160}) {
      SCOPED_TRACE((profile ? "profile, " : "2D, ") + std::to_string(presses) + " presses");
      gap_record(pp_, profile);
      pg_.prf_mode = profile;
      const PlotLimits view = zoomed_in_x(pp_, presses);
      ASSERT_LT(view.xmin, 450.0f);
      ASSERT_GT(view.xmin, 400.0f);
      ASSERT_LT(view.xmax, 500.0f);
      draw(view);
      keep(bitmap(), std::string(profile ? "gap_profile_" : "gap_2d_") + std::to_string(presses));
      const PlotPlace at{800, 600, view.xmin, view.xmax, view.ymin, profile ? view.ymax : 1.1 * view.ymax};
      const CurveProbe probe = profile ? probe_curves(bitmap(), at, 20, 2.0, gap_line, zero_line)
                                       : probe_curves(bitmap(), at, 20, 2.0, gap_line);
      EXPECT_GT(probe.columns, 500);
      EXPECT_EQ(probe.on_curves, probe.columns);
      EXPECT_EQ(probe.stray, 0);
    }
  }
}

TEST_F(PlotDrawing, OverlayPutsEachPatternAtItsPointsAndTheYAxisReachesTenPercentAbove) {
  fill_pattern(pp_, 1, 200, 10.0f, 100.0f, {20.0f}, 1000.0f, "Red pattern");
  fill_pattern(pp_, 2, 150, 12.0f, 95.0f, {70.0f}, 500.0f, "Blue pattern");
  // The second pattern stands 400 higher, so neither hides the other's points.
  pattern_profile& lifted = pp_.perfil[2];
  for (int k = 1; k <= lifted.npts; ++k) lifted.YPf(1, k) += 400.0f;
  lifted.ymin += 400.0f;
  lifted.ymax += 400.0f;
  pp_.npat = 2;
  const PlotLimits view = pattern_extents(pp_, 2);
  draw(view);
  keep(bitmap(), "overlay_sparse");
  const PlotPlace at{800, 600, view.xmin, view.xmax, view.ymin, 1.1 * view.ymax};
  for (int i : {1, 2}) {
    const pattern_profile& r = pp_.perfil[i];
    for (int k : {1, 40, 77, r.npts}) {
      // Points on the frame's edges show at least their marker's arms.
      const int x = at.x(r.XPf(1, k)), y = at.y(r.YPf(1, k));
      EXPECT_TRUE(i == 1 ? any_near(bitmap(), x, y, 1, red) : any_near(bitmap(), x, y, 1, blue)) << i << " " << k << " at " << x << "," << y;
    }
  }
  float x, y;
  kit::ipgunitsfromgrunits(0.85f, 0.85f, x, y);
  EXPECT_NEAR(y, 1.1f * view.ymax, 0.01f * view.ymax);
  EXPECT_NEAR(x, view.xmax, 1e-3f);
  // The title of the last pattern above the plot area, in the text colour.
  EXPECT_GT(count_pixels(bitmap(), 250, 0, 550, 90, dark), 20);
}

TEST_F(PlotDrawing, LegendKeysAppearOnlyWhenAskedAndSurviveAnExpose) {
  fill_pattern(pp_, 1, 300, 10.0f, 100.0f, {20.0f}, 300.0f, "Red pattern");
  fill_pattern(pp_, 2, 300, 10.0f, 100.0f, {90.0f}, 300.0f, "Blue pattern");
  pp_.npat = 2;
  // Keys of the 2D view start at the middle of the plot area, 0.8 and 0.75 of its height up,
  // where these low patterns draw nothing.
  const PlotLimits view{10.0f, 100.0f, 0.0f, 1000.0f};
  const int key_x = 400 + 12, key1_y = 510 - static_cast<int>(0.8 * 420), key2_y = 510 - static_cast<int>(0.75 * 420);
  draw(view);
  EXPECT_FALSE(any_near(bitmap(), key_x, key1_y, 3, red));
  pg_.show_legend = 1;
  draw(view);
  keep(bitmap(), "legend_2d");
  EXPECT_TRUE(any_near(bitmap(), key_x, key1_y, 3, red));
  EXPECT_TRUE(any_near(bitmap(), key_x, key2_y, 3, blue));
  EXPECT_GT(count_pixels(bitmap(), 420, key1_y - 8, 560, key1_y + 8, dark), 10);  // its title
  EXPECT_TRUE(any_near(canvas_->surface(), key_x, key1_y, 3, red));
  // An expose copies the bitmap back: the legend is part of it.
  kit::wbitmapput(pp_.plot_bitmap, 0, 0);
  EXPECT_TRUE(any_near(canvas_->surface(), key_x, key1_y, 3, red));
}

TEST_F(PlotDrawing, ProfileLegendListsItsFourKeys) {
  sparse_profile(-300.0f);
  pg_.show_legend = 1;
  const PlotLimits view = pattern_extents(pp_, 1);
  draw(view);
  keep(bitmap(), "legend_profile");
  // The box stands in the upper right corner of the plot area.
  EXPECT_GT(count_pixels(bitmap(), 560, 95, 680, 200, red), 2);
  EXPECT_GT(count_pixels(bitmap(), 560, 95, 680, 200, blue), 5);
  EXPECT_GT(count_pixels(bitmap(), 560, 95, 680, 200, green), 5);
}

TEST_F(PlotDrawing, BraggTicksAtTheViewEdgesAreLeftOutAndLongOnesAreCut) {
  sparse_profile(-300.0f);
  const PlotLimits view{20.0f, 81.0f, -450.0f, 1200.0f};
  // Reflections exactly at xmin and xmax: no tick. Phase 5 reaches 0.7 .. 0.785 of -300,
  // below ymin: cut at ymin.
  pp_.refl = {{0, 1, 20.0f, ""}, {0, 1, 81.0f, ""}, {0, 16, 50.0f, ""}};
  pp_.nrefl = 3;
  draw(view);
  keep(bitmap(), "ticks_edges");
  const PlotPlace at{800, 600, view.xmin, view.xmax, view.ymin, view.ymax};
  EXPECT_EQ(count_pixels(bitmap(), 0, 0, 800, 600, green) -
                count_pixels(bitmap(), at.x(50.0f) - 1, 0, at.x(50.0f) + 2, 600, green), 0);
  // Phase 16 starts at 1.8 x -300 = -540, below ymin: no tick at all.
  EXPECT_EQ(count_pixels(bitmap(), 0, 0, 800, 600, green), 0);

  pp_.refl = {{0, 4, 50.0f, ""}};  // 0.6 .. 0.685 of -300: -180 .. -205.5, inside
  pp_.nrefl = 1;
  const PlotLimits tight{20.0f, 81.0f, -195.0f, 1200.0f};
  draw(tight);
  const PlotPlace at2{800, 600, tight.xmin, tight.xmax, tight.ymin, tight.ymax};
  EXPECT_TRUE(any_near(bitmap(), at2.x(50.0f), at2.y(-188.0f), 1, green));
  EXPECT_EQ(count_pixels(bitmap(), 0, 511, 800, 600, green), 0);
}

TEST_F(PlotDrawing, ZeroDiffOffsetCollapsesEveryTickOntoTheZeroLine) {
  sparse_profile(0.0f);
  const PlotLimits view{10.0f, 100.0f, -200.0f, 1200.0f};
  draw(view);
  const PlotPlace at{800, 600, view.xmin, view.xmax, view.ymin, view.ymax};
  const int zero = at.y(0.0f);
  EXPECT_EQ(count_pixels(bitmap(), 0, 0, 800, zero - 1, green), 0);
  EXPECT_EQ(count_pixels(bitmap(), 0, zero + 2, 800, 600, green), 0);
}

TEST_F(PlotDrawing, ProfileFrameTurnsInverseOnABlackishBackgroundOnly) {
  struct Case {
    rgb_colour background;
    Rgb frame;
  };
  for (const Case& c : {Case{kit::wrgb(5, 5, 5), Rgb{250, 250, 250}}, Case{kit::wrgb(6, 0, 0), Rgb{0, 0, 0}},
                        Case{16777215, Rgb{0, 0, 0}}}) {
    sparse_profile(-300.0f);
    pp_.background_colour = c.background;
    kit::igrpalette(0, c.background);
    draw(pattern_extents(pp_, 1));
    // The left edge of the frame, half way up.
    EXPECT_EQ(pixel_at(bitmap(), 120, 300), c.frame) << c.background;
  }
}

TEST_F(PlotDrawing, EmptyPlotsDrawTheirFrameAndNoData) {
  pp_.npat = 0;
  // Plot mode's extents of no pattern at all are 0: a frame without scales.
  const PlotLimits none = pattern_extents(pp_, 0);
  EXPECT_EQ(none, PlotLimits{});
  draw(none);
  draw({0.0f, 1.0f, 0.0f, 1.0f});
  EXPECT_TRUE(is_white(pixel_at(bitmap(), 400, 300)));
  EXPECT_TRUE(dark(pixel_at(bitmap(), 120, 300)));  // the frame
  EXPECT_EQ(count_pixels(bitmap(), 150, 0, 650, 85, dark), 0);  // no title

  // A record left without points (a refinement run that found no profile) draws no data.
  pp_.npat = 1;
  pp_.perfil[1].npts = 0;
  pp_.perfil[1].title = "Nothing here \xC5ngstr\xF6m";  // Latin-1 bytes from an old file
  draw({0.0f, 1.0f, 0.0f, 1.0f});
  pg_.prf_mode = 1;
  draw({0.0f, 1.0f, 0.0f, 1.0f});
  pg_.prf_mode = 0;
  pg_.mode_2d = 0;
  draw({0.0f, 1.0f, 0.0f, 1.0f});
  EXPECT_EQ(count_pixels(bitmap(), 0, 0, 800, 600, red), 0);
}

TEST_F(PlotDrawing, ARangeWithNoWidthOrNoHeightStillDrawsTheFrame) {
  fill_pattern(pp_, 1, 300, 10.0f, 100.0f, {50.0f}, 1000.0f, "Red pattern");
  fill_pattern(pp_, 2, 300, 10.0f, 100.0f, {60.0f}, 1000.0f, "Blue pattern");
  pp_.npat = 2;
  const PlotLimits flat[] = {{50, 50, 0, 1000}, {10, 100, 7, 7}, {10, 100, 0, 0}, {50, 50, 7, 7}};
  for (const int view_kind : {0, 1, 2}) {
    pg_.prf_mode = view_kind == 1;
    pg_.mode_2d = view_kind != 2;
    if (view_kind == 1) sparse_profile(-300.0f);
    for (const PlotLimits& v : flat) {
      SCOPED_TRACE(std::to_string(view_kind) + ": " + std::to_string(v.xmin) + ".." + std::to_string(v.xmax) +
                   " x " + std::to_string(v.ymin) + ".." + std::to_string(v.ymax));
      draw(v);
      EXPECT_TRUE(dark(pixel_at(bitmap(), 120, 300)));  // the frame's left edge
      EXPECT_TRUE(is_white(pixel_at(bitmap(), 5, 5)));
    }
  }
}

TEST_F(PlotDrawing, PerspectiveDrawsThePointsAllPatternsShareAndRestoresThePlotArea) {
  // 1000 and 800 points over the same range: pattern 1's last 200 points (x above 82) are
  // not drawn; its only peak sits there.
  fill_pattern(pp_, 1, 1000, 10.0f, 100.0f, {95.0f}, 1000.0f, "Long");
  fill_pattern(pp_, 2, 800, 10.0f, 82.0f, {50.0f}, 1000.0f, "Short");
  pp_.npat = 2;
  pg_.mode_2d = 0;
  pp_.plot_area = {0.0f, 0.1f, 0.12f, 0.9f, 0.88f};
  kit::ipgarea(0.1f, 0.12f, 0.9f, 0.88f);
  const PlotLimits view = pattern_extents(pp_, 2);
  draw(view);
  keep(bitmap(), "perspective_1000_800");
  // Red (pattern 1) reaches no higher than its flat background plus noise: its peak is gone.
  int highest_red = 600;
  for (int y = 0; y < 600 && highest_red == 600; ++y)
    if (count_pixels(bitmap(), 0, y, 800, y + 1, red) > 0) highest_red = y;
  const int red_pixels = count_pixels(bitmap(), 0, 0, 800, 600, red);
  EXPECT_GT(red_pixels, 100);
  // The face of pattern 1 is the front: its background line lies near the box's bottom
  // (0.8 of 600 = 480 down); a peak of 1000 would reach far above.
  EXPECT_GT(highest_red, 400);
  // Pattern 2's peak is drawn.
  int highest_blue = 600;
  for (int y = 0; y < 600 && highest_blue == 600; ++y)
    if (count_pixels(bitmap(), 0, y, 800, y + 1, blue) > 0) highest_blue = y;
  EXPECT_LT(highest_blue, 300);

  // The legend lists both patterns in their colours, in the corner of the restored area.
  EXPECT_EQ(count_pixels(bitmap(), 560, 72, 720, 130, red), 0);
  pg_.show_legend = 1;
  draw(view);
  keep(bitmap(), "perspective_legend");
  EXPECT_GT(count_pixels(bitmap(), 560, 72, 720, 130, red), 3);
  EXPECT_GT(count_pixels(bitmap(), 560, 72, 720, 130, blue), 3);

  float gx, gy;
  kit::ipgunits(0.0f, 0.0f, 1.0f, 1.0f);
  kit::ipgunitstogrunits(0.0f, 0.0f, gx, gy);
  EXPECT_FLOAT_EQ(gx, 0.1f);
  EXPECT_FLOAT_EQ(gy, 0.12f);
  kit::ipgunitstogrunits(1.0f, 1.0f, gx, gy);
  EXPECT_FLOAT_EQ(gx, 0.9f);
  EXPECT_FLOAT_EQ(gy, 0.88f);
}

TEST_F(PlotDrawing, PerspectiveLegendShowsTheLineOfAnUntitledPattern) {
  fill_pattern(pp_, 1, 300, 10.0f, 100.0f, {50.0f}, 1000.0f, "");
  pp_.npat = 1;
  pg_.mode_2d = 0;
  pp_.plot_area = {0.0f, 0.1f, 0.12f, 0.9f, 0.88f};
  kit::ipgarea(0.1f, 0.12f, 0.9f, 0.88f);
  const PlotLimits view = pattern_extents(pp_, 1);
  draw(view);
  EXPECT_EQ(count_pixels(bitmap(), 560, 72, 720, 130, red), 0);
  pg_.show_legend = 1;
  draw(view);
  keep(bitmap(), "perspective_legend_untitled");
  EXPECT_GT(count_pixels(bitmap(), 560, 72, 720, 130, red), 3);
}

TEST(PlotColours, SimilarMeansEveryChannelWithinFive) {
  struct Case {
    rgb_colour a, b;
    bool similar;
  };
  const Case cases[] = {
      {kit::wrgb(255, 0, 0), kit::wrgb(250, 5, 5), true},
      {kit::wrgb(255, 0, 0), kit::wrgb(249, 0, 0), false},
      {0, kit::wrgb(5, 5, 5), true},
      {0, kit::wrgb(6, 0, 0), false},
      {0, kit::wrgb(0, 0, 6), false},
      {16777215, 16777215, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(similar_color(c.a, c.b), c.similar) << c.a << " " << c.b;
    EXPECT_EQ(similar_color(c.b, c.a), c.similar);
  }
  EXPECT_EQ(inverse_color(0), 16777215);
  EXPECT_EQ(inverse_color(kit::wrgb(255, 128, 1)), kit::wrgb(0, 127, 254));
}

// PostScript: the same drawing through the hardcopy, rendered back with Ghostscript.
class PlotPostScript : public PlotDrawing {
 protected:
  cairo_surface_t* print_to_png(const std::string& name, bool exchange = false) {
    const std::string ps = (dir_.path() / (name + ".ps")).string();
    kit::igrhardcopyselect(1, kit::hc_driver_postscript);
    if (exchange) kit::igrhardcopyoptions(kit::hc_option_colour_mode, 2);
    kit::igrhardcopy(ps);
    EXPECT_TRUE(kit::hardcopy_active());
    draw(view_);
    kit::igrhardcopy("S");
    EXPECT_FALSE(kit::hardcopy_active());
    cairo_surface_t* page = render_postscript(ps, (dir_.path() / (name + ".png")).string(), 144);
    if (page) keep(page, name);
    return page;
  }
  TempDir dir_;
  PlotLimits view_;
};

TEST_F(PlotPostScript, ProfileOnPaperHasItsMarkersTicksAndNothingOutside) {
  sparse_profile(-300.0f);
  view_ = {15.0f, 95.0f, -450.0f, 1000.0f};
  // Bitmap untouched by the hardcopy: it keeps a mark of its own.
  kit::igrselect(kit::target_bitmap, pp_.plot_bitmap);
  kit::igrpalette(0, kit::wrgb(1, 2, 3));
  kit::igrareaclear();
  kit::igrpalette(0, pp_.background_colour);
  cairo_surface_t* page = print_to_png("profile_paper");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(pixel_at(bitmap(), 5, 5), (Rgb{1, 2, 3}));
  ASSERT_EQ(cairo_image_surface_get_width(page), 1684);  // A4 landscape at 144 dpi
  ASSERT_EQ(cairo_image_surface_get_height(page), 1190);
  const PlotPlace at{1684, 1190, view_.xmin, view_.xmax, view_.ymin, view_.ymax};
  const pattern_profile& r = pp_.perfil[1];
  EXPECT_TRUE(any_near(page, at.x(r.XPf(1, 31)), at.y(r.YPf(1, 31)), 1, red));
  for (const reflection& ref : pp_.refl) {
    const float y0 = 0.3f + 0.1f * static_cast<float>(ref.phase - 1);
    EXPECT_TRUE(any_near(page, at.x(ref.position), at.y((y0 + 0.0425f) * -300.0f), 2, green)) << ref.position;
  }
  // Point 1 (x 10) lies left of the view: nothing red left of the plot area.
  EXPECT_EQ(count_outside(page, static_cast<int>(at.left()), static_cast<int>(at.top()),
                          static_cast<int>(at.right()), static_cast<int>(at.bottom()), 2, red), 0);
  EXPECT_TRUE(is_white(pixel_at(page, 5, 5)));
  cairo_surface_destroy(page);
}

// Views panned down below the rows of ticks: a tick that reaches above the view is cut at its
// top, one wholly above it is left out, on screen and on paper alike.
TEST_F(PlotPostScript, BraggTicksStayInsideThePlotArea) {
  sparse_profile(-300.0f);  // phase 1 ticks span -90 .. -115.5, phase 2 ticks -120 .. -145.5
  struct Row {
    float ymax;
    bool phase1_drawn, phase2_drawn;
  };
  for (const Row& row : {Row{-100.0f, true, true}, Row{-130.0f, false, true}, Row{-160.0f, false, false}}) {
    SCOPED_TRACE(row.ymax);
    view_ = {15.0f, 95.0f, -450.0f, row.ymax};
    draw(view_);
    cairo_surface_t* page = print_to_png("ticks_below_" + std::to_string(static_cast<int>(-row.ymax)));
    ASSERT_NE(page, nullptr);
    struct Picture {
      cairo_surface_t* image;
      double width, height;
      int margin;  // for the paper's anti-aliasing
    };
    for (const Picture& picture : {Picture{bitmap(), 800, 600, 0}, Picture{page, 1684, 1190, 2}}) {
      const PlotPlace at{picture.width, picture.height, view_.xmin, view_.xmax, view_.ymin, view_.ymax};
      const int top = static_cast<int>(at.top()), bottom = static_cast<int>(at.bottom());
      EXPECT_EQ(count_outside(picture.image, static_cast<int>(at.left()), top, static_cast<int>(at.right()),
                              bottom, picture.margin, green), 0);
      for (const reflection& ref : pp_.refl) {
        const int x = at.x(ref.position);
        const bool drawn = count_pixels(picture.image, x - 1 - picture.margin, top, x + 2 + picture.margin,
                                        bottom, green) > 0;
        EXPECT_EQ(drawn, ref.phase == 1 ? row.phase1_drawn : row.phase2_drawn) << ref.position;
      }
    }
    cairo_surface_destroy(page);
  }
}

TEST_F(PlotPostScript, AViewBetweenTwoFarPointsShowsOnlyTheLineBetweenThemOnPaper) {
  for (const bool profile : {false, true}) {
    SCOPED_TRACE(profile ? "profile" : "2D");
    gap_record(pp_, profile);
    pg_.prf_mode = profile;
    view_ = zoomed_in_x(pp_, 130);
    cairo_surface_t* page = print_to_png(profile ? "gap_profile_paper" : "gap_2d_paper");
    ASSERT_NE(page, nullptr);
    const PlotPlace at{1684, 1190, view_.xmin, view_.xmax, view_.ymin, profile ? view_.ymax : 1.1 * view_.ymax};
    const CurveProbe probe = profile ? probe_curves(page, at, 40, 3.0, gap_line, zero_line)
                                     : probe_curves(page, at, 40, 3.0, gap_line);
    EXPECT_GT(probe.columns, 1000);
    EXPECT_EQ(probe.on_curves, probe.columns);
    EXPECT_EQ(probe.stray, 0);
    cairo_surface_destroy(page);
  }
}

TEST_F(PlotPostScript, ExchangeTurnsABlackBackgroundWhiteOnPaperAndOnlyForThatFile) {
  fill_pattern(pp_, 1, 300, 10.0f, 100.0f, {50.0f}, 1000.0f, "On black");
  pp_.npat = 1;
  pp_.background_colour = 0;
  pp_.text_colour = 16777215;
  kit::igrpalette(0, 0);
  view_ = pattern_extents(pp_, 1);
  cairo_surface_t* exchanged = print_to_png("exchanged", true);
  ASSERT_NE(exchanged, nullptr);
  EXPECT_TRUE(is_white(pixel_at(exchanged, 5, 5)));
  EXPECT_TRUE(dark(pixel_at(exchanged, static_cast<int>(0.15 * 1684), 595)));  // frame
  cairo_surface_destroy(exchanged);

  cairo_surface_t* plain = print_to_png("plain");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(pixel_at(plain, 5, 5), (Rgb{0, 0, 0}));
  cairo_surface_destroy(plain);

  // An export cancelled after its option was set leaves the next print alone.
  kit::igrhardcopyselect(1, kit::hc_driver_postscript);
  kit::igrhardcopyoptions(kit::hc_option_colour_mode, 2);
  cairo_surface_t* printed = print_to_png("printed");
  ASSERT_NE(printed, nullptr);
  EXPECT_EQ(pixel_at(printed, 5, 5), (Rgb{0, 0, 0}));
  cairo_surface_destroy(printed);
}

TEST_F(PlotPostScript, DefaultFileMetafileDriverAndUnwritableFile) {
  fill_pattern(pp_, 1, 300, 10.0f, 100.0f, {50.0f}, 1000.0f, "Printed");
  pp_.npat = 1;
  const PlotLimits view = pattern_extents(pp_, 1);
  const auto old_dir = std::filesystem::current_path();
  std::filesystem::current_path(dir_.path());

  kit::igrhardcopyselect(1, kit::hc_driver_postscript);
  kit::igrhardcopy(" ");
  draw(view);
  kit::igrhardcopy("S");
  EXPECT_TRUE(std::filesystem::exists("zivoduda.za"));
  EXPECT_EQ(read_file_bytes("zivoduda.za").rfind("%!PS-Adobe", 0), 0u);

  // No metafile driver here: nothing is written and the drawing goes to the screen.
  kit::igrhardcopyselect(1, kit::hc_driver_windows_metafile);
  kit::igrhardcopy("plot.wmf");
  EXPECT_FALSE(kit::hardcopy_active());
  kit::igrselect(kit::target_bitmap, pp_.plot_bitmap);
  kit::igrareaclear();
  draw(view);
  kit::igrhardcopy("S");
  EXPECT_FALSE(std::filesystem::exists("plot.wmf"));
  EXPECT_GT(count_pixels(bitmap(), 0, 0, 800, 600, red), 50);

  // A file in a folder that does not exist: reported, and nothing stays open.
  kit::test_hook::enable(true);
  kit::igrhardcopyselect(1, kit::hc_driver_postscript);
  kit::igrhardcopy((dir_.path() / "missing" / "plot.ps").string());
  draw(view);
  kit::igrhardcopy("S");
  EXPECT_FALSE(kit::hardcopy_active());
  ASSERT_EQ(kit::test_hook::message_boxes().size(), 1u);
  EXPECT_NE(kit::test_hook::message_boxes()[0].text.find("could not be written"), std::string::npos);
  kit::test_hook::enable(false);
  std::filesystem::current_path(old_dir);
}

// A pattern with five points exactly on each edge of the view, in turn on its left, lower,
// upper and right edge: the view's units (its top 1.1 times ymax, as the 2D view has it) are
// the points' own values. Along an edge the points stand half way between two minor ticks of
// the scales (minor steps x_step and y_step), where no tick hides a marker, spread over the
// middle of the view.
void edge_record(PlotParametros& pp, const PlotLimits& view, double x_step, double y_step) {
  const float top = 1.1f * view.ymax;
  const auto between_ticks = [](float lo, float hi, double step, double f) {
    return static_cast<float>((std::floor((lo + f * (double{hi} - lo)) / step) + 0.5) * step);
  };
  const double spread[] = {0.25, 0.35, 0.45, 0.55, 0.65};
  std::vector<std::pair<float, float>> points;
  for (const double f : spread) points.push_back({view.xmin, between_ticks(view.ymin, top, y_step, 1.0 - f)});
  for (const double f : spread) points.push_back({between_ticks(view.xmin, view.xmax, x_step, f), view.ymin});
  for (const double f : spread) points.push_back({between_ticks(view.xmin, view.xmax, x_step, f), top});
  for (const double f : spread) points.push_back({view.xmax, between_ticks(view.ymin, top, y_step, f)});
  pattern_profile& r = pp.perfil[1];
  const int n = static_cast<int>(points.size());
  r.npts = n;
  r.XPf.allocate(1, n);
  r.YPf.allocate(2, n);
  r.title = "Edges" + std::string(75, ' ');
  for (int k = 1; k <= n; ++k) {
    r.XPf(1, k) = points[static_cast<std::size_t>(k - 1)].first;
    r.YPf(1, k) = points[static_cast<std::size_t>(k - 1)].second;
  }
  r.xmin = view.xmin;
  r.xmax = view.xmax;
  r.ymin = view.ymin;
  r.ymax = top;
  pp.npat = 1;
}

// Points exactly on the view's edges are drawn, line and marker, on paper as on the screen: the
// half of each marker that lies inside the view shows beside the frame on every edge. The
// views include ones whose units map an edge point a hair outside the frame: 32.89 .. 38.4
// puts xmax and ymin past the page's frame and the top past the screen's, 36.44 .. 50.6 does
// so for xmax and the top on the page and the top on the screen. On paper a marker cell is
// half a marker's arm, 0.0015 of the page's height (the arm is 0.3 of the character height of
// 0.01): a plot area 0.6 of the page high is 400 cells, its lower edge the far edge of the
// last row of cells, where the points on the view's ymin lie.
TEST_F(PlotPostScript, PointsOnTheEdgesOfTheViewAreDrawnOnPaperAsOnTheScreen) {
  struct Area {
    float x1 = 0.15f, y1 = 0.15f, x2 = 0.85f, y2 = 0.85f;
  };
  struct Case {
    PlotLimits view;
    double x_step, y_step;  // the minor ticks' steps
    Area area = {};
  };
  const Case cases[] = {
      {{10.0f, 90.0f, 100.0f, 1000.0f}, 2.0, 20.0},
      {{32.89f, 38.4f, 85.0f, 4821.0f}, 0.1, 100.0},
      {{36.44f, 50.6f, 282.0f, 2121.0f}, 0.5, 50.0},
      {{10.0f, 90.0f, 100.0f, 1000.0f}, 2.0, 50.0, {0.15f, 0.10f, 0.85f, 0.70f}},  // minor y ticks 50 apart
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view.xmin << " .. " << c.view.xmax << ", area " << c.area.x1 << " "
                                    << c.area.y1 << " " << c.area.x2 << " " << c.area.y2);
    kit::ipgarea(c.area.x1, c.area.y1, c.area.x2, c.area.y2);
    view_ = c.view;
    edge_record(pp_, view_, c.x_step, c.y_step);
    draw(view_);
    const std::string name = "edges_" + std::to_string(++n);
    keep(bitmap(), name + "_screen");
    cairo_surface_t* page = print_to_png(name + "_paper");
    ASSERT_NE(page, nullptr);
    struct Picture {
      const char* what;
      cairo_surface_t* image;
      double width, height;
      int margin;  // for the paper's anti-aliasing
    };
    for (const Picture& picture : {Picture{"screen", bitmap(), 800, 600, 1}, Picture{"paper", page, 1684, 1190, 2}}) {
      SCOPED_TRACE(picture.what);
      const PlotPlace at{picture.width, picture.height, view_.xmin, view_.xmax, view_.ymin, 1.1 * view_.ymax,
                         c.area.x1, c.area.y1, c.area.x2, c.area.y2};
      const int left = static_cast<int>(at.left()), right = static_cast<int>(at.right());
      const int top = static_cast<int>(at.top()), bottom = static_cast<int>(at.bottom());
      // Red in the three pixels inside the frame across from a point, where its marker's
      // inner arm lies.
      const auto inner_arm = [&](int x0, int y0, int x1, int y1) {
        return count_pixels(picture.image, x0, y0, x1 + 1, y1 + 1, red) > 0;
      };
      const pattern_profile& r = pp_.perfil[1];
      // The first and last point of each edge are left out: the line to the next edge leaves
      // the frame beside them.
      for (int k = 2; k <= 4; ++k) {
        const int y_left = at.y(r.YPf(1, k)), x_bottom = at.x(r.XPf(1, k + 5));
        const int x_top = at.x(r.XPf(1, k + 10)), y_right = at.y(r.YPf(1, k + 15));
        EXPECT_TRUE(inner_arm(left + 1, y_left - 1, left + 3, y_left + 1)) << "left " << k;
        EXPECT_TRUE(inner_arm(x_bottom - 1, bottom - 3, x_bottom + 1, bottom - 1)) << "bottom " << k;
        EXPECT_TRUE(inner_arm(x_top - 1, top + 1, x_top + 1, top + 3)) << "top " << k;
        EXPECT_TRUE(inner_arm(right - 3, y_right - 1, right - 1, y_right + 1)) << "right " << k;
      }
      // The lines from one edge to the next, half way along.
      for (const int k : {5, 10, 15}) {
        const int x = (at.x(r.XPf(1, k)) + at.x(r.XPf(1, k + 1))) / 2;
        const int y = (at.y(r.YPf(1, k)) + at.y(r.YPf(1, k + 1))) / 2;
        EXPECT_TRUE(any_near(picture.image, x, y, 2, red)) << "line after point " << k;
      }
      // Between the markers along an edge nothing red stands inside: only markers stand there.
      EXPECT_FALSE(any_near(picture.image, (at.x(r.XPf(1, 7)) + at.x(r.XPf(1, 8))) / 2, bottom - 5, 1, red));
      // Outside the frame the other half of each marker is cut off.
      EXPECT_EQ(count_outside(picture.image, left, top, right, bottom, picture.margin, red), 0);
    }
    cairo_surface_destroy(page);
  }
}

}  // namespace
