// LU decomposition, substitution, inversion and determinants, checked by the identities
// they must satisfy: P A = L U, A A^-1 = I, A x = b and published determinants.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "utilities/math_gen.h"

namespace {

// Entry (i, j) is 1/(i + j - 1) with 1-based indices, so n = 3 gives the first row 1, 1/2, 1/3.
// PublishedDeterminants uses n = 3 and n = 4, whose determinants are 1/2160 and 1/6048000.
Matrix<float> hilbert(int n) {
  Matrix<float> h(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) h(i, j) = 1.0f / static_cast<float>(i + j - 1);
  return h;
}

// Row i holds the powers 0 to n-1 of x[i-1], so for {1, 2, 3, 4} row 2 is 1, 2, 4, 8. The
// determinant is the product of (xj - xi) over i < j, which is 12 for 1 to 4.
Matrix<float> vandermonde(const std::vector<float>& x) {
  const int n = static_cast<int>(x.size());
  Matrix<float> v(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) v(i, j) = std::pow(x[i - 1], static_cast<float>(j - 1));
  return v;
}

// Diagonally heavy, so well conditioned, and pivoting still has work to do.
Matrix<float> sample(int n) {
  Matrix<float> a(n, n);
  // A fixed seed makes every call with the same n return the same matrix.
  unsigned state = 7;
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) {
      // Linear congruential step; the shift in the next line drops the low bits before the
      // modulus.
      state = state * 1103515245u + 12345u;
      // (state >> 8) % 2001 lies in 0..2000, so each entry is one of -10.00, -9.99, ..., 10.00.
      a(i, j) = static_cast<float>((state >> 8) % 2001u) / 100.0f - 10.0f;
    }
  // The weight lands at column (i % n) + 1: (1,2), (2,3), ..., and (n,1) wraps round. The largest
  // entry of each column is then off the main diagonal, which forces row exchanges. For n = 1 the
  // single entry gets it.
  for (int i = 1; i <= n; ++i) a(i, (i % n) + 1) += 40.0f;
  return a;
}

// Sums in double, so the reference product adds little rounding beside the float tolerances.
// a.cols() must equal b.rows(); this is not checked.
Matrix<float> product(const Matrix<float>& a, const Matrix<float>& b) {
  Matrix<float> c(a.rows(), b.cols());
  for (int i = 1; i <= a.rows(); ++i)
    for (int j = 1; j <= b.cols(); ++j) {
      double sum = 0;
      for (int k = 1; k <= a.cols(); ++k) sum += static_cast<double>(a(i, k)) * b(k, j);
      c(i, j) = static_cast<float>(sum);
    }
  return c;
}

void expect_near(const Matrix<float>& actual, const Matrix<float>& expected, float tolerance) {
  // A fatal assertion here returns from this helper only, so mismatched shapes skip the element
  // loop but the calling test goes on.
  ASSERT_EQ(actual.rows(), expected.rows());
  ASSERT_EQ(actual.cols(), expected.cols());
  for (int i = 1; i <= actual.rows(); ++i)
    for (int j = 1; j <= actual.cols(); ++j)
      EXPECT_NEAR(actual(i, j), expected(i, j), tolerance) << "(" << i << "," << j << ")";
}

}  // namespace

TEST(MathLu, FactorsReproduceTheRowExchangedMatrix) {
  for (const Matrix<float>& a : {sample(5), hilbert(4), vandermonde({1, 2, 3, 4}), sample(1)}) {
    const int n = a.rows();
    // lu_decomp overwrites its argument with the packed factors, so it works on a copy and keeps a
    // for the comparison.
    Matrix<float> lu = a;
    std::vector<int> indx(n);
    float d = 0;
    // Starting at true shows that a successful call clears the flag.
    bool singular = true;
    lu_decomp(lu, d, singular, indx);
    ASSERT_FALSE(singular);
    // L takes its unit diagonal from the identity. The strict lower part of lu goes to L; the
    // diagonal and upper part go to U.
    Matrix<float> l = Matrix<float>::identity(n), u(n, n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) (j < i ? l(i, j) : u(i, j)) = lu(i, j);
    Matrix<float> pa = a;
    float parity = 1;
    // indx[j-1] names the row exchanged with row j at step j. Replaying the exchanges in order
    // 1..n on a copy of a gives P A. Each step whose entry differs from j is one transposition and
    // flips the parity, which d must equal.
    for (int j = 1; j <= n; ++j) {
      if (indx[j - 1] != j) parity = -parity;
      swap_rv(pa.view().row(j), pa.view().row(indx[j - 1]));
    }
    EXPECT_EQ(d, parity);
    // The tolerance 8e-4 scales 2e-5 by the size of the largest entries that sample adds.
    expect_near(product(l, u), pa, 2e-5f * 40);
  }
}

TEST(MathLu, ExchangeOfTwoRows) {
  auto a = Matrix<float>::from_rows({{0, 1}, {1, 0}});
  float determ = 0;
  // The second argument is the order of the leading block whose determinant is taken.
  determinant_r(a, 2, determ);
  EXPECT_FLOAT_EQ(determ, -1.0f);
  std::vector<int> indx(2);
  float d = 0;
  bool singular = true;
  lu_decomp(a, d, singular, indx);
  EXPECT_FALSE(singular);
  EXPECT_EQ(d, -1.0f);
  // Step 1 exchanges rows 1 and 2; step 2 has only row 2 left, so it records 2.
  EXPECT_EQ(indx, (std::vector<int>{2, 2}));
}

TEST(MathLu, SingularMatrices) {
  const auto zero_row = Matrix<float>::from_rows({{1, 2, 3}, {0, 0, 0}, {4, 5, 6}});
  Matrix<float> a = zero_row;
  float d = 0;
  bool singular = false;
  // This overload takes no indx.
  lu_decomp(a, d, singular);
  EXPECT_TRUE(singular);
  EXPECT_EQ(a, zero_row);  // unchanged
  // Seeding determ with 5 shows that the 0 is written by the call, not left over.
  float determ = 5;
  determinant_r(zero_row, 3, determ);
  EXPECT_EQ(determ, 0.0f);
  // Filled with 9, so the check below shows that a failed inversion copies the input into b.
  Matrix<float> b(3, 3, 9.0f);
  invert_matrix(zero_row, b, singular);
  EXPECT_TRUE(singular);
  EXPECT_EQ(b, zero_row);

  // Unlike the zero row, this singularity only shows during elimination: either choice of pivot
  // row leaves 4 - 2*2 = 0 or 2 - 0.5*4 = 0 at (2,2). The test expects the matrix changed here,
  // with that entry set to 1.0e-20f.
  Matrix<float> rank_one = Matrix<float>::from_rows({{1, 2}, {2, 4}});
  lu_decomp(rank_one, d, singular);
  EXPECT_TRUE(singular);
  EXPECT_EQ(rank_one(2, 2), 1.0e-20f);  // the vanished pivot
  determinant_r(Matrix<float>::from_rows({{1, 2}, {2, 4}}), 2, determ);
  EXPECT_EQ(determ, 0.0f);
}

TEST(MathLu, NonFiniteElementsAreReportedSingular) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (float bad : {nan, inf, -inf}) {
    const auto a = Matrix<float>::from_rows({{1, 2, 3}, {4, bad, 6}, {7, 8, 10}});
    Matrix<float> lu = a;
    // Pre-set to 0 so the call has something to overwrite.
    std::vector<int> indx(3, 0);
    float d = 0;
    bool singular = false;
    lu_decomp(lu, d, singular, indx);
    EXPECT_TRUE(singular) << bad;
    // Seeded with 1 so the expected 0 must come from the call.
    float determ = 1;
    determinant_r(a, 3, determ);
    EXPECT_EQ(determ, 0.0f) << bad;
    Matrix<float> b(3, 3);
    invert_matrix(a, b, singular);
    EXPECT_TRUE(singular) << bad;
  }
  // Finite elements whose elimination overflows: the last pivot search meets only values
  // that compare with nothing.
  Matrix<float> overflowing =
      Matrix<float>::from_rows({{1, 3e38f, 3e38f}, {1, -3e38f, -3e38f}, {1, -3e38f, 3e38f}});
  // 3e38 minus -3e38 exceeds the float maximum of about 3.4e38 and becomes infinite. A later
  // difference or ratio of infinities then leaves NaN at (3,3).
  float d = 0;
  bool singular = false;
  std::vector<int> indx(3, 0);
  lu_decomp(overflowing, d, singular, indx);
  EXPECT_TRUE(singular);
  EXPECT_TRUE(std::isnan(overflowing(3, 3)));
}

TEST(MathLu, InverseTimesMatrixIsTheIdentity) {
  for (int n : {1, 3, 6}) {
    const Matrix<float> a = sample(n);
    Matrix<float> inverse(n, n);
    std::vector<int> perm(n);
    bool singular = true;
    // This overload also returns the row permutation in perm.
    invert_matrix(a, inverse, singular, perm);
    ASSERT_FALSE(singular);
    expect_near(product(a, inverse), Matrix<float>::identity(n), 1e-5f);
    Matrix<float> in_place = a;
    // matinv inverts in place and reports only through the shared err_mathgen.
    matinv(in_place, n);
    EXPECT_FALSE(err_mathgen);
    // The in-place result is checked as a left inverse, the copy above as a right inverse.
    expect_near(product(in_place, a), Matrix<float>::identity(n), 1e-5f);
  }
  Matrix<float> inverse(3, 3);
  std::vector<int> perm(3);
  bool singular = true;
  // The identity needs no exchanges, so each row stays where it is and no rounding occurs, which
  // allows exact comparisons.
  invert_matrix(Matrix<float>::identity(3), inverse, singular, perm);
  EXPECT_FALSE(singular);
  EXPECT_EQ(inverse, Matrix<float>::identity(3));
  EXPECT_EQ(perm, (std::vector<int>{1, 2, 3}));
}

TEST(MathLu, InversionRefusesATinyDeterminant) {
  Matrix<float> b(2, 2);
  bool singular = false;
  const auto tiny = Matrix<float>::from_rows({{1e-16f, 0}, {0, 1e-15f}});
  invert_matrix(tiny, b, singular);  // determinant about 1e-31
  EXPECT_TRUE(singular);
  // As in SingularMatrices, a refused inversion leaves a copy of the input in b.
  EXPECT_EQ(b, tiny);
  // A determinant of 1e-20 is still accepted, and each diagonal element inverts to 1e10.
  invert_matrix(Matrix<float>::from_rows({{1e-10f, 0}, {0, 1e-10f}}), b, singular);
  EXPECT_FALSE(singular);
  EXPECT_FLOAT_EQ(b(1, 1), 1e10f);
  EXPECT_EQ(b(1, 2), 0.0f);
  // A 1 x 2 result cannot hold a 2 x 2 inverse; this too is reported through singular.
  Matrix<float> too_small(1, 2);
  invert_matrix(Matrix<float>::identity(2), too_small, singular);
  EXPECT_TRUE(singular);
}

TEST(MathLu, SubstitutionSolvesTheSystem) {
  // Column 1 is zero in rows 1 and 2, so the first pivot must come from row 3.
  const auto a = Matrix<float>::from_rows({{0, 0, 2}, {0, 3, 1}, {4, 1, 1}});
  Matrix<float> lu = a;
  std::vector<int> indx(3);
  float d = 0;
  bool singular = true;
  lu_decomp(lu, d, singular, indx);
  ASSERT_FALSE(singular);
  // Right-hand sides with leading zeros after the exchanges, and a full one.
  for (const std::vector<float>& rhs : {std::vector<float>{1, 0, 0}, std::vector<float>{0, 1, 0},
                                        std::vector<float>{0, 0, 1}, std::vector<float>{3, -2, 5}}) {
    std::vector<float> x = rhs;
    // lu_backsub overwrites x with the solution. It needs the lu and indx from one decomposition.
    lu_backsub(lu, indx, x);
    for (int i = 1; i <= 3; ++i) {
      double ax = 0;
      // A x is rebuilt in double from the original a, not from the factors.
      for (int k = 1; k <= 3; ++k) ax += a(i, k) * x[k - 1];
      EXPECT_NEAR(ax, rhs[i - 1], 1e-6) << i;
    }
  }
  std::vector<float> b{1, 2, 3};
  // The test expects b back untouched when an entry of indx lies outside 1..3.
  lu_backsub(lu, std::vector<int>{1, 7, 3}, b);  // a record from elsewhere
  EXPECT_EQ(b, (std::vector<float>{1, 2, 3}));
}

TEST(MathLu, PublishedDeterminants) {
  float determ = 0;
  // The empty product: a 0 x 0 matrix has determinant 1.
  determinant_r(Matrix<float>(0, 0), 0, determ);
  EXPECT_EQ(determ, 1.0f);
  determinant_r(Matrix<float>::from_rows({{2, 0}, {0, 3}}), 2, determ);
  EXPECT_NEAR(determ, 6.0f, 6e-6f);
  determinant_r(hilbert(3), 3, determ);
  // The value is about 4.6e-4, so it is compared as a ratio rather than absolutely.
  EXPECT_NEAR(determ / (1.0 / 2160), 1.0, 1e-4);
  determinant_r(hilbert(4), 4, determ);
  // 1/6048000 is about 1.65e-7. The Hilbert matrix loses more float precision at n = 4, hence the
  // looser 2e-3.
  EXPECT_NEAR(determ / (1.0 / 6048000), 1.0, 2e-3);
  determinant_r(vandermonde({1, 2, 3, 4}), 4, determ);  // product of (xj - xi), i < j
  EXPECT_NEAR(determ, 12.0f, 1e-4f);
  determinant_r(vandermonde({2, -1, 0.5f}), 3, determ);
  // (x2 - x1)(x3 - x1)(x3 - x2) = (-3)(-1.5)(1.5) = 6.75.
  EXPECT_NEAR(determ, (-1 - 2) * (0.5 - 2) * (0.5 + 1), 1e-5f);
  // The leading block of a larger matrix; a cyclic permutation has determinant +1.
  determinant_r(Matrix<float>::from_rows({{0, 1, 0, 9}, {0, 0, 1, 9}, {1, 0, 0, 9}, {9, 9, 9, 9}}),
                3, determ);
  // Only the 3 x 3 leading block is read, so the 9s in row 4 and column 4 have no effect.
  EXPECT_FLOAT_EQ(determ, 1.0f);
}

TEST(MathLu, ComplexDeterminantIsTheSquaredModulus) {
  using c = std::complex<float>;
  float determ = 0;
  // determinant_c returns |det|^2 as a float: |3 + 4i|^2 = 25.
  determinant_c(Matrix<c>::from_rows({{c(3, 4)}}), 1, determ);
  EXPECT_NEAR(determ, 25.0f, 1e-4f);
  // det = (1 + i)(3 - i) = 4 + 2i.
  determinant_c(Matrix<c>::from_rows({{c(1, 1), c(2, 0)}, {c(0, 0), c(3, -1)}}), 2, determ);
  // |4 + 2i|^2 = 16 + 4 = 20.
  EXPECT_NEAR(determ, 20.0f, 1e-4f);
}

TEST(MathLu, GaussJordanInPlace) {
  Matrix<float> identity = Matrix<float>::identity(2);
  matinv(identity, 2);
  EXPECT_EQ(identity, Matrix<float>::identity(2));
  auto a = Matrix<float>::from_rows({{4, 7}, {2, 6}});
  matinv(a, 2);
  // det = 4*6 - 7*2 = 10, so the inverse is [[6, -7], [-2, 4]] / 10.
  expect_near(a, Matrix<float>::from_rows({{0.6f, -0.7f}, {-0.2f, 0.4f}}), 1e-6f);
  // Only the leading block.
  auto big = Matrix<float>::from_rows({{4, 7, 5}, {2, 6, 5}, {5, 5, 5}});
  // With order 2, only the upper-left 2 x 2 block is inverted; row 3 and column 3 keep their 5s.
  matinv(big, 2);
  EXPECT_NEAR(big(1, 2), -0.7f, 1e-6f);
  EXPECT_EQ(big(3, 3), 5.0f);
  EXPECT_EQ(big(1, 3), 5.0f);
}

TEST(MathLu, GaussJordanWithoutAPivot) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float fill : {0.0f, nan}) {
    // An all-zero or all-NaN matrix offers no usable pivot in the first column.
    Matrix<float> a(3, 3, fill);
    matinv(a, 3);
    EXPECT_TRUE(err_mathgen);
    // rfind(prefix, 0) == 0 means the message starts with the prefix.
    EXPECT_EQ(err_mathgen_text.rfind(" MATINV: singular matrix, no pivot", 0), 0u);
  }
  Matrix<float> ok = Matrix<float>::identity(2);
  // A successful call clears the flag set by the failing calls above.
  matinv(ok, 2);
  EXPECT_FALSE(err_mathgen);
}
