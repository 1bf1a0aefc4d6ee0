#pragma once
// The fixed-text helpers that loading uses, until the shared ones in utilities/fixed_text.h
// are there: same names and meanings, so that switching is this file's include.
#include <cstddef>
#include <string>
#include <string_view>

namespace loading_text {

inline std::string_view trimmed_view(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}
inline std::string trimmed(std::string_view text) { return std::string(trimmed_view(text)); }

// value padded with blanks to length, never cut: a name cut to its field names another file.
inline std::string padded_not_cut(std::string_view value, std::size_t length) {
  std::string text(value);
  if (text.size() < length) text.resize(length, ' ');
  return text;
}

inline std::string lower_case_extension(std::string_view extension, std::size_t max_length = 3) {
  std::string text(trimmed_view(extension.substr(0, max_length)));
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

inline std::string_view file_name_part(std::string_view path, char separator = '/') {
  const auto last = path.rfind(separator);
  return last == std::string_view::npos ? path : path.substr(last + 1);
}

struct NameAndExtension {
  std::string name;
  std::string extension;
  bool has_dot = false;
};
// Split at the last '.' of the file-name part; trailing blanks do not count.
inline NameAndExtension split_at_last_dot(std::string_view path, char separator = '/') {
  const std::string_view text = trimmed_view(path);
  const std::size_t name_start = text.size() - file_name_part(text, separator).size();
  const auto dot = text.rfind('.');
  if (dot == std::string_view::npos || dot < name_start) return {std::string(text), {}, false};
  return {std::string(text.substr(0, dot)), std::string(text.substr(dot + 1)), true};
}

}  // namespace loading_text
