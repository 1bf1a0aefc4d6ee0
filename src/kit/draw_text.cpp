/*
 * Lays out and draws one line of text with pango on a cairo context. make_layout turns the kit's
 * family, style bits and size into a pango layout over the shown UTF-8 text. measure_text reads
 * the layout's logical box, and draw_text uses the same box to place the line by fractions of its
 * width and height.
 */
#include "kit/draw_text.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "kit/text.h"

namespace kit::detail {

namespace {

// Family 101 and any unknown number fall to the default sans face.
const char* family_name(int family) {
  switch (family) {
    case 102: return "DejaVu Sans Mono";
    case 103: return "DejaVu Serif";
    default: return "DejaVu Sans";
  }
}

PangoLayout* make_layout(cairo_t* cr, const TextFont& font, const std::string& raw) {
  // Titles and labels come from data files written on many systems: shown as the kit shows
  // every text, so bytes that are not UTF-8 read as Latin-1 instead of pango refusing them.
  const std::string text = shown_text_utf8(raw);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, family_name(font.family));
  pango_font_description_set_style(description,
                                   (font.style & 1) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_font_description_set_weight(description,
                                    (font.style & 2) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // Absolute size means device units, not points; pango counts in PANGO_SCALE parts of a unit.
  pango_font_description_set_absolute_size(description, font.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  // The layout keeps its own copy of the description, so it can be freed now.
  pango_font_description_free(description);
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  return layout;
}

}  // namespace

TextSize measure_text(cairo_t* cr, const TextFont& font, const std::string& text) {
  PangoLayout* layout = make_layout(cr, font, text);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  return {static_cast<double>(logical.width) / PANGO_SCALE,
          static_cast<double>(logical.height) / PANGO_SCALE};
}

void draw_text(cairo_t* cr, const TextFont& font, const std::string& text, double x, double y,
               double hx, double vy, double degrees) {
  if (text.empty()) return;
  PangoLayout* layout = make_layout(cr, font, text);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double width = static_cast<double>(logical.width) / PANGO_SCALE;
  const double height = static_cast<double>(logical.height) / PANGO_SCALE;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Cairo's y axis points down, so the angle is negated to make positive degrees turn
  // counter-clockwise on the target.
  cairo_rotate(cr, -degrees * M_PI / 180.0);
  // The layout's corner moves back by the fractions: an 80-unit-wide line with hx 0.5 starts 40
  // units left of the point.
  cairo_move_to(cr, -hx * width, -vy * height);
  pango_cairo_show_layout(cr, layout);
  cairo_restore(cr);
  g_object_unref(layout);
}

}  // namespace kit::detail
