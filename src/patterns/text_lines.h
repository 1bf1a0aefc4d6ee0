#pragma once
// Lines read whole as text into a buffer of fixed length (layout A): what lies beyond the
// buffer is not seen, and a shorter line reads as padded with blanks.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

// The part of the line that a buffer of `length` characters holds.
inline std::string_view cut_to(std::string_view line, std::size_t length) {
  return line.substr(0, std::min(line.size(), length));
}

// Without its trailing blanks.
inline std::string_view trim_right(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// A fixed-length text: cut or padded with blanks.
inline std::string fixed_text(std::string_view text, std::size_t length) {
  std::string result(cut_to(text, length));
  result.resize(length, ' ');
  return result;
}
