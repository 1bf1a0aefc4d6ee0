// Vector and matrix tests and small operations of the mathematics library.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <vector>

#include "utilities/math_gen.h"

using cplx = std::complex<float>;

// Resetting the tolerance both before and after each test means a test that widens it with
// set_epsg cannot change the results of the next test, whatever order the tests run in.
class MathVectors : public ::testing::Test {
 protected:
  void SetUp() override { set_epsg_default(); }
  void TearDown() override { set_epsg_default(); }
};

TEST_F(MathVectors, ProportionalityOfRealVectors) {
  // Each case holds two vectors and whether co_linear_r should judge them proportional.
  struct Case { std::vector<float> a, b; bool co_linear; };
  const Case cases[] = {
      {{0, 2, 4}, {0, 1, 2}, true},        // factor 2
      {{0, 2, 4}, {1, 1, 2}, false},       // first significant elements at different places
      {{2, 4, 6}, {1, 2, 3.1f}, false},    // |6 - 2 x 3.1| > epsg
      {{-1, 0.5f, 3}, {2, -1, -6}, true},  // factor -1/2
      {{1e-6f, 3}, {0, 1}, true},          // 1e-6 is negligible
      {{0, 0}, {0, 0}, true},
  };
  // Every case is checked over n = 3 elements. The message streams both first elements so a
  // failing case can be told apart from the others.
  for (const Case& c : cases) EXPECT_EQ(co_linear_r(c.a, c.b, 3), c.co_linear) << c.a[0] << c.b[0];
  // Here a = 2b holds for the first two pairs (2 = 2·1, 4 = 2·2) but not for the third (6 against
  // 2·9 = 18).
  const std::vector<float> a{2, 4, 6}, b{1, 2, 9};
  EXPECT_TRUE(co_linear_r(a, b, 2));  // only the first n elements count
}

TEST_F(MathVectors, ProportionalityOfComplexVectors) {
  // Scaling b by the complex factor 2+3i gives, for example, (2+3i)(1+i) = -1+5i. The zero entry
  // stays zero.
  const cplx i(0, 1);
  const std::vector<cplx> b{{1, 1}, {2, -1}, {0, 0}};
  std::vector<cplx> a;
  for (const cplx& v : b) a.push_back((2.0f + 3.0f * i) * v);
  EXPECT_TRUE(co_linear_c(a, b, 3));
  // Adding 0.01 to the real part of a[1] breaks the common ratio, and the test expects that change
  // to exceed the default tolerance.
  a[1] += 0.01f;
  EXPECT_FALSE(co_linear_c(a, b, 3));
  // In {0,1} and {1,1} the first entry is zero in one vector and not in the other, so no single
  // factor maps one onto the other.
  EXPECT_FALSE(co_linear_c(std::vector<cplx>{0, 1}, std::vector<cplx>{1, 1}, 2));
}

TEST_F(MathVectors, ProportionalityOfIntegerVectorsIsExact) {
  struct Case { std::vector<int> a, b; bool co_linear; };
  // Integer proportionality is expected to be exact. For {2,3} against {4,5}, the cross product
  // 2·5 - 3·4 = -2 is not zero.
  const Case cases[] = {
      {{2, 4}, {1, 2}, true},
      {{3, 4}, {2, 3}, false},
      {{2, 3}, {4, 5}, false},  // a factor of 1/2 rounded to the nearest integer would pass
      {{3, 6, -9}, {2, 4, -6}, true},
      {{0, 5, 10}, {0, 1, 2}, true},
      {{0, 5}, {1, 5}, false},
      {{46341, 46341}, {46340, 46340}, true},  // the cross products need more than 32 bits
  };
  // Here n is the full length of a, so every element takes part.
  for (const Case& c : cases)
    EXPECT_EQ(co_linear_i(c.a, c.b, int(c.a.size())), c.co_linear) << c.a[0] << "," << c.a[1];
}

TEST_F(MathVectors, EqualityWithinEpsgAndOverTheLeadingBlock) {
  const std::vector<float> a{0.0f, 1.0f};
  // The comparison includes the boundary: a difference of exactly epsg still counts as equal,
  // while the next float above epsg does not.
  EXPECT_TRUE(equal_vector_r(a, std::vector<float>{epsg, 1.0f}, 2));
  EXPECT_FALSE(equal_vector_r(a, std::vector<float>{std::nextafter(epsg, 1.0f), 1.0f}, 2));
  // With n = 0 nothing is compared, so any two vectors are equal. The test with n = -1 below
  // expects the same.
  EXPECT_TRUE(equal_vector_r(a, std::vector<float>{5, 5}, 0));
  EXPECT_TRUE(equal_vector_i(std::vector<int>{1, 2, 3}, std::vector<int>{1, 2, 4}, 2));
  EXPECT_FALSE(equal_vector_i(std::vector<int>{1, 2, 3}, std::vector<int>{1, 2, 4}, 3));
  EXPECT_TRUE(equal_vector_i(std::vector<int>{1}, std::vector<int>{2}, -1));

  // Only the leading n×n block is compared, so big's third row and column are ignored. The 1e-6
  // added to small's 4 lies within the default tolerance.
  const auto big = Matrix<float>::from_rows({{1, 2, 7}, {3, 4, 7}, {7, 7, 7}});
  const auto small = Matrix<float>::from_rows({{1, 2}, {3, 4 + 1e-6f}});
  EXPECT_TRUE(equal_matrix_r(big, small, 2));
  EXPECT_FALSE(equal_matrix_r(big, Matrix<float>::from_rows({{1, 2}, {3.1f, 4}}), 2));
  const auto bi = Matrix<int>::from_rows({{1, 2, 0}, {3, 4, 0}, {0, 0, 9}});
  EXPECT_TRUE(equal_matrix_i(bi, Matrix<int>::from_rows({{1, 2}, {3, 4}}), 2));
  // identity(3) differs from bi at the first row's second column (2 against 0). With n = 0 there
  // is no block to compare, so the result is true.
  EXPECT_FALSE(equal_matrix_i(bi, Matrix<int>::identity(3), 3));
  EXPECT_TRUE(equal_matrix_i(bi, Matrix<int>::identity(3), 0));
}

TEST_F(MathVectors, ExtremeElementsLowestIndexOnTies) {
  // The positions are 1-based. The maximum 7 occurs at positions 2 and 3, and the lower one, 2, is
  // returned.
  EXPECT_EQ(imaxloc_i(std::vector<int>{3, 7, 7, 1}), 2);
  EXPECT_EQ(iminloc_i(std::vector<int>{3, 7, 1, 1}), 3);
  EXPECT_EQ(imaxloc_r(std::vector<float>{-5.0f, -2.0f, -2.0f}), 2);
  EXPECT_EQ(iminloc_r(std::vector<float>{2.0f, -1.0f, -1.0f}), 2);
  // An empty vector gives position 0, which no real element can have.
  EXPECT_EQ(imaxloc_i(std::vector<int>{}), 0);
  EXPECT_EQ(iminloc_r(std::vector<float>{}), 0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN entries are passed over, so 1.0 at position 2 is the maximum. A vector of NaN only gives
  // 0, as an empty one does.
  EXPECT_EQ(imaxloc_r(std::vector<float>{nan, 1.0f, nan}), 2);
  EXPECT_EQ(iminloc_r(std::vector<float>{nan, nan}), 0);
}

TEST_F(MathVectors, LocateInAscendingAndDescendingTables) {
  const std::vector<float> up{1, 2, 3, 4}, down{4, 3, 2, 1};
  struct Case { float x; int in_up, in_down; };
  // locate_r gives the 1-based j such that x lies between entries j and j+1. For x = 2.5, both
  // tables give 2. In the ascending table, x equal to the first entry gives 0 and x equal to the
  // last gives n-1. In the descending table the ends swap: 5 gives 0 and 1 gives 4.
  for (const Case c : {Case{0.5f, 0, 4}, Case{1, 0, 4}, Case{2.5f, 2, 2}, Case{4, 3, 1},
                       Case{5, 4, 0}}) {
    EXPECT_EQ(locate_r(up, 4, c.x), c.in_up) << c.x;
    EXPECT_EQ(locate_r(down, 4, c.x), c.in_down) << c.x;
  }
  const std::vector<int> iup{10, 20, 30};
  // 25 lies between 20 and 30, the 2nd and 3rd entries. 10, equal to the first entry, gives 0, as
  // in the float table.
  EXPECT_EQ(locate_i(iup, 3, 25), 2);
  EXPECT_EQ(locate_i(iup, 3, 10), 0);
  // One element counts as descending; none reads nothing.
  EXPECT_EQ(locate_r(up, 1, 0.5f), 1);
  EXPECT_EQ(locate_r(up, 1, 1.5f), 0);
  // A count of zero, or an empty table with a count of 3, gives 0 without reading any entry.
  EXPECT_EQ(locate_r(up, 0, 1.5f), 0);
  EXPECT_EQ(locate_r(std::vector<float>{}, 3, 1.5f), 0);
  EXPECT_EQ(locate_r(up, 9, 5.0f), 4);  // a count past the table is cut to it
}

TEST_F(MathVectors, FractionalParts) {
  const std::vector<float> u{0.25f, -0.25f, 1.0f, -10.5f};
  // The expected values are compared with operator==, so each result must come out exact. -0.25 is
  // expected to map to 0.75, but -10.5 to -0.5.
  EXPECT_EQ(modulo_lat(u), (std::vector<float>{0.25f, 0.75f, 0.0f, -0.5f}));
  EXPECT_TRUE(modulo_lat(std::vector<float>{}).empty());
}

TEST_F(MathVectors, OuterProductAndTrace) {
  // Entry (i,j) is x_i·y_j, so a 2-vector and a 3-vector give a 2×3 matrix whose second row is
  // 2·{3,4,5}.
  const auto m = outerprod_sp(std::vector<float>{1, 2}, std::vector<float>{3, 4, 5});
  EXPECT_EQ(m, Matrix<float>::from_rows({{3, 4, 5}, {6, 8, 10}}));
  const auto d = outerprod_dp(std::vector<double>{0.1}, std::vector<double>{3});
  // The element access used here is 1-based: d(1,1) is the only entry of the 1×1 product.
  EXPECT_EQ(d(1, 1), 0.1 * 3);
  // For non-square matrices the trace sums the diagonal as far as it runs: 1+5 = 6 for 2×3, and
  // 1.5+2.5 = 4 for 3×2. A 0×3 matrix gives 0.
  EXPECT_EQ(traza_i(Matrix<int>::from_rows({{1, 2, 3}, {4, 5, 6}})), 6);
  EXPECT_EQ(traza_i(Matrix<int>(0, 3)), 0);
  EXPECT_FLOAT_EQ(traza_r(Matrix<float>::from_rows({{1.5f, 9}, {9, 2.5f}, {9, 9}})), 4.0f);
  // The complex trace adds the diagonal: (1+2i)+(3-i) = 4+i.
  EXPECT_EQ(traza_c(Matrix<cplx>::from_rows({{{1, 2}, {9, 9}}, {{9, 9}, {3, -1}}})), cplx(4, 1));
}

TEST_F(MathVectors, IntegralityWithinEpsg) {
  // 2.000001 lies within the default tolerance of 2, but 2.1 does not.
  EXPECT_TRUE(zbelongn(2.000001f));
  EXPECT_FALSE(zbelongn(2.1f));
  EXPECT_TRUE(zbelongn(-3.0f));
  EXPECT_FALSE(zbelongn(0.5f));
  EXPECT_TRUE(zbelongn(3.0e9f));  // beyond 32 bits a single is a whole number
  // NaN is never within tolerance of a whole number.
  EXPECT_FALSE(zbelongn(std::numeric_limits<float>::quiet_NaN()));
  // Widening the tolerance to 0.2 lets 2.1 count as integral. The default is restored before the
  // vector and matrix checks, which rely on it.
  set_epsg(0.2f);
  EXPECT_TRUE(zbelongn(2.1f));
  set_epsg_default();
  // An empty vector or a 0×0 matrix counts as integral.
  EXPECT_TRUE(zbelongv(std::vector<float>{}));
  EXPECT_TRUE(zbelongv(std::vector<float>{1, -2, 3.000001f}));
  EXPECT_FALSE(zbelongv(std::vector<float>{1, 2.5f, 3}));
  EXPECT_TRUE(zbelongm(Matrix<float>(0, 0)));
  EXPECT_TRUE(zbelongm(Matrix<float>::from_rows({{1, 2}, {3, 4}})));
  EXPECT_FALSE(zbelongm(Matrix<float>::from_rows({{1, 2}, {3, 4.01f}})));
}
