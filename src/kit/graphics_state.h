#pragma once
// Inside the graphics room: the state the igr and ipg calls share and the drawing context of
// the current target. Not for use outside src/kit.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "kit/messages.h"

namespace kit::detail {

// The surface that drawing goes to right now, with its size in device units (pixels, or
// points for PostScript).
struct DrawTarget {
  cairo_surface_t* surface = nullptr;
  double width = 1.0;
  double height = 1.0;
  bool raster = false;  // an image surface whose pixels the kit may touch directly
  bool hardcopy = false;
};

struct GraphicsState {
  int target = 1;
  int handle = 0;

  rgb_colour colour = 0;
  std::array<rgb_colour, 256> palette{};
  int fill = 0;
  int plot_mode = 0;

  int font_family = 101;
  int font_style = 0;
  float char_width = 0.013333f;
  float char_height = 0.04f;

  float pen_x = 0.0f, pen_y = 0.0f;

  // Hardcopy output: while open everything is drawn into it.
  cairo_surface_t* hardcopy = nullptr;
  double hardcopy_width = 842.0;  // A4 landscape, in points
  double hardcopy_height = 595.0;
  bool exchange_black_white = false;

  std::map<int, class Canvas*> picture_fields;

  GraphicsState() {
    palette.fill(0);
    palette[0] = 0xFFFFFF;  // an empty window is white
  }
};

GraphicsState& state();

// The current target, or a target with no surface when there is nothing to draw on.
DrawTarget current_target();

// A cairo context on the current target with the identity (device) matrix, or nullptr.
// Call finished() after drawing so the window repaints.
cairo_t* begin();
void finished(cairo_t* cr);
// Asks the selected window or picture field to show its new picture.
void repaint();

// The colour as the current target shows it (the hardcopy may exchange black and white).
void set_source(cairo_t* cr, rgb_colour colour);
rgb_colour output_colour(rgb_colour colour);

// Graphics units to device coordinates of a target.
inline double device_x(const DrawTarget& t, double gx) { return gx * t.width; }
inline double device_y(const DrawTarget& t, double gy) { return (1.0 - gy) * t.height; }

// Where a one-unit line goes: on a pixel's centre on the screen, so it stays crisp.
inline double snap(const DrawTarget& t, double v) { return t.raster ? std::floor(v) + 0.5 : v; }
inline double line_x(const DrawTarget& t, double gx) {
  return snap(t, std::min(device_x(t, gx), t.width - 0.5));
}
inline double line_y(const DrawTarget& t, double gy) {
  return snap(t, std::min(device_y(t, gy), t.height - 0.5));
}

// The font size (in device units) that fits characters of the given width and height.
double font_size(const DrawTarget& t, double char_width, double char_height);

// Converts an image surface's pixel to graphics units (used for the window's pointer).
void pixel_to_graphics(double width, double height, int px, int py, float& gx, float& gy);

}  // namespace kit::detail
