#pragma once
// Looking at pictures in tests: read a pixel, count colours in a region, and write a picture
// to a PNG file so that a person can see what the program drew.
#include <cairo.h>

#include <string>

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The pixel (x, y) of an RGB24 or ARGB32 image, (-1, -1, -1) outside it.
Rgb pixel_at(cairo_surface_t* image, int x, int y);

// How many pixels of the rectangle [x0, x1) x [y0, y1) the predicate accepts.
template <class Accept>
int count_pixels(cairo_surface_t* image, int x0, int y0, int x1, int y1, Accept accept) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (accept(pixel_at(image, x, y))) ++count;
  return count;
}

// Colour tests with room for antialiasing.
bool is_reddish(const Rgb& c);
bool is_bluish(const Rgb& c);
bool is_greenish(const Rgb& c);
bool is_white(const Rgb& c);

// Writes the image to a PNG file; the window's picture when image is nullptr.
bool write_png(cairo_surface_t* image, const std::string& path);

// Renders page 1 of a PostScript file with Ghostscript at the given resolution into an image
// (nullptr on failure); the caller destroys it.
cairo_surface_t* render_postscript(const std::string& ps_path, const std::string& png_path,
                                   int dpi);
