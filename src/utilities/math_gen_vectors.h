#pragma once
// Small vector and matrix operations of the mathematics library: proportionality and
// equality tests, extreme elements, bisection in an ordered table, fractional parts, the
// outer product, the trace and integrality tests. The approximate tests use epsg.
//
// A count n means the first n elements (the leading n x n block of a matrix); it is cut to
// what the arrays hold.
#include <complex>
#include <vector>

#include "utilities/math_gen_arrays.h"

// True when a(i) = c b(i) for i = 1..n with one factor c, the first significant elements
// standing at the same place. Two vectors with no significant element are proportional.
bool co_linear_r(VectorView<const float> a, VectorView<const float> b, int n);
bool co_linear_c(VectorView<const std::complex<float>> a, VectorView<const std::complex<float>> b,
                 int n);
// Exact: a(i) b(k) = a(k) b(i) for every i, k being the first non-zero element.
bool co_linear_i(VectorView<const int> a, VectorView<const int> b, int n);

// Element by element over 1..n (exactly, or within epsg); true for n <= 0.
bool equal_vector_i(VectorView<const int> a, VectorView<const int> b, int n);
bool equal_vector_r(VectorView<const float> a, VectorView<const float> b, int n);
bool equal_matrix_i(MatrixView<const int> a, MatrixView<const int> b, int n);
bool equal_matrix_r(MatrixView<const float> a, MatrixView<const float> b, int n);

// Index of the largest (smallest) element, the lowest on ties; 0 when there is none.
// A not-a-number element is never chosen.
int imaxloc_i(VectorView<const int> v);
int imaxloc_r(VectorView<const float> v);
int iminloc_i(VectorView<const int> v);
int iminloc_r(VectorView<const float> v);

// j in 0..n with xx(j) < x <= xx(j+1) for an ascending table (xx(1) < xx(n)), and
// xx(j) >= x > xx(j+1) otherwise.
int locate_i(VectorView<const int> xx, int n, int x);
int locate_r(VectorView<const float> xx, int n, float x);

// (u(i) + 10) - aint(u(i) + 10): the fractional part, in [0, 1) for u(i) >= -10.
std::vector<float> modulo_lat(VectorView<const float> u);

// The m x n matrix a(i) b(j).
Matrix<double> outerprod_dp(VectorView<const double> a, VectorView<const double> b);
Matrix<float> outerprod_sp(VectorView<const float> a, VectorView<const float> b);

// Sum of a(i, i) for i = 1..min(rows, columns).
int traza_i(MatrixView<const int> a);
float traza_r(MatrixView<const float> a);
std::complex<float> traza_c(MatrixView<const std::complex<float>> a);

// |x - nint(x)| <= epsg, for a value, every element of a vector, of a matrix.
bool zbelongn(float x);
bool zbelongv(VectorView<const float> v);
bool zbelongm(MatrixView<const float> m);
