/*
 * Keeps the text library's error flag and message; both setters leave the message exactly
 * err_string_length characters long, padded with blanks.
 */
#include "utilities/string_utilities_errors.h"

bool err_string = false;
std::string err_string_text(err_string_length, ' ');

void init_err_string() {
  err_string = false;
  err_string_text.assign(err_string_length, ' ');
}

void set_err_string(std::string_view text) {
  err_string = true;
  err_string_text.assign(text.substr(0, err_string_length));
  err_string_text.resize(err_string_length, ' ');
}
