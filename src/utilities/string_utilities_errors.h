#pragma once
// The error state of the text library: the operations that can fail clear it on entry and, on
// a failure, set the flag and the message together and return with what they have. Nothing is
// shown to the user; the readers rely on counts, not on this state.
#include <string>
#include <string_view>

inline constexpr int err_string_length = 150;

extern bool err_string;               // set by the last operation that failed
extern std::string err_string_text;   // its message, 150 characters, blank when none

// Clears the flag and blanks the message.
void init_err_string();
// Sets the flag and the message (cut or padded to 150 characters).
void set_err_string(std::string_view text);
