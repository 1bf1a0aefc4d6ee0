#pragma once
// Singular value decomposition (Householder bidiagonalisation, then QR iteration with
// implicit shifts), the rank it gives, and tests of linear dependence built on the rank.
#include <complex>

#include "utilities/math_gen_arrays.h"

// A (m x n) = U diag(w) V^T: A is replaced by U, w receives the singular values (unsorted,
// non-negative on success) and V the n x n orthogonal matrix itself. Clears the error state;
// sets it when w or V does not have the extents n and n x n (nothing is changed), or when a
// singular value is not isolated within 500 passes (the arrays are left as they stand).
void svdcmp_dp(MatrixView<double> a, VectorView<double> w, MatrixView<double> v);
void svdcmp_sp(MatrixView<float> a, VectorView<float> w, MatrixView<float> v);

// The number of singular values strictly above tol; 0 when the decomposition failed.
void rank_dp(MatrixView<const double> a, double tol, int& rank);
void rank_sp(MatrixView<const float> a, float tol, int& rank);

// Whether x(1..nx) and the first nr rows (nx = nc) or the first nc columns (nx = nr) of a
// form a linearly dependent set, decided by the rank with tolerance 1e-6. Clears the error
// state; counts beyond the arrays or a length of x that fits neither sets it, and the result
// is then true.
void linear_dependentr(VectorView<const float> x, int nx, MatrixView<const float> a, int nr, int nc,
                       bool& dependent);
void linear_dependenti(VectorView<const int> x, int nx, MatrixView<const int> a, int nr, int nc,
                       bool& dependent);
void linear_dependentc(VectorView<const std::complex<float>> x, int nx,
                       MatrixView<const std::complex<float>> a, int nr, int nc, bool& dependent);
