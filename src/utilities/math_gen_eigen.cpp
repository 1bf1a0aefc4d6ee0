/*
 * Solves real symmetric and complex Hermitian eigenproblems in single precision with 1-based
 * views. A driver copies the leading n x n block into a scratch Matrix. solve_symmetric then runs
 * the Householder reduction (reduce), the implicitly shifted QL iteration (ql_implicit) and the
 * descending sort eigsrt, and the driver copies back as much as the caller's arrays hold. The
 * Hermitian driver first embeds the complex matrix in a real symmetric matrix of order 2n. Errors
 * go through the shared mathgen error state, which each driver and each QL call clears first.
 */
#include "utilities/math_gen_eigen.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "utilities/math_gen_state.h"

namespace {

// Absolute, not relative: any scale, h or rotation norm below this counts as zero, whatever the
// size of the entries.
constexpr float zero_tolerance = 1.0e-12f;

// Clamped at zero, so a negative n or an empty view gives an empty problem; e.g. n = 5 on a 4 x 6
// view gives 4.
int matrix_order(int n, MatrixView<float> a) { return std::max(0, std::min({n, a.rows(), a.cols()})); }

// Works from the last row up. Step i zeros a(i, 1..i-2) with a reflection built from that row,
// puts the subdiagonal in e(i) and the reflector's h in d(i). With accumulate, u/h is also kept in
// column i above the diagonal so that the second loop can build Q.
void reduce(MatrixView<float> a, int n, VectorView<float> d, VectorView<float> e, bool accumulate) {
  // Every view bounds the order, so a short d or e shrinks the problem instead of being written
  // past.
  n = std::min({matrix_order(n, a), d.size(), e.size()});
  if (n <= 0) return;
  for (int i = n; i >= 2; --i) {
    const int l = i - 1;
    float h = 0.0f;
    if (l > 1) {
      float scale = 0.0f;
      for (int k = 1; k <= l; ++k) scale += std::fabs(a(i, k));
      // A row already zero left of the diagonal needs no reflection; h stays 0, which the
      // accumulation loop later reads as a skipped row.
      if (std::fabs(scale) <= zero_tolerance) {
        e(i) = a(i, l);
      } else {
        // Scaling the row by its sum of magnitudes keeps h, a sum of squares, from overflowing or
        // underflowing in float.
        const float rscale = 1.0f / scale;
        for (int k = 1; k <= l; ++k) {
          a(i, k) *= rscale;
          h += a(i, k) * a(i, k);
        }
        float f = a(i, l);
        // g takes the sign opposite to f so that f - g adds magnitudes instead of cancelling; e.g.
        // f = 3, h = 25 gives g = -5 and u(l) = 8.
        float g = f >= 0.0f ? -std::sqrt(h) : std::sqrt(h);
        e(i) = scale * g;
        // h becomes |u|^2 / 2, the divisor of the update; with the numbers above it is 25 + 15 =
        // 40, and |u|^2 = 25 - 9 + 64 = 80.
        h -= f * g;
        a(i, l) = f - g;
        const float rh = 1.0f / h;
        f = 0.0f;
        for (int j = 1; j <= l; ++j) {
          if (accumulate) a(j, i) = a(i, j) * rh;
          g = 0.0f;
          // g = (A u)(j), read from the lower triangle only; e(1..l) serves as scratch because
          // those rows have not set their e yet.
          for (int k = 1; k <= j; ++k) g += a(j, k) * a(i, k);
          for (int k = j + 1; k <= l; ++k) g += a(k, j) * a(i, k);
          e(j) = g * rh;
          f += e(j) * a(i, j);
        }
        // With p = e(1..l), the new e(j) = p - hh u is the q of A' = A - q u^T - u q^T, which the
        // next loop applies to the lower triangle only.
        const float hh = f / (h + h);
        for (int j = 1; j <= l; ++j) {
          f = a(i, j);
          g = e(j) - hh * f;
          e(j) = g;
          for (int k = 1; k <= j; ++k) a(j, k) = a(j, k) - f * e(k) - g * a(i, k);
        }
      }
    } else {
      // For i = 2 the single off-diagonal element is already tridiagonal; h stays 0, so
      // accumulation skips this row too.
      e(i) = a(i, l);
    }
    d(i) = h;
  }

  // Without accumulation the reduced diagonal is already in a; e(1) ends at 0 for ql_implicit's
  // shift down.
  if (!accumulate) {
    e(1) = 0.0f;
    for (int i = 1; i <= n; ++i) d(i) = a(i, i);
    return;
  }
  d(1) = 0.0f;
  e(1) = 0.0f;
  // Q is built outwards from the top left: step i applies reflector i to rows and columns 1..i-1,
  // which hold the product of the earlier ones, then makes row and column i those of the identity.
  for (int i = 1; i <= n; ++i) {
    const int l = i - 1;
    if (std::fabs(d(i)) > zero_tolerance && l >= 1) {
      for (int j = 1; j <= l; ++j) {
        float g = 0.0f;
        for (int k = 1; k <= l; ++k) g += a(i, k) * a(k, j);
        for (int k = 1; k <= l; ++k) a(k, j) -= g * a(k, i);
      }
    }
    // The diagonal is read before the identity overwrites it.
    d(i) = a(i, i);
    a(i, i) = 1.0f;
    for (int j = 1; j <= l; ++j) {
      a(i, j) = 0.0f;
      a(j, i) = 0.0f;
    }
  }
}

// For each l the first negligible e(m) from l on is sought. m = l means d(l) is an eigenvalue and
// l advances; otherwise one sweep of plane rotations, from m - 1 back to l, is applied with a
// shift taken from the 2 x 2 block at l, and the same rotations act on the columns of z when it is
// given.
void ql_implicit(VectorView<float> d, VectorView<float> e, int n, MatrixView<float>* z,
                 const char* failure) {
  init_err_mathgen();
  n = std::max(0, std::min({n, d.size(), e.size()}));
  if (z) n = std::min({n, z->rows(), z->cols()});
  if (n <= 0) return;
  // The subdiagonal comes in as e(2..n); moving it to e(1..n-1) makes e(i) couple d(i) and d(i+1).
  for (int i = 2; i <= n; ++i) e(i - 1) = e(i);
  e(n) = 0.0f;

  for (int l = 1; l <= n; ++l) {
    int sweeps = 0;
    for (;;) {
      int m = l;
      for (; m <= n - 1; ++m) {
        const float dd = std::fabs(d(m)) + std::fabs(d(m + 1));
        // e(m) is negligible when adding it to |d(m)| + |d(m+1)| changes the sum by no more than
        // the tolerance; m reaches n when none is.
        if (std::fabs((std::fabs(e(m)) + dd) - dd) <= zero_tolerance) break;
      }
      if (m == l) break;
      // The error is set and l simply advances, so the later eigenvalues are still computed.
      if (sweeps == 40) {
        set_err_mathgen(failure);
        break;
      }
      ++sweeps;
      // e.g. d(l) = 1, d(l+1) = 3, e(l) = 1 gives g = 1 and r = sqrt 2, then g = d(m) - 1 + 1 / (1
      // + 1.414).
      float g = (d(l + 1) - d(l)) / (2.0f * e(l));
      float r = std::sqrt(g * g + 1.0f);
      g = d(m) - d(l) + e(l) / (g + (g >= 0.0f ? std::fabs(r) : -std::fabs(r)));
      float s = 1.0f;
      float c = 1.0f;
      float p = 0.0f;
      bool restart = false;
      for (int i = m - 1; i >= l; --i) {
        float f = s * e(i);
        const float b = c * e(i);
        r = std::sqrt(f * f + g * g);
        e(i + 1) = r;
        // A zero norm means the matrix split above i + 1: the partial shift goes into d(i+1), e(m)
        // is cleared and the search for m restarts.
        if (std::fabs(r) <= zero_tolerance) {
          d(i + 1) -= p;
          e(m) = 0.0f;
          restart = true;
          break;
        }
        s = f / r;
        c = g / r;
        g = d(i + 1) - p;
        r = (d(i) - g) * s + 2.0f * c * b;
        p = s * r;
        d(i + 1) = g + p;
        g = c * r - b;
        // Columns i and i + 1 of z get the same rotation as rows i and i + 1 of the tridiagonal
        // matrix.
        if (z) {
          MatrixView<float>& v = *z;
          for (int k = 1; k <= n; ++k) {
            f = v(k, i + 1);
            v(k, i + 1) = s * v(k, i) + c * f;
            v(k, i) = c * v(k, i) - s * f;
          }
        }
      }
      if (restart) continue;
      // After a full sweep the accumulated shift p leaves d(l) and e(l) takes the last g.
      d(l) -= p;
      e(l) = g;
      e(m) = 0.0f;
    }
  }
}

// Scratch of the drivers: the eigenvalues and vectors are computed here and then copied
// into as much of the caller's arrays as they hold.
void solve_symmetric(Matrix<float>& w, std::vector<float>& d, bool vectors) {
  // w must be square; its order sizes e and d.
  const int n = w.rows();
  std::vector<float> e(static_cast<std::size_t>(n));
  d.assign(static_cast<std::size_t>(n), 0.0f);
  if (vectors) {
    tred2(w, n, d, e);
    tqli2(d, e, n, w);
    // Flag 1 makes the columns of w, now eigenvectors, follow their eigenvalues through the sort.
    eigsrt(d, w, n, 1);
  } else {
    tred1(w, n, d, e);
    tqli1(d, e, n);
    eigsrt(d, w, n, 0);
  }
}

// Steps shared by both drivers: zero the eigenvalues, clear the error state, check n.
template <typename T>
bool start_driver(MatrixView<const T> a, int n, VectorView<float> eigenvalues, const char* failure) {
  for (int i = 1; i <= eigenvalues.size(); ++i) eigenvalues(i) = 0.0f;
  init_err_mathgen();
  // n may be below a's extents but not above them; n < 1 returns false with no error, leaving only
  // the zeroed eigenvalues.
  if (n > a.rows() || n > a.cols()) {
    set_err_mathgen(failure);
    return false;
  }
  return n >= 1;
}

constexpr char symm_dimension[] =
    " Diagonalize_SYMM: Error in dimension of input matrix: A(m,m) with m < n";
constexpr char herm_dimension[] =
    " Diagonalize_HERM: Error in dimension of input matrix: A(m,m) with m < n";

void symmetric_driver(MatrixView<const float> a, int n, VectorView<float> eigenvalues,
                      MatrixView<float>* eigenvectors) {
  if (!start_driver(a, n, eigenvalues, symm_dimension)) return;
  Matrix<float> w(n, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= n; ++i) w(i, j) = a(i, j);
  std::vector<float> d;
  solve_symmetric(w, d, eigenvectors != nullptr);
  // A short eigenvalues vector receives only the largest eigenvalues.
  for (int j = 1; j <= std::min(n, eigenvalues.size()); ++j) eigenvalues(j) = d[j - 1];
  if (eigenvectors) {
    MatrixView<float> v = eigenvectors->block(n, n);
    for (int j = 1; j <= v.cols(); ++j)
      for (int i = 1; i <= v.rows(); ++i) v(i, j) = w(i, j);
  }
}

void hermitian_driver(MatrixView<const std::complex<float>> a, int n, VectorView<float> eigenvalues,
                      MatrixView<std::complex<float>>* eigenvectors) {
  if (!start_driver(a, n, eigenvalues, herm_dimension)) return;
  // Each eigenvector x + iy of A gives two real ones, (x, y) and (-y, x), with the same
  // eigenvalue; e.g. n = 1, A = (2) gives w = diag(2, 2).
  Matrix<float> w(2 * n, 2 * n);
  for (int j = 1; j <= n; ++j) {
    for (int k = 1; k <= n; ++k) {
      w(k, j) = a(k, j).real();
      w(n + k, n + j) = a(k, j).real();
      w(n + k, j) = a(k, j).imag();
      w(k, n + j) = -a(k, j).imag();
    }
  }
  std::vector<float> dd;
  solve_symmetric(w, dd, eigenvectors != nullptr);
  // Each eigenvalue appears twice; after the sort the copies stand side by side.
  for (int j = 1; j <= std::min(n, eigenvalues.size()); ++j) eigenvalues(j) = dd[2 * j - 2];
  if (eigenvectors) {
    MatrixView<std::complex<float>> v = eigenvectors->block(n, n);
    for (int j = 1; j <= v.cols(); ++j)
      for (int k = 1; k <= v.rows(); ++k) v(k, j) = {w(k, 2 * j - 1), w(n + k, 2 * j - 1)};
  }
}

}  // namespace

void tred1(MatrixView<float> a, int n, VectorView<float> d, VectorView<float> e) {
  reduce(a, n, d, e, false);
}

void tred2(MatrixView<float> a, int n, VectorView<float> d, VectorView<float> e) {
  reduce(a, n, d, e, true);
}

void tqli1(VectorView<float> d, VectorView<float> e, int n) {
  ql_implicit(d, e, n, nullptr, " Too many iterations in TQLI1");
}

void tqli2(VectorView<float> d, VectorView<float> e, int n, MatrixView<float> z) {
  ql_implicit(d, e, n, &z, " Too many iterations in TQLI2");
}

// Selection sort: for each i the largest of d(i..n) is swapped in; e.g. d = (1, 3, 3) picks k = 3
// at i = 1 and gives (3, 3, 1).
void eigsrt(VectorView<float> d, MatrixView<float> v, int n, int flag) {
  n = std::max(0, std::min(n, d.size()));
  const int rows = std::min(n, v.rows());
  for (int i = 1; i <= n - 1; ++i) {
    float p = d(i);
    int k = i;
    for (int j = i + 1; j <= n; ++j) {
      if (d(j) >= p) {
        k = j;
        p = d(j);
      }
    }
    if (k == i) continue;
    d(k) = d(i);
    d(i) = p;
    // Columns are swapped only when both exist in v, and only in the first n rows.
    if (flag == 1 && k <= v.cols())
      for (int r = 1; r <= rows; ++r) std::swap(v(r, i), v(r, k));
  }
}

void diagonalize_symm(MatrixView<const float> a, int n, VectorView<float> eigenvalues) {
  symmetric_driver(a, n, eigenvalues, nullptr);
}

void diagonalize_symm(MatrixView<const float> a, int n, VectorView<float> eigenvalues,
                      MatrixView<float> eigenvectors) {
  symmetric_driver(a, n, eigenvalues, &eigenvectors);
}

void diagonalize_herm(MatrixView<const std::complex<float>> a, int n, VectorView<float> eigenvalues) {
  hermitian_driver(a, n, eigenvalues, nullptr);
}

void diagonalize_herm(MatrixView<const std::complex<float>> a, int n, VectorView<float> eigenvalues,
                      MatrixView<std::complex<float>> eigenvectors) {
  hermitian_driver(a, n, eigenvalues, &eigenvectors);
}
