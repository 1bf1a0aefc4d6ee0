/*
 * Keeps blank-padded fixed-length texts: trims trailing blanks (and NULs), assigns values cut or
 * padded to a text's existing size, and splits paths into name and extension, searching for the
 * dot only in the file-name part.
 */
#include "utilities/fixed_text.h"

#include <algorithm>

#include "utilities/string_utilities_text.h"

int len_trim(std::string_view text) { return static_cast<int>(trimmed_view(text).size()); }

std::string_view trimmed_view(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string trimmed(std::string_view text) { return std::string(trimmed_view(text)); }

std::string trimmed_blanks_and_nuls(std::string_view text) {
  // The explicit length 2 puts the NUL into the set; a plain " \0" literal would end at the NUL
  // and trim blanks only.
  const auto last = text.find_last_not_of(std::string_view(" \0", 2));
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

void assign_fixed(std::string& text, std::string_view value) {
  const std::size_t length = text.size();
  // Cut to the old size, then pad back: a 5-character text given "abcdefg" holds "abcde", and
  // given "ab" holds "ab   ".
  text.assign(value.substr(0, std::min(value.size(), length)));
  text.resize(length, ' ');
}

std::string fixed_text(std::string_view value, std::size_t length) {
  std::string text(length, ' ');
  assign_fixed(text, value);
  return text;
}

std::string padded_not_cut(std::string_view value, std::size_t length) {
  std::string text(value);
  if (text.size() < length) text.resize(length, ' ');
  return text;
}

std::string lower_case_extension(std::string_view extension, std::size_t max_length) {
  return trimmed(l_case(extension.substr(0, std::min(extension.size(), max_length))));
}

std::string_view file_name_part(std::string_view path, char separator) {
  const auto last_separator = path.rfind(separator);
  return last_separator == std::string_view::npos ? path : path.substr(last_separator + 1);
}

namespace {

enum class Dot { first, last };

NameAndExtension split_at(std::string_view path, char separator, Dot which) {
  const std::string_view text = trimmed_view(path);
  // Offset where the file name starts: for "dir.v/plot" the name "plot" starts at 6.
  const std::size_t file_start = text.size() - file_name_part(text, separator).size();
  const auto dot = which == Dot::first ? text.find('.', file_start) : text.rfind('.');
  // A dot before that offset belongs to a directory: rfind on "dir.v/plot" finds 3, which is below
  // 6, so the text stays unsplit.
  if (dot == std::string_view::npos || dot < file_start) return {std::string(text), {}, false};
  return {std::string(text.substr(0, dot)), std::string(text.substr(dot + 1)), true};
}

}  // namespace

NameAndExtension split_at_first_dot(std::string_view path, char separator) {
  return split_at(path, separator, Dot::first);
}

NameAndExtension split_at_last_dot(std::string_view path, char separator) {
  return split_at(path, separator, Dot::last);
}
