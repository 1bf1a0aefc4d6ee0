#pragma once
// The kit's graphics calls: drawing targets, graphics units, colours, fill styles, exclusive-or
// mode, lines, rectangles, circles and text. Every target (the window's picture, an off-screen
// bitmap, a dialog's picture field, the hardcopy) is drawn with the same cairo code.
//
// Graphics units run 0..1 left to right and bottom to top over the whole target.
#include <string>

#include "kit/messages.h"

namespace kit {

class Canvas;

// igrselect targets.
enum : int {
  target_window = 1,         // the main window's picture
  target_bitmap = 2,         // an off-screen bitmap, by its handle
  target_picture_field = 3,  // a picture field of the current dialog, by its field id
};

// igrplotmode2 modes.
enum : int {
  gr_mode_normal = 0,
  gr_mode_xor = 3,
};

// igrfillpattern styles: outline or solid.
enum : int {
  fill_outline = 0,
  fill_solid = 4,
};

// Chooses the target of the drawing that follows. While a hardcopy is open everything goes
// into the hardcopy whatever is selected.
void igrselect(int target, int handle = 0);

// Clears the current target to the background (palette entry 0).
void igrareaclear();

// Colour model 24: drawing colours are rgb_colour integers. It is the only model the kit has.
void igrcolourmodel(int model);
// Sets the drawing colour: an rgb_colour under colour model 24.
void igrcolourn(rgb_colour colour);
// Sets the drawing colour by name ("Red", "Blue", "Yellow", ...); an unknown name keeps the colour.
void igrcolour(const std::string& name);
// Sets a palette entry; entry 0 is the background of every clear.
void igrpalette(int entry, rgb_colour colour);

void igrfillpattern(int style);
// Exclusive-or (gr_mode_xor) or normal drawing (no argument). In exclusive-or mode lines and
// rectangle outlines invert their pixels, so drawing the same figure twice restores the picture.
void igrplotmode2(int mode = gr_mode_normal);

void igrmoveto(float x, float y);
void igrlineto(float x, float y);
// A rectangle between two corners, outlined or filled as igrfillpattern says.
void igrrectangle(float x1, float y1, float x2, float y2);
// A circle; the radius is in x graphics units so the circle stays round on any target.
void igrcircle(float x, float y, float radius);

// Character font family (101 sans, 102 monospace, 103 serif), style (0 plain, 1 italic,
// 2 bold, 3 bold italic) and size (one character's width and height in graphics units).
void igrcharfont(int family);
void igrcharstyle(int style);
void igrcharsize(float width, float height);
// Writes one line of text centred on the point, trailing blanks removed.
void igrcharout(float x, float y, const std::string& text);

// The dialog room registers the canvas of each picture field of the loaded dialog (nullptr
// when the dialog goes away), so igrselect(target_picture_field, id) can draw into it.
void set_picture_field_canvas(int field_id, Canvas* canvas);

// rgb_colour helpers (channels 0..255).
rgb_colour wrgb(int red, int green, int blue);
void wrgbsplit(rgb_colour colour, int& red, int& green, int& blue);

}  // namespace kit
