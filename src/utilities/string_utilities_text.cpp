/*
 * Case conversion, blank packing, set comparison and word cutting for fixed-length, blank-padded
 * texts. pack_string and equal_sets_text judge texts by their trimmed_view. cutst and getword
 * store words through assign_fixed, so each output keeps its entry size. getword clears the error
 * text on entry and sets it when the word array is too small.
 */
#include "utilities/string_utilities_text.h"

#include <algorithm>

#include "utilities/string_utilities_errors.h"

std::string u_case(std::string_view text) {
  std::string result(text);
  ucase(result);
  return result;
}

std::string l_case(std::string_view text) {
  std::string result(text);
  lcase(result);
  return result;
}

void ucase(std::string& text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

void lcase(std::string& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

std::string pack_string(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  const std::string_view significant = trimmed_view(text);
  for (char c : significant)
    if (c != ' ') packed += c;
  // Pads with blanks to the trimmed size, so the removed blanks reappear at the end: "a b  " trims
  // to "a b" (3), packs to "ab" and is returned as "ab ".
  packed.resize(significant.size(), ' ');
  return packed;
}

namespace {

std::size_t element_length(std::span<const std::string> list) {
  std::size_t length = 0;
  for (const auto& text : list) length = std::max(length, text.size());
  return length;
}

bool equal_trimmed(std::string_view a, std::string_view b) {
  return trimmed_view(a) == trimmed_view(b);
}

}  // namespace

bool equal_sets_text(std::span<const std::string> list1, int n1,
                     std::span<const std::string> list2, int n2) {
  // The element lengths are compared first, so lists whose longest elements differ in size are
  // unequal even when their trimmed texts match.
  if (n1 != n2 || element_length(list1) != element_length(list2)) return false;
  // A negative count is taken as 0, and a count beyond the span is cut to its size (n1 5 on 3
  // texts gives 3), so first() stays inside the span.
  const auto counted1 = list1.first(std::min<std::size_t>(std::max(n1, 0), list1.size()));
  const auto counted2 = list2.first(std::min<std::size_t>(std::max(n2, 0), list2.size()));
  return std::all_of(counted1.begin(), counted1.end(), [&](const std::string& text) {
    return std::any_of(counted2.begin(), counted2.end(),
                       [&](const std::string& other) { return equal_trimmed(text, other); });
  });
}

namespace {

// Moves the text from position start on to the front of line and fills the end with blanks.
void shift_left(std::string& line, std::size_t start) {
  const std::size_t length = line.size();
  line.erase(0, std::min(start, length));
  line.resize(length, ' ');
}

}  // namespace

void cutst(std::string& line, int* rest_length, std::string* word, int* word_length) {
  if (rest_length) *rest_length = 0;
  // The outputs are reset before the all-blank return, so that case leaves blanks and zeros.
  if (word) word->assign(word->size(), ' ');
  if (word_length) *word_length = 0;

  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return;
  shift_left(line, first);

  const auto blank = line.find(' ');
  const std::size_t length = blank == std::string::npos ? line.size() : blank;
  if (word) assign_fixed(*word, std::string_view(line).substr(0, length));
  if (word_length) *word_length = static_cast<int>(length);

  // When no word follows, npos shifts the whole line out, leaving it all blanks.
  const auto next = line.find_first_not_of(' ', length);
  shift_left(line, next == std::string::npos ? line.size() : next);
  if (rest_length) *rest_length = len_trim(line);
}

void getword(std::string_view line, std::span<std::string> words, int& count) {
  // Clears the error text first, so an earlier failure does not stay reported after a good parse.
  init_err_string();
  count = 0;
  std::size_t pos = 0;
  for (std::string_view word = next_word(line, pos); !word.empty(); word = next_word(line, pos)) {
    ++count;
    // count is raised before the check: with room for 2 words, a third word gives count 3 and the
    // error.
    if (static_cast<std::size_t>(count) > words.size()) {
      set_err_string("Dimension of DIRE exceeded");
      return;
    }
    assign_fixed(words[static_cast<std::size_t>(count) - 1], word);
  }
}
