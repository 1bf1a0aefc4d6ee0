#pragma once
// The main window: menu, up to four toolbars (one per row), a status bar in parts and the
// window's picture (kit::Canvas) in the middle. Its commands, mouse, exposes, resizes and close
// requests become messages for wmessage.
#include <array>
#include <string>
#include <vector>

class QWidget;

namespace kit {

// Starts the kit for a new main window; the text names no settings file here.
void winitialise(const std::string& settings = " ");

// Opens the main window with the menu, the toolbars of places 1 to 4 (0: none) and the title;
// position and size are the kit's (three quarters of the screen, centred). The flag word is
// accepted as given: every main window here is resizable with a system menu.
void windowopen2(int flags, int menu_id, const std::array<int, 4>& toolbars,
                 const std::string& title);

// Closes the main window and every dialog, and forgets the messages still waiting for them.
void windowclose();

// Selects the window that output goes to: 0 the main window, or a child window's handle.
void windowselect(int handle);
int selected_window();

// Puts a toolbar in place 1 to 4, replacing the toolbar that was there. Place 1 is the top row.
void wmenutoolbar(int toolbar_id, int place = 1);

// State types of wmenusetstate; value 1 on, 0 off. Menu items and toolbar buttons of the same
// id change together.
enum : int { item_enabled = 1, item_checked = 2 };
void wmenusetstate(int id, int state_type, int value);

// Divides the status bar into parts; widths in window units (10000 the whole window), the last
// one -1 for what remains.
void windowstatusbarparts(int parts, const std::vector<int>& widths);

// Writes a part (from 1) of the status bar; trailing blanks are not shown.
void windowoutstatusbar(int part, const std::string& text);

// For the kit's rooms: the main window, or nullptr while none is open.
QWidget* main_window_widget();

}  // namespace kit
