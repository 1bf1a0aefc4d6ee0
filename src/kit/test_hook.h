#pragma once
// The test hook: a test drives the program as a user would. It scripts messages (a menu command,
// a dialog button, a mouse drag), answers the modal windows (message boxes, file and colour
// choosers, modal resource dialogs) and reads back what the program showed.
//
// While the hook is enabled nothing modal ever blocks: a modal window with no scripted answer
// takes its default (OK, the default button, Cancel for a chooser), and a message wait that finds
// neither a pending message nor a scripted one stops the test run with a clear report instead of
// waiting for a user who never comes.
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "kit/messages.h"

namespace kit::test_hook {

// Switches the hook on or off; enable(true) also forgets all scripts and records.
void enable(bool on = true);
bool enabled();

// Scripted messages are handed out, in order, once the program has no pending message left.
void queue_message(int type, const gui_message& message);
void queue_menu(int command_id);
void queue_dialog_button(int button_id);
void queue_field_update(int field_id);
void queue_window_close();
// A step runs when its turn comes, in place of a message: a real click on the main window's
// menu or toolbar, say, which then posts its messages through Qt.
void queue_step(std::function<void()> step);
int scripted_messages_left();

// Message boxes: the answer of the next box (1 OK or Yes, 2 No) and every box shown.
struct MessageBoxShown {
  int buttons = 0;
  int icon = 0;
  int default_button = 0;
  std::string text;   // as shown, in UTF-8: trailing blanks removed, Latin-1 bytes as their characters
  std::string title;
};
void answer_message_box(int button);
const std::vector<MessageBoxShown>& message_boxes();

// File chooser: the next one returns these full paths (one, or several in a multi-selection),
// or is cancelled.
struct FileChooserShown {
  std::string filter;
  int flags = 0;
  std::string name;
  std::string title;
};
void answer_file_chooser(const std::vector<std::string>& paths);
void cancel_file_chooser();
const std::vector<FileChooserShown>& file_choosers();

// Colour chooser: the next one returns this colour, or is cancelled.
void answer_colour_chooser(rgb_colour colour);
void cancel_colour_chooser();
int colour_choosers_shown();

// Modal resource dialog: the next one is closed with this button; the ids of those shown.
void answer_modal_dialog(int button_id);
const std::vector<int>& modal_dialogs();

// The current resource dialog, seen and driven through its real widgets (from a queued step,
// while the program's loop waits on it). Each driver returns false when the field is not there.
int dialog_shown();                          // id of the current dialog while visible, else 0
std::string dialog_field_text(int field);    // an entry's text, or a list's selected item
bool dialog_radio_on(int field);
std::vector<std::string> dialog_list_items(int field);
int dialog_list_row(int field);              // the selected row of a list, from 1; 0 none
bool type_into_dialog_field(int field, const std::string& text);  // replaces the entry's text
bool click_dialog_button(int field);         // a push button or a radio button
bool pick_dialog_list_row(int field, int row);  // opens the list and picks the row (from 1)

// The main window as it stands.
std::string window_title();
int status_bar_parts();
std::string status_bar_text(int part);  // from 1, as shown
struct MenuEntryShown {
  int level;  // 0 the menu bar, 1 an item of a popup
  int id;     // 0 for popups' and separators' own entries
  std::string text;
  bool separator;
  bool checked;
  bool enabled;
  std::string help;
};
std::vector<MenuEntryShown> menu_entries();
struct ToolbarButtonShown {
  int id;  // 0 for a separator
  std::string tooltip;
  QImage picture;
  bool checked;
};
std::vector<ToolbarButtonShown> toolbar_buttons(int place);
bool menu_item_checked(int id);
// Real clicks: through the menu's action, or on the toolbar's button widget.
bool click_menu_item(int id);
bool click_toolbar_button(int id);
// Asks the window to close, as its title bar's close button does.
bool close_main_window();
// The window's picture as the program drew it.
QImage window_picture();

// Puts the whole kit back as it is when the process starts (windows, dialogs, message queue,
// bitmaps, graphics, hardcopy, the hook itself off); the test support runs it after each test.
void reset_kit();

namespace detail {
// For the kit's rooms only.
enum class Scripted { none, message, step_taken };
Scripted take_scripted_message(int& type, gui_message& message);
[[noreturn]] void script_ran_dry();
bool answer_message_box(const MessageBoxShown& shown, int& button);
// False: no test is driving, show the real chooser. Otherwise cancelled is set or paths filled.
bool answer_file_chooser(const FileChooserShown& shown, bool& cancelled,
                         std::vector<std::string>& paths);
bool answer_colour_chooser(bool& cancelled, rgb_colour& colour);
bool answer_modal_dialog(int dialog_id, int default_button, int& button);
}  // namespace detail

}  // namespace kit::test_hook
