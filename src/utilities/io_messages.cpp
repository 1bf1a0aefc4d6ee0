#include "utilities/io_messages.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "kit/message_box.h"
#include "kit/text_window.h"
#include "kit/windows.h"
#include "utilities/fixed_text.h"
#include "utilities/units.h"

int scroll_window_handle = -1;
bool scroll_window_open = false;

namespace {

long long boxes_shown = 0;

void show_box(int buttons, int icon, std::string_view text, const char* title) {
  ++boxes_shown;
  kit::wmessagebox(buttons, icon, 1, std::string(text), title);
}

// Every echo line is written as one blank followed by the line's text, the text at its full
// length. The unit must be open for output; on any other unit the echo is not written.
void echo(std::optional<int> unit, std::initializer_list<std::string_view> lines) {
  if (!unit) return;
  TextOutput* output = unit_output(*unit);
  if (!output) return;
  for (std::string_view line : lines) {
    std::string written = " ";
    written += line;
    output->write_line(written);
  }
}

std::string joined(std::string_view marker, std::string_view text) {
  std::string line(marker);
  line += text;
  return line;
}

}  // namespace

void error_message(std::string_view text, std::optional<int> unit) {
  show_box(kit::mb_ok, kit::mb_icon_warning, text, "Error Message");
  echo(unit, {"****", joined("**** ERROR: ", text), "****", ""});
}

void info_message(std::string_view text, std::optional<int> unit, std::optional<int> no_box) {
  if (!no_box) show_box(kit::mb_ok, kit::mb_icon_information, text, "Information Message");
  echo(unit, {"", joined(" ", text), ""});
}

void warning_message(std::string_view text, std::optional<int> unit) {
  show_box(kit::mb_ok, kit::mb_icon_warning, text, "Warning Message");
  echo(unit, {"****", joined("**** WARNING: ", text), "****"});
}

void question_message(std::string_view text) {
  show_box(kit::mb_yes_no, kit::mb_icon_question, text, "Question");
}

long long message_boxes_shown() { return boxes_shown; }

void write_scroll_text(std::string_view text) {
  // A window that the user closed has no editor left: the line goes into a fresh window.
  if (!scroll_window_open || kit::winfoeditor(scroll_window_handle, kit::editor_characters) < 0) {
    const int screen_height = kit::winfoscreen(kit::screen_height);
    kit::windowopenchild2(scroll_window_handle,
                          {.height = static_cast<int>(std::lround(screen_height / 2.0)),
                           .title = "Info Window"});
    // The kit could not open the window: nothing to write into, try again with the next line.
    if (scroll_window_handle < 0) return;
    kit::weditfile(" ", {.flags = 8388644, .setting5 = 1});
    scroll_window_open = true;
  }
  const int count = kit::winfoeditor(scroll_window_handle, kit::editor_characters);
  kit::windowselect(scroll_window_handle);
  std::string line = trimmed(text) + "\r\n";
  kit::weditputtextpart(line, count + 1);
  kit::windowselect(0);
}

void close_scroll_window() {
  if (scroll_window_open) kit::windowclosechild(scroll_window_handle);
  scroll_window_open = false;
}
