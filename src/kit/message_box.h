#pragma once
// Modal message boxes and the exit button of the last modal window.
#include <string>

namespace kit {

// Button sets and icons of wmessagebox.
enum : int {
  mb_ok = 0,
  mb_yes_no = 3,
  mb_icon_question = 2,
  mb_icon_warning = 3,
  mb_icon_information = 4,
};

// Shows a modal box and returns when the user has closed it; the answer is then
// winfodialog(exit_button): 1 OK or Yes, 2 No. default_button 1 is the first button.
// Trailing blanks of the text and the title are not shown.
void wmessagebox(int buttons, int icon, int default_button, const std::string& text,
                 const std::string& title);

// Items of winfodialog.
enum : int { exit_button = 4 };

// Information about the last modal window: item 4 is its exit button (1 OK or Yes, 2 Cancel
// or No, or the id of the button that closed a resource dialog).
int winfodialog(int item);

// For the kit's rooms: records how the last modal window was left.
void set_exit_button(int button);

}  // namespace kit
