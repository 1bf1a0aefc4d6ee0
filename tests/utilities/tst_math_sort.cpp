// Sorting, the cubic spline and the exchange routines of the mathematics library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include "utilities/math_gen.h"

namespace {

// A fixed pseudo-random sequence, so a failure can be replayed.
std::vector<float> scrambled(int n, int distinct) {
  std::vector<float> v;
  // A fixed seed, so every call with the same arguments gives the same sequence.
  unsigned state = 12345;
  for (int i = 0; i < n; ++i) {
    state = state * 1103515245u + 12345u;
    // Values run from -50 to distinct - 51. With distinct = 3 only -50, -49 and -48 occur, so
    // duplicates abound.
    v.push_back(static_cast<float>((state >> 8) % static_cast<unsigned>(distinct)) - 50.0f);
  }
  return v;
}

// Takes the index by value, so sorting it leaves the caller's copy in its sorted-by-key order.
bool is_permutation_of_1_to_n(std::vector<int> index) {
  // Once sorted, the index must read exactly 1..n, so each position appears once.
  std::sort(index.begin(), index.end());
  for (std::size_t k = 0; k < index.size(); ++k)
    if (index[k] != static_cast<int>(k) + 1) return false;
  return true;
}

}  // namespace

TEST(MathSort, IndexSortSmallCases) {
  std::vector<int> index(3, -1);
  // Indices are 1-based: index[k] is the position of the k-th smallest key, so {30, 10, 20} gives
  // 2, 3, 1.
  sort_i(std::vector<int>{30, 10, 20}, 3, index);
  EXPECT_EQ(index, (std::vector<int>{2, 3, 1}));
  EXPECT_FALSE(err_mathgen);

  std::vector<int> untouched{-1, -1};
  // A count of 0 writes nothing.
  sort_i(std::vector<int>{5, 4}, 0, untouched);
  EXPECT_EQ(untouched, (std::vector<int>{-1, -1}));
  // With one key, only index[0] is written.
  sort_r(std::vector<float>{5.0f}, 1, untouched);
  EXPECT_EQ(untouched[0], 1);

  std::vector<int> seven(7);
  sort_r(std::vector<float>(7, 2.5f), 7, seven);  // insertion keeps equal keys in place
  EXPECT_EQ(seven, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST(MathSort, IndexSortOrdersLargeInputs) {
  std::vector<float> descending(1000);
  // Filling through reverse iterators gives descending[0] = 1000 down to descending[999] = 1.
  std::iota(descending.rbegin(), descending.rend(), 1.0f);
  std::vector<int> index(1000);
  // The pre-set error shows that a successful sort clears it.
  set_err_mathgen(" left from before");
  sort_r(descending, 1000, index);
  EXPECT_FALSE(err_mathgen);
  // The k-th smallest value, 1001 - k ... wait, it is the value k, and it sits at position 1001 -
  // k.
  for (int k = 1; k <= 1000; ++k) ASSERT_EQ(index[k - 1], 1001 - k);

  // 3 distinct values test heavy duplication; 1000 and 100000 give mostly distinct keys among
  // 5000.
  for (int distinct : {3, 1000, 100000}) {
    const std::vector<float> values = scrambled(5000, distinct);
    std::vector<int> rindex(values.size());
    sort_r(values, 5000, rindex);
    ASSERT_TRUE(is_permutation_of_1_to_n(rindex));
    // Order is checked through the index: the keys it points at must never decrease.
    for (std::size_t k = 1; k < rindex.size(); ++k)
      ASSERT_LE(values[rindex[k - 1] - 1], values[rindex[k] - 1]) << distinct << " at " << k;

    // The same keys as integers, so sort_i is checked on identical input.
    std::vector<int> ivalues(values.begin(), values.end()), iindex(values.size());
    sort_i(ivalues, 5000, iindex);
    for (std::size_t k = 1; k < iindex.size(); ++k)
      ASSERT_LE(ivalues[iindex[k - 1] - 1], ivalues[iindex[k] - 1]);
  }
}

TEST(MathSort, IndexSortStaysInsideTheArraysWithNotANumber) {
  std::vector<float> values = scrambled(300, 50);
  // Every seventh value is NaN. NaN compares false with everything, so only the permutation is
  // checked, not the order.
  for (std::size_t k = 0; k < values.size(); k += 7) values[k] = std::numeric_limits<float>::quiet_NaN();
  std::vector<int> index(values.size());
  sort_r(values, static_cast<int>(values.size()), index);
  EXPECT_TRUE(is_permutation_of_1_to_n(index));
  // A count past the arrays is cut to them.
  std::vector<int> short_index(2);
  // The index holds two entries, so only the keys 3 and 2 are sorted, giving 2, 1.
  sort_r(std::vector<float>{3, 2, 1}, 3, short_index);
  EXPECT_EQ(short_index, (std::vector<int>{2, 1}));
}

TEST(MathSort, StringsByCharacterCodesWithBlankPadding) {
  std::vector<std::string> fruit{"pear", "apple", "fig"};
  // Sorts the vector in place.
  sort_strings(fruit);
  EXPECT_EQ(fruit, (std::vector<std::string>{"apple", "fig", "pear"}));

  std::vector<std::string> one{"only"};
  sort_strings(one);
  EXPECT_EQ(one, std::vector<std::string>{"only"});

  // "a" counts as "a ": below "a!" and above "a\t"; codes above 127 come after ASCII.
  std::vector<std::string> codes{"a!", "b", "a", "\xe9t\xe9", "a\t", "b", "Z"};
  sort_strings(codes);
  // Both "b" entries are kept, and 'Z' (90) sorts before 'a' (97).
  EXPECT_EQ(codes, (std::vector<std::string>{"Z", "a\t", "a", "a!", "b", "b", "\xe9t\xe9"}));
}

TEST(MathSort, StringsAgreeWithAStandardSortOnEveryShapeOfInput) {
  std::vector<std::string> texts;
  // Keys "k0" to "k399" with many repeats. Every character after 'k' is a digit, above the blank,
  // so blank padding gives the same order as std::sort: "k1 " sorts before "k10".
  for (float v : scrambled(3000, 400)) texts.push_back("k" + std::to_string(static_cast<int>(v) + 50));
  std::vector<std::string> expected = texts;
  std::sort(expected.begin(), expected.end());
  for (int shape = 0; shape < 3; ++shape) {
    std::vector<std::string> list = texts;
    if (shape == 1) list = expected;  // sorted input: one text split off per step
    // Reversed sorted input is the third shape.
    if (shape == 2) list.assign(expected.rbegin(), expected.rend());
    sort_strings(list);
    ASSERT_EQ(list, expected) << "shape " << shape;
  }
}

TEST(MathSort, PartitionSplitsAroundTheFirstText) {
  std::vector<std::string> list{"m", "z", "a", "q", "b"};
  int marker = 0;
  // The list is split around its first text, "m", and marker is the first position of the upper
  // part.
  partition(list, marker);
  // A marker from 2 to 5 leaves at least one text on each side.
  ASSERT_GE(marker, 2);
  ASSERT_LE(marker, 5);
  for (int k = 1; k < marker; ++k)
    for (int l = marker; l <= 5; ++l) EXPECT_LE(list[k - 1], list[l - 1]);
}

TEST(MathSpline, NaturalSplineThroughThreeKnots) {
  const std::vector<float> x{0, 1, 2}, y{0, 1, 4};
  std::vector<float> y2(3, 99.0f);
  // An end derivative of 1.0e30 selects a zero second derivative at that end, as the two checks
  // below expect.
  spline(x, y, 3, 1.0e30f, 1.0e30f, y2);
  EXPECT_EQ(y2[0], 0.0f);
  EXPECT_EQ(y2[2], 0.0f);
  float value = 0;
  splint(x, y, y2, 3, 1.5f, value);
  // The inner second derivative is 3: (1/6)*0 + (2/3)*y2 + (1/6)*0 = (4 - 1) - (1 - 0) = 2. At x =
  // 1.5, 0.5*1 + 0.5*4 + (0.125 - 0.5)*3/6 = 2.5 - 0.1875 = 2.3125.
  EXPECT_FLOAT_EQ(value, 2.3125f);
  splint(x, y, y2, 3, 2.0f, value);
  EXPECT_FLOAT_EQ(value, 4.0f);
}

TEST(MathSpline, ClampedSplineReproducesACubic) {
  const auto cubic = [](float t) { return t * t * t - 2 * t + 1; };
  const auto slope = [](float t) { return 3 * t * t - 2; };
  std::vector<float> x, y;
  // Nine knots from -2 to 2; the bound 2.01 keeps the knot at 2 even if the sum rounds slightly
  // high.
  for (float t = -2.0f; t <= 2.01f; t += 0.5f) {
    x.push_back(t);
    y.push_back(cubic(t));
  }
  const int n = static_cast<int>(x.size());
  std::vector<float> y2(x.size());
  // With the exact end slopes, the clamped spline of a cubic is that cubic, so the error below is
  // only rounding.
  spline(x, y, n, slope(x.front()), slope(x.back()), y2);
  // Steps of 0.13 fall between the knots.
  for (float t = -2.0f; t <= 2.0f; t += 0.13f) {
    float value = 0;
    splint(x, y, y2, n, t, value);
    EXPECT_NEAR(value, cubic(t), 2e-5f) << t;
  }
  float at_knot = 0;
  splint(x, y, y2, n, x[2], at_knot);
  // At a knot the interpolant returns the stored value exactly.
  EXPECT_EQ(at_knot, y[2]);
}

TEST(MathSpline, FlatEndsAndTooFewKnots) {
  const std::vector<float> x{0, 1, 2, 3}, y{0, 2, 1, 3};
  std::vector<float> y2(4);
  spline(x, y, 4, 0.0f, 0.0f, y2);
  float y0 = 0, y1 = 0;
  splint(x, y, y2, 4, 0.0f, y0);
  splint(x, y, y2, 4, 1.0e-3f, y1);
  // A forward difference over 1e-3 estimates the slope at 0, which the zero end slope should make
  // close to 0.
  EXPECT_NEAR((y1 - y0) / 1.0e-3f, 0.0f, 1e-2f);

  // One knot: no curve, the value everywhere; none: nothing is read or changed.
  const std::vector<float> x1{5}, y1v{7};
  std::vector<float> y21{99};
  // With one knot, y2 is set to 0.
  spline(x1, y1v, 1, 1.0e30f, 1.0e30f, y21);
  EXPECT_EQ(y21[0], 0.0f);
  float v = -1;
  splint(x1, y1v, y21, 1, 3.0f, v);
  EXPECT_EQ(v, 7.0f);
  v = -1;
  splint(std::vector<float>{}, std::vector<float>{}, std::vector<float>{}, 0, 3.0f, v);
  EXPECT_EQ(v, -1.0f);
  spline(x1, y1v, 4, 0.0f, 0.0f, y21);  // a count past the arrays is cut to them
  EXPECT_EQ(y21[0], 0.0f);
}

TEST(MathSwap, ScalarsVectorsAndMatrices) {
  int i = 1, j = 2;
  swap_i(i, j);
  // 21 means i = 2 and j = 1.
  EXPECT_EQ(i * 10 + j, 21);
  std::complex<float> c1(1, 2), c2(3, 4);
  swap_c(c1, c2);
  EXPECT_EQ(c1, std::complex<float>(3, 4));
  float r1 = 1, r2 = 2;
  // A false mask leaves both values as they are.
  masked_swap_r(r1, r2, false);
  EXPECT_EQ(r1, 1.0f);
  masked_swap_r(r1, r2, true);
  EXPECT_EQ(r1, 2.0f);

  std::vector<float> a{1, 2, 3}, b{4, 5, 6};
  swap_rv(a, b);
  EXPECT_EQ(a, (std::vector<float>{4, 5, 6}));
  const bool flags[] = {true, false, true};
  // Only the elements with a true flag, positions 1 and 3, are exchanged.
  masked_swap_rv(a, b, flags);
  EXPECT_EQ(a, (std::vector<float>{1, 5, 3}));
  EXPECT_EQ(b, (std::vector<float>{4, 2, 6}));

  // Two rows of one matrix, as the LU decomposition exchanges them.
  auto m = Matrix<float>::from_rows({{1, 2}, {3, 4}});
  // Row views write through to m.
  swap_rv(m.view().row(1), m.view().row(2));
  EXPECT_EQ(m, Matrix<float>::from_rows({{3, 4}, {1, 2}}));

  auto mi = Matrix<int>::from_rows({{1, 2}, {3, 4}}), ni = Matrix<int>::identity(2);
  swap_im(mi, ni);
  EXPECT_EQ(mi, Matrix<int>::identity(2));
  EXPECT_EQ(ni, Matrix<int>::from_rows({{1, 2}, {3, 4}}));

  auto p = Matrix<float>::from_rows({{1, 2}, {3, 4}}), q = Matrix<float>(2, 2);
  const bool mask[] = {true, false, false, true};  // column by column: (1,1) and (2,2)
  // The masked elements of p are exchanged with the zeros of q.
  masked_swap_rm(p, q, MatrixView<const bool>(mask, 2, 2));
  EXPECT_EQ(p, Matrix<float>::from_rows({{0, 2}, {3, 0}}));
  EXPECT_EQ(q, Matrix<float>::from_rows({{1, 0}, {0, 4}}));
}
