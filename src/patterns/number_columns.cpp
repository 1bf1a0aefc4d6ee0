/*
 * Counts fields by counting each change from a blank to a non-blank character.
 */
#include "patterns/number_columns.h"

int number_columns(std::string_view line) {
  int fields = 0;
  bool in_field = false;
  for (char c : line) {
    const bool blank = c == ' ';
    if (!blank && !in_field) ++fields;
    in_field = !blank;
  }
  return fields;
}
