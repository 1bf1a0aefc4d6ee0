/*
 * Vector and matrix helpers of the library: collinearity and equality tests, locations of
 * extremes, table lookup by bisection, outer product, trace, latitude fractions and whole-number
 * tests. Counts passed in are clamped to the arrays by vector_count or block_order. The real and
 * complex tests read epsg from the shared state, so set_epsg changes their outcome.
 */
#include "utilities/math_gen_vectors.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "utilities/math_gen_state.h"

namespace {

// A count never reaches past the arrays it is applied to.
template <typename A, typename B>
int vector_count(int n, const A& a, const B& b) {
  // A negative n becomes 0, so every loop over the count does nothing.
  return std::max(0, std::min({n, a.size(), b.size()}));
}

template <typename A, typename B>
int block_order(int n, const A& a, const B& b) {
  // The order of the leading square block that fits in both matrices.
  return std::max(0, std::min({n, a.rows(), a.cols(), b.rows(), b.cols()}));
}

float modulus(std::complex<float> z) {
  // The squares are formed in double, so large float parts do not overflow before the square root.
  const double re = z.real();
  const double im = z.imag();
  return static_cast<float>(std::sqrt(re * re + im * im));
}

// Index of the first element passing the significance test, 0 when none does.
template <typename T, typename Significant>
int first_significant(VectorView<const T> v, int n, Significant significant) {
  for (int i = 1; i <= n; ++i)
    if (significant(v(i))) return i;
  return 0;
}

// The extreme element, scanning from the last element so that the lowest index wins ties.
template <typename T, typename Better>
int extreme_location(VectorView<const T> v, T start, Better better_or_equal) {
  T extreme = start;
  int location = 0;
  // Scanning backwards with >= (or <=) lets each equal element replace one found later: for 3, 7,
  // 7 imaxloc gives 2. If nothing passes, as with an empty vector, the result is 0.
  for (int i = v.size(); i >= 1; --i) {
    if (better_or_equal(v(i), extreme)) {
      extreme = v(i);
      location = i;
    }
  }
  return location;
}

template <typename T>
int locate(VectorView<const T> xx, int n, T x) {
  n = std::max(0, std::min(n, xx.size()));
  if (n == 0) return 0;  // no table to read
  // The direction is read from the table's ends; a table with xx(1) == xx(n) counts as descending.
  const bool ascending = xx(1) < xx(n);
  int jl = 0;
  int ju = n + 1;
  // Keeps xx(jl) < x <= xx(ju) for an ascending table, with 0 and n + 1 as virtual ends. The
  // result is 0 below the table and n above it; for 1, 2, 3 and x = 2.5 it is 2, and for x = 2 it
  // is 1.
  while (ju - jl > 1) {
    const int jm = (ju + jl) / 2;
    if ((xx(jm) < x) == ascending)
      jl = jm;
    else
      ju = jm;
  }
  return jl;
}

template <typename T>
Matrix<T> outerprod(VectorView<const T> a, VectorView<const T> b) {
  Matrix<T> m(a.size(), b.size());
  for (int j = 1; j <= b.size(); ++j)
    for (int i = 1; i <= a.size(); ++i) m(i, j) = a(i) * b(j);
  return m;
}

// Distance to the nearest whole number, halves rounding away from zero: 2.5 gives 0.5.
float integer_distance(float x) { return std::fabs(std::round(x) - x); }

}  // namespace

bool co_linear_r(VectorView<const float> a, VectorView<const float> b, int n) {
  n = vector_count(n, a, b);
  const auto significant = [](float v) { return std::fabs(v) > epsg; };
  const int ia = first_significant(a, n, significant);
  const int ib = first_significant(b, n, significant);
  // The first significant positions must coincide; when neither vector has one, both are
  // negligible and count as collinear.
  if (ia != ib) return false;
  if (ia == 0) return true;
  // The ratio at that first position is the factor that every element must match within epsg.
  const double c = static_cast<double>(a(ia)) / b(ib);
  for (int i = 1; i <= n; ++i)
    if (std::fabs(a(i) - c * b(i)) > epsg) return false;
  return true;
}

bool co_linear_c(VectorView<const std::complex<float>> a, VectorView<const std::complex<float>> b,
                 int n) {
  n = vector_count(n, a, b);
  const auto significant = [](std::complex<float> v) { return modulus(v) > epsg; };
  const int ia = first_significant(a, n, significant);
  const int ib = first_significant(b, n, significant);
  if (ia != ib) return false;
  if (ia == 0) return true;
  const std::complex<double> aa(a(ia));
  const std::complex<double> bb(b(ib));
  // c = a/b, formed as a conj(b) / |b|^2.
  const std::complex<double> c = aa * std::conj(bb) / std::norm(bb);
  for (int i = 1; i <= n; ++i)
    if (std::abs(std::complex<double>(a(i)) - c * std::complex<double>(b(i))) > epsg) return false;
  return true;
}

bool co_linear_i(VectorView<const int> a, VectorView<const int> b, int n) {
  n = vector_count(n, a, b);
  const auto significant = [](int v) { return v != 0; };
  const int k = first_significant(a, n, significant);
  if (k != first_significant(b, n, significant)) return false;
  if (k == 0) return true;
  // Cross products, exact in 64 bits: a rounded real factor would accept (2,3) and (4,5).
  for (int i = 1; i <= n; ++i)
    if (static_cast<std::int64_t>(a(i)) * b(k) != static_cast<std::int64_t>(a(k)) * b(i))
      return false;
  return true;
}

bool equal_vector_i(VectorView<const int> a, VectorView<const int> b, int n) {
  n = vector_count(n, a, b);
  for (int i = 1; i <= n; ++i)
    if (a(i) != b(i)) return false;
  return true;
}

bool equal_vector_r(VectorView<const float> a, VectorView<const float> b, int n) {
  n = vector_count(n, a, b);
  for (int i = 1; i <= n; ++i)
    if (std::fabs(a(i) - b(i)) > epsg) return false;
  return true;
}

// Only the leading n x n block is compared, even for non-square arrays.
bool equal_matrix_i(MatrixView<const int> a, MatrixView<const int> b, int n) {
  n = block_order(n, a, b);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i)
      if (a(i, j) != b(i, j)) return false;
  return true;
}

bool equal_matrix_r(MatrixView<const float> a, MatrixView<const float> b, int n) {
  n = block_order(n, a, b);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i)
      if (std::fabs(a(i, j) - b(i, j)) > epsg) return false;
  return true;
}

int imaxloc_i(VectorView<const int> v) {
  return extreme_location(v, INT_MIN, [](int x, int m) { return x >= m; });
}

int imaxloc_r(VectorView<const float> v) {
  return extreme_location(v, -FLT_MAX, [](float x, float m) { return x >= m; });
}

int iminloc_i(VectorView<const int> v) {
  return extreme_location(v, INT_MAX, [](int x, int m) { return x <= m; });
}

int iminloc_r(VectorView<const float> v) {
  return extreme_location(v, FLT_MAX, [](float x, float m) { return x <= m; });
}

int locate_i(VectorView<const int> xx, int n, int x) { return locate(xx, n, x); }

int locate_r(VectorView<const float> xx, int n, float x) { return locate(xx, n, x); }

std::vector<float> modulo_lat(VectorView<const float> u) {
  std::vector<float> result(static_cast<std::size_t>(u.size()));
  for (int i = 1; i <= u.size(); ++i) {
    // Adding 10 before taking the fraction maps values above -10 into [0, 1): -0.25 becomes 9.75,
    // which gives 0.75.
    const float shifted = u(i) + 10.0f;
    result[static_cast<std::size_t>(i - 1)] = shifted - std::trunc(shifted);
  }
  return result;
}

Matrix<double> outerprod_dp(VectorView<const double> a, VectorView<const double> b) {
  return outerprod(a, b);
}

Matrix<float> outerprod_sp(VectorView<const float> a, VectorView<const float> b) {
  return outerprod(a, b);
}

int traza_i(MatrixView<const int> a) {
  // Kept wide and wrapped like the machine's integers, without overflow in between.
  std::int64_t sum = 0;
  for (int i = 1; i <= std::min(a.rows(), a.cols()); ++i) sum += a(i, i);
  return static_cast<int>(static_cast<std::uint32_t>(sum));
}

float traza_r(MatrixView<const float> a) {
  // Summed in double and rounded to float once at the end.
  double sum = 0.0;
  for (int i = 1; i <= std::min(a.rows(), a.cols()); ++i) sum += a(i, i);
  return static_cast<float>(sum);
}

std::complex<float> traza_c(MatrixView<const std::complex<float>> a) {
  std::complex<float> sum = 0.0f;
  for (int i = 1; i <= std::min(a.rows(), a.cols()); ++i) sum += a(i, i);
  return sum;
}

// nint as rounding half away from zero; beyond the 32-bit range every single is a whole
// number, and std::round says so where a 32-bit nint could not.
bool zbelongn(float x) { return integer_distance(x) <= epsg; }

bool zbelongv(VectorView<const float> v) {
  bool all = true;
  // Every element is checked, with no early exit; a NaN counts as not whole because the <= test
  // fails.
  for (int i = 1; i <= v.size(); ++i)
    if (!(integer_distance(v(i)) <= epsg)) all = false;
  return all;
}

bool zbelongm(MatrixView<const float> m) {
  bool all = true;
  for (int j = 1; j <= m.cols(); ++j)
    for (int i = 1; i <= m.rows(); ++i)
      if (!(integer_distance(m(i, j)) <= epsg)) all = false;
  return all;
}
