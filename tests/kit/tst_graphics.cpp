// The kit's basic graphics on the window's picture: units, clear, colours, lines, rectangles,
// text, exclusive-or, and the plot-area rule of presentation graphics.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "kit/canvas.h"
#include "kit/draw_text.h"
#include "kit/graphics.h"
#include "kit/presentation_graphics.h"
#include "support/pictures.h"

namespace {

// A shown 400 x 300 window picture, registered as the main window's canvas.
class WindowPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    canvas_ = std::make_unique<kit::Canvas>();
    canvas_->resize(400, 300);
    canvas_->show();
    kit::set_window_canvas(canvas_.get());
    kit::igrselect(kit::target_window);
    kit::igrplotmode2();
    kit::igrfillpattern(kit::fill_outline);
    kit::igrpalette(0, 0xFFFFFF);
    kit::igrareaclear();
  }
  void TearDown() override { kit::set_window_canvas(nullptr); }

  cairo_surface_t* picture() const { return canvas_->surface(); }
  std::vector<unsigned char> bytes() const {
    cairo_surface_flush(picture());
    const unsigned char* data = cairo_image_surface_get_data(picture());
    return {data, data + cairo_image_surface_get_stride(picture()) * 300};
  }

  std::unique_ptr<kit::Canvas> canvas_;
};

TEST_F(WindowPicture, PointerPixelsBecomeUnitsRunningUpwardsFromZeroToOne) {
  ASSERT_EQ(canvas_->pixel_width(), 400);
  float gx = -1, gy = -1;
  kit::window_pixel_to_graphics(0, 0, gx, gy);
  EXPECT_FLOAT_EQ(gx, 0.0f);
  EXPECT_FLOAT_EQ(gy, 1.0f);
  kit::window_pixel_to_graphics(200, 225, gx, gy);
  EXPECT_FLOAT_EQ(gx, 0.5f);
  EXPECT_FLOAT_EQ(gy, 0.25f);
}

TEST_F(WindowPicture, ClearUsesPaletteEntryZeroAndShapesTheirColour) {
  kit::igrpalette(0, kit::wrgb(10, 20, 30));
  kit::igrareaclear();
  EXPECT_EQ(pixel_at(picture(), 5, 5), (Rgb{10, 20, 30}));

  kit::igrcolour("Blue");
  kit::igrfillpattern(kit::fill_solid);
  kit::igrrectangle(0.5f, 0.5f, 1.0f, 1.0f);  // the upper right quarter
  EXPECT_EQ(pixel_at(picture(), 300, 75), (Rgb{0, 0, 255}));
  EXPECT_EQ(pixel_at(picture(), 100, 225), (Rgb{10, 20, 30}));

  kit::igrcolourn(255);  // rgb_colour red
  kit::igrmoveto(0.0f, 0.25f);
  kit::igrlineto(0.5f, 0.25f);
  EXPECT_TRUE(is_reddish(pixel_at(picture(), 100, 225)) || is_reddish(pixel_at(picture(), 100, 224)));
}

TEST_F(WindowPicture, TextIsCentredOnItsPoint) {
  kit::igrcolour("Red");
  kit::igrcharfont(101);
  kit::igrcharstyle(1);
  kit::igrcharsize(0.03f, 0.1f);
  kit::igrcharout(0.5f, 0.5f, "MMMMMM   ");
  const auto red = [](const Rgb& c) { return is_reddish(c); };
  EXPECT_GT(count_pixels(picture(), 150, 130, 250, 170, red), 50);
  EXPECT_EQ(count_pixels(picture(), 0, 0, 400, 100, red), 0);
  EXPECT_EQ(count_pixels(picture(), 0, 200, 400, 300, red), 0);
  // The left and right halves hold about the same ink.
  const int left = count_pixels(picture(), 0, 100, 200, 200, red);
  const int right = count_pixels(picture(), 200, 100, 400, 200, red);
  EXPECT_NEAR(left, right, (left + right) / 5);

  // A line wider than the window is made smaller, never cut at the window's edges.
  kit::igrareaclear();
  kit::igrcharsize(0.03f, 0.1f);
  kit::igrcharout(0.5f, 0.5f, "a graphic tool for Powder Diffraction");
  EXPECT_GT(count_pixels(picture(), 0, 100, 400, 200, red), 200);
  EXPECT_EQ(count_pixels(picture(), 0, 0, 4, 300, red), 0);
  EXPECT_EQ(count_pixels(picture(), 396, 0, 400, 300, red), 0);
}

// A title of Latin-1 bytes (an old data file's) reaches pango as its characters: it lays out
// exactly as the same title in UTF-8.
TEST(DrawnText, Latin1TitleIsDrawnAsItsCharacters) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
  cairo_t* cr = cairo_create(surface);
  const kit::detail::TextFont font{101, 0, 20.0};
  const kit::detail::TextSize latin1 = kit::detail::measure_text(cr, font, "Z\xE4hlung 2\xB0 \xC5ngstr\xF6m");
  const kit::detail::TextSize utf8 =
      kit::detail::measure_text(cr, font, "Z\xC3\xA4hlung 2\xC2\xB0 \xC3\x85ngstr\xC3\xB6m");
  EXPECT_GT(latin1.width, 0.0);
  EXPECT_EQ(latin1.width, utf8.width);
  EXPECT_EQ(latin1.height, utf8.height);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

TEST_F(WindowPicture, ExclusiveOrTwiceGivesBackTheExactPicture) {
  kit::igrcolour("Blue");
  kit::igrcharsize(0.03f, 0.1f);
  kit::igrcharout(0.5f, 0.5f, "Band over text");
  kit::igrcircle(0.3f, 0.3f, 0.1f);
  const auto before = bytes();

  kit::igrcolour("Yellow");
  kit::igrplotmode2(kit::gr_mode_xor);
  const float corners[][4] = {{0.1f, 0.1f, 0.9f, 0.8f}, {0.9f, 0.8f, 0.1f, 0.1f},
                              {0.4f, 0.4f, 0.4f, 0.4f}, {0.2f, 0.5f, 0.7f, 0.5f}};
  for (const auto& c : corners) {
    kit::igrrectangle(c[0], c[1], c[2], c[3]);
    EXPECT_NE(bytes(), before);
    kit::igrrectangle(c[0], c[1], c[2], c[3]);
    EXPECT_EQ(bytes(), before);
  }
  // The band's corner lands on the pixel the pointer reported.
  for (const int px : {3, 117, 250, 399}) {
    float gx, gy;
    kit::window_pixel_to_graphics(px, 7, gx, gy);
    kit::igrrectangle(gx, gy, gx, gy);
    EXPECT_NE(pixel_at(picture(), px, 7), Rgb{}) << px;
    const auto after = bytes();
    kit::igrrectangle(gx, gy, gx, gy);
    EXPECT_EQ(bytes(), before);
    const int stride = cairo_image_surface_get_stride(picture());
    int changed_at = -1;
    for (std::size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i]) changed_at = static_cast<int>(i);
    EXPECT_EQ(changed_at / stride, 7) << px;
    EXPECT_EQ(changed_at % stride / 4, px) << px;
  }
  // A band drawn, moved and erased step by step ends where it began.
  kit::igrrectangle(0.2f, 0.2f, 0.3f, 0.3f);
  kit::igrrectangle(0.2f, 0.2f, 0.3f, 0.3f);
  kit::igrrectangle(0.2f, 0.2f, 0.6f, 0.7f);
  kit::igrrectangle(0.2f, 0.2f, 0.6f, 0.7f);
  EXPECT_EQ(bytes(), before);
  kit::igrplotmode2();
}

TEST_F(WindowPicture, PlotAreaTakesOnlyEdgesInsideTheTarget) {
  kit::ipgarea(0.15f, 0.15f, 0.85f, 0.85f);
  kit::ipgunits(0.0f, 0.0f, 10.0f, 100.0f);
  float gx, gy;
  kit::ipgunitstogrunits(10.0f, 0.0f, gx, gy);
  EXPECT_FLOAT_EQ(gx, 0.85f);
  EXPECT_FLOAT_EQ(gy, 0.15f);

  // Thirty-five steps of 0.005 outwards: the lower edges fall below 0 and the upper ones pass
  // 1, so the area keeps its previous edges.
  kit::ipgarea(0.01f, 0.0f, 1.0f, 0.99f);
  kit::ipgarea(-0.025f, -0.025f, 1.025f, 1.025f);
  kit::ipgarea(1.0f, 1.0f, 0.0f, 0.0f);
  kit::ipgunitstogrunits(0.0f, 0.0f, gx, gy);
  EXPECT_FLOAT_EQ(gx, 0.01f);
  EXPECT_FLOAT_EQ(gy, 0.0f);
  kit::ipgunitstogrunits(10.0f, 100.0f, gx, gy);
  EXPECT_FLOAT_EQ(gx, 1.0f);
  EXPECT_FLOAT_EQ(gy, 0.99f);

  float x, y;
  kit::ipgunitsfromgrunits(0.505f, 0.495f, x, y);
  EXPECT_NEAR(x, 5.0f, 1e-4);
  EXPECT_NEAR(y, 50.0f, 1e-3);
  kit::ipgarea(0.15f, 0.15f, 0.85f, 0.85f);
}

}  // namespace

// ---- picture fields and bitmaps ---------------------------------------------------------

#include "kit/bitmap.h"

namespace {

TEST_F(WindowPicture, PictureFieldsAreTargetsInTheirOwnUnits) {
  kit::Canvas swatch;
  swatch.resize(40, 20);
  swatch.show();
  kit::set_picture_field_canvas(1018, &swatch);
  kit::igrselect(kit::target_picture_field, 1018);
  kit::igrcolourn(kit::wrgb(0, 200, 0));
  kit::igrfillpattern(kit::fill_solid);
  kit::igrrectangle(0.0f, 0.0f, 1.0f, 1.0f);
  const auto green = [](const Rgb& c) { return c == Rgb{0, 200, 0}; };
  EXPECT_EQ(count_pixels(swatch.surface(), 0, 0, 40, 20, green), 800);
  // The window is not touched.
  EXPECT_EQ(count_pixels(picture(), 0, 0, 400, 300, green), 0);

  kit::igrcolourn(255);
  kit::igrfillpattern(kit::fill_outline);
  kit::igrcircle(0.5f, 0.5f, 0.2f);  // radius 0.2 of the width: 8 pixels, round
  const auto inked = [](const Rgb& c) { return c.r > 100; };
  EXPECT_TRUE(inked(pixel_at(swatch.surface(), 28, 10)) || inked(pixel_at(swatch.surface(), 27, 10)));
  EXPECT_TRUE(inked(pixel_at(swatch.surface(), 20, 2)) || inked(pixel_at(swatch.surface(), 20, 1)));
  EXPECT_EQ(pixel_at(swatch.surface(), 20, 10), (Rgb{0, 200, 0}));

  // A field that went away is no target: drawing does nothing.
  kit::set_picture_field_canvas(1018, nullptr);
  kit::igrfillpattern(kit::fill_solid);
  kit::igrrectangle(0.0f, 0.0f, 1.0f, 1.0f);
  EXPECT_EQ(pixel_at(swatch.surface(), 20, 10), (Rgb{0, 200, 0}));
  kit::igrselect(kit::target_window);
}

TEST_F(WindowPicture, BitmapHoldsACopyUntilItIsPutBack) {
  kit::igrcolour("Blue");
  kit::igrfillpattern(kit::fill_solid);
  kit::igrrectangle(0.0f, 0.0f, 0.5f, 1.0f);
  int handle = 0;
  kit::wbitmapget(handle, 0);
  ASSERT_NE(handle, 0);
  cairo_surface_t* copy = kit::bitmap_surface(handle);
  EXPECT_EQ(pixel_at(copy, 10, 10), (Rgb{0, 0, 255}));

  kit::igrselect(kit::target_bitmap, handle);
  kit::igrcolour("Red");
  kit::igrrectangle(0.5f, 0.0f, 1.0f, 1.0f);
  EXPECT_TRUE(is_white(pixel_at(picture(), 300, 10)));
  kit::igrselect(kit::target_window);
  kit::wbitmapput(handle, 0, 0);
  EXPECT_EQ(pixel_at(picture(), 300, 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel_at(picture(), 10, 10), (Rgb{0, 0, 255}));

  // Taking the bitmap again releases the old one first.
  const int old = handle;
  kit::wbitmapget(handle, 0);
  EXPECT_EQ(kit::bitmap_surface(old), nullptr);
  kit::wbitmapdestroy(handle);
  EXPECT_EQ(kit::bitmap_surface(handle), nullptr);
  kit::igrareaclear();
  kit::wbitmapput(handle, 0, 0);  // a released bitmap copies nothing
  EXPECT_TRUE(is_white(pixel_at(picture(), 10, 10)));
}

}  // namespace

// ---- axis ticks -------------------------------------------------------------------------

#include "kit/axis_ticks.h"

#include <cmath>
#include <string>

namespace {

TEST(AxisTicks, StepsAreOneTwoOrFiveTimesAPowerOfTenAndLabelsNeverTouch) {
  struct Case {
    double lo, hi, length;
  };
  const Case cases[] = {{0, 100, 560},     {-450, 1000, 420}, {10, 150, 1120},  {0, 0.001, 300},
                        {0, 1e6, 200},     {1000, 1000.5, 50}, {99.5, 100.25, 700}, {100, 0, 400},
                        {-3e5, -2e5, 600}, {5, 1.2e5, 35}};
  // About seven device units per character.
  const auto extent = [](const std::string& label) { return 7.0 * static_cast<double>(label.size()); };
  for (const Case& c : cases) {
    const kit::AxisTicks t = kit::choose_ticks(c.lo, c.hi, c.length, extent, 6.0);
    ASSERT_GT(t.step, 0.0) << c.lo << " " << c.hi;
    const double mantissa = t.step / std::pow(10.0, std::floor(std::log10(t.step) + 1e-9));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 || std::abs(mantissa - 5) < 1e-6)
        << t.step;
    const double lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
    double widest = 0;
    for (std::size_t i = 0; i < t.values.size(); ++i) {
      EXPECT_GE(t.values[i], lo - 1e-9 * std::abs(lo));
      EXPECT_LE(t.values[i], hi + 1e-9 * std::abs(hi));
      if (i > 0) {
        EXPECT_NEAR(t.values[i] - t.values[i - 1], t.step, t.step * 1e-6);
      }
      widest = std::max(widest, extent(t.labels[i]));
      // Round values: the label reads back as the value.
      EXPECT_NEAR(std::stod(t.labels[i]), t.values[i], t.step * 1e-6);
    }
    if (t.values.size() > 1) {
      EXPECT_GE(t.step / (hi - lo) * c.length, widest + 6.0) << c.lo << " " << c.hi;
    }
  }
}

TEST(AxisTicks, EmptyOrBrokenRangesGiveNoTicks) {
  const auto extent = [](const std::string&) { return 10.0; };
  EXPECT_TRUE(kit::choose_ticks(5, 5, 100, extent, 2).values.empty());
  EXPECT_TRUE(kit::choose_ticks(0, NAN, 100, extent, 2).values.empty());
  EXPECT_TRUE(kit::choose_ticks(-3.4e38, 3.4e38, 100, extent, 2).values.size() <= 3);
  EXPECT_TRUE(kit::choose_ticks(0, 1, 0, extent, 2).values.empty());
}

TEST(AxisTicks, LabelsCarryTheStepsDecimalsAndNoMinusZero) {
  EXPECT_EQ(kit::tick_label(-1e-12, 1), "0.0");
  EXPECT_EQ(kit::tick_label(0.2, 1), "0.2");
  EXPECT_EQ(kit::tick_label(1200, 0), "1200");
  EXPECT_EQ(kit::nice_step(0.7), 1.0);
  EXPECT_EQ(kit::nice_step(1.5), 2.0);
  EXPECT_EQ(kit::nice_step(2.0), 2.0);
  EXPECT_EQ(kit::nice_step(30), 50.0);
}

}  // namespace

// ---- data sets --------------------------------------------------------------------------

#include <vector>

namespace {

// Pixels of the colour per column of the plot area [left, right).
std::vector<std::vector<int>> rows_by_column(cairo_surface_t* image, int left, int right, int top,
                                             int bottom, const Rgb& colour) {
  std::vector<std::vector<int>> rows(static_cast<std::size_t>(right - left));
  for (int x = left; x < right; ++x)
    for (int y = top; y < bottom; ++y)
      if (pixel_at(image, x, y) == colour) rows[static_cast<std::size_t>(x - left)].push_back(y);
  return rows;
}

class DataSets : public WindowPicture {
 protected:
  void plot(const std::vector<float>& x, const std::vector<float>& y, int marker_mode = 0) {
    kit::ipgarea(0.1f, 0.1f, 0.9f, 0.9f);  // pixels 40..360 across, 30..270 down
    kit::ipgcliprectangle("P");
    kit::ipgunits(0.0f, -1.0f, 1.0f, 1.0f);
    kit::igrcharsize(0.008f, 0.01f);
    kit::ipgnewplot1(6, 1, static_cast<int>(x.size()), 0, 1);
    kit::ipgstyle(1, 0, marker_mode, 0, 255, 16711680);
    kit::ipgxypairs(x, y);
  }
  void TearDown() override {
    kit::ipgarea(0.15f, 0.15f, 0.85f, 0.85f);
    WindowPicture::TearDown();
  }
};

std::vector<float> sine_x(int n) {
  std::vector<float> x(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) x[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(n - 1);
  return x;
}
std::vector<float> sine_y(const std::vector<float>& x) {
  std::vector<float> y;
  for (const float v : x) y.push_back(0.8f * std::sin(12.0f * v));
  return y;
}

TEST_F(DataSets, ADenseLineCoversTheSameRowsAsASparseOneWithoutGaps) {
  // 600,000 points are mapped in stretches on several threads: the seams must not show.
  const auto dense_x = sine_x(600000);
  plot(dense_x, sine_y(dense_x));
  const auto dense = rows_by_column(picture(), 41, 360, 30, 271, Rgb{255, 0, 0});
  kit::igrareaclear();
  const auto sparse_x = sine_x(2000);
  plot(sparse_x, sine_y(sparse_x));
  int compared = 0;
  for (int x = 41; x < 359; ++x) {
    const auto& d = dense[static_cast<std::size_t>(x - 41)];
    ASSERT_FALSE(d.empty()) << "gap at column " << x;
    const double expected = 150.0 - 120.0 * 0.8 * std::sin(12.0 * (x + 0.5 - 40.0) / 320.0);
    EXPECT_LE(*std::min_element(d.begin(), d.end()), expected + 3) << x;
    EXPECT_GE(*std::max_element(d.begin(), d.end()), expected - 3) << x;
    ++compared;
  }
  EXPECT_GT(compared, 300);
}

TEST_F(DataSets, LinesFollowPointsInAnyOrderAndSkipBrokenValues) {
  // A circle drawn point by point: x goes forth and back.
  std::vector<float> x, y;
  for (int i = 0; i <= 50000; ++i) {
    const double a = 2.0 * M_PI * i / 50000.0;
    x.push_back(static_cast<float>(0.5 + 0.4 * std::cos(a)));
    y.push_back(static_cast<float>(0.8 * std::sin(a)));
  }
  x[100] = NAN;
  y[200] = INFINITY;
  x[300] = 1e30f;
  plot(x, y);
  const auto red = [](const Rgb& c) { return c == Rgb{255, 0, 0}; };
  // Top, bottom, left and right of the circle.
  EXPECT_GT(count_pixels(picture(), 195, 50, 206, 60, red), 0);
  EXPECT_GT(count_pixels(picture(), 195, 240, 206, 250, red), 0);
  EXPECT_GT(count_pixels(picture(), 70, 145, 80, 156, red), 0);
  EXPECT_GT(count_pixels(picture(), 320, 145, 330, 156, red), 0);
  // The far point at 1e30 is cut at the plot area's edge.
  EXPECT_EQ(count_pixels(picture(), 362, 0, 400, 300, red), 0);
}

TEST_F(DataSets, OneMarkerStandsAtEachDistinctPoint) {
  const std::vector<float> x{0.25f, 0.25f, 0.25f, 0.75f};
  const std::vector<float> y{0.5f, 0.5f, 0.5f, -0.5f};
  plot(x, y, 4);
  // A line joins them (red) and a blue '+' stands at each point.
  EXPECT_EQ(pixel_at(picture(), 120, 90), (Rgb{0, 0, 255}));
  EXPECT_EQ(pixel_at(picture(), 280, 210), (Rgb{0, 0, 255}));
  // A '+' with arms of two pixels at each point (the third copy of the first point adds nothing).
  const auto blue = [](const Rgb& c) { return c == Rgb{0, 0, 255}; };
  EXPECT_EQ(count_pixels(picture(), 116, 86, 125, 95, blue), 9);
  EXPECT_EQ(count_pixels(picture(), 276, 206, 285, 215, blue), 9);
  EXPECT_EQ(count_pixels(picture(), 0, 0, 400, 300, blue), 18);
  EXPECT_GT(count_pixels(picture(), 150, 100, 250, 200, [](const Rgb& c) { return is_reddish(c); }), 20);
}

// A dense, noisy set with a few points outside the plot area or not finite: every pixel that
// holds a point inside the area carries a '+' with arms of two pixels, and no other pixel is
// marked. The pixel of a point is worked out here from the plot area and the units, not by
// the drawing code.
TEST_F(DataSets, EveryPixelHoldingAPointCarriesItsMarker) {
  std::vector<float> x, y;
  unsigned noise = 12345;
  for (int i = 0; i < 20000; ++i) {
    noise = noise * 1103515245u + 12345u;
    x.push_back(static_cast<float>(i) / 19999.0f);
    y.push_back(0.6f * std::sin(9.0f * x.back()) + static_cast<float>((noise >> 16) % 1000) / 4000.0f);
  }
  for (int i : {700, 9000, 15001}) y[static_cast<std::size_t>(i)] = 5.0f;  // above the area
  x[3000] = NAN;
  y[12000] = -INFINITY;
  plot(x, y, 4);

  // Units 0..1 across pixels 40..360 and -1..1 up pixels 270..30; the area's last pixel row
  // and column count as inside.
  std::vector<std::vector<bool>> expected(400, std::vector<bool>(300, false));
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double px = 40.0 + 320.0 * x[i], py = 150.0 - 120.0 * y[i];
    if (!std::isfinite(px) || !std::isfinite(py) || px < 40 || px >= 361 || py < 30 || py >= 271) continue;
    const int cx = static_cast<int>(std::floor(px)), cy = static_cast<int>(std::floor(py));
    for (int d = -2; d <= 2; ++d) {
      if (cx + d >= 40 && cx + d < 361) expected[static_cast<std::size_t>(cx + d)][static_cast<std::size_t>(cy)] = true;
      if (cy + d >= 30 && cy + d < 271) expected[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy + d)] = true;
    }
  }
  int marked = 0, wrong = 0;
  for (int px = 0; px < 400; ++px)
    for (int py = 0; py < 300; ++py) {
      const bool blue = pixel_at(picture(), px, py) == Rgb{0, 0, 255};
      marked += blue;
      wrong += blue != expected[static_cast<std::size_t>(px)][static_cast<std::size_t>(py)];
    }
  EXPECT_GT(marked, 5000);
  EXPECT_EQ(wrong, 0);
}

// A segment whose line crosses the whole plot area, with one or both ends far outside it: the
// true line runs across the area and nothing else of it shows, however far the points lie
// (cairo's fixed-point coordinates end at a few million device units; a float reaches 3e38
// units, 1e41 device units here) and whichever end comes first.
TEST_F(DataSets, ALineToFarPointsCrossesTheAreaAndDrawsNothingElse) {
  struct Case {
    float x0, y0, x1, y1;
  };
  const auto through_centre = [](double dx, double dy) {
    return Case{static_cast<float>(0.5 - dx), static_cast<float>(-dy), static_cast<float>(0.5 + dx),
                static_cast<float>(dy)};
  };
  const Case cases[] = {
      // One end on either side of the centre (0.5, 0).
      through_centre(10, 0), through_centre(1e3, 0), through_centre(1e5, 1e3), through_centre(1e7, 0),
      through_centre(1e4, 1e4), through_centre(1e7, 1e7), through_centre(1e23, 0),
      // From far above to far below.
      {0.5f, 3e38f, 0.5f, -3e38f}, {0.3f, 3e38f, 0.7f, -3e38f},
      // From just right of the area to far down left (1e21 device units and more), and back.
      {-3e18f, -1.5e18f, 1.25f, 0.5f}, {1.25f, 0.5f, -3e18f, -1.5e18f},
      {-1e30f, -5e29f, 1.25f, 0.5f}, {1.25f, 0.5f, -1e30f, -5e29f},
      {-3e38f, -1.5e38f, 1.25f, 0.5f}, {1.25f, 0.5f, -3e38f, -1.5e38f},
      // Steeply from just above the area to far below.
      {-3e37f, -3e38f, 0.6f, 1.2f}, {0.6f, 1.2f, -3e37f, -3e38f},
  };
  const auto inked = [](const Rgb& c) { return !is_white(c); };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1);
    kit::igrareaclear();
    plot({c.x0, c.x1}, {c.y0, c.y1});
    // Units 0..1 across pixels 40..360 and -1..1 up pixels 270..30. The line through the points
    // as single precision holds them, taken from the one of its ends or its midpoint that lies
    // nearest the area, where no rounding of the far values reaches.
    const double mid_x = (double{c.x0} + c.x1) / 2, mid_y = (double{c.y0} + c.y1) / 2;
    double ux = mid_x, uy = mid_y;
    for (const auto& [x, y] : {std::pair{c.x0, c.y0}, std::pair{c.x1, c.y1}})
      if (std::hypot(x - 0.5, y) < std::hypot(ux - 0.5, uy)) {
        ux = x;
        uy = y;
      }
    const double at_x = 40.0 + 320.0 * ux, at_y = 150.0 - 120.0 * uy;
    const double along_x = 320.0 * (double{c.x1} - c.x0), along_y = -120.0 * (double{c.y1} - c.y0);
    // Pixels are looked at across the line: column by column for a flat line, else row by row.
    const bool steep = std::abs(along_y) > std::abs(along_x);
    const auto line_at = [&](int step) {
      return steep ? at_x + (step + 0.5 - at_y) * along_x / along_y : at_y + (step + 0.5 - at_x) * along_y / along_x;
    };
    const int first = steep ? 31 : 41, last = steep ? 270 : 360;  // steps inside the area
    const int across_first = steep ? 41 : 31, across_last = steep ? 360 : 270;
    int steps = 0, steps_on_line = 0, off_line = 0;
    for (int step = first; step < last; ++step) {
      const double on = line_at(step);
      bool on_line = false;
      for (int across = across_first; across < across_last; ++across) {
        if (!inked(steep ? pixel_at(picture(), across, step) : pixel_at(picture(), step, across))) continue;
        if (std::abs(across + 0.5 - on) <= 2) on_line = true;
        else ++off_line;
      }
      if (on < across_first + 1 || on > across_last - 2) continue;
      ++steps;
      steps_on_line += on_line;
    }
    EXPECT_GT(steps, 0);
    EXPECT_EQ(steps_on_line, steps);
    EXPECT_EQ(off_line, 0);
    EXPECT_EQ(count_pixels(picture(), 362, 0, 400, 300, inked), 0);
    EXPECT_EQ(count_pixels(picture(), 0, 0, 39, 300, inked), 0);
    EXPECT_EQ(count_pixels(picture(), 0, 0, 400, 29, inked), 0);
    EXPECT_EQ(count_pixels(picture(), 0, 272, 400, 300, inked), 0);
  }
}

// A line of the basic graphics whose far end lies a million units off (a Bragg tick of a
// view zoomed in on its intensity) still runs to its near end and along its own column.
TEST_F(WindowPicture, ALineToAFarEndRunsStraightToItsNearEnd) {
  kit::igrcolourn(255);
  kit::igrmoveto(0.5f, 1e6f);
  kit::igrlineto(0.5f, 0.5f);
  const auto red = [](const Rgb& c) { return c == Rgb{255, 0, 0}; };
  EXPECT_EQ(count_pixels(picture(), 200, 0, 201, 150, red), 150);
  EXPECT_EQ(count_pixels(picture(), 0, 0, 400, 300, red), count_pixels(picture(), 200, 0, 201, 151, red));
  kit::igrareaclear();
  kit::igrmoveto(-3e6f, 0.25f);
  kit::igrlineto(2e7f, 0.25f);
  // The near end is held on the last column's centre: that column is half covered.
  const int row = count_pixels(picture(), 0, 225, 400, 226, red);
  EXPECT_GE(row, 399);
  EXPECT_EQ(count_pixels(picture(), 0, 0, 400, 300, red), row);
}

}  // namespace
