#pragma once
// Numbers as the text input rules read them, exact and locale-free. A fixed-column field
// ignores blanks wherever they stand and reads as 0 when it holds only blanks; a free-format
// value is one token with no blanks inside. Reals take a sign, digits with or without a
// decimal point and an exponent (E or D and a signed integer, or a sign alone: 1.5E3, 1.5D3,
// 1.5+3). Anything else, an integer beyond 32 bits, an exponent beyond 32 bits or a real
// beyond single precision is a bad value (false), never undefined behaviour.
#include <string_view>

// Fw.d and Ew.d: without a written decimal point the last `implied_decimals` digits are the
// fraction (F7.3 reads 1234567 as 1234.567).
bool parse_real_field(std::string_view field, int implied_decimals, float& value);
bool parse_real_field(std::string_view field, int implied_decimals, double& value);
// Iw: a sign and digits.
bool parse_integer_field(std::string_view field, int& value);

// Free-format values: the same grammars with no blanks and at least one digit.
bool parse_real_token(std::string_view token, float& value);
bool parse_real_token(std::string_view token, double& value);
bool parse_integer_token(std::string_view token, int& value);
