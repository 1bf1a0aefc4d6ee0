#pragma once
// Telling the user something: a modal message box for an error, a piece of information, a
// warning or a yes/no question, each optionally echoed as marked lines into a text output file
// already open on a unit.
#include <optional>
#include <string_view>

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

