#pragma once
// Exchange routines of the mathematics library. Array operands have the same shape; where
// they do not, only the common part is exchanged.
#include <complex>

#include "utilities/math_gen_arrays.h"

void swap_i(int& a, int& b);
void swap_r(float& a, float& b);
void swap_c(std::complex<float>& a, std::complex<float>& b);

void swap_iv(VectorView<int> a, VectorView<int> b);
void swap_rv(VectorView<float> a, VectorView<float> b);
void swap_cv(VectorView<std::complex<float>> a, VectorView<std::complex<float>> b);

void swap_im(MatrixView<int> a, MatrixView<int> b);
void swap_rm(MatrixView<float> a, MatrixView<float> b);
void swap_cm(MatrixView<std::complex<float>> a, MatrixView<std::complex<float>> b);

// Exchange where the flag is true, over the flag vector's extent (the flag matrix's shape).
void masked_swap_r(float& a, float& b, bool mask);
void masked_swap_rv(VectorView<float> a, VectorView<float> b, VectorView<const bool> mask);
void masked_swap_rm(MatrixView<float> a, MatrixView<float> b, MatrixView<const bool> mask);
