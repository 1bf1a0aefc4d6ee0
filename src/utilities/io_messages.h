#pragma once
// Telling the user something: a modal message box for an error, a piece of information, a
// warning or a yes/no question, each optionally echoed as marked lines into a text output file
// already open on a unit; and the information window, a child window to which lines are
// appended one at a time.
#include <optional>
#include <string_view>

// The information window: the kit's handle (keeps its last value after a close) and whether
// it is open.
extern int scroll_window_handle;
extern bool scroll_window_open;

// "Error Message" box (OK, warning icon); echo: "****", "**** ERROR: " text, "****", a blank line.
void error_message(std::string_view text, std::optional<int> unit = std::nullopt);
// "Information Message" box (OK, information icon); echo: a blank line, " " text, a blank line.
// The third argument counts by its presence only: when given, whatever its value, no box is
// shown (the echo still is).
void info_message(std::string_view text, std::optional<int> unit = std::nullopt,
                  std::optional<int> no_box = std::nullopt);
// "Warning Message" box (OK, warning icon); echo: "****", "**** WARNING: " text, "****".
void warning_message(std::string_view text, std::optional<int> unit = std::nullopt);
// "Question" box with Yes and No; the caller reads the answer with winfodialog(4): 1 Yes, 2 No.
void question_message(std::string_view text);

// How many boxes the four above have shown in this run (an info_message without its box does
// not count). Loading compares the count before and after a read: a reader that told its
// failure in a box of its own needs no second box for it.
long long message_boxes_shown();

// Appends the line (without its trailing blanks) to the information window, opening the window
// first when it is not open.
void write_scroll_text(std::string_view text);
// Closes the information window if it is open.
void close_scroll_window();
