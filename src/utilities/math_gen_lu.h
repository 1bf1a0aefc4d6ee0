#pragma once
// Dense linear algebra in single precision: LU decomposition with implicit row scaling and
// partial pivoting, substitution with its factors, inversion through the factors, in-place
// Gauss-Jordan inversion with full pivoting, and determinants through logarithms.
// A singular matrix is reported by a flag or a zero determinant.
#include <complex>

#include "utilities/math_gen_arrays.h"

// Replaces the n x n matrix a (n its number of rows) by L (unit diagonal, not stored)
// below the diagonal and U on and above it, for a with its rows exchanged as indx records:
// indx(j) is the row exchanged with row j at step j. d is +1 or -1 by the parity of the
// exchanges. A row of magnitude at most 1e-20, or an element that is not finite, makes a
// singular without any change; a pivot of magnitude at most 1e-20 is replaced by 1e-20 and
// ends the decomposition as singular.
void lu_decomp(MatrixView<float> a, float& d, bool& singular);
void lu_decomp(MatrixView<float> a, float& d, bool& singular, VectorView<int> indx);

// Solves A x = b with the factors and record of a successful lu_decomp; b holds x on
// return. A record naming a row outside the matrix leaves b unchanged.
void lu_backsub(MatrixView<const float> a, VectorView<const int> indx, VectorView<float> b);

// b receives the inverse of the n x n matrix a (n its number of rows), or, when singular,
// the factors as far as they got. Singular also when the determinant's magnitude is at most
// 1e-30, and when b is too small to take the inverse. perm receives the record.
void invert_matrix(MatrixView<const float> a, MatrixView<float> b, bool& singular);
void invert_matrix(MatrixView<const float> a, MatrixView<float> b, bool& singular,
                   VectorView<int> perm);

// Inverts the leading n x n block of a in place by Gauss-Jordan elimination with full
// pivoting. Clears the error state; a block with no usable pivot (all zero or not a number)
// sets it and leaves a partly reduced.
void matinv(MatrixView<float> a, int n);

// Determinant of the leading n x n block; 0 when singular, 1 for n = 0.
void determinant_r(MatrixView<const float> a, int n, float& determ);
// Determinant of the 2n x 2n real form [[Re, -Im], [Im, Re]] of the leading n x n block:
// the squared modulus of the complex determinant.
void determinant_c(MatrixView<const std::complex<float>> a, int n, float& determ);
