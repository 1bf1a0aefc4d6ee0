/*
 * Exchanges values between two scalars, vectors or matrices of int, float or complex float, and
 * between float operands under a mask of flags. The array forms use two templates that exchange
 * element by element over the overlap of the shapes, going column by column, so a larger operand
 * keeps its extra elements unchanged.
 */
#include "utilities/math_gen_swap.h"

#include <algorithm>
#include <utility>

namespace {

template <typename T>
void swap_vectors(VectorView<T> a, VectorView<T> b) {
  // With sizes 3 and 5, only elements 1 to 3 are exchanged; elements 4 and 5 of the longer vector
  // stay.
  const int n = std::min(a.size(), b.size());
  for (int i = 1; i <= n; ++i) std::swap(a(i), b(i));
}

template <typename T>
void swap_matrices(MatrixView<T> a, MatrixView<T> b) {
  const int rows = std::min(a.rows(), b.rows());
  const int cols = std::min(a.cols(), b.cols());
  for (int j = 1; j <= cols; ++j)
    for (int i = 1; i <= rows; ++i) std::swap(a(i, j), b(i, j));
}

}  // namespace

void swap_i(int& a, int& b) { std::swap(a, b); }
void swap_r(float& a, float& b) { std::swap(a, b); }
void swap_c(std::complex<float>& a, std::complex<float>& b) { std::swap(a, b); }

void swap_iv(VectorView<int> a, VectorView<int> b) { swap_vectors(a, b); }
void swap_rv(VectorView<float> a, VectorView<float> b) { swap_vectors(a, b); }
void swap_cv(VectorView<std::complex<float>> a, VectorView<std::complex<float>> b) {
  swap_vectors(a, b);
}

void swap_im(MatrixView<int> a, MatrixView<int> b) { swap_matrices(a, b); }
void swap_rm(MatrixView<float> a, MatrixView<float> b) { swap_matrices(a, b); }
void swap_cm(MatrixView<std::complex<float>> a, MatrixView<std::complex<float>> b) {
  swap_matrices(a, b);
}

void masked_swap_r(float& a, float& b, bool mask) {
  if (mask) std::swap(a, b);
}

void masked_swap_rv(VectorView<float> a, VectorView<float> b, VectorView<const bool> mask) {
  // The mask also bounds the extent: a mask shorter than both vectors leaves their remaining
  // elements in place.
  const int n = std::min({mask.size(), a.size(), b.size()});
  for (int i = 1; i <= n; ++i)
    if (mask(i)) std::swap(a(i), b(i));
}

void masked_swap_rm(MatrixView<float> a, MatrixView<float> b, MatrixView<const bool> mask) {
  // The exchanged block is the overlap of all three shapes, row by row and column by column.
  const int rows = std::min({mask.rows(), a.rows(), b.rows()});
  const int cols = std::min({mask.cols(), a.cols(), b.cols()});
  for (int j = 1; j <= cols; ++j)
    for (int i = 1; i <= rows; ++i)
      if (mask(i, j)) std::swap(a(i, j), b(i, j));
}
