#pragma once
// Child windows holding a text editor: the program opens one, appends lines to its buffer and
// closes it again (the information window). The buffer is the editor's text as the program
// wrote it, CR LF line ends included; positions in it count characters from 1.
#include <string>

class QWidget;

namespace kit {

// Items of winfoscreen.
enum : int { screen_width = 1, screen_height = 2 };
// The screen's width or height in pixels.
int winfoscreen(int item);

// What windowopenchild2 may be given; what is left out takes the kit's default: no flags,
// half the screen's width and height, placed by the window system.
struct ChildWindowOptions {
  int flags = 0;
  int x = -1;
  int y = -1;
  int width = -1;
  int height = -1;
  std::string title;  // trailing blanks are not shown
};
// Opens a child window and returns its handle (from 1), or -1 when it cannot be opened. It
// stays open until windowclosechild, or until the user closes it.
void windowopenchild2(int& handle, const ChildWindowOptions& options);
// Closes the child window; nothing happens for a handle that is not open.
void windowclosechild(int handle);

// What weditfile may be given: the flag word and the fifth setting are the editor's options,
// kept as given; the buffer is shown read-only in a fixed-pitch font.
struct EditorOptions {
  int flags = 0;
  int setting5 = 0;
};
// Opens an editor in the child window opened last. A blank file name gives an empty, unnamed
// buffer; otherwise the buffer starts with the file's text (empty when it cannot be read).
void weditfile(const std::string& filename, const EditorOptions& options);

// Items of winfoeditor.
enum : int { editor_characters = 2 };
// Item 2: the number of characters in the buffer of the child window's editor; -1 when the
// handle has no editor.
int winfoeditor(int handle, int item);

// Inserts text into the buffer of the selected window's editor at position (from 1; a position
// past the end appends). Nothing happens when the selected window has no editor.
void weditputtextpart(const std::string& text, int position);

// For tests and the kit's rooms: the child window's widget and its editor's buffer (nullptr
// and "" when the handle is not open).
QWidget* child_window_widget(int handle);
std::string child_window_buffer(int handle);

}  // namespace kit
