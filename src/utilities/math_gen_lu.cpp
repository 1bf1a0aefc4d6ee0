/*
 * Dense single-precision linear algebra on 1-based views. decompose is the shared right-looking LU
 * with implicit row scaling and partial pivoting: lu_decomp exposes it, invert and the
 * determinants run it on a private copy, and lu_backsub solves with its factors and pivot record.
 * matinv is a separate in-place Gauss-Jordan inversion with full pivoting that reports through the
 * mathgen error state. The complex determinant goes through the real 2n x 2n embedding.
 */
#include "utilities/math_gen_lu.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "utilities/math_gen_state.h"
#include "utilities/math_gen_swap.h"
#include "utilities/math_gen_vectors.h"

namespace {

constexpr float tiny_pivot = 1.0e-20f;
constexpr float tiny_determinant = 1.0e-30f;

void decompose(MatrixView<float> a, float& d, bool& singular, VectorView<int>* indx) {
  const int n = std::min(a.rows(), a.cols());
  // Reset first, so every early return leaves them defined.
  d = 1.0f;
  singular = false;

  // Implicit row scale. A row holding an element that is not finite counts as singular too:
  // its scale and every product with it would compare with nothing in the pivot search.
  std::vector<float> scale(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) {
    float largest = 0.0f;
    bool finite = true;
    for (int j = 1; j <= n; ++j) {
      const float v = std::fabs(a(i, j));
      if (!std::isfinite(v)) finite = false;
      largest = std::max(largest, v);
    }
    if (!finite || largest <= tiny_pivot) {
      singular = true;
      return;
    }
    scale[i] = largest;
  }
  // Each scale is above 1e-20 here, so the reciprocals are finite.
  for (int i = 1; i <= n; ++i) scale[i] = 1.0f / scale[i];

  std::vector<float> weighted;
  for (int j = 1; j <= n; ++j) {
    weighted.clear();
    // The pivot is judged relative to its row's largest element; e.g. rows (1, 1e6) and (2, 1)
    // weigh 1e-6 and 1 in column 1, so row 2 is chosen.
    for (int i = j; i <= n; ++i) weighted.push_back(scale[i] * std::fabs(a(i, j)));
    const int found = imaxloc_r(weighted);
    if (found == 0) {  // elimination overflowed into values that compare with nothing
      singular = true;
      return;
    }
    // found counts from row j; e.g. j = 3, found = 2 gives row 4.
    const int p = j - 1 + found;
    if (p != j) {
      swap_rv(a.row(p), a.row(j));
      d = -d;
      // Row j's scale moves to p with the row that left; scale[j] is not read again.
      scale[p] = scale[j];
    }
    // A record shorter than n keeps only the first exchanges.
    if (indx && j <= indx->size()) (*indx)(j) = p;
    if (std::fabs(a(j, j)) <= tiny_pivot) {
      singular = true;
      a(j, j) = tiny_pivot;
      return;
    }
    // The last column has nothing below the pivot to eliminate.
    if (j == n) break;
    const float reciprocal = 1.0f / a(j, j);
    for (int i = j + 1; i <= n; ++i) a(i, j) *= reciprocal;
    // Multipliers times pivot row give the rank-one update of the trailing block; the row view
    // steps by a.ld() because consecutive columns lie that far apart.
    const Matrix<float> update =
        outerprod_sp(VectorView<const float>(&a(j + 1, j), n - j),
                     VectorView<const float>(&a(j, j + 1), n - j, a.ld()));
    for (int k = j + 1; k <= n; ++k)
      for (int i = j + 1; i <= n; ++i) a(i, k) -= update(i - j, k - j);
  }
}

// d' exp(sum of ln|w(i,i)|), d' being d with its sign changed for every negative diagonal
// element; single precision throughout.
float determinant_of_factors(MatrixView<const float> w, float d) {
  float sum = 0.0f;
  for (int i = 1; i <= w.rows(); ++i) {
    sum += std::log(std::fabs(w(i, i)));
    if (w(i, i) < 0.0f) d = -d;
  }
  const float magnitude = std::exp(sum);
  return d * magnitude;
}

float determinant_of(Matrix<float>& w) {
  float d = 1.0f;
  bool singular = false;
  decompose(w, d, singular, nullptr);
  // w holds its factors afterwards; a singular decomposition gives 0 without forming the product.
  return singular ? 0.0f : determinant_of_factors(w, d);
}

}  // namespace

void lu_decomp(MatrixView<float> a, float& d, bool& singular) {
  decompose(a, d, singular, nullptr);
}

void lu_decomp(MatrixView<float> a, float& d, bool& singular, VectorView<int> indx) {
  decompose(a, d, singular, &indx);
}

// Forward substitution applies the recorded exchanges to b while solving L y = P b; ii marks the
// first nonzero entry, so leading zeros skip the inner loop. Back substitution then solves U x = y
// from the bottom.
void lu_backsub(MatrixView<const float> a, VectorView<const int> indx, VectorView<float> b) {
  const int n = std::min({a.rows(), a.cols(), indx.size(), b.size()});
  // Checked up front because the forward loop indexes b by indx(i).
  for (int i = 1; i <= n; ++i)
    if (indx(i) < 1 || indx(i) > n) return;
  int ii = 0;
  for (int i = 1; i <= n; ++i) {
    const int l = indx(i);
    float sum = b(l);
    b(l) = b(i);
    if (ii != 0) {
      for (int k = ii; k <= i - 1; ++k) sum -= a(i, k) * b(k);
    } else if (sum != 0.0f) {
      ii = i;
    }
    b(i) = sum;
  }
  for (int i = n; i >= 1; --i) {
    float sum = b(i);
    for (int k = i + 1; k <= n; ++k) sum -= a(i, k) * b(k);
    b(i) = sum / a(i, i);
  }
}

namespace {

// Factors a copy, then solves A x = e_j for each column j of b. The determinant test catches
// pivots that each pass 1e-20 but multiply to at most 1e-30, e.g. 1e-10, 1e-10, 1e-15.
void invert(MatrixView<const float> a, MatrixView<float> b, bool& singular, VectorView<int>* perm) {
  const int n = a.rows();
  if (a.cols() < n || b.rows() < n || b.cols() < n) {
    singular = true;
    return;
  }
  Matrix<float> w(n, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) w(i, j) = a(i, j);
  // Entries past an early singular stop stay 0 in perm.
  std::vector<int> indx(static_cast<std::size_t>(n), 0);
  float d = 1.0f;
  VectorView<int> record(indx);
  decompose(w, d, singular, &record);
  if (perm)
    for (int i = 1; i <= std::min(n, perm->size()); ++i) (*perm)(i) = indx[i - 1];
  if (!singular && std::fabs(determinant_of_factors(w, d)) <= tiny_determinant) singular = true;
  if (singular) {
    for (int j = 1; j <= n; ++j)
      for (int i = 1; i <= n; ++i) b(i, j) = w(i, j);
    return;
  }
  for (int j = 1; j <= n; ++j) {
    // Column j of b starts as the j-th unit vector and is solved in place.
    for (int i = 1; i <= n; ++i) b(i, j) = i == j ? 1.0f : 0.0f;
    lu_backsub(w, indx, b.column(j));
  }
}

}  // namespace

void invert_matrix(MatrixView<const float> a, MatrixView<float> b, bool& singular) {
  invert(a, b, singular, nullptr);
}

void invert_matrix(MatrixView<const float> a, MatrixView<float> b, bool& singular,
                   VectorView<int> perm) {
  invert(a, b, singular, &perm);
}

// At step k the chosen pivot is brought to (k, k) by a row and a column exchange with sign
// changes, the pivot column becomes multipliers, the rest is eliminated, and the pivot row is
// scaled. The exchanges are undone at the end in reverse order.
void matinv(MatrixView<float> a, int n) {
  init_err_mathgen();
  n = std::max(0, std::min({n, a.rows(), a.cols()}));
  // ik and jk keep each step's pivot row and column for the unscrambling loop; index 0 is unused.
  std::vector<int> ik(static_cast<std::size_t>(n) + 1), jk(static_cast<std::size_t>(n) + 1);
  for (int k = 1; k <= n; ++k) {
    // The last of several equal largest magnitudes, row by row. The positions start at k so
    // that a block of values comparing with nothing cannot send them outside the matrix.
    float amax = 0.0f;
    ik[k] = k;
    jk[k] = k;
    bool found = false;
    for (int i = k; i <= n; ++i) {
      for (int j = k; j <= n; ++j) {
        if (std::fabs(amax) <= std::fabs(a(i, j))) {
          amax = a(i, j);
          ik[k] = i;
          jk[k] = j;
          found = true;
        }
      }
    }
    if (!found || amax == 0.0f) {
      set_err_mathgen(" MATINV: singular matrix, no pivot");
      return;
    }
    if (ik[k] > k) {
      for (int c = 1; c <= n; ++c) {
        const float t = a(k, c);
        a(k, c) = a(ik[k], c);
        a(ik[k], c) = -t;
      }
    }
    if (jk[k] > k) {
      for (int r = 1; r <= n; ++r) {
        const float t = a(r, k);
        a(r, k) = a(r, jk[k]);
        a(r, jk[k]) = -t;
      }
    }
    // The elimination below uses these multipliers with the pivot row before it is scaled.
    for (int i = 1; i <= n; ++i)
      if (i != k) a(i, k) = -a(i, k) / amax;
    for (int j = 1; j <= n; ++j) {
      if (j == k) continue;
      for (int i = 1; i <= n; ++i)
        if (i != k) a(i, j) = a(i, j) + a(i, k) * a(k, j);
    }
    for (int j = 1; j <= n; ++j)
      if (j != k) a(k, j) = a(k, j) / amax;
    // e.g. the 1 x 1 matrix (4) becomes (0.25).
    a(k, k) = 1.0f / amax;
  }
  // A row exchange made at step k is undone as a column exchange and a column exchange as a row
  // exchange; the sign changes here pair with those made on the way in.
  for (int k = n; k >= 1; --k) {
    if (ik[k] > k) {
      for (int r = 1; r <= n; ++r) {
        const float t = a(r, k);
        a(r, k) = -a(r, ik[k]);
        a(r, ik[k]) = t;
      }
    }
    if (jk[k] > k) {
      for (int c = 1; c <= n; ++c) {
        const float t = a(k, c);
        a(k, c) = -a(jk[k], c);
        a(jk[k], c) = t;
      }
    }
  }
}

void determinant_r(MatrixView<const float> a, int n, float& determ) {
  // n = 0 gives an empty copy and determinant 1, the exp of an empty sum.
  n = std::max(0, std::min({n, a.rows(), a.cols()}));
  Matrix<float> w(n, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) w(i, j) = a(i, j);
  determ = determinant_of(w);
}

void determinant_c(MatrixView<const std::complex<float>> a, int n, float& determ) {
  n = std::max(0, std::min({n, a.rows(), a.cols()}));
  // e.g. n = 1, A = (3 + 4i) gives w = [[3, -4], [4, 3]] and determinant 25.
  Matrix<float> w(2 * n, 2 * n);
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i <= n; ++i) {
      const std::complex<float> v = a(i, j);
      w(i, j) = v.real();
      w(n + i, n + j) = v.real();
      w(n + i, j) = v.imag();
      w(i, n + j) = -v.imag();
    }
  }
  determ = determinant_of(w);
}
