#pragma once
// Symmetric and Hermitian eigenproblems in single precision: Householder reduction to
// tridiagonal form, the QL algorithm with implicit shifts, a descending sort, and drivers.
// One absolute tolerance, 1e-12, serves every test for zero here (not epsg).
#include <complex>

#include "utilities/math_gen_arrays.h"

// Reduce the symmetric n x n matrix a (its lower triangle and diagonal are read) to a
// tridiagonal matrix: diagonal d(1..n), subdiagonal e(2..n), e(1) = 0. tred2 leaves in a
// the orthogonal Q with Q^T A Q tridiagonal; tred1 leaves a as scratch.
void tred1(MatrixView<float> a, int n, VectorView<float> d, VectorView<float> e);
void tred2(MatrixView<float> a, int n, VectorView<float> d, VectorView<float> e);

// Eigenvalues (unsorted) of the tridiagonal matrix with diagonal d and subdiagonal e(2..n),
// into d; e is scratch. tqli2 rotates z (the identity, or Q from tred2) into the unit
// eigenvectors, column k for d(k). Clear the error state; an eigenvalue not isolated after
// 40 sweeps sets it and the others are still computed.
void tqli1(VectorView<float> d, VectorView<float> e, int n);
void tqli2(VectorView<float> d, VectorView<float> e, int n, MatrixView<float> z);

// d(1..n) into descending order (of equal values the last is taken first); with flag 1 the
// columns of v follow.
void eigsrt(VectorView<float> d, MatrixView<float> v, int n, int flag);

// Eigenvalues of the leading n x n block of a real symmetric matrix in descending order,
// with the unit eigenvectors as columns when asked for. The whole eigenvalues vector is
// zeroed first; n above an extent of a sets the error state.
void diagonalize_symm(MatrixView<const float> a, int n, VectorView<float> eigenvalues);
void diagonalize_symm(MatrixView<const float> a, int n, VectorView<float> eigenvalues,
                      MatrixView<float> eigenvectors);

// The same for a complex Hermitian matrix, solved through the real symmetric matrix
// [[Re A, -Im A], [Im A, Re A]] of order 2n, whose eigenvalues come in pairs.
void diagonalize_herm(MatrixView<const std::complex<float>> a, int n, VectorView<float> eigenvalues);
void diagonalize_herm(MatrixView<const std::complex<float>> a, int n, VectorView<float> eigenvalues,
                      MatrixView<std::complex<float>> eigenvectors);
