// The mathematics library's state and scalar functions, checked against identities and
// published values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <complex>
#include <numbers>

#include "utilities/math_gen.h"

// err_mathgen_text is a fixed 150-character field. init fills it with blanks and clears
// err_mathgen. set_err_mathgen raises the flag, pads a short message with blanks and keeps only
// the first 150 characters of a longer one.
TEST(MathState, ErrorStateStartsClearAndIsPaddedTo150) {
  init_err_mathgen();
  EXPECT_FALSE(err_mathgen);
  EXPECT_EQ(err_mathgen_text, std::string(150, ' '));
  set_err_mathgen(" something failed");
  EXPECT_TRUE(err_mathgen);
  EXPECT_EQ(err_mathgen_text.size(), 150u);
  EXPECT_EQ(err_mathgen_text.rfind(" something failed", 0), 0u);
  set_err_mathgen(std::string(200, 'x'));
  EXPECT_EQ(err_mathgen_text, std::string(150, 'x'));
  init_err_mathgen();
  EXPECT_FALSE(err_mathgen);
}

// negligibler includes its bound: |x| <= epsg holds at epsg itself, but the next float above
// fails. negligiblec uses the modulus: sqrt(3.6e-7 + 6.4e-7) = 1e-3 is equal to the bound, while
// 8.1e-4 pushes it past. NaN is never negligible.
TEST(MathState, EpsgBoundsTheNegligibleTests) {
  set_epsg_default();
  EXPECT_EQ(epsg, 1.0e-5f);
  EXPECT_TRUE(negligibler(epsg));
  EXPECT_TRUE(negligibler(-epsg));
  EXPECT_FALSE(negligibler(std::nextafter(epsg, 1.0f)));
  EXPECT_FALSE(negligibler(5.0e-4f));
  set_epsg(1.0e-3f);
  EXPECT_TRUE(negligibler(5.0e-4f));
  EXPECT_TRUE(negligiblec({6.0e-4f, 8.0e-4f}));   // modulus exactly 1e-3
  EXPECT_FALSE(negligiblec({6.0e-4f, 8.1e-4f}));
  // epsg is shared by everything that calls these tests, so the default is put back.
  set_epsg_default();
  EXPECT_FALSE(negligibler(5.0e-4f));
  EXPECT_FALSE(negligibler(std::nanf("")));
  // The squares are formed wide: a huge component is not negligible, not infinite.
  EXPECT_FALSE(negligiblec({3.0e38f, 3.0e38f}));
}

// An argument beyond plus or minus 1 is clamped to the nearest end of the domain instead of
// producing NaN. For example, acosd(1.5) is 0, acosd(-1.5) is 180, and asind(2) is 90.
TEST(MathElementary, ArcFunctionsInDegreesClampOutsideTheirDomain) {
  EXPECT_EQ(acosd_dp(1.5), 0.0);
  EXPECT_EQ(acosd_dp(-1.5), 180.0);
  EXPECT_DOUBLE_EQ(acosd_dp(1.0), 0.0);
  EXPECT_DOUBLE_EQ(acosd_dp(-1.0), 180.0);
  EXPECT_DOUBLE_EQ(acosd_dp(0.5), 60.0);
  EXPECT_EQ(asind_sp(2.0f), 90.0f);
  EXPECT_EQ(asind_sp(-2.0f), -90.0f);
  EXPECT_FLOAT_EQ(asind_sp(1.0f), 90.0f);
  EXPECT_FLOAT_EQ(asind_sp(-1.0f), -90.0f);
  EXPECT_FLOAT_EQ(acosd_sp(-2.0f), 180.0f);
  EXPECT_DOUBLE_EQ(asind_dp(0.5), 30.0);
  EXPECT_DOUBLE_EQ(atand_dp(1.0), 45.0);
  EXPECT_FLOAT_EQ(atand_sp(-1.0f), -45.0f);
}

// The first argument is y and the second is x, and the signs choose the quadrant. For example, (1,
// -1) gives 135 and (0, -1) gives 180.
TEST(MathElementary, Atan2dGivesTheAngleOfThePoint) {
  struct Case { double y, x, degrees; };
  for (const Case c : {Case{1, -1, 135}, Case{0, -1, 180}, Case{-1, -1, -135}, Case{1, 0, 90},
                       Case{0, 2, 0}, Case{-3, 0, -90}}) {
    EXPECT_NEAR(atan2d_dp(c.y, c.x), c.degrees, 1e-12) << c.y << "," << c.x;
    EXPECT_NEAR(atan2d_sp(float(c.y), float(c.x)), float(c.degrees), 1e-4) << c.y << "," << c.x;
  }
}

// The identity loop covers two full turns in steps of 7.5 degrees.
TEST(MathElementary, DirectFunctionsTakeDegrees) {
  EXPECT_NEAR(cosd_dp(60.0), 0.5, 1e-15);
  EXPECT_NEAR(tand_dp(45.0), 1.0, 1e-15);
  EXPECT_NEAR(sind_dp(30.0), 0.5, 1e-15);
  EXPECT_NEAR(cosd_sp(60.0f), 0.5f, 1e-6f);
  EXPECT_NEAR(sind_sp(-90.0f), -1.0f, 1e-6f);
  EXPECT_NEAR(tand_sp(135.0f), -1.0f, 1e-5f);
  for (double a = -360.0; a <= 360.0; a += 7.5)  // sin^2 + cos^2 = 1
    EXPECT_NEAR(sind_dp(a) * sind_dp(a) + cosd_dp(a) * cosd_dp(a), 1.0, 1e-15) << a;
}

// Abramowitz and Stegun, table 9.1.
TEST(MathElementary, BesselFunctionsMatchPublishedTables) {
  // J0 is even and J1 is odd, so the values at negative arguments are compared exactly with the
  // mirrored ones.
  struct Case { float x; double j0, j1; };
  for (const Case c : {Case{0.5f, 0.9384698072, 0.2422684577}, Case{1.0f, 0.7651976866, 0.4400505857},
                       Case{2.0f, 0.2238907791, 0.5767248078}, Case{3.0f, -0.2600519549, 0.3390589585},
                       Case{5.0f, -0.1775967713, -0.3275791376}, Case{8.0f, 0.1716508071, 0.2346363469},
                       Case{10.0f, -0.2459357645, 0.0434727462}, Case{20.0f, 0.1670246643, 0.0668331242}}) {
    EXPECT_NEAR(bessj0(c.x), c.j0, 1e-6) << c.x;
    EXPECT_NEAR(bessj1(c.x), c.j1, 1e-6) << c.x;
    EXPECT_EQ(bessj0(-c.x), bessj0(c.x)) << "even at " << c.x;
    EXPECT_EQ(bessj1(-c.x), -bessj1(c.x)) << "odd at " << c.x;
  }
}

// Arguments as small as plus or minus 9.9e-6 give exactly 1 and 0.
TEST(MathElementary, BesselFunctionsAtZeroAndAcrossTheSwitchAtEight) {
  for (float x : {0.0f, 9.9e-6f, -9.9e-6f}) {
    EXPECT_EQ(bessj0(x), 1.0f);
    EXPECT_EQ(bessj1(x), 0.0f);
  }
  // nextafter gives the largest float below 8, so the two evaluations straddle 8 and must agree
  // within 1e-6.
  const float below = std::nextafter(8.0f, 0.0f);
  EXPECT_NEAR(bessj0(below), bessj0(8.0f), 1e-6);
  EXPECT_NEAR(bessj1(below), bessj1(8.0f), 1e-6);
  EXPECT_NEAR(bessj0(8.0f), 0.17165, 1e-5);
  EXPECT_NEAR(bessj1(8.0f), 0.23464, 1e-5);
}

// The factorial is taken of |n|, so -5 gives 120. 12! = 479001600 is the largest that fits, since
// 13! = 6227020800 does not.
TEST(MathElementary, FactorialOfTheMagnitude) {
  struct Case { int n, f; };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{-1, 1}, Case{-5, 120}, Case{5, 120},
                       Case{12, 479001600}, Case{-12, 479001600}}) {
    EXPECT_EQ(factorial(c.n), c.f) << c.n;
  }
  // Past 12! the value does not fit in 32 bits: the largest integer, never a wrapped value.
  for (int n : {13, -13, 20, INT_MAX, INT_MIN}) EXPECT_EQ(factorial(n), INT_MAX) << n;
}

// pgcd is the greatest common divisor and ppcm the least common multiple. For example, 2310 and
// 637 share only 7, so their lcm is 2310 * 637 / 7 = 210210.
TEST(MathElementary, DivisorsAndMultiples) {
  struct Case { int a, b, gcd, lcm; };
  for (const Case c : {Case{12, 8, 4, 24}, Case{8, 12, 4, 24}, Case{7, 3, 1, 21}, Case{4, 6, 2, 12},
                       Case{7, 5, 1, 35}, Case{14, 7, 7, 14}, Case{9, 1, 1, 9}, Case{36, 48, 12, 144},
                       Case{97, 97, 97, 97}, Case{2 * 3 * 5 * 7 * 11, 13 * 49, 7, 2 * 3 * 5 * 7 * 11 * 13 * 7},
                       Case{65536, 46341, 1, INT_MAX}}) {
    // 65536 and 46341 are coprime and their product, 3037003776, exceeds INT_MAX, so ppcm returns
    // INT_MAX.
    EXPECT_EQ(pgcd(c.a, c.b), c.gcd) << c.a << "," << c.b;
    EXPECT_EQ(ppcm(c.a, c.b), c.lcm) << c.a << "," << c.b;
  }
  // A zero argument leaves the other one as the gcd, and for ppcm(0, 5) it gives 5.
  EXPECT_EQ(pgcd(9, 0), 9);
  EXPECT_EQ(pgcd(0, 0), 0);
  EXPECT_EQ(ppcm(0, 5), 5);
  // gcd x lcm = a x b wherever the lcm fits.
  for (int a = 1; a <= 60; ++a)
    for (int b = 1; b <= 60; ++b)
      ASSERT_EQ(static_cast<long long>(pgcd(a, b)) * ppcm(a, b), static_cast<long long>(a) * b)
          << a << "," << b;
}

// In C++, INT_MIN % -1 is undefined, so the pair INT_MIN and -1 must be handled without that
// remainder. pgcd(INT_MIN, 0) returns INT_MIN because its magnitude does not fit in an int. Only
// |pgcd| is fixed for mixed signs.
TEST(MathElementary, DivisorsAtTheIntegerLimits) {
  EXPECT_EQ(pgcd(INT_MIN, -1), -1);  // no trap on INT_MIN mod -1
  EXPECT_EQ(pgcd(-1, INT_MIN), -1);
  EXPECT_EQ(pgcd(INT_MIN, 0), INT_MIN);
  EXPECT_EQ(std::abs(pgcd(-12, 8)), 4);
  EXPECT_EQ(ppcm(INT_MAX, INT_MAX - 1), INT_MAX);  // far beyond 32 bits
  EXPECT_EQ(ppcm(INT_MAX, 2), INT_MAX);
  // 46337 * 46349 = 2147673613, just above INT_MAX = 2147483647, so ppcm returns INT_MAX.
  EXPECT_EQ(ppcm(46337, 46349), INT_MAX);  // coprime, the product does not fit
}

// Forming a^2 + b^2 directly would overflow double at 1e200 and underflow to zero at 3e-200, yet
// both results must stay accurate.
TEST(MathElementary, PythagAvoidsOverflowAndUnderflow) {
  EXPECT_EQ(pythag_dp(3.0, 4.0), 5.0);
  EXPECT_EQ(pythag_dp(-4.0, 3.0), 5.0);
  EXPECT_EQ(pythag_dp(0.0, 0.0), 0.0);
  EXPECT_NEAR(pythag_dp(1e200, 1e200) / 1e200, std::numbers::sqrt2, 1e-15);
  EXPECT_NEAR(pythag_dp(3e-200, 4e-200) / 1e-200, 5.0, 1e-14);
  EXPECT_EQ(pythag_sp(3.0f, 4.0f), 5.0f);
  EXPECT_NEAR(pythag_sp(3e30f, 4e30f) / 1e30f, 5.0f, 1e-6f);
  EXPECT_NEAR(pythag_sp(3e-30f, 4e-30f) / 1e-30f, 5.0f, 1e-5f);
  EXPECT_EQ(pythag_sp(0.0f, 1e-39f), 0.0f);  // both below the normal range
}

// The first argument is y and the second x, and the angle is measured from the positive x axis. It
// is in radians unless a fourth argument is given.
TEST(MathElementary, RtanGivesTheAngleFromThePositiveXAxis) {
  const double pi = std::numbers::pi;
  double angle = 99;
  // The origin gives 0 in both radians and degrees.
  rtan_dp(0.0, 0.0, angle);
  EXPECT_EQ(angle, 0.0);
  rtan_dp(0.0, 0.0, angle, "D");
  EXPECT_EQ(angle, 0.0);
  rtan_dp(1.0, 0.0, angle, "D");
  EXPECT_DOUBLE_EQ(angle, 90.0);
  rtan_dp(-1.0, 5.0e-6, angle);  // the small x counts as zero
  EXPECT_EQ(angle, -pi / 2);
  rtan_dp(-1.0, -1.0, angle, "");  // any fourth argument selects degrees
  EXPECT_DOUBLE_EQ(angle, -135.0);
  // (1, sqrt 3) is at 30 degrees, which is pi / 6. (sqrt 3, -1) lies in the second quadrant, at
  // 120 degrees, which is 2 pi / 3.
  rtan_dp(1.0, std::sqrt(3.0), angle);
  EXPECT_NEAR(angle, pi / 6, 1e-15);
  rtan_dp(std::sqrt(3.0), -1.0, angle);
  EXPECT_NEAR(angle, 2 * pi / 3, 1e-15);
  float fangle = 99;
  rtan_sp(-1.0f, -1.0f, fangle, "deg");
  EXPECT_FLOAT_EQ(fangle, -135.0f);
  rtan_sp(2.0f, 0.0f, fangle);
  EXPECT_EQ(fangle, static_cast<float>(pi / 2));
  rtan_sp(0.0f, 0.0f, fangle);
  EXPECT_EQ(fangle, 0.0f);
}
