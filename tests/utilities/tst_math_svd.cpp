// Singular value decomposition, rank and linear dependence: A = U diag(w) V^T with
// orthonormal factors, known singular values, and the small cases the library pins down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <utility>
#include <vector>

#include "utilities/math_gen.h"

using cplx = std::complex<float>;

namespace {

template <typename Real>
Matrix<Real> sample(int m, int n, unsigned seed) {
  // Same generator and value range as the LU sample, with a seed chosen by the caller.
  Matrix<Real> a(m, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= m; ++i) {
      seed = seed * 1103515245u + 12345u;
      a(i, j) = static_cast<Real>((seed >> 8) % 2001u) / Real(100) - Real(10);
    }
  return a;
}

// The overloads let the template call one name for either precision.
void decompose(Matrix<double>& a, std::vector<double>& w, Matrix<double>& v) { svdcmp_dp(a, w, v); }
void decompose(Matrix<float>& a, std::vector<float>& w, Matrix<float>& v) { svdcmp_sp(a, w, v); }

// A = U diag(w) V^T, V^T V = I, U^T U = I on the columns with a non-zero singular value.
template <typename Real>
void expect_decomposition(const Matrix<Real>& original, double tolerance) {
  const int m = original.rows(), n = original.cols();
  // svdcmp overwrites its matrix with U, so the factorisation works on a copy.
  Matrix<Real> u = original;
  std::vector<Real> w(n);
  Matrix<Real> v(n, n);
  decompose(u, w, v);
  ASSERT_FALSE(err_mathgen);
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) {
      double sum = 0;
      // A(i, j) = sum over k of U(i,k) w_k V(j,k); V is indexed by (j, k) because it enters
      // transposed.
      for (int k = 1; k <= n; ++k) sum += static_cast<double>(u(i, k)) * w[k - 1] * v(j, k);
      EXPECT_NEAR(sum, original(i, j), tolerance) << m << "x" << n << " (" << i << "," << j << ")";
    }
  for (int k = 1; k <= n; ++k) {
    // Singular values must not be negative.
    EXPECT_GE(w[k - 1], 0);
    for (int l = 1; l <= n; ++l) {
      double vv = 0, uu = 0;
      for (int r = 1; r <= n; ++r) vv += static_cast<double>(v(r, k)) * v(r, l);
      for (int r = 1; r <= m; ++r) uu += static_cast<double>(u(r, k)) * u(r, l);
      EXPECT_NEAR(vv, k == l ? 1.0 : 0.0, tolerance) << "V " << k << "," << l;
      // Orthonormality of U is checked only between columns with a singular value above 1e-3. For
      // wide shapes such as 3 x 5, U has m rows, so no more than m of its n columns can be
      // orthonormal.
      if (w[k - 1] > 1e-3 && w[l - 1] > 1e-3) {
        EXPECT_NEAR(uu, k == l ? 1.0 : 0.0, tolerance);
      }
    }
  }
}

}  // namespace

TEST(MathSvd, FactorsReproduceTheMatrix) {
  for (const auto& shape : {std::pair{5, 3}, std::pair{3, 3}, std::pair{3, 5}, std::pair{8, 6},
                            std::pair{1, 4}, std::pair{4, 1}}) {
    // Different seeds for double and float, with tolerances suited to each precision.
    expect_decomposition(sample<double>(shape.first, shape.second, 3), 1e-12);
    expect_decomposition(sample<float>(shape.first, shape.second, 5), 5e-5);
  }
  // A rank-deficient matrix: the third column is the sum of the first two.
  Matrix<double> deficient = sample<double>(5, 3, 9);
  // The dependent column leaves one singular value near zero; the reconstruction must still hold.
  for (int i = 1; i <= 5; ++i) deficient(i, 3) = deficient(i, 1) + deficient(i, 2);
  expect_decomposition(deficient, 1e-12);
}

TEST(MathSvd, KnownSingularValues) {
  // [[3, 0], [4, 5]]: A^T A has eigenvalues 45 and 5.
  auto a = Matrix<double>::from_rows({{3, 0}, {4, 5}});
  std::vector<double> w(2);
  Matrix<double> v(2, 2);
  svdcmp_dp(a, w, v);
  // svdcmp does not order the singular values, as the unsorted case below shows.
  std::sort(w.begin(), w.end());
  // sqrt(5)*sqrt(45) = 15 = |det|.
  EXPECT_NEAR(w[0], std::sqrt(5.0), 1e-14);
  EXPECT_NEAR(w[1], std::sqrt(45.0), 1e-14);

  // Unsorted: diag(1, 3) gives w = (1, 3) with U and V the negated identity.
  auto d = Matrix<float>::from_rows({{1, 0}, {0, 3}});
  std::vector<float> wf(2);
  Matrix<float> vf(2, 2);
  svdcmp_sp(d, wf, vf);
  EXPECT_EQ(wf, (std::vector<float>{1, 3}));
  const auto minus_identity = Matrix<float>::from_rows({{-1, 0}, {0, -1}});
  // The matrix argument now holds U.
  EXPECT_EQ(d, minus_identity);
  EXPECT_EQ(vf, minus_identity);
}

TEST(MathSvd, OneByOneAndZeroMatrices) {
  struct Case { double x, u, w, v; };
  // w is never negative, so the sign of x goes to U or V: -1*2.5*-1 = 2.5 and -1*4*1 = -4.
  for (const Case c : {Case{2.5, -1, 2.5, -1}, Case{-4, -1, 4, 1}}) {
    auto a = Matrix<double>::from_rows({{c.x}});
    std::vector<double> w(1);
    Matrix<double> v(1, 1);
    svdcmp_dp(a, w, v);
    EXPECT_EQ(a(1, 1), c.u) << c.x;
    EXPECT_EQ(w[0], c.w) << c.x;
    EXPECT_EQ(v(1, 1), c.v) << c.x;
  }
  for (const auto& shape : {std::pair{3, 2}, std::pair{2, 3}}) {
    Matrix<float> zero(shape.first, shape.second);
    // w and v are filled with 7 so the checks show the call overwrote them.
    std::vector<float> w(shape.second, 7.0f);
    Matrix<float> v(shape.second, shape.second, 7.0f);
    svdcmp_sp(zero, w, v);
    EXPECT_EQ(w, std::vector<float>(shape.second, 0.0f));
    EXPECT_EQ(v, Matrix<float>::identity(shape.second));
    // For a zero matrix, U gets ones on its leading diagonal and zeros elsewhere.
    for (int i = 1; i <= shape.first; ++i)
      for (int j = 1; j <= shape.second; ++j) EXPECT_EQ(zero(i, j), i == j ? 1.0f : 0.0f);
    int r = -1;
    // With tolerance 0 every zero singular value fails the strict test, so the rank is 0.
    rank_sp(Matrix<float>(shape.first, shape.second), 0.0f, r);
    EXPECT_EQ(r, 0);
  }
}

TEST(MathSvd, RankCountsStrictlyAboveTheTolerance) {
  // The singular values are 2 and 1.
  const auto a = Matrix<double>::from_rows({{2, 0}, {0, 1}, {0, 0}});
  struct Case { double tol; int rank; };
  // Only values strictly above tol count: 2 is not above 2.0, so that case gives 0. A 3 x 2 matrix
  // has two singular values, so even a negative tolerance gives 2.
  for (const Case c : {Case{1.0, 1}, Case{0.5, 2}, Case{2.0, 0}, Case{-1.0, 2}}) {
    int r = -1;
    rank_dp(a, c.tol, r);
    EXPECT_EQ(r, c.rank) << c.tol;
  }
  Matrix<float> deficient = sample<float>(4, 3, 1);
  // Column 3 is 2*c1 - c2, so one singular value is near zero, below the 1e-4 tolerance.
  for (int i = 1; i <= 4; ++i) deficient(i, 3) = 2 * deficient(i, 1) - deficient(i, 2);
  const Matrix<float> kept = deficient;
  int r = 0;
  rank_sp(deficient, 1e-4f, r);
  EXPECT_EQ(r, 2);
  EXPECT_EQ(deficient, kept);  // the input is not changed
}

TEST(MathSvd, ErrorsAreReported) {
  auto a = sample<double>(4, 3, 2);
  const auto kept = a;
  // A 4 x 3 matrix needs three singular values; w has two.
  std::vector<double> w(2, 5.0);
  Matrix<double> v(3, 3, 5.0);
  svdcmp_dp(a, w, v);
  EXPECT_TRUE(err_mathgen);
  EXPECT_EQ(err_mathgen_text.rfind(
                " => Physical dimensions of arguments in SVDcmp_dp are not compatible", 0), 0u);
  EXPECT_EQ(a, kept);
  EXPECT_EQ(w, std::vector<double>(2, 5.0));
  auto af = sample<float>(2, 2, 2);
  std::vector<float> wf(2);
  // V must be square of order 2; 2 x 3 is rejected.
  Matrix<float> vf(2, 3);
  svdcmp_sp(af, wf, vf);
  EXPECT_EQ(err_mathgen_text.rfind(
                " => Physical dimensions of arguments in SVDcmp_sp are not compatible", 0), 0u);

  // Values that compare with nothing never converge; the search for a small element stops
  // at the first column instead of reading before it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto bad = Matrix<double>::from_rows({{1, 2}, {nan, 4}});
  std::vector<double> w2(2);
  Matrix<double> v2(2, 2);
  svdcmp_dp(bad, w2, v2);
  EXPECT_TRUE(err_mathgen);
  EXPECT_EQ(err_mathgen_text.rfind(" => SVDcmp_dp: convergence not reached !", 0), 0u);
  // The full length of the message is pinned too, so any change to its text shows up.
  EXPECT_EQ(err_mathgen_text.size(), 150u);
  int r = -1;
  // rank_sp goes through svdcmp_sp: the infinity stops convergence, the rank reads 0, and the
  // single-precision message is left behind.
  rank_sp(Matrix<float>::from_rows({{1, std::numeric_limits<float>::infinity()}, {3, 4}}), 0.0f, r);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(err_mathgen_text.rfind(" => SVDcmp_sp: convergence not reached !", 0), 0u);
}

TEST(MathSvd, LinearDependenceOfRealAndIntegerVectors) {
  const auto rows = Matrix<float>::from_rows({{1, 0, 0}, {0, 1, 0}});
  bool dependent = false;
  // x has length nc = 3, so it joins the two rows; {1, 1, 0} is their sum.
  linear_dependentr(std::vector<float>{1, 1, 0}, 3, rows, 2, 3, dependent);
  EXPECT_TRUE(dependent);
  EXPECT_FALSE(err_mathgen);
  linear_dependentr(std::vector<float>{0, 0, 1}, 3, rows, 2, 3, dependent);
  EXPECT_FALSE(dependent);
  // Columns: x of length nr joins the columns of a 3 x 1 matrix.
  const auto column = Matrix<float>::from_rows({{1}, {2}, {3}});
  // Length nr = 3 makes x join the column; it is -2 times it.
  linear_dependentr(std::vector<float>{-2, -4, -6}, 3, column, 3, 1, dependent);
  EXPECT_TRUE(dependent);
  linear_dependentr(std::vector<float>{1, 0, 0}, 3, column, 3, 1, dependent);
  EXPECT_FALSE(dependent);
  // More vectors than their length are dependent without any computation.
  set_err_mathgen(" from before");
  // x of length nc = 2 joins three rows of length 2: four vectors in two dimensions.
  linear_dependentr(std::vector<float>{0, 0}, 2, Matrix<float>(3, 2), 3, 2, dependent);
  EXPECT_TRUE(dependent);
  // This short cut clears the earlier error.
  EXPECT_FALSE(err_mathgen);

  const auto irows = Matrix<int>::from_rows({{1, 2, 3}, {0, 1, 1}});
  linear_dependenti(std::vector<int>{2, 5, 7}, 3, irows, 2, 3, dependent);  // 2 r1 + r2
  EXPECT_TRUE(dependent);
  linear_dependenti(std::vector<int>{2, 5, 8}, 3, irows, 2, 3, dependent);
  EXPECT_FALSE(dependent);
}

TEST(MathSvd, LinearDependenceOfComplexVectors) {
  const cplx i(0, 1);
  const auto row = Matrix<cplx>::from_rows({{cplx(1, 0), cplx(0, 0)}});
  bool dependent = false;
  linear_dependentc(std::vector<cplx>{i, 0}, 2, row, 1, 2, dependent);  // i times the row
  EXPECT_TRUE(dependent);
  linear_dependentc(std::vector<cplx>{0, 1}, 2, row, 1, 2, dependent);
  EXPECT_FALSE(dependent);
  const auto column = Matrix<cplx>::from_rows({{cplx(1, 1)}, {cplx(2, 0)}, {cplx(0, -1)}});
  // x is (2 - i) times the column.
  linear_dependentc(std::vector<cplx>{(2.0f - i) * cplx(1, 1), (2.0f - i) * 2.0f, (2.0f - i) * -i},
                    3, column, 3, 1, dependent);
  EXPECT_TRUE(dependent);
  linear_dependentc(std::vector<cplx>{1, 0, 0}, 3, column, 3, 1, dependent);
  EXPECT_FALSE(dependent);
}

TEST(MathSvd, LinearDependenceMessages) {
  bool dependent = false;
  const auto a = Matrix<float>::from_rows({{1, 0, 0}, {0, 1, 0}});
  // Length 4 matches neither nr = 2 nor nc = 3; the flag is still set to dependent.
  linear_dependentr(std::vector<float>{1, 2, 3, 4}, 4, a, 2, 3, dependent);
  EXPECT_TRUE(dependent);
  EXPECT_EQ(err_mathgen_text.rfind(
                " Linear_DependentR: input dimension of vector incompatible with matrix", 0), 0u);
  dependent = false;
  // nr = 3 disagrees with the two rows of a, which is the other error.
  linear_dependentr(std::vector<float>{1, 2, 3}, 3, a, 3, 3, dependent);
  EXPECT_TRUE(dependent);
  EXPECT_EQ(err_mathgen_text.rfind(
                " Linear_DependentR: Error in dimension of input matrix or vector", 0), 0u);
  // The declared length 3 disagrees with the vector's two elements.
  linear_dependenti(std::vector<int>{1, 2}, 3, Matrix<int>(2, 3), 2, 3, dependent);
  EXPECT_EQ(err_mathgen_text.rfind(
                " Linear_DependentI: Error in dimension of input matrix or vector", 0), 0u);
  // The length agrees, but 1 matches neither nr nor nc.
  linear_dependenti(std::vector<int>{1}, 1, Matrix<int>(2, 3), 2, 3, dependent);
  EXPECT_EQ(err_mathgen_text.rfind(
                " Linear_DependentI: input dimension of vector incompatible with matrix", 0), 0u);
  // nc = 4 disagrees with the three columns of the matrix.
  linear_dependentc(std::vector<cplx>{1}, 1, Matrix<cplx>(2, 3), 2, 4, dependent);
  EXPECT_EQ(err_mathgen_text.rfind(
                " Linear_DependentC: Error in dimension of input matrix or vector", 0), 0u);
  linear_dependentc(std::vector<cplx>{1}, 1, Matrix<cplx>(2, 3), 2, 3, dependent);
  EXPECT_EQ(err_mathgen_text.rfind(
                " Linear_DependentC: input dimension of vector incompatible with matrix", 0), 0u);
  // Only the flag from the last call is checked here.
  EXPECT_TRUE(dependent);
}
