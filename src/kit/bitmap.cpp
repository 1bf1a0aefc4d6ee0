/*
 * Keeps cairo image surfaces in a map keyed by integer handles that count up from 1; 0 means no
 * bitmap. wbitmapget snapshots the window canvas into a new surface and wbitmapput paints one
 * back. reset_bitmaps frees every surface and restarts numbering, whereas destroy_all_bitmaps
 * keeps the counter running.
 */
#include "kit/bitmap.h"

#include <map>

#include "kit/canvas.h"
#include "kit/graphics_state.h"
#include "kit/room_reset.h"

namespace kit {

namespace {

std::map<int, cairo_surface_t*>& bitmaps() {
  static std::map<int, cairo_surface_t*> all;
  return all;
}

// Handles are not reused until reset_bitmaps, so a stale handle finds nothing rather than another
// picture.
int next_handle = 1;

}  // namespace

cairo_surface_t* bitmap_surface(int handle) {
  const auto found = bitmaps().find(handle);
  return found == bitmaps().end() ? nullptr : found->second;
}

void wbitmapdestroy(int handle) {
  const auto found = bitmaps().find(handle);
  if (found == bitmaps().end()) return;
  cairo_surface_destroy(found->second);
  bitmaps().erase(found);
}

void destroy_all_bitmaps() {
  for (auto& [handle, surface] : bitmaps()) cairo_surface_destroy(surface);
  bitmaps().clear();
}

void wbitmapget(int& handle, int /*mode*/) {
  // Releases the bitmap the variable still names, so repeated snapshots into one handle free the
  // old surface.
  wbitmapdestroy(handle);
  handle = 0;
  Canvas* canvas = window_canvas();
  if (!canvas) return;
  cairo_surface_t* window = canvas->surface();
  const int width = cairo_image_surface_get_width(window);
  const int height = cairo_image_surface_get_height(window);
  // The same RGB24 format as the canvas surface, so copies need no conversion.
  cairo_surface_t* bitmap = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(bitmap) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(bitmap);
    return;
  }
  cairo_t* cr = cairo_create(bitmap);
  cairo_set_source_surface(cr, window, 0, 0);
  // SOURCE replaces pixels outright instead of blending them over the target.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  handle = next_handle++;
  bitmaps()[handle] = bitmap;
}

void wbitmapput(int handle, int /*mode*/, int /*value*/) {
  if (detail::state().hardcopy) return;
  cairo_surface_t* bitmap = bitmap_surface(handle);
  Canvas* canvas = window_canvas();
  if (!bitmap || !canvas) return;
  cairo_t* cr = cairo_create(canvas->surface());
  cairo_set_source_surface(cr, bitmap, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  // Schedules a repaint so the copied pixels reach the screen.
  canvas->update();
}

void detail::reset_bitmaps() {
  for (const auto& [handle, surface] : bitmaps()) cairo_surface_destroy(surface);
  bitmaps().clear();
  next_handle = 1;
}

}  // namespace kit
