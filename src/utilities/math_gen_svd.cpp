/*
 * Computes the singular value decomposition for single and double precision from one template, and
 * builds a rank count and linear-dependence tests on it. svdcmp reduces A to bidiagonal form by
 * Householder reflections, accumulates the right transformations into v and the left ones into a,
 * and then diagonalises by shifted QR sweeps. The Precision traits supply pythag, outerprod and
 * the routine's name for messages. rank decomposes a copy of its input and counts singular values
 * above a tolerance. The dependence tests put x and the given rows or columns into a square double
 * matrix and compare rank_dp's count with the largest count possible.
 */
#include "utilities/math_gen_svd.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "utilities/math_gen_elementary.h"
#include "utilities/math_gen_state.h"
#include "utilities/math_gen_vectors.h"

namespace {

// Maps the element type to its pythag and outerprod routines and to the name used in messages;
// only double and float are specialised.
template <typename Real>
struct Precision;
template <>
struct Precision<double> {
  static double pythag(double a, double b) { return pythag_dp(a, b); }
  static Matrix<double> outerprod(VectorView<const double> a, VectorView<const double> b) {
    return outerprod_dp(a, b);
  }
  static constexpr const char* name = "SVDcmp_dp";
};
template <>
struct Precision<float> {
  static float pythag(float a, float b) { return pythag_sp(a, b); }
  static Matrix<float> outerprod(VectorView<const float> a, VectorView<const float> b) {
    return outerprod_sp(a, b);
  }
  static constexpr const char* name = "SVDcmp_sp";
};

// |a| with the sign of b, where b = 0 counts as positive: sign(-2, 5) = 2 and sign(2, -5) = -2.
template <typename Real>
Real sign(Real a, Real b) {
  return b >= 0 ? std::fabs(a) : -std::fabs(a);
}

// Columns p and q of m over rows 1..rows: (y, z) becomes (y c + z s, z c - y s).
template <typename Real>
void rotate(MatrixView<Real> m, int rows, int p, int q, Real c, Real s) {
  for (int r = 1; r <= rows; ++r) {
    const Real y = m(r, p);
    const Real z = m(r, q);
    m(r, p) = y * c + z * s;
    m(r, q) = z * c - y * s;
  }
}

// m(rows first.., cols) += column ⊗ row, the outer product formed as its own matrix.
template <typename Real>
void add_outer(MatrixView<Real> m, int first_row, int first_col, const std::vector<Real>& column,
               const std::vector<Real>& row) {
  // update is column.size() x row.size(), and its (1, 1) entry lands at (first_row, first_col).
  const Matrix<Real> update = Precision<Real>::outerprod(column, row);
  for (int j = 1; j <= update.cols(); ++j)
    for (int i = 1; i <= update.rows(); ++i)
      m(first_row + i - 1, first_col + j - 1) += update(i, j);
}

// a is m x n; w must have n elements and v must be n x n. e holds the superdiagonal, 1-based, and
// e[1] ends up 0 because scale and g start at 0.
template <typename Real>
void svdcmp(MatrixView<Real> a, VectorView<Real> w, MatrixView<Real> v) {
  using P = Precision<Real>;
  init_err_mathgen();
  const int m = a.rows();
  const int n = a.cols();
  if (w.size() != n || v.rows() != n || v.cols() != n) {
    set_err_mathgen(std::string(" => Physical dimensions of arguments in ") + P::name +
                    " are not compatible");
    return;
  }
  // Smallest normal value of the type: a scale, g or z at or below it in magnitude is treated as
  // zero, and no division by it takes place.
  const Real tiny = std::numeric_limits<Real>::min();
  std::vector<Real> e(static_cast<std::size_t>(n) + 1, Real(0));
  std::vector<Real> column, row;
  // g and scale carry over between steps: e[i] is set from the row step of the previous i, and the
  // accumulation phases read g and l as left here.
  Real g = 0, scale = 0, anorm = 0;
  int l = 1;

  // Householder reduction to bidiagonal form.
  for (int i = 1; i <= n; ++i) {
    // l is the first column right of the diagonal; after the last step it is n + 1, which the
    // right-hand accumulation relies on at i = n.
    l = i + 1;
    e[i] = scale * g;
    g = 0;
    scale = 0;
    if (i <= m) {
      // Column step: the entries are divided by the sum of their magnitudes before squaring, so s
      // is formed from values no larger than 1.
      for (int k = i; k <= m; ++k) scale += std::fabs(a(k, i));
      if (std::fabs(scale) > tiny) {
        const Real rscale = Real(1) / scale;
        Real s = 0;
        for (int k = i; k <= m; ++k) {
          a(k, i) *= rscale;
          s += a(k, i) * a(k, i);
        }
        const Real f = a(i, i);
        // g takes the sign opposite to f, so f - g adds magnitudes. Then h = -|f| sqrt(s) - s is
        // strictly negative and 1/h exists.
        g = -sign(std::sqrt(s), f);
        const Real h = f * g - s;
        a(i, i) = f - g;
        const Real rh = Real(1) / h;
        // The reflection is applied to columns l..n as one rank-one update: column is the
        // reflector vector and row holds its products with each column, divided by h.
        column.clear();
        row.clear();
        for (int k = i; k <= m; ++k) column.push_back(a(k, i));
        for (int j = l; j <= n; ++j) {
          Real sum = 0;
          for (int k = i; k <= m; ++k) sum += a(k, i) * a(k, j);
          row.push_back(sum * rh);
        }
        add_outer(a, i, l, column, row);
        // Restores the reflector stored in column i to its unscaled size, for use in the
        // accumulation of the left transformations.
        for (int k = i; k <= m; ++k) a(k, i) *= scale;
      }
    }
    // w(i) is the diagonal element of the bidiagonal form, with the scaling undone.
    w(i) = scale * g;
    g = 0;
    scale = 0;
    // Row step, producing the superdiagonal; it is skipped for the last column and for rows beyond
    // m.
    if (i <= m && i != n) {
      for (int k = l; k <= n; ++k) scale += std::fabs(a(i, k));
      if (std::fabs(scale) > tiny) {
        const Real rscale = Real(1) / scale;
        Real s = 0;
        for (int k = l; k <= n; ++k) {
          a(i, k) *= rscale;
          s += a(i, k) * a(i, k);
        }
        const Real f = a(i, l);
        g = -sign(std::sqrt(s), f);
        const Real h = f * g - s;
        a(i, l) = f - g;
        const Real rh = Real(1) / h;
        // e(l..n) is scratch here for the row reflector divided by h; each of these entries is
        // rewritten with a superdiagonal value in later steps.
        for (int k = l; k <= n; ++k) e[k] = a(i, k) * rh;
        column.clear();
        row.clear();
        // Applies the row reflector from the right to rows l..m, again as one outer-product
        // update.
        for (int j = l; j <= m; ++j) {
          Real sum = 0;
          for (int k = l; k <= n; ++k) sum += a(j, k) * a(i, k);
          column.push_back(sum);
        }
        for (int k = l; k <= n; ++k) row.push_back(e[k]);
        add_outer(a, l, l, column, row);
        for (int k = l; k <= n; ++k) a(i, k) *= scale;
      }
    }
  }
  // anorm bounds the bidiagonal form: any x with |x| + anorm == anorm is below its rounding and
  // counts as zero in the tests below.
  for (int i = 1; i <= n; ++i) anorm = std::max(anorm, std::fabs(w(i)) + std::fabs(e[i]));

  // Accumulation of the right-hand transformations.
  for (int i = n; i >= 1; --i) {
    // g and l come from the previous, larger i: g = e[i+1] and l = i + 1. The last column gets
    // only its diagonal 1.
    if (i < n) {
      if (std::fabs(g) > tiny) {
        const Real rail = Real(1) / a(i, l);
        const Real rg = Real(1) / g;
        // Column i of v receives row i's reflector, divided by a(i, l) and by g one after the
        // other.
        for (int j = l; j <= n; ++j) v(j, i) = (a(i, j) * rail) * rg;
        column.clear();
        row.clear();
        for (int j = l; j <= n; ++j) column.push_back(v(j, i));
        for (int k = l; k <= n; ++k) {
          Real sum = 0;
          for (int j = l; j <= n; ++j) sum += a(i, j) * v(j, k);
          row.push_back(sum);
        }
        add_outer(v, l, l, column, row);
      }
      // Row i and column i of v are cleared to the right of and below the diagonal before the
      // diagonal is set to 1.
      for (int j = l; j <= n; ++j) {
        v(i, j) = 0;
        v(j, i) = 0;
      }
    }
    v(i, i) = 1;
    g = e[i];
    l = i;
  }

  // Accumulation of the left-hand transformations.
  for (int i = std::min(m, n); i >= 1; --i) {
    // Runs back over the column reflectors, turning a into U in place. Row i is cleared right of
    // the diagonal, column i is updated, and 1 is added on the diagonal.
    l = i + 1;
    g = w(i);
    for (int j = l; j <= n; ++j) a(i, j) = 0;
    if (std::fabs(g) > tiny) {
      g = Real(1) / g;
      const Real raii = Real(1) / a(i, i);
      column.clear();
      row.clear();
      for (int k = i; k <= m; ++k) column.push_back(a(k, i));
      for (int j = l; j <= n; ++j) {
        Real sum = 0;
        for (int k = l; k <= m; ++k) sum += a(k, i) * a(k, j);
        row.push_back((sum * raii) * g);
      }
      add_outer(a, i, l, column, row);
      for (int k = i; k <= m; ++k) a(k, i) *= g;
    } else {
      // With a negligible w(i) there is no reflector: the column is cleared, and the += 1 below
      // makes it the unit vector e_i.
      for (int k = i; k <= m; ++k) a(k, i) = 0;
    }
    a(i, i) += 1;
  }

  // Diagonalisation of the bidiagonal form.
  const std::string no_convergence = std::string(" => ") + P::name + ": convergence not reached !";
  // Isolates each singular value from the last, driving e[k] to zero by at most 500 QR passes per
  // value.
  for (int k = n; k >= 1; --k) {
    for (int pass = 1; pass <= 500; ++pass) {
      int nm = 0;
      // Searches down from k for the first l whose e[l] is negligible, or whose w(l-1) is
      // negligible, which splits the matrix there.
      for (l = k; l >= 1; --l) {
        nm = l - 1;
        if (std::fabs(e[l]) + anorm == anorm) break;
        // e(1) is 0, so only values that compare with nothing (not a number) get here, and
        // w(0) does not exist.
        if (l == 1) {
          set_err_mathgen(no_convergence);
          return;
        }
        // A negligible w(nm) lets e[l..k] be cancelled by Givens rotations, which are applied to
        // columns nm and i of a.
        if (std::fabs(w(nm)) + anorm == anorm) {
          Real c = 0, s = 1;
          for (int i = l; i <= k; ++i) {
            const Real f = s * e[i];
            e[i] = c * e[i];
            if (std::fabs(f) + anorm == anorm) break;
            g = w(i);
            Real h = P::pythag(f, g);
            w(i) = h;
            h = Real(1) / h;
            c = g * h;
            s = -f * h;
            rotate(a, m, nm, i, c, s);
          }
          break;
        }
      }
      Real z = w(k);
      // l == k means w(k) is isolated; a negative value is made positive by negating column k of
      // v.
      if (l == k) {
        if (z < 0) {
          w(k) = -z;
          for (int r = 1; r <= n; ++r) v(r, k) = -v(r, k);
        }
        break;
      }
      // A 500th pass that still has not isolated w(k) sets the error and returns, leaving the
      // arrays as they stand.
      if (pass == 500) {
        set_err_mathgen(no_convergence);
        return;
      }
      Real x = w(l);
      nm = k - 1;
      Real y = w(nm);
      g = e[nm];
      Real h = e[k];
      // The shift comes from the trailing 2x2 block, with y = w(k-1), z = w(k), g = e[k-1] and h =
      // e[k]; the sweep then starts from x = w(l).
      Real f = ((y - z) * (y + z) + (g - h) * (g + h)) / (Real(2) * h * y);
      g = P::pythag(f, Real(1));
      f = ((x - z) * (x + z) + h * ((y / (f + sign(g, f))) - h)) / x;
      Real c = 1, s = 1;
      // Chases the bulge from l down to k-1: each step applies a rotation to the columns of v and
      // another to the columns of a.
      for (int j = l; j <= nm; ++j) {
        const int i = j + 1;
        g = e[i];
        y = w(i);
        h = s * g;
        g = c * g;
        z = P::pythag(f, h);
        e[j] = z;
        Real rz = Real(1) / z;
        c = f * rz;
        s = h * rz;
        f = x * c + g * s;
        g = g * c - x * s;
        h = y * s;
        y = y * c;
        rotate(v, n, j, i, c, s);
        z = P::pythag(f, h);
        w(j) = z;
        // When z is negligible, the left rotation reuses the c and s of the right rotation.
        if (std::fabs(z) > tiny) {
          rz = Real(1) / z;
          c = f * rz;
          s = h * rz;
        }
        f = c * g + s * y;
        x = c * y - s * g;
        rotate(a, m, j, i, c, s);
      }
      // After a sweep e[l] is 0, and e[k] and w(k) hold the updated last values.
      e[l] = 0;
      e[k] = f;
      w(k) = x;
    }
  }
}

// Works on a copy, so a is left unchanged; w and v are sized as svdcmp requires.
template <typename Real>
void rank(MatrixView<const Real> a, Real tol, int& result) {
  const int m = a.rows();
  const int n = a.cols();
  Matrix<Real> copy(m, n);
  for (int j = 1; j <= n; ++j)
    for (int i = 1; i <= m; ++i) copy(i, j) = a(i, j);
  std::vector<Real> w(static_cast<std::size_t>(n));
  Matrix<Real> v(n, n);
  svdcmp<Real>(copy, w, v);
  result = 0;
  // A failed decomposition leaves the result at 0.
  if (err_mathgen) return;
  for (Real value : w)
    if (value > tol) ++result;
}

constexpr double dependence_tolerance = 1.0e-6;

// Real and integer data: x joins the rows (nx = nc) or the columns (nx = nr) of a.
template <typename T>
void linear_dependent(VectorView<const T> x, int nx, MatrixView<const T> a, int nr, int nc,
                      bool& dependent, const char* name) {
  // Starts as true, so every early return, whether an error or too many vectors, reports
  // dependence.
  dependent = true;
  init_err_mathgen();
  if (nr < 0 || nc < 0 || nx < 0 || nr > a.rows() || nc > a.cols() || nx > x.size()) {
    set_err_mathgen(std::string(" ") + name + ": Error in dimension of input matrix or vector");
    return;
  }
  // b is square of order max(nr, nc) + 1, so x fits as one extra row or column.
  const int k = std::max(nr + 1, nc + 1);
  Matrix<double> b(k, k);
  int r = 0;
  if (nx == nc) {
    // nr + 1 vectors of length nc cannot be independent when nr + 1 > nc; for nr = 3 and nc = 3
    // the result is true without a rank.
    if (nr + 1 > nc) return;  // more vectors than their length
    for (int j = 1; j <= nc; ++j) {
      for (int i = 1; i <= nr; ++i) b(i, j) = a(i, j);
      b(nr + 1, j) = x(j);
    }
    rank_dp(b, dependence_tolerance, r);
    // Independent only when the rank reaches nr + 1, the number of vectors; the minimum equals nr
    // + 1 here because nr + 1 <= nc.
    if (r == std::min(nc, nr + 1)) dependent = false;
  } else if (nx == nr) {
    if (nc + 1 > nr) return;
    for (int i = 1; i <= nr; ++i) {
      for (int j = 1; j <= nc; ++j) b(i, j) = a(i, j);
      b(i, nc + 1) = x(i);
    }
    rank_dp(b, dependence_tolerance, r);
    // The same test for columns: nc + 1 vectors of length nr.
    if (r == std::min(nr, nc + 1)) dependent = false;
  } else {
    set_err_mathgen(std::string(" ") + name + ": input dimension of vector incompatible with matrix");
  }
}

}  // namespace

// Public entry points, each instantiating a template for its element type.
void svdcmp_dp(MatrixView<double> a, VectorView<double> w, MatrixView<double> v) { svdcmp(a, w, v); }

void svdcmp_sp(MatrixView<float> a, VectorView<float> w, MatrixView<float> v) { svdcmp(a, w, v); }

void rank_dp(MatrixView<const double> a, double tol, int& result) { rank(a, tol, result); }

void rank_sp(MatrixView<const float> a, float tol, int& result) { rank(a, tol, result); }

void linear_dependentr(VectorView<const float> x, int nx, MatrixView<const float> a, int nr, int nc,
                       bool& dependent) {
  linear_dependent(x, nx, a, nr, nc, dependent, "Linear_DependentR");
}

void linear_dependenti(VectorView<const int> x, int nx, MatrixView<const int> a, int nr, int nc,
                       bool& dependent) {
  linear_dependent(x, nx, a, nr, nc, dependent, "Linear_DependentI");
}

// Complex data through its real form of double size: a complex vector u becomes the two
// real vectors [Re u, Im u] and [-Im u, Re u].
void linear_dependentc(VectorView<const std::complex<float>> x, int nx,
                       MatrixView<const std::complex<float>> a, int nr, int nc, bool& dependent) {
  dependent = true;
  init_err_mathgen();
  if (nr < 0 || nc < 0 || nx < 0 || nr > a.rows() || nc > a.cols() || nx > x.size()) {
    set_err_mathgen(" Linear_DependentC: Error in dimension of input matrix or vector");
    return;
  }
  // The real form doubles every count: nr = 2 and nc = 3 give k = 2 * max(3, 4) = 8.
  const int k = 2 * std::max(nr + 1, nc + 1);
  Matrix<double> b(k, k);
  int r = 0;
  if (nx == nc) {
    // 2 nr + 2 real vectors of length 2 nc: more vectors than their length means dependence.
    if (2 * nr + 2 > 2 * nc) return;
    for (int j = 1; j <= nc; ++j) {
      for (int i = 1; i <= nr; ++i) {
        b(i, j) = a(i, j).real();
        b(i, nc + j) = a(i, j).imag();
        b(nr + i, j) = -a(i, j).imag();
        b(nr + i, nc + j) = a(i, j).real();
      }
      b(2 * nr + 1, j) = x(j).real();
      b(2 * nr + 1, nc + j) = x(j).imag();
      b(2 * nr + 2, j) = -x(j).imag();
      b(2 * nr + 2, nc + j) = x(j).real();
    }
    rank_dp(b, dependence_tolerance, r);
    // Full rank means all 2 nr + 2 real vectors are independent, and so are the complex ones.
    if (r == std::min(2 * nc, 2 * nr + 2)) dependent = false;
  } else if (nx == nr) {
    if (2 * nc + 2 > 2 * nr) return;
    for (int i = 1; i <= nr; ++i) {
      for (int j = 1; j <= nc; ++j) {
        b(i, j) = a(i, j).real();
        b(nr + i, j) = a(i, j).imag();
        b(i, nc + j) = -a(i, j).imag();
        b(nr + i, nc + j) = a(i, j).real();
      }
      b(i, 2 * nc + 1) = x(i).real();
      b(nr + i, 2 * nc + 1) = x(i).imag();
      b(i, 2 * nc + 2) = -x(i).imag();
      b(nr + i, 2 * nc + 2) = x(i).real();
    }
    rank_dp(b, dependence_tolerance, r);
    if (r == std::min(2 * nr, 2 * nc + 2)) dependent = false;
  } else {
    set_err_mathgen(" Linear_DependentC: input dimension of vector incompatible with matrix");
  }
}
