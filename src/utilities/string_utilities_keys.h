#pragma once
// Keyword search in a list of lines: the first line from first to last that holds the keyword
// (lower case, anywhere, also inside a longer word) gives what follows the word holding it.
// first is 1-based, in and out: it returns the index of the line found. Blank lines are passed
// over, and so are comment lines starting with "!" except in read_key_strval.
#include <span>
#include <string>
#include <string_view>

// text (cut or padded to its size) receives what follows the keyword's word.
void read_key_str(std::span<const std::string> lines, int& first, int last,
                  std::string_view keyword, std::string& text);
// As read_key_str, comment lines included.
void read_key_strval(std::span<const std::string> lines, int& first, int last,
                     std::string_view keyword, std::string& text);
// text receives the first word after the keyword's word, and the numbers after it go into
// values, integers and count as getnum gives them.
void read_key_strval(std::span<const std::string> lines, int& first, int last,
                     std::string_view keyword, std::string& text, std::span<float> values,
                     std::span<int> integers, int& count);
// The numbers after the keyword's word, by getnum; first moves only when they parse.
void read_key_value(std::span<const std::string> lines, int& first, int last,
                    std::string_view keyword, std::span<float> values, std::span<int> integers,
                    int& count);
// The same by getnum_std: values with their uncertainties.
void read_key_valuest(std::span<const std::string> lines, int& first, int last,
                      std::string_view keyword, std::span<float> values,
                      std::span<float> uncertainties, int& count);
