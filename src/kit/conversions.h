#pragma once
// The kit's conversions from text to numbers. Each reads the first blank-delimited word of the
// text (leading blanks skipped, anything after the word ignored); a text that is empty, blank
// or whose first word is no valid number gives 0.
#include <string_view>

namespace kit {

// An optional sign and at most ten digits within the 32-bit range.
void istringtointeger(std::string_view text, int& value);
// An optional sign, digits with or without a decimal point, and an optional exponent (E or D,
// either case, with an optional sign); a value beyond single precision is no valid number.
// True when the first word is a number: a value of 0 alone cannot tell "0" from "abc".
bool istringtoreal(std::string_view text, float& value);

}  // namespace kit
