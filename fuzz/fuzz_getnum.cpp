// Fuzzes the text library's parsers: getnum, getnum_std, cutst, getword and the keyword search
// over arbitrary bytes. Besides no crash and no access outside an array, it checks that a word
// of the plain number form gets the same single-precision value as the C library gives it, and
// that the counts and the error state agree.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "utilities/string_utilities.h"

namespace {

void check(bool condition) {
  if (!condition) __builtin_trap();
}

// -digits[.digits][E[-]digits] with a few digits, the form both grammars read alike.
bool plain_number(std::string_view word) {
  std::size_t k = 0;
  auto digits = [&] {
    const std::size_t start = k;
    while (k < word.size() && word[k] >= '0' && word[k] <= '9') ++k;
    return k - start;
  };
  if (k < word.size() && word[k] == '-') ++k;
  std::size_t mantissa = digits();
  if (k < word.size() && word[k] == '.') {
    ++k;
    mantissa += digits();
  }
  if (mantissa == 0 || mantissa > 30) return false;
  if (k < word.size() && (word[k] == 'E' || word[k] == 'e')) {
    ++k;
    if (k < word.size() && word[k] == '-') ++k;
    const std::size_t exponent = digits();
    if (exponent == 0 || exponent > 3) return false;
  }
  return k == word.size();
}

void fuzz_getnum(std::string_view line) {
  std::array<float, 5> values;
  std::array<int, 5> integers;
  values.fill(7.0f);
  integers.fill(7);
  int count = -1;
  getnum(line, std::span<float>(values).first(3), std::span<int>(integers).first(3), count);
  check(count >= 0);
  check(values[3] == 7.0f && values[4] == 7.0f && integers[3] == 7 && integers[4] == 7);
  check(err_string_text.size() == 150);
  check(err_string == (len_trim(err_string_text) != 0));

  // Alone, a plain number word reads as strtof reads it (or fails beyond single precision).
  if (plain_number(line)) {
    const std::string word(line);
    const float want = std::strtof(word.c_str(), nullptr);
    if (std::isfinite(want)) {
      check(!err_string && count == 1);
      check(values[0] == want || (values[0] == 0.0f && want == 0.0f));
    } else {
      check(err_string && count == 0);
    }
  }
}

void fuzz_getnum_std(std::string_view line) {
  std::array<float, 4> values;
  std::array<float, 4> uncertainties;
  values.fill(7.0f);
  uncertainties.fill(7.0f);
  int count = -1;
  getnum_std(line, std::span<float>(values).first(2), std::span<float>(uncertainties).first(2),
             count);
  check(count >= 0);
  check(values[2] == 7.0f && uncertainties[2] == 7.0f);
}

void fuzz_words(std::string_view line) {
  std::string copy(line);
  std::string word(8, ' ');
  int rest = -1, word_length = -1;
  cutst(copy, &rest, &word, &word_length);
  check(copy.size() == line.size() && word.size() == 8);
  check(rest >= 0 && rest <= static_cast<int>(line.size()));
  check(word_length >= 0 && word_length <= static_cast<int>(line.size()));

  std::vector<std::string> words(3, std::string(5, ' '));
  int count = -1;
  getword(line, words, count);
  check(count >= 0 && count <= 4);
  for (const auto& w : words) check(w.size() == 5);
  (void)pack_string(line);
  check(u_case(line).size() == line.size());
}

void fuzz_keys(std::string_view data) {
  // The first line is the keyword, the others are searched.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= data.size() && lines.size() < 16) {
    const auto end = std::min(data.find('\n', start), data.size());
    lines.emplace_back(data.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 2) return;
  const std::string keyword = lines.front();
  lines.erase(lines.begin());
  std::string text(20, ' ');
  std::array<float, 3> values{};
  std::array<int, 3> integers{};
  std::array<float, 3> uncertainties{};
  int count = 0;
  const int last = static_cast<int>(lines.size()) + 2;  // beyond the lines on purpose
  int first = 0;
  read_key_str(lines, first, last, keyword, text);
  check(text.size() == 20);
  first = 1;
  read_key_strval(lines, first, last, keyword, text, values, integers, count);
  check(first >= 1 && first <= static_cast<int>(lines.size()));
  first = 1;
  read_key_value(lines, first, last, keyword, values, integers, count);
  first = 1;
  read_key_valuest(lines, first, last, keyword, values, uncertainties, count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz_getnum(bytes);
  fuzz_getnum_std(bytes);
  fuzz_words(bytes);
  fuzz_keys(bytes);
  return 0;
}
