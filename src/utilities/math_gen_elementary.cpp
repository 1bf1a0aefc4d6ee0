/*
 * Scalar helpers in double and single precision, most of them thin wrappers around <cmath>. Degree
 * trigonometry scales with double constants. The Bessel approximations evaluate ratios of
 * polynomials with horner. The integer routines saturate at INT_MAX instead of overflowing, and
 * pythag and rtan are templates instantiated in both precisions by their _dp and _sp entry points.
 */
#include "utilities/math_gen_elementary.h"

#include <climits>
#include <cmath>
#include <limits>

#include "utilities/math_gen_state.h"

namespace {

// Both precisions convert with these double values.
constexpr double to_degrees = 57.29577951308232;
constexpr double to_radians = 0.017453292519943295;
constexpr double pi = 3.141592653589793;
constexpr double half_pi = 1.5707963267948966;
// A fixed zero threshold (the single value of 1e-5), not the tolerance epsg.
constexpr double zero_threshold = static_cast<double>(1.0e-5f);

// Horner's rule from the highest power down; c[0] is the constant term.
template <std::size_t N>
double horner(const double (&c)[N], double y) {
  // k-- > 0 decrements before the body, so k runs from N - 2 down to 0 without unsigned
  // wraparound; e.g. c = {1, 2, 3}, y = 2 gives 3, then 8, then 17.
  double sum = c[N - 1];
  for (std::size_t k = N - 1; k-- > 0;) sum = sum * y + c[k];
  return sum;
}

// Factors out the larger magnitude, so only a ratio of at most 1 is squared; e.g. a = 3, b = 4
// takes the second branch: 4 * sqrt(1 + 0.5625) = 5.
template <typename Real>
Real pythag(Real a, Real b) {
  const Real absa = std::fabs(a);
  const Real absb = std::fabs(b);
  const Real underflow_guard = std::numeric_limits<Real>::min();
  if (absa > absb) {
    const Real ratio = absb / absa;
    const Real root = std::sqrt(Real(1) + ratio * ratio);
    return absa * root;
  }
  // Here |b| >= |a|; a b below the smallest normal value returns 0 instead of dividing by zero or
  // by a denormal.
  if (absb < underflow_guard) return Real(0);
  const Real ratio = absa / absb;
  const Real root = std::sqrt(Real(1) + ratio * ratio);
  return absb * root;
}

// Real is the precision of every stored value; pi and the conversion stay double.
template <typename Real>
Real rtan(Real y, Real x, bool degrees) {
  const Real ax = std::fabs(x);
  const Real ay = std::fabs(y);
  Real angle;
  if (ax < zero_threshold) {
    if (ay < zero_threshold) return Real(0);
    angle = static_cast<Real>(half_pi);
  } else {
    Real t;
    if (ay < ax) {
      t = std::atan(ay / ax);
    } else {
      const Real arc = std::atan(ax / ay);
      t = static_cast<Real>(half_pi - arc);
    }
    if (x < 0) t = static_cast<Real>(pi - t);
    angle = t;
  }
  if (y < 0) angle = -angle;
  // The product is taken in double before narrowing to Real.
  if (degrees) angle = static_cast<Real>(angle * to_degrees);
  return angle;
}

}  // namespace

// Arguments outside [-1, 1] return the end angles instead of acos's NaN; a NaN fails both tests
// and reaches acos.
double acosd_dp(double x) {
  if (x > 1.0) return 0.0;
  if (x < -1.0) return 180.0;
  return std::acos(x) * to_degrees;
}

float acosd_sp(float x) {
  if (x > 1.0f) return 0.0f;
  if (x < -1.0f) return 180.0f;
  // acos is taken in float; only the degree scaling is done in double before narrowing.
  return static_cast<float>(std::acos(x) * to_degrees);
}

double asind_dp(double x) {
  if (x > 1.0) return 90.0;
  if (x < -1.0) return -90.0;
  return std::asin(x) * to_degrees;
}

float asind_sp(float x) {
  if (x > 1.0f) return 90.0f;
  if (x < -1.0f) return -90.0f;
  return static_cast<float>(std::asin(x) * to_degrees);
}

double atand_dp(double x) { return std::atan(x) * to_degrees; }

float atand_sp(float x) { return static_cast<float>(std::atan(x) * to_degrees); }

double atan2d_dp(double y, double x) { return std::atan2(y, x) * to_degrees; }

float atan2d_sp(float y, float x) { return static_cast<float>(std::atan2(y, x) * to_degrees); }

double cosd_dp(double degrees) { return std::cos(degrees * to_radians); }

// The conversion to radians is done in double and narrowed, so cos itself runs in float.
float cosd_sp(float degrees) { return std::cos(static_cast<float>(degrees * to_radians)); }

double sind_dp(double degrees) { return std::sin(degrees * to_radians); }

float sind_sp(float degrees) { return std::sin(static_cast<float>(degrees * to_radians)); }

double tand_dp(double degrees) { return std::tan(degrees * to_radians); }

float tand_sp(float degrees) { return std::tan(static_cast<float>(degrees * to_radians)); }

// The rational (|x| < 8) and asymptotic (|x| >= 8) approximations of Numerical Recipes.
float bessj0(float x) {
  static constexpr double r[] = {57568490574.0, -13362590354.0, 651619640.7,
                                 -11214424.18,  77392.33017,    -184.9052456};
  static constexpr double s[] = {57568490411.0, 1029532985.0, 9494680.718,
                                 59272.64853,   267.8532712,  1.0};
  static constexpr double p[] = {1.0, -0.1098628627e-2, 0.2734510407e-4, -0.2073370639e-5,
                                 0.2093887211e-6};
  static constexpr double q[] = {-0.1562499995e-1, 0.1430488765e-3, -0.6911147651e-5,
                                 0.7621095161e-6, -0.934945152e-7};
  const float ax = std::fabs(x);
  // Below 1e-5, J0 is taken as exactly 1.
  if (ax < 1.0e-5f) return 1.0f;
  if (ax < 8.0f) {
    // Both polynomials take y = x^2 in double; their quotient is the approximation for |x| < 8.
    const double y = static_cast<double>(x) * x;
    return static_cast<float>(horner(r, y) / horner(s, y));
  }
  // The asymptotic form uses z = 8 / |x|: the polynomials in z^2 weight the cosine and sine of the
  // shifted argument xx.
  const float z = 8.0f / ax;
  const double y = static_cast<double>(z) * z;
  const float xx = ax - 0.785398164f;
  const float root = std::sqrt(0.636619772f / ax);
  return static_cast<float>(root * (std::cos(xx) * horner(p, y) - z * std::sin(xx) * horner(q, y)));
}

float bessj1(float x) {
  static constexpr double r[] = {72362614232.0, -7895059235.0, 242396853.1,
                                 -2972611.439,  15704.48260,   -30.16036606};
  static constexpr double s[] = {144725228442.0, 2300535178.0, 18583304.74,
                                 99447.43394,    376.9991397,  1.0};
  static constexpr double p[] = {1.0, 0.183105e-2, -0.3516396496e-4, 0.2457520174e-5,
                                 -0.240337019e-6};
  static constexpr double q[] = {0.04687499995, -0.2002690873e-3, 0.8449199096e-5,
                                 -0.88228987e-6, 0.105787412e-6};
  const float ax = std::fabs(x);
  // Below 1e-5, J1 is taken as 0.
  if (ax < 1.0e-5f) return 0.0f;
  if (ax < 8.0f) {
    const double y = static_cast<double>(x) * x;
    return static_cast<float>(x * horner(r, y) / horner(s, y));
  }
  const float z = 8.0f / ax;
  const double y = static_cast<double>(z) * z;
  const float xx = ax - 2.356194491f;
  const float root = std::sqrt(0.636619772f / ax);
  const float value =
      static_cast<float>(root * (std::cos(xx) * horner(p, y) - z * std::sin(xx) * horner(q, y)));
  // The asymptotic form is computed for |x|; J1 being odd, the sign of x is restored.
  return x < 0.0f ? -value : value;
}

int factorial(int n) {
  // 12! is the largest factorial of a 32-bit integer; a larger one is reported as the
  // largest integer rather than wrapped round to a wrong value.
  const long long m = n < 0 ? -static_cast<long long>(n) : n;
  // m is |n| taken in long long, where -INT_MIN fits; e.g. n = -5 gives 120 and n = 13 gives
  // INT_MAX.
  if (m > 12) return INT_MAX;
  int f = 1;
  for (int k = static_cast<int>(m); k >= 2; --k) f *= k;
  return f;
}

// (u, v) becomes (v, u mod v) until v is 0; e.g. (12, 18) goes (18, 12), (12, 6), (6, 0) and
// returns 6. pgcd(0, 0) returns 0.
int pgcd(int a, int b) {
  int u = a > b ? a : b;
  int v = a > b ? b : a;
  while (v != 0) {
    // u mod -1 is 0; asked of the machine with u = INT_MIN it traps.
    const int r = v == -1 ? 0 : u % v;
    u = v;
    v = r;
  }
  return u;
}

// Multiplies in each trial divisor once for every time it divides either remaining number; e.g.
// (4, 6): i = 2 gives 2 (u = 3, v = 2), again 2 (v = 1), then i = 3 gives 3, result 12.
int ppcm(int a, int b) {
  int u = a > b ? a : b;
  int v = a > b ? b : a;
  // A smaller argument of 0 or 1, or any negative one, returns the larger unchanged.
  if (v <= 1) return u;
  // The product is kept wide and reported as the largest integer once it passes it.
  long long result = 1;
  const auto times = [&result](long long factor) {
    result *= factor;
    // Clamping one past INT_MAX keeps the next product within long long and still marks the result
    // as too large.
    if (result > INT_MAX) result = INT_MAX + 1LL;
  };
  const int k = static_cast<int>(std::sqrt(static_cast<float>(u)));
  for (int i = 2; i <= k + 1; ++i) {
    while (u % i == 0 || v % i == 0) {
      times(i);
      if (u % i == 0) u /= i;
      if (v % i == 0) v /= i;
    }
  }
  if (u > 1) times(u);
  // A leftover v equal to the leftover u is the same factor and is taken once.
  if (v > 1 && v != u) times(v);
  return result > INT_MAX ? INT_MAX : static_cast<int>(result);
}

// Uses the shared tolerance epsg, unlike the fixed thresholds elsewhere in this file.
bool negligibler(float x) { return std::fabs(x) <= epsg; }

bool negligiblec(std::complex<float> z) {
  // Modulus in double, so the squares of float parts cannot overflow.
  const double re = z.real();
  const double im = z.imag();
  return static_cast<float>(std::sqrt(re * re + im * im)) <= epsg;
}

double pythag_dp(double a, double b) { return pythag(a, b); }

float pythag_sp(float a, float b) { return pythag(a, b); }

void rtan_dp(double y, double x, double& angle) { angle = rtan(y, x, false); }

void rtan_dp(double y, double x, double& angle, std::string_view) { angle = rtan(y, x, true); }

void rtan_sp(float y, float x, float& angle) { angle = rtan(y, x, false); }

void rtan_sp(float y, float x, float& angle, std::string_view) { angle = rtan(y, x, true); }
