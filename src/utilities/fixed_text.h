#pragma once
// The program's fixed-length texts: names, titles and fields are kept blank-padded to the
// length they are declared with, cut where a longer value is assigned, and compared without
// their trailing blanks. Every layer above the kit trims, pads and splits such texts here.
#include <cstddef>
#include <string>
#include <string_view>

// Position of the last non-blank character (0 for an all-blank text).
int len_trim(std::string_view text);

// The text without its trailing blanks.
std::string trimmed(std::string_view text);
std::string_view trimmed_view(std::string_view text);
// The text without its trailing blanks and NULs: for a field filled from a C buffer, which may
// be padded with NULs instead of blanks.
std::string trimmed_blanks_and_nuls(std::string_view text);

// Assigns value to a fixed-length text: cut or padded with blanks to the text's size.
void assign_fixed(std::string& text, std::string_view value);
// A new fixed-length text of `length` characters: value cut or padded with blanks.
std::string fixed_text(std::string_view value, std::size_t length);
// value padded with blanks to `length` characters, but never cut: for a path, which would name
// another file if it were cut to its field.
std::string padded_not_cut(std::string_view value, std::size_t length);

// An extension as the slots store it: its first max_length characters, lower-cased (ASCII),
// without trailing blanks.
std::string lower_case_extension(std::string_view extension, std::size_t max_length = 3);

// The file-name part of a path: what follows its last separator (the whole path without one).
std::string_view file_name_part(std::string_view path, char separator = '/');

// A file name split at a '.': name is everything before the dot (with any directory the text
// holds), extension everything after it. Trailing blanks of the text do not count. Only the
// file-name part (after the last separator) is searched for the dot, so a dotted directory
// never splits the name. Without a dot the name is the whole trimmed text and the extension
// is empty; has_dot tells that case apart from a dot at the very end ("plot.").
struct NameAndExtension {
  std::string name;
  std::string extension;
  bool has_dot = false;
};
NameAndExtension split_at_first_dot(std::string_view path, char separator = '/');
NameAndExtension split_at_last_dot(std::string_view path, char separator = '/');
