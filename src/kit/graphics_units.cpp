// Placeholder for the graphics room: default units 0..1, y up, until graphics units exist.
#include "kit/canvas.h"

namespace kit {

void window_pixel_to_graphics(int pixel_x, int pixel_y, float& graphics_x, float& graphics_y) {
  const Canvas* canvas = window_canvas();
  const int width = canvas ? canvas->pixel_width() : 1;
  const int height = canvas ? canvas->pixel_height() : 1;
  graphics_x = static_cast<float>(pixel_x) / static_cast<float>(width);
  graphics_y = 1.0f - static_cast<float>(pixel_y) / static_cast<float>(height);
}

}  // namespace kit
