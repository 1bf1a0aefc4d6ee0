#pragma once
// Lines read whole as text into a buffer of fixed length (layout A): what lies beyond the
// buffer is not seen, and a shorter line reads as padded with blanks.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "utilities/fixed_text.h"  // fixed_text, trimmed_view

// The part of the line that a buffer of `length` characters holds.
inline std::string_view cut_to(std::string_view line, std::size_t length) {
  return line.substr(0, std::min(line.size(), length));
}
