/*
 * Holds the one shared graphics state and turns the igr calls into drawing on whichever surface is
 * current. Each drawing call asks current_target for a surface: the open hardcopy first, otherwise
 * the selected bitmap, window or picture field. It opens a cairo context with begin, draws in
 * device units converted from graphics units, and ends with finished, which repaints the window or
 * field. Setter calls only change state that later drawing reads. In exclusive-or mode on image
 * surfaces, lines and rectangles skip cairo and flip pixels through XorPixels.
 */
#include "kit/graphics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "kit/bitmap.h"
#include "kit/canvas.h"
#include "kit/graphics_state.h"
#include "kit/draw_text.h"
#include "kit/text.h"
#include "kit/segment_clip.h"

namespace kit {

namespace detail {

// Created on first use, so every caller shares the same state from the start.
GraphicsState& state() {
  static GraphicsState the_state;
  return the_state;
}

namespace {

DrawTarget image_target(cairo_surface_t* surface) {
  DrawTarget t;
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return t;
  t.surface = surface;
  // Sizes are at least 1, so unit conversions never multiply by zero or divide by it.
  t.width = std::max(1, cairo_image_surface_get_width(surface));
  t.height = std::max(1, cairo_image_surface_get_height(surface));
  t.raster = true;
  return t;
}

Canvas* selected_canvas() {
  GraphicsState& s = state();
  if (s.target == target_window) return window_canvas();
  if (s.target == target_picture_field) {
    // A field id that was never registered, or has been removed, gives no canvas and so nothing to
    // draw on.
    const auto found = s.picture_fields.find(s.handle);
    return found == s.picture_fields.end() ? nullptr : found->second;
  }
  return nullptr;
}

}  // namespace

DrawTarget current_target() {
  GraphicsState& s = state();
  // An open hardcopy wins over any selection; it is not raster, so exclusive-or never reaches it.
  if (s.hardcopy) {
    DrawTarget t;
    t.surface = s.hardcopy;
    t.width = s.hardcopy_width;
    t.height = s.hardcopy_height;
    t.hardcopy = true;
    return t;
  }
  if (s.target == target_bitmap) return image_target(bitmap_surface(s.handle));
  Canvas* canvas = selected_canvas();
  return canvas ? image_target(canvas->surface()) : DrawTarget{};
}

cairo_t* begin() {
  const DrawTarget t = current_target();
  if (!t.surface) return nullptr;
  return cairo_create(t.surface);
}

void finished(cairo_t* cr) {
  if (!cr) return;
  // The context is destroyed first so the drawing is complete on the surface before the canvas is
  // asked to show it.
  cairo_destroy(cr);
  repaint();
}

void repaint() {
  if (state().hardcopy) return;
  // The window shows its picture only when Qt repaints it.
  if (Canvas* canvas = selected_canvas()) canvas->update();
}

rgb_colour output_colour(rgb_colour colour) {
  const GraphicsState& s = state();
  if (!(s.hardcopy && s.exchange_black_white)) return colour;
  int r, g, b;
  wrgbsplit(colour, r, g, b);
  // Near-black and near-white trade places, so a dark screen prints on white paper.
  constexpr int near = 16;
  // Each channel is mirrored: black (0,0,0) becomes white, and (250,250,250) becomes (5,5,5).
  if (r < near && g < near && b < near) return wrgb(255 - r, 255 - g, 255 - b);
  if (r > 255 - near && g > 255 - near && b > 255 - near) return wrgb(255 - r, 255 - g, 255 - b);
  return colour;
}

void set_source(cairo_t* cr, rgb_colour colour) {
  int r, g, b;
  wrgbsplit(output_colour(colour), r, g, b);
  cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
}

double font_size(const DrawTarget& t, double char_width, double char_height) {
  // A character cell holds the glyph and its line spacing; an average glyph is about 0.6 of
  // the font size wide. Below 10 device units text is no longer readable, so it stops there.
  const double by_height = 0.62 * char_height * t.height;
  // With an 800 by 600 target and the default cell of 0.013333 by 0.04, height gives 14.88 and
  // width about 17.8, so the size is 14.88.
  const double by_width = char_width * t.width / 0.6;
  return std::max(10.0, std::min(by_height, by_width));
}

void pixel_to_graphics(double width, double height, int px, int py, float& gx, float& gy) {
  // Pixel rows count down from the top, so row 0 gives gy 1; on an 800-wide surface, column 400
  // gives gx 0.5.
  gx = static_cast<float>(px / std::max(1.0, width));
  gy = static_cast<float>(1.0 - py / std::max(1.0, height));
}

}  // namespace detail

using detail::state;

rgb_colour wrgb(int red, int green, int blue) {
  auto channel = [](int v) { return std::clamp(v, 0, 255); };
  // Red is the low byte: wrgb(255, 128, 0) is 255 + 32768 = 33023, and a channel of 300 is clamped
  // to 255.
  return channel(red) + 256 * channel(green) + 65536 * channel(blue);
}

void wrgbsplit(rgb_colour colour, int& red, int& green, int& blue) {
  red = colour & 0xFF;
  green = (colour >> 8) & 0xFF;
  blue = (colour >> 16) & 0xFF;
}

void igrselect(int target, int handle) {
  state().target = target;
  // The window needs no handle, so any handle given is dropped.
  state().handle = target == target_window ? 0 : handle;
}

void set_picture_field_canvas(int field_id, Canvas* canvas) {
  if (canvas)
    state().picture_fields[field_id] = canvas;
  else
    state().picture_fields.erase(field_id);
}

void igrcolourmodel(int /*model*/) {}

void igrcolourn(rgb_colour colour) { state().colour = colour; }

void igrcolour(const std::string& name) {
  // The values use the rgb_colour packing of wrgb, with red in the low byte.
  static const std::pair<const char*, rgb_colour> named[] = {
      {"black", 0x000000},  {"white", 0xFFFFFF},  {"red", 0x0000FF},     {"green", 0x00FF00},
      {"blue", 0xFF0000},   {"yellow", 0x00FFFF}, {"cyan", 0xFFFF00},    {"magenta", 0xFF00FF},
      {"grey", 0x808080},   {"gray", 0x808080},   {"orange", 0x00A5FF},  {"brown", 0x2A2AA5},
  };
  // Blanks and NULs at the ends are removed and case is ignored, so " Red " matches red.
  std::string key = trimmed_blanks_and_nuls(name);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& [colour_name, colour] : named)
    if (key == colour_name) state().colour = colour;
}

void igrpalette(int entry, rgb_colour colour) {
  // Entries outside the 256-entry palette are ignored.
  if (entry >= 0 && entry < static_cast<int>(state().palette.size())) state().palette[entry] = colour;
}

void igrfillpattern(int style) { state().fill = style; }

void igrplotmode2(int mode) { state().plot_mode = mode; }

void igrareaclear() {
  cairo_t* cr = detail::begin();
  if (!cr) return;
  detail::set_source(cr, state().palette[0]);
  cairo_paint(cr);
  detail::finished(cr);
}

namespace {

// Exclusive-or drawing works on the pixels themselves so that a second pass gives back the
// exact picture; only image targets have pixels.
class XorPixels {
 public:
  explicit XorPixels(const detail::DrawTarget& t) : surface_(t.surface) {
    // Cairo must finish pending drawing before the pixels are read, and the destructor tells it
    // the pixels have changed.
    cairo_surface_flush(surface_);
    data_ = cairo_image_surface_get_data(surface_);
    stride_ = cairo_image_surface_get_stride(surface_);
    width_ = cairo_image_surface_get_width(surface_);
    height_ = cairo_image_surface_get_height(surface_);
    mask_ = static_cast<std::uint32_t>(detail::output_colour(state().colour));
    // rgb_colour is r + 256 g + 65536 b; the image holds 0x00RRGGBB.
    mask_ = ((mask_ & 0xFF) << 16) | (mask_ & 0xFF00) | ((mask_ >> 16) & 0xFF);
  }
  ~XorPixels() { cairo_surface_mark_dirty(surface_); }

  // The pointer's units come from pixels through single precision; the small allowance
  // brings them back onto the pixel they came from.
  int column(double gx) const {
    // Example: 0.37 arrives as about 0.36999998; times 100 that is 36.999998, and the allowance
    // lifts it to pixel 37 instead of 36. The inner clamp keeps far-out values from overflowing
    // the int cast.
    return std::clamp(static_cast<int>(std::floor(std::clamp(gx, -1.0, 2.0) * width_ + 1e-3)), 0, width_ - 1);
  }
  int row(double gy) const {
    // Rows run from the top, so gy 1 is row 0 and gy 0 is the last row.
    return std::clamp(static_cast<int>(std::floor((1.0 - std::clamp(gy, -1.0, 2.0)) * height_ + 1e-3)), 0,
                      height_ - 1);
  }

  void flip(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    auto* pixel = reinterpret_cast<std::uint32_t*>(data_ + static_cast<std::ptrdiff_t>(y) * stride_) + x;
    *pixel ^= mask_;
  }

  void line(int x0, int y0, int x1, int y1) {
    // Integer line stepping: err weighs the x and y steps so every pixel from one end to the
    // other, both ends included, is flipped exactly once, and a second pass undoes the first.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      flip(x0, y0);
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
  }

  // Every pixel of the outline exactly once, corners included, so two passes cancel.
  void outline(int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int x = x0; x <= x1; ++x) flip(x, y0);
    // A one-row outline flips its row only once, a one-column outline likewise, and the side loop
    // skips the corner rows, so no pixel flips twice.
    if (y1 != y0)
      for (int x = x0; x <= x1; ++x) flip(x, y1);
    for (int y = y0 + 1; y < y1; ++y) {
      flip(x0, y);
      if (x1 != x0) flip(x1, y);
    }
  }

  void fill(int x0, int y0, int x1, int y1) {
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) flip(x, y);
  }

 private:
  cairo_surface_t* surface_;
  unsigned char* data_ = nullptr;
  int stride_ = 0, width_ = 1, height_ = 1;
  std::uint32_t mask_ = 0;
};

// Only image surfaces have pixels to flip; on other targets exclusive-or mode draws normally.
bool xor_on(const detail::DrawTarget& t) { return state().plot_mode == gr_mode_xor && t.raster; }

}  // namespace

void igrmoveto(float x, float y) {
  state().pen_x = x;
  state().pen_y = y;
}

void igrlineto(float x, float y) {
  const detail::DrawTarget t = detail::current_target();
  const float x0 = state().pen_x, y0 = state().pen_y;
  // The pen moves even when there is no target, so the next line starts from here.
  state().pen_x = x;
  state().pen_y = y;
  if (!t.surface) return;
  if (xor_on(t)) {
    {
      XorPixels pixels(t);
      pixels.line(pixels.column(x0), pixels.row(y0), pixels.column(x), pixels.row(y));
    }
    detail::repaint();
    return;
  }
  double ax = detail::line_x(t, x0), ay = detail::line_y(t, y0);
  double bx = detail::line_x(t, x), by = detail::line_y(t, y);
  // Ends from data far outside the target are cut to within cairo's reach of it.
  const detail::ClipBox reach = detail::within_reach({0.0, 0.0, t.width, t.height});
  // When both ends are already within reach, nothing is clipped; when clip_segment returns false,
  // nothing is drawn.
  if (!(reach.holds(ax, ay) && reach.holds(bx, by)) && !detail::clip_segment(ax, ay, bx, by, reach))
    return;
  cairo_t* cr = detail::begin();
  detail::set_source(cr, state().colour);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, ax, ay);
  cairo_line_to(cr, bx, by);
  cairo_stroke(cr);
  detail::finished(cr);
}

void igrrectangle(float x1, float y1, float x2, float y2) {
  const detail::DrawTarget t = detail::current_target();
  if (!t.surface) return;
  // Any fill style other than fill_solid draws an outline.
  const bool solid = state().fill == fill_solid;
  if (xor_on(t)) {
    {
      XorPixels pixels(t);
      if (solid)
        pixels.fill(pixels.column(x1), pixels.row(y1), pixels.column(x2), pixels.row(y2));
      else
        pixels.outline(pixels.column(x1), pixels.row(y1), pixels.column(x2), pixels.row(y2));
    }
    detail::repaint();
    return;
  }
  cairo_t* cr = detail::begin();
  detail::set_source(cr, state().colour);
  const double left = std::min(detail::device_x(t, x1), detail::device_x(t, x2));
  const double right = std::max(detail::device_x(t, x1), detail::device_x(t, x2));
  const double top = std::min(detail::device_y(t, y1), detail::device_y(t, y2));
  const double bottom = std::max(detail::device_y(t, y1), detail::device_y(t, y2));
  if (solid) {
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_fill(cr);
  } else {
    // A one-unit line on the half pixel stays crisp on the screen.
    cairo_set_line_width(cr, 1.0);
    // On a raster target, a rectangle from device 10 to 20 is stroked from 10.5 to 19.5, lighting
    // pixels 10 to 19.
    cairo_rectangle(cr, left + 0.5, top + 0.5, std::max(0.0, right - left - 1.0),
                    std::max(0.0, bottom - top - 1.0));
    cairo_stroke(cr);
  }
  detail::finished(cr);
}

void igrcircle(float x, float y, float radius) {
  const detail::DrawTarget t = detail::current_target();
  if (!t.surface) return;
  cairo_t* cr = detail::begin();
  detail::set_source(cr, state().colour);
  // The radius times the target width gives device units in x, and the same length serves for y,
  // so the circle stays round.
  cairo_arc(cr, detail::device_x(t, x), detail::device_y(t, y), std::abs(radius) * t.width, 0.0,
            2.0 * M_PI);
  if (state().fill == fill_solid) {
    cairo_fill(cr);
  } else {
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  detail::finished(cr);
}

void igrcharfont(int family) { state().font_family = family; }
void igrcharstyle(int style) { state().font_style = style; }

void igrcharsize(float width, float height) {
  state().char_width = width;
  state().char_height = height;
}

void igrcharout(float x, float y, const std::string& text) {
  const detail::DrawTarget t = detail::current_target();
  if (!t.surface) return;
  cairo_t* cr = detail::begin();
  detail::set_source(cr, state().colour);
  detail::TextFont font{state().font_family, state().font_style,
                        detail::font_size(t, state().char_width, state().char_height)};
  const std::string line = trimmed_blanks_and_nuls(text);
  // A line never grows wider than its characters' cells, nor than the target, so it stays
  // whole in a narrow window.
  const double cells =
      std::min(static_cast<double>(line.size()) * state().char_width, 0.96) * t.width;
  const double width = detail::measure_text(cr, font, line).width;
  if (cells > 0.0 && width > cells) font.size *= cells / width;
  // The fractions 0.5, 0.5 put the middle of the text's box on the point.
  detail::draw_text(cr, font, line, detail::device_x(t, x), detail::device_y(t, y), 0.5, 0.5);
  detail::finished(cr);
}

}  // namespace kit
