// The kit's basic graphics on the window's picture: units, clear, colours, lines, rectangles,
// text, exclusive-or, and the plot-area rule of presentation graphics.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "kit/canvas.h"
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
