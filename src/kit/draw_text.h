#pragma once
// Text on any cairo target with pango: one line, placed by a point of its box.
#include <cairo.h>

#include <string>

namespace kit::detail {

struct TextFont {
  int family = 101;
  int style = 0;
  double size = 12.0;  // device units
};

struct TextSize {
  double width = 0.0;
  double height = 0.0;
};

TextSize measure_text(cairo_t* cr, const TextFont& font, const std::string& text);

// Draws the text so that the point (x, y) falls at the fractions (hx, vy) of its box:
// hx 0 left, 0.5 centre, 1 right; vy 0 top, 0.5 middle, 1 bottom. A rotation of 90 degrees
// reads upwards, and the box fractions then apply to the rotated box.
void draw_text(cairo_t* cr, const TextFont& font, const std::string& text, double x, double y,
               double hx, double vy, double degrees = 0.0);

}  // namespace kit::detail
