/*
 * Reads single pixels straight out of cairo image surfaces and sorts them with loose colour
 * thresholds. It also saves a surface, or the kit window's canvas, as a PNG file. A PostScript
 * file becomes an image by running Ghostscript to write a PNG and then loading that PNG back.
 */
#include "pictures.h"

#include <cstdint>
#include <cstdlib>

#include "kit/canvas.h"

Rgb pixel_at(cairo_surface_t* image, int x, int y) {
  if (!image || x < 0 || y < 0 || x >= cairo_image_surface_get_width(image) ||
      y >= cairo_image_surface_get_height(image))
    return {-1, -1, -1};
  cairo_surface_flush(image);
  // Rows lie stride bytes apart, and the stride can be wider than width times four, so the row
  // start is found with the stride.
  const unsigned char* row =
      cairo_image_surface_get_data(image) + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(image);
  // Each pixel is one native 32-bit word with red in bits 16-23, green in bits 8-15 and blue in
  // bits 0-7; the top byte is ignored. For example, 0x00FF8000 gives (255, 128, 0).
  const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
  return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
          static_cast<int>(pixel & 0xFF)};
}

bool is_reddish(const Rgb& c) { return c.r > 150 && c.g < 110 && c.b < 110; }
bool is_bluish(const Rgb& c) { return c.b > 150 && c.r < 110 && c.g < 110; }
bool is_greenish(const Rgb& c) { return c.g > 70 && c.r < 60 && c.b < 60; }
bool is_white(const Rgb& c) { return c.r == 255 && c.g == 255 && c.b == 255; }

bool write_png(cairo_surface_t* image, const std::string& path) {
  if (!image) {
    const kit::Canvas* canvas = kit::window_canvas();
    if (!canvas) return false;
    image = canvas->surface();
  }
  return cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* render_postscript(const std::string& ps_path, const std::string& png_path,
                                   int dpi) {
  // The paths come from the test's own TempDir; quoting keeps blanks harmless.
  const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m -r" +
                              std::to_string(dpi) + " -o '" + png_path + "' '" + ps_path +
                              "' >/dev/null 2>&1";
  // A nonzero exit status from the shell, for example when Ghostscript is missing or fails,
  // returns nullptr before any PNG is loaded.
  if (std::system(command.c_str()) != 0) return nullptr;
  cairo_surface_t* image = cairo_image_surface_create_from_png(png_path.c_str());
  // cairo gives back an error surface rather than null, so the status is checked and that surface
  // is destroyed.
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return nullptr;
  }
  return image;
}
