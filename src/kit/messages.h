#pragma once
// The kit's message record and message types: what the message wait hands back to the
// program's loops.

namespace kit {

// Message types; 5, 6 and 10 arrive only while enabled with wmessageenable.
enum : int {
  msg_menu_item = 2,       // detail1 = menu or toolbar command id
  msg_dialog_button = 3,   // detail1 = button id, 1 OK, 2 Cancel
  msg_button_down = 4,     // detail1 1 left, 3 right
  msg_button_up = 5,
  msg_pointer_move = 6,
  msg_expose = 7,
  msg_window_resized = 8,
  msg_window_close = 9,
  msg_field_update = 10,   // detail2 = field id
};

}  // namespace kit

// Twelve words filled by the message wait. pos_x/pos_y are window units (0..9999),
// graphics_x/graphics_y are in the graphics units of the window's picture.
struct gui_message {
  int window_id = 0;
  int detail1 = 0;
  int detail2 = 0;
  int detail3 = 0;
  int detail4 = 0;
  int pos_x = 0;
  int pos_y = 0;
  float extent_x = 0.0f;
  float extent_y = 0.0f;
  float graphics_x = 0.0f;
  float graphics_y = 0.0f;
  int event_time = 0;
};

// A colour as one integer: r + 256 g + 65536 b, each channel 0..255.
using rgb_colour = int;
