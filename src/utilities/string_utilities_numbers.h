#pragma once
// Number parsing of the text library: a line of blank-separated numbers into a count and arrays.
#include <span>
#include <string_view>

// Parses every blank-separated word of line as a number by the program's own grammar: digits,
// points, a leading minus, and an exponent after E (or e) with an optional sign; no plus sign in
// front, no D exponent, no tab. values(i) is the number in single precision, integers(i) its
// signed integer part (fraction and exponent ignored: 1.5E3 gives 1500.0 and 1). An integer
// part beyond 32 bits stops at the largest integer; a value beyond single precision is not a
// number here (no infinity reaches a pattern), one below it reads as 0.
// count tells how many numbers the line holds; each is stored only where the arrays reach, so
// a caller that expects 3 numbers sees 4 or more on a longer line. A word that is not a number
// stops the parse with count the numbers before it and the error state set.
void getnum(std::string_view line, std::span<float> values, std::span<int> integers, int& count);
// getnum with a tab separating words like a blank: what getnum gives on a copy of the line
// whose tabs are blanks, without the copy.
void getnum_tabs_as_blanks(std::string_view line, std::span<float> values,
                           std::span<int> integers, int& count);

// Parses words written as a value or a value(uncertainty): 1.234(5) gives 1.234 and 0.005,
// the uncertainty counting in the last decimal places of the value. Fails on a blank line, on
// unbalanced parentheses and on a part that is not one number; the parse then stops with what
// it has stored.
void getnum_std(std::string_view line, std::span<float> values, std::span<float> uncertainties,
                int& count);
