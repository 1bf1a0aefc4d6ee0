/*
 * Tests the kit's text-to-number conversions with table-driven parameterised tests, one for
 * integers and one for reals. Each row gives a text, the number expected back and, for reals,
 * whether the text counts as a number. Every run starts from a preset value, so a rejected text
 * must still write 0. PrintTo and the name generator make each row appear under its own name.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "kit/conversions.h"

struct IntegerCase {
  const char* name;
  std::string text;
  int value;
};
// gtest prints a parameter through this PrintTo, so a failing row is shown by its name and not as
// raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) { *os << c.name; }

class IntegerConversion : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerConversion, ReadsTheFirstWord) {
  // Preset to -7, so the rows expecting 0 show that a rejected text writes 0 rather than leaving
  // the value as it was.
  int value = -7;
  kit::istringtointeger(GetParam().text, value);
  EXPECT_EQ(value, GetParam().value);
}

// Only the first blank-separated word counts. A word with a point, past the 32-bit range, with a
// trailing carriage return, or of eleven digits gives 0, even when its value is only 12. The last
// argument names each test after its row, so the names must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerConversion,
    testing::Values(IntegerCase{"plain", "4660", 4660},
                    IntegerCase{"leading_blank_and_trailing_words", " 4660 points", 4660},
                    IntegerCase{"signs", "-12", -12}, IntegerCase{"plus", "+12", 12},
                    IntegerCase{"empty", "", 0}, IntegerCase{"blank", "   ", 0},
                    IntegerCase{"not_a_number", "abc", 0}, IntegerCase{"decimal", "12.0", 0},
                    IntegerCase{"largest", "2147483647", 2147483647},
                    IntegerCase{"smallest", "-2147483648", -2147483647 - 1},
                    IntegerCase{"beyond_32_bits", "2147483648", 0},
                    IntegerCase{"eleven_digits", "00000000012", 0},
                    IntegerCase{"trailing_cr_is_part_of_the_word", "12\r", 0}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return info.param.name; });

struct RealCase {
  const char* name;
  std::string text;
  float value;
  bool number;  // what the conversion answers: 0 from "0" is a number, 0 from "abc" is not
};
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

class RealConversion : public testing::TestWithParam<RealCase> {};

TEST_P(RealConversion, ReadsTheFirstWord) {
  // Every rejected row expects both false and 0, so the value is overwritten on failure too.
  float value = -7.0f;
  EXPECT_EQ(kit::istringtoreal(GetParam().text, value), GetParam().number);
  EXPECT_FLOAT_EQ(value, GetParam().value);
}

// A d exponent is read like E, so 1.5d-1 gives 0.15. 1E60, beyond single precision, is refused
// with 0, as is any word with something glued after the number.
INSTANTIATE_TEST_SUITE_P(
    Texts, RealConversion,
    testing::Values(RealCase{"decimal", "100.0234", 100.0234f, true},
                    RealCase{"leading_blanks", "   12345.67", 12345.67f, true},
                    RealCase{"integer_form", "42", 42.0f, true},
                    RealCase{"point_first", ".5", 0.5f, true},
                    RealCase{"exponent", "1.5E3", 1500.0f, true},
                    RealCase{"d_exponent", "1.5d-1", 0.15f, true},
                    RealCase{"signed", "-2.5 cps", -2.5f, true}, RealCase{"plus", "+2.5", 2.5f, true},
                    RealCase{"zero", "0", 0.0f, true}, RealCase{"empty", "", 0.0f, false},
                    RealCase{"blank", "   ", 0.0f, false},
                    RealCase{"letters", "Angle", 0.0f, false},
                    RealCase{"letters_glued", "10.0abc", 0.0f, false},
                    RealCase{"half_exponent", "1.5E", 0.0f, false},
                    RealCase{"two_points", "1.2.3", 0.0f, false},
                    RealCase{"beyond_single_precision", "1E60", 0.0f, false},
                    RealCase{"comma_glued", "10.5,11", 0.0f, false}),
    [](const testing::TestParamInfo<RealCase>& info) { return info.param.name; });
