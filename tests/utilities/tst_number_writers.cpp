// Value(uncertainty) and fraction writers.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "utilities/fixed_text.h"
#include "utilities/math_gen.h"
#include "utilities/number_writers.h"
#include "utilities/string_utilities_numbers.h"

namespace {

// These constants supply the non-finite inputs used by the asterisk cases below.
constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

// The helper writes into a blank text of fixed length, checks that setnum_std kept that length,
// and strips the trailing blanks. The expected texts keep their leading blank or minus sign, so
// trimmed must leave leading blanks in place.
std::string with_uncertainty(float value, float uncertainty, size_t length = 30) {
  std::string text(length, ' ');
  setnum_std(value, uncertainty, text);
  EXPECT_EQ(text.size(), length);
  return trimmed(text);
}

struct StdCase {
  float value, uncertainty;
  const char* text;
};

TEST(SetnumStd, WritesValueWithItsUncertainty) {
  // The uncertainty is written as an integer in units of the value's last decimal place. For
  // 1.23456 ± 0.0012, the value is rounded to four decimals, 1.2346, and the uncertainty becomes
  // 12. Positive values take a leading blank where negatives take a minus. With zero uncertainty
  // the value is written alone.
  const StdCase cases[] = {
      {1.23456f, 0.0012f, " 1.2346(12)"},
      {1.23456f, 0.003f, " 1.235(3)"},
      {1.23456f, 0.00196f, " 1.2346(20)"},
      {-1.26f, 0.25f, "-1.3(3)"},
      {1234.4f, 25.3f, " 1234(25)"},
      {2.5f, 0.0001f, " 2.50000(10)"},
      {12.4f, 2.0f, " 12(2)"},     // exactly 2 needs no scaling
      {12.4f, 1.99f, " 12.4(20)"},
      {-0.001f, 0.25f, "-0.0(3)"},
      {123456.0f, 1.5e-7f, " *************(15)"},  // more decimals than the field holds
      {1.23456f, 0.0f, " 1.23456"},
      {-1.23456f, 0.0f, "-1.23456"},
      {1234567.0f, 0.0f, " 1234567.00"},  // beyond 999999: the free form
      {1.0e10f, 0.0f, " 1.00000000E+10"},
  };
  for (const StdCase& c : cases)
    EXPECT_EQ(with_uncertainty(c.value, c.uncertainty), c.text)
        << c.value << " +- " << c.uncertainty;
}

// Only the magnitude of the uncertainty is used. An infinite one gives (*) with the value rounded
// to a whole number.
TEST(SetnumStd, NegativeUncertaintyIsWrittenAsItsMagnitude) {
  EXPECT_EQ(with_uncertainty(1.23456f, -0.0012f), " 1.2346(12)");
  EXPECT_EQ(with_uncertainty(1.23456f, -infinity), " 1(*)");
}

TEST(SetnumStd, NotANumberAndHugeValuesGiveAsterisks) {
  // A NaN value with zero uncertainty fills the field with asterisks. A value too large to write
  // keeps its uncertainty digits after the asterisks.
  EXPECT_EQ(with_uncertainty(nan_value, 0.0f), " ****************");
  EXPECT_EQ(with_uncertainty(infinity, 0.5f), " *****************(5)");
  EXPECT_EQ(with_uncertainty(1.0e20f, 0.5f), " *****************(5)");
  // A NaN or huge uncertainty gives (*), and 1.5 is rounded to 2.
  EXPECT_EQ(with_uncertainty(1.5f, nan_value), " 2(*)");
  EXPECT_EQ(with_uncertainty(1.5f, 1.0e30f), " 2(*)");
}

TEST(SetnumStd, ShortTextIsCutNotOverrun) {
  // The written text is cut at the string's length, never extended: five characters keep " 1.23",
  // and a length of 0 gives nothing.
  EXPECT_EQ(with_uncertainty(1.23456f, 0.0012f, 5), " 1.23");
  EXPECT_EQ(with_uncertainty(1.23456f, 0.0f, 3), " 1.");
  EXPECT_EQ(with_uncertainty(1.23456f, 0.0012f, 0), "");
}

// The text is read back with getnum_std. The value must come back within one uncertainty and the
// uncertainty within 10 percent, since writing rounds both. For example, 1234.4 ± 25.3 is written
// as 1234(25).
TEST(SetnumStd, ReadsBackWithGetnumStd) {
  const StdCase cases[] = {{1.23456f, 0.0012f, ""}, {-7.5f, 0.3f, ""}, {1234.4f, 25.3f, ""}};
  for (const StdCase& c : cases) {
    std::string text(30, ' ');
    setnum_std(c.value, c.uncertainty, text);
    std::array<float, 2> values{}, uncertainties{};
    int count = 0;
    getnum_std(text, values, uncertainties, count);
    ASSERT_EQ(count, 1) << text;
    EXPECT_NEAR(values[0], c.value, c.uncertainty) << text;
    EXPECT_NEAR(uncertainties[0], c.uncertainty, 0.1f * c.uncertainty) << text;
  }
}

// One-digit results are 4 characters and two-digit results 6, each padded with blanks.
struct FractionCase {
  float x;
  const char* one_digit;
  const char* two_digits;
};

TEST(Fractions, SignedIntegersAndSmallFractions) {
  const FractionCase cases[] = {
      {0.5f, "+1/2", "+1/2  "},
      {2.0f / 3.0f, "+2/3", "+2/3  "},
      {1.0f / 7.0f, "+1/7", "+1/7  "},
      {-0.75f, "-3/4", "-3/4  "},
      {0.1f, "**/*", "+1/10 "},
      {1.0f / 24.0f, "**/*", "+1/24 "},
      {-11.0f / 24.0f, "**/*", "-11/24"},
      {0.01f, "**/*", "***/**"},
      {-2.0f, "-2  ", "-2    "},
      {0.0f, " 0  ", " 0    "},
      {3.000001f, "+3  ", "+3    "},
      {10.0f, "+*  ", "+10   "},
      {-10.0f, "**  ", "-10   "},
      {25.0f, "+*  ", "+25   "},
      {-15.0f, "**  ", "-15   "},
      {100.0f, "+*  ", "+**   "},
      {-100.0f, "**  ", "***   "},
      {1.0e30f, "+*  ", "+**   "},
      {nan_value, "**/*", "***/**"},
      {infinity, "**/*", "***/**"},
      {-infinity, "**/*", "***/**"},
  };
  for (const FractionCase& c : cases) {
    std::string one, two;
    get_fraction_1dig(c.x, one);
    get_fraction_2dig(c.x, two);
    EXPECT_EQ(one, c.one_digit) << c.x;
    EXPECT_EQ(two, c.two_digits) << c.x;
  }
}

// 0.33 differs from 1/3 by about 0.0033. A tolerance of 0.01 accepts that difference; the default
// does not.
TEST(Fractions, FollowTheLibraryTolerance) {
  std::string text;
  set_epsg(0.01f);
  get_fraction_1dig(0.33f, text);
  EXPECT_EQ(text, "+1/3");
  set_epsg_default();
  get_fraction_1dig(0.33f, text);
  EXPECT_EQ(text, "**/*");
}

TEST(Fractions, CoordinateTriplets) {
  // Each one-digit coordinate takes four characters after a comma, with a blank where a positive
  // sign would go. 1.5 becomes 3/2, and the rest of the 20-character text is blanked.
  std::string text(20, ' ');
  frac_trans_1dig(0.5f, 0.0f, -0.25f, text);
  EXPECT_EQ(text, "( 1/2, 0  ,-1/4)    ");
  frac_trans_1dig(1.5f, 0.1f, 2.0f, text);
  EXPECT_EQ(text, "( 3/2,**/*, 2  )    ");

  // The two-digit form packs the coordinates with no blanks and no plus signs.
  std::string packed(30, ' ');
  frac_trans_2dig(0.5f, 0.0f, -0.25f, packed);
  EXPECT_EQ(trimmed(packed), "(1/2,0,-1/4)");
  frac_trans_2dig(1.0f / 12.0f, 2.0f, -11.0f / 24.0f, packed);
  EXPECT_EQ(trimmed(packed), "(1/12,2,-11/24)");
}

TEST(Fractions, ShortTripletTextIsCut) {
  // A text too short for the triplet is cut at its own length: 6 characters for the one-digit form
  // and 4 for the two-digit form.
  std::string text(6, ' ');
  frac_trans_1dig(0.5f, 0.0f, -0.25f, text);
  EXPECT_EQ(text, "( 1/2,");
  std::string packed(4, ' ');
  frac_trans_2dig(0.5f, 0.0f, -0.25f, packed);
  EXPECT_EQ(packed, "(1/2");
}

}  // namespace
