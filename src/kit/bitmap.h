#pragma once
// Off-screen bitmaps of the main window: a picture the program draws into and copies onto the
// window, so an expose only copies pixels.
#include <cairo.h>

namespace kit {

// Creates a bitmap holding a copy of the whole window (mode 0) and returns its handle in
// handle (0 when there is no window). A handle that still names a bitmap is released first.
void wbitmapget(int& handle, int mode);
// Copies the whole bitmap onto the window (mode 0, third value 0). While a hardcopy is open
// the copy is skipped: the hardcopy gets the drawing itself, not a picture of it.
void wbitmapput(int handle, int mode, int value);
void wbitmapdestroy(int handle);
// For the windows room: the bitmaps belong to the main window and go when it closes.
void destroy_all_bitmaps();

// The bitmap's image (RGB24), or nullptr for an unknown handle; for the kit and for tests.
cairo_surface_t* bitmap_surface(int handle);

}  // namespace kit
