#include "utilities/io_messages.h"

#include <initializer_list>
#include <string>

#include "kit/message_box.h"
#include "utilities/units.h"

namespace {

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
  kit::wmessagebox(kit::mb_ok, kit::mb_icon_warning, 1, std::string(text), "Error Message");
  echo(unit, {"****", joined("**** ERROR: ", text), "****", ""});
}

void info_message(std::string_view text, std::optional<int> unit, std::optional<int> no_box) {
  if (!no_box)
    kit::wmessagebox(kit::mb_ok, kit::mb_icon_information, 1, std::string(text),
                     "Information Message");
  echo(unit, {"", joined(" ", text), ""});
}

void warning_message(std::string_view text, std::optional<int> unit) {
  kit::wmessagebox(kit::mb_ok, kit::mb_icon_warning, 1, std::string(text), "Warning Message");
  echo(unit, {"****", joined("**** WARNING: ", text), "****"});
}

void question_message(std::string_view text) {
  kit::wmessagebox(kit::mb_yes_no, kit::mb_icon_question, 1, std::string(text), "Question");
}
