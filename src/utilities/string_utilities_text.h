#pragma once
// Text handling of the text library. Texts are fixed-length and blank-padded: a text's length
// is its size, its trimmed length is the position of its last non-blank character, and an
// output text keeps the size it has on entry (a value is cut or padded with blanks to it).
// Only the blank (code 32) separates words; a tab is an ordinary character.
#include <span>
#include <string>
#include <string_view>

#include "utilities/fixed_text.h"  // len_trim, assign_fixed and the other fixed-length helpers

// Copies of the same length with a..z (u_case) or A..Z (l_case) converted; ASCII only.
std::string u_case(std::string_view text);
std::string l_case(std::string_view text);
// The same in place.
void ucase(std::string& text);
void lcase(std::string& text);

// The non-blank characters of text in order, then blanks, in a text of text's trimmed length.
std::string pack_string(std::string_view text);

// True when n1 == n2, the element lengths of the two lists are equal and every one of the
// first n1 texts of list1 is equal (trailing blanks aside) to one of the first n2 of list2.
// An element length is the longest element's size; counts beyond a list's size count only the
// texts it holds.
bool equal_sets_text(std::span<const std::string> list1, int n1,
                     std::span<const std::string> list2, int n2);

// Cuts the first word off line (changed in place, keeping its length): the line is
// left-adjusted, the word runs to the first blank, and the line becomes what follows it,
// left-adjusted. Optional outputs: rest_length the trimmed length of the new line, word the
// word (cut or padded to word's size), word_length the word's full length. On an all-blank
// line the outputs are empty (0, blanks, 0).
void cutst(std::string& line, int* rest_length = nullptr, std::string* word = nullptr,
           int* word_length = nullptr);

// The next word of line at or after pos; pos moves past it. Empty when only separators are
// left. Words end at a blank or, when tabs_separate, at a tab too. A plain loop: on a data line
// the blanks between numbers are few.
template <bool tabs_separate = false>
std::string_view next_word(std::string_view line, std::size_t& pos) {
  const auto separates = [](char c) { return c == ' ' || (tabs_separate && c == '\t'); };
  std::size_t start = pos;
  while (start < line.size() && separates(line[start])) ++start;
  std::size_t end = start;
  while (end < line.size() && !separates(line[end])) ++end;
  pos = end;
  return line.substr(start, end - start);
}

// Splits line into its blank-separated words, each cut or padded to its element's size.
// count tells how many words the line holds; one more than words holds fails with
// "Dimension of DIRE exceeded" and stops.
void getword(std::string_view line, std::span<std::string> words, int& count);
