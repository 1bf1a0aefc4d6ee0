// Symmetric and Hermitian eigenproblems: A v = lambda v with orthonormal eigenvectors,
// published spectra, and the orderings and signs the library promises.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

#include "utilities/math_gen.h"

using cplx = std::complex<float>;

namespace {

// Builds a repeatable symmetric test matrix. A linear congruential step from seed 11 fills the
// lower triangle column by column and mirrors each entry, so a given n always gives the same
// matrix. Unsigned arithmetic wraps modulo 2^32 by the language's rules.
Matrix<float> symmetric_sample(int n) {
  Matrix<float> a(n, n);
  unsigned state = 11;
  for (int j = 1; j <= n; ++j)
    for (int i = j; i <= n; ++i) {
      state = state * 1103515245u + 12345u;
      // (state >> 8) % 2001 lies in 0..2000. Dividing by 200 and subtracting 5 maps it into [-5,
      // 5] in steps of 0.005.
      a(i, j) = a(j, i) = static_cast<float>((state >> 8) % 2001u) / 200.0f - 5.0f;
    }
  return a;
}

// Eigenpairs of a real symmetric matrix: A v = lambda v, V^T V = I, descending lambdas.
void expect_eigenpairs(const Matrix<float>& a, const std::vector<float>& lambda,
                       const Matrix<float>& v, float tolerance) {
  // The matrices are indexed from 1 and the eigenvalue vector from 0, hence lambda[k - 1] for pair
  // k.
  const int n = a.rows();
  for (int k = 1; k < n; ++k) EXPECT_GE(lambda[k - 1], lambda[k]);
  for (int k = 1; k <= n; ++k) {
    for (int i = 1; i <= n; ++i) {
      // Products are summed in double, so the check's own rounding stays well inside the
      // tolerance.
      double av = 0;
      for (int j = 1; j <= n; ++j) av += static_cast<double>(a(i, j)) * v(j, k);
      EXPECT_NEAR(av, lambda[k - 1] * v(i, k), tolerance) << "pair " << k << " row " << i;
    }
    for (int l = 1; l <= n; ++l) {
      double dot = 0;
      for (int i = 1; i <= n; ++i) dot += static_cast<double>(v(i, k)) * v(i, l);
      // When k equals l the column must have unit length; otherwise the two columns must be
      // orthogonal.
      EXPECT_NEAR(dot, k == l ? 1.0 : 0.0, tolerance) << k << "," << l;
    }
  }
}

}  // namespace

// For each size, the result must form true eigenpairs, the values-only overload must give the same
// eigenvalues, and the eigenvalues must sum to the trace.
TEST(MathEigen, SymmetricEigenpairs) {
  for (int n : {2, 3, 6, 9}) {
    const Matrix<float> a = symmetric_sample(n);
    std::vector<float> lambda(n);
    Matrix<float> v(n, n);
    diagonalize_symm(a, n, lambda, v);
    EXPECT_FALSE(err_mathgen);
    // The tolerance grows with n because each residual sums n rounded products.
    expect_eigenpairs(a, lambda, v, 5e-5f * n);
    std::vector<float> values_only(n);
    diagonalize_symm(a, n, values_only);
    for (int k = 0; k < n; ++k) EXPECT_NEAR(values_only[k], lambda[k], 1e-4f);
    double trace = 0, sum = 0;
    for (int k = 1; k <= n; ++k) {
      trace += a(k, k);
      sum += lambda[k - 1];
    }
    EXPECT_NEAR(sum, trace, 1e-4 * n);
  }
}

// The second-difference matrix tridiag(-1, 2, -1): lambda_k = 2 - 2 cos(k pi / (n + 1)).
TEST(MathEigen, SecondDifferenceSpectrum) {
  const int n = 8;
  Matrix<float> a(n, n);
  for (int i = 1; i <= n; ++i) {
    a(i, i) = 2;
    if (i > 1) a(i, i - 1) = a(i - 1, i) = -1;
  }
  std::vector<float> lambda(n);
  Matrix<float> v(n, n);
  diagonalize_symm(a, n, lambda, v);
  // The index n + 1 - k makes the expected list descend. For k = 1 it is 2 - 2 cos(8 pi / 9),
  // about 3.879, which is the largest eigenvalue.
  for (int k = 1; k <= n; ++k)
    EXPECT_NEAR(lambda[k - 1], 2 - 2 * std::cos((n + 1 - k) * std::numbers::pi / (n + 1)), 2e-6)
        << k;
  expect_eigenpairs(a, lambda, v, 1e-5f);

  // The tridiagonal routines on their own, from the identity.
  std::vector<float> d(n, 2.0f), e(n, -1.0f);
  // Starting z from the identity makes tqli2 accumulate the eigenvectors of the tridiagonal matrix
  // itself. eigsrt with 1 puts d in the same descending order as lambda.
  Matrix<float> z = Matrix<float>::identity(n);
  tqli2(d, e, n, z);
  eigsrt(d, z, n, 1);
  for (int k = 0; k < n; ++k) EXPECT_NEAR(d[k], lambda[k], 2e-6f);
}

// tred2 returns the orthogonal Q in q. tred1 gives only the diagonal and subdiagonal and
// overwrites scratch. Both must give the same d and e.
TEST(MathEigen, ReductionsAgreeAndQIsOrthogonal) {
  const Matrix<float> a = symmetric_sample(5);
  Matrix<float> q = a, scratch = a;
  std::vector<float> d2(5), e2(5), d1(5), e1(5);
  tred2(q, 5, d2, e2);
  tred1(scratch, 5, d1, e1);
  // The first subdiagonal slot has no entry to hold, and tred1 sets it to exactly zero.
  EXPECT_EQ(e1[0], 0.0f);
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(d1[k], d2[k], 1e-5f);
    EXPECT_NEAR(e1[k], e2[k], 1e-5f);
  }
  // Q^T A Q is the tridiagonal matrix.
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) {
      double t = 0;
      for (int k = 1; k <= 5; ++k)
        for (int l = 1; l <= 5; ++l) t += static_cast<double>(q(k, i)) * a(k, l) * q(l, j);
      // The entry linking rows i - 1 and i is e2[i - 1]. For example, (2,1) and (1,2) are both
      // compared with e2[1], (3,3) with d2[2], and everything further from the diagonal with zero.
      const double expected = i == j ? d2[i - 1] : (i == j + 1 ? e2[i - 1] : (j == i + 1 ? e2[j - 1] : 0.0));
      EXPECT_NEAR(t, expected, 1e-4) << i << "," << j;
    }
}

// A 1 x 1 matrix returns its value and the vector 1 exactly.
TEST(MathEigen, DiagonalAndSmallCasesComeBackExactly) {
  std::vector<float> lambda(1);
  Matrix<float> v(1, 1);
  diagonalize_symm(Matrix<float>::from_rows({{-4}}), 1, lambda, v);
  EXPECT_EQ(lambda[0], -4.0f);
  EXPECT_EQ(v(1, 1), 1.0f);

  std::vector<float> three(3);
  Matrix<float> p(3, 3);
  // The eigenvalues come back sorted as 3, 2, 1. Column k of p is the unit vector of the row that
  // held eigenvalue k: 3 sits in row 2, so column 1 is (0, 1, 0).
  diagonalize_symm(Matrix<float>::from_rows({{1, 0, 0}, {0, 3, 0}, {0, 0, 2}}), 3, three, p);
  EXPECT_EQ(three, (std::vector<float>{3, 2, 1}));
  EXPECT_EQ(p, Matrix<float>::from_rows({{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}));

  // Equal eigenvalues: the sort takes the last of them, so the unit vectors change places.
  std::vector<float> two(2);
  Matrix<float> e(2, 2);
  diagonalize_symm(Matrix<float>::identity(2), 2, two, e);
  EXPECT_EQ(two, (std::vector<float>{1, 1}));
  EXPECT_EQ(e, Matrix<float>::from_rows({{0, 1}, {1, 0}}));
}

// With n = 2, only the lower triangle of the leading 2 x 2 block is used. Any NaN that was read
// would spoil the result.
TEST(MathEigen, LeadingBlockLowerTriangleAndExtents) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Upper triangle and everything past the 2 x 2 block are never read.
  const auto big = Matrix<float>::from_rows({{2, nan, nan}, {1, 2, nan}, {nan, nan, nan}});
  std::vector<float> lambda(4, 7.0f);
  Matrix<float> v(3, 3, 9.0f);
  diagonalize_symm(big, 2, lambda, v);
  EXPECT_FALSE(err_mathgen);
  EXPECT_NEAR(lambda[0], 3.0f, 1e-6f);
  EXPECT_NEAR(lambda[1], 1.0f, 1e-6f);
  EXPECT_EQ(lambda[2], 0.0f);  // zeroed over the whole vector
  EXPECT_EQ(lambda[3], 0.0f);
  // The block [[2, 1], [1, 2]] has eigenvalues 3 and 1, with eigenvector components of magnitude
  // sqrt(1/2). The sign is not fixed, so only the absolute value is compared.
  EXPECT_NEAR(std::fabs(v(1, 1)), std::sqrt(0.5f), 1e-6f);
  EXPECT_EQ(v(3, 3), 9.0f);

  // With n = 0 there is nothing to compute: no error is raised, lambda is cleared and v is left as
  // it was.
  diagonalize_symm(big, 0, lambda, v);
  EXPECT_FALSE(err_mathgen);
  EXPECT_EQ(lambda, std::vector<float>(4, 0.0f));
  EXPECT_EQ(v(3, 3), 9.0f);
}

// A 3 x 2 matrix cannot hold an order-3 problem. The error is raised, lambda is zeroed and v is
// left untouched. The Hermitian routine reports the same fault under its own name.
TEST(MathEigen, DimensionErrors) {
  std::vector<float> lambda(3, 5.0f);
  Matrix<float> v(3, 3, 9.0f);
  diagonalize_symm(Matrix<float>(3, 2), 3, lambda, v);
  EXPECT_TRUE(err_mathgen);
  EXPECT_EQ(err_mathgen_text.rfind(
                " Diagonalize_SYMM: Error in dimension of input matrix: A(m,m) with m < n", 0), 0u);
  // The error text is always the full 150-character field.
  EXPECT_EQ(err_mathgen_text.size(), 150u);
  EXPECT_EQ(lambda, std::vector<float>(3, 0.0f));
  EXPECT_EQ(v(1, 1), 9.0f);
  Matrix<cplx> cv(3, 3);
  diagonalize_herm(Matrix<cplx>(2, 2), 3, lambda, cv);
  EXPECT_TRUE(err_mathgen);
  EXPECT_EQ(err_mathgen_text.rfind(
                " Diagonalize_HERM: Error in dimension of input matrix: A(m,m) with m < n", 0), 0u);
}

// A NaN on the diagonal keeps the iteration from converging. The error text then begins with the
// routine's name.
TEST(MathEigen, NonConvergenceIsReportedAndTheRestComputed) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> d{5.0f, 1.0f, nan}, e{0.0f, 0.0f, 1.0f};
  tqli1(d, e, 3);
  EXPECT_TRUE(err_mathgen);
  EXPECT_EQ(err_mathgen_text.rfind(" Too many iterations in TQLI1", 0), 0u);
  EXPECT_EQ(d[0], 5.0f);  // isolated by the zero subdiagonal, still delivered

  std::vector<float> d2{nan, 1.0f}, e2{0.0f, 1.0f};
  Matrix<float> z = Matrix<float>::identity(2);
  tqli2(d2, e2, 2, z);
  EXPECT_TRUE(err_mathgen);
  EXPECT_EQ(err_mathgen_text.rfind(" Too many iterations in TQLI2", 0), 0u);
}

// det([[2 - x, -i], [i, 2 - x]]) = (2 - x)^2 - 1, which gives the eigenvalues 3 and 1.
TEST(MathEigen, HermitianEigenpairs) {
  const cplx i(0, 1);
  // [[2, -i], [i, 2]] has eigenvalues 3 and 1.
  const auto a = Matrix<cplx>::from_rows({{2.0f, -i}, {i, 2.0f}});
  std::vector<float> lambda(2);
  Matrix<cplx> v(2, 2);
  diagonalize_herm(a, 2, lambda, v);
  EXPECT_NEAR(lambda[0], 3.0f, 1e-5f);
  EXPECT_NEAR(lambda[1], 1.0f, 1e-5f);

  const auto h = Matrix<cplx>::from_rows(
      {{cplx(4, 0), cplx(1, -2), cplx(0, 1)}, {cplx(1, 2), cplx(-1, 0), cplx(2, 0.5f)},
       {cplx(0, -1), cplx(2, -0.5f), cplx(3, 0)}});
  std::vector<float> hl(3);
  Matrix<cplx> hv(3, 3);
  diagonalize_herm(h, 3, hl, hv);
  // A complex eigenvector is fixed only up to a phase, so the check uses the residual |H v -
  // lambda v| and the unit norm instead of the components.
  for (int k = 1; k <= 3; ++k) {
    if (k < 3) {
      EXPECT_GE(hl[k - 1], hl[k]);
    }
    float norm = 0;
    for (int r = 1; r <= 3; ++r) {
      cplx hv_r = 0;
      for (int c = 1; c <= 3; ++c) hv_r += h(r, c) * hv(c, k);
      EXPECT_NEAR(std::abs(hv_r - hl[k - 1] * hv(r, k)), 0.0f, 1e-4f) << k << "," << r;
      norm += std::norm(hv(r, k));
    }
    EXPECT_NEAR(norm, 1.0f, 1e-5f);
  }
  std::vector<float> values_only(3);
  diagonalize_herm(h, 3, values_only);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(values_only[k], hl[k], 1e-4f);
}

TEST(MathEigen, HermitianSmallCases) {
  std::vector<float> lambda(1);
  Matrix<cplx> v(1, 1);
  diagonalize_herm(Matrix<cplx>::from_rows({{cplx(2.5f, 0)}}), 1, lambda, v);
  EXPECT_EQ(lambda[0], 2.5f);
  EXPECT_EQ(v(1, 1), cplx(0, 1));  // the tie between the two copies picks i

  // A zero imaginary part gives the real part's eigenvalues, each once.
  std::vector<float> real_part(3), via_herm(3);
  const auto s = symmetric_sample(3);
  // The real matrix is copied entry by entry into a complex one with zero imaginary parts.
  Matrix<cplx> c(3, 3);
  for (int r = 1; r <= 3; ++r)
    for (int k = 1; k <= 3; ++k) c(r, k) = s(r, k);
  diagonalize_symm(s, 3, real_part);
  diagonalize_herm(c, 3, via_herm);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(via_herm[k], real_part[k], 1e-4f);
}
