// The pointer's position in the graphics units of the window's picture: 0..1 left to right
// and bottom to top, as every drawing on the window uses them.
#include "kit/canvas.h"
#include "kit/graphics_state.h"

namespace kit {

void window_pixel_to_graphics(int pixel_x, int pixel_y, float& graphics_x, float& graphics_y) {
  const Canvas* canvas = window_canvas();
  const double width = canvas ? canvas->pixel_width() : 1.0;
  const double height = canvas ? canvas->pixel_height() : 1.0;
  detail::pixel_to_graphics(width, height, pixel_x, pixel_y, graphics_x, graphics_y);
}

}  // namespace kit
