#pragma once
// The few edit descriptors our text writers (column layouts, value(uncertainty), fractions)
// share, written as a Fortran program writes them, so that files and texts compare with the
// ones the refinement suite produces:
//   - a number that does not fit its field fills the field with asterisks;
//   - halves round away from zero, on the exact binary value (2.5 -> 3, 0.125 at F5.2 -> 0.13);
//   - F with no decimals still writes the point ("1234.");
//   - NaN and infinities never reach an integer conversion: they give asterisks too.
#include <string>

// Iw: the integer right-adjusted in w columns, or w asterisks when it does not fit.
std::string fortran_i(long long value, int w);

// Iw of nint(x): x rounded to the nearest integer, halves away from zero. Non-finite values and
// values too large for the field give asterisks without any integer conversion.
std::string fortran_nint(double x, int w);

// I0 of nint(x): the integer in as many columns as it needs; a single asterisk for a value that
// is not finite or lies outside the 32-bit integers (where Fortran's NINT has no result).
std::string fortran_nint_i0(double x);

// Fw.d: fixed point with d decimals, right-adjusted in w columns. The zero in front of the point
// is left off when only that makes the number fit; with d = 0 the point is still written.
std::string fortran_f(double x, int w, int d);

// The list-directed (free-form) text of a single-precision real: a leading blank, then nine
// significant digits in a field of 16, as F with four trailing blanks for magnitudes from 0.1
// to below 1E9 (and zero), as 1.23456789E+10 otherwise. Non-finite values: 16 asterisks.
std::string fortran_free(float x);
