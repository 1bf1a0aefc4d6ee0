#pragma once
// The message queue: what the user does in the program's windows (menu and toolbar commands,
// dialog buttons, mouse, exposes, resizes, close requests) becomes gui_message records that the
// program's loops take one at a time with wmessage.
#include "kit/messages.h"

namespace kit {

// Waits for the next message of an enabled type and returns it. While the queue is empty it
// runs Qt's event loop, so a loop inside a loop (a dialog's inside plot mode) works as written.
void wmessage(int& type, gui_message& message);

// Switches a message type on (1) or off (0). Only button-up (5), pointer-move (6) and
// field-update (10) messages can be switched; they start off.
void wmessageenable(int type, int on);

// For the kit's rooms: adds a message. A type that is switched off when the message is taken
// is dropped then, not here. Repeated exposes and resizes are kept once, and a pointer move
// replaces a pointer move still waiting.
void post_message(int type, const gui_message& message);

// Forgets every waiting message (the main window was closed) and switches 5, 6 and 10 off.
void clear_message_queue();

bool message_type_enabled(int type);

}  // namespace kit
