// The edit descriptors shared by the text writers: I, F and the free form of a real.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "utilities/fortran_output.h"

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(FortranOutput, IntegerFields) {
  EXPECT_EQ(fortran_i(7, 4), "   7");
  EXPECT_EQ(fortran_i(-12, 3), "-12");
  EXPECT_EQ(fortran_i(123, 2), "**");
  EXPECT_EQ(fortran_i(-10, 2), "**");
  EXPECT_EQ(fortran_i(5, 0), "");
}

TEST(FortranOutput, NintRoundsHalvesAwayFromZeroAndNeverConvertsTheUnrepresentable) {
  EXPECT_EQ(fortran_nint(2.5, 2), " 3");
  EXPECT_EQ(fortran_nint(-2.5, 2), "-3");
  EXPECT_EQ(fortran_nint(2.4999, 2), " 2");
  EXPECT_EQ(fortran_nint(1e30, 3), "***");
  EXPECT_EQ(fortran_nint(-1e300, 3), "***");
  EXPECT_EQ(fortran_nint(nan_value, 2), "**");
  EXPECT_EQ(fortran_nint(infinity, 2), "**");
  EXPECT_EQ(fortran_nint_i0(25.3), "25");
  EXPECT_EQ(fortran_nint_i0(-0.5), "-1");
  EXPECT_EQ(fortran_nint_i0(3e9), "*");
  EXPECT_EQ(fortran_nint_i0(nan_value), "*");
}

struct FixedCase {
  double x;
  int w, d;
  const char* text;
};

TEST(FortranOutput, FixedPointFields) {
  const FixedCase cases[] = {
      {1.23456f, 14, 5, "       1.23456"},
      {1234.4f, 13, 0, "        1234."},  // no decimals: the point stays
      {2.5, 4, 0, "  3."},                // halves away from zero
      {-2.5, 4, 0, " -3."},
      {0.125, 5, 2, " 0.13"},             // an exact half at the last decimal
      {0.5, 3, 2, ".50"},                 // the optional zero gives way to the field
      {0.5, 4, 2, "0.50"},
      {0.3, 2, 0, "0."},
      {-0.001, 5, 1, " -0.0"},
      {99.96, 5, 1, "100.0"},             // a carry into a new digit
      {1234.4f, 4, 0, "****"},            // too narrow
      {1e20, 10, 1, "**********"},
      {nan_value, 5, 1, "*****"},
      {-infinity, 5, 1, "*****"},
      {1.0, 3, 3, "***"},                 // d + 1 > w can never fit
  };
  for (const FixedCase& c : cases)
    EXPECT_EQ(fortran_f(c.x, c.w, c.d), c.text) << c.x << " F" << c.w << "." << c.d;
}

TEST(FortranOutput, FixedPointFieldWiderThanTheExactExpansion) {
  const std::string text = fortran_f(0.5, 1200, 1150);
  ASSERT_EQ(text.size(), 1200u);
  EXPECT_EQ(text.substr(text.size() - 1152, 6), "0.5000");
}

TEST(FortranOutput, FreeFormOfAReal) {
  EXPECT_EQ(fortran_free(2.5f), "   2.50000000    ");
  EXPECT_EQ(fortran_free(-1.0f), "  -1.00000000    ");
  EXPECT_EQ(fortran_free(0.5f), "  0.500000000    ");
  EXPECT_EQ(fortran_free(0.0f), "   0.00000000    ");
  EXPECT_EQ(fortran_free(1234567.0f), "   1234567.00    ");
  EXPECT_EQ(fortran_free(1.0e10f), "   1.00000000E+10");
  EXPECT_EQ(fortran_free(0.05f), "   5.00000007E-02");
  EXPECT_EQ(fortran_free(-3.0e-20f), "  -2.99999990E-20");
  EXPECT_EQ(fortran_free(std::numeric_limits<float>::quiet_NaN()), " " + std::string(16, '*'));
  EXPECT_EQ(fortran_free(-std::numeric_limits<float>::infinity()), " " + std::string(16, '*'));
}

}  // namespace
