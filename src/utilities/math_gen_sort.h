#pragma once
// Sorting in the mathematics library: index sorts of integer and real values (quicksort
// with a median of three, short runs by insertion) and an in-place sort of texts.
#include <string>

#include "utilities/math_gen_arrays.h"

// index(1..n) such that values(index(1)) <= ... <= values(index(n)); values unchanged.
// Clears the error state; sets it when the stack of pending subarrays (25 pairs) overflows,
// and index is then a permutation that is only partly sorted.
void sort_i(VectorView<const int> values, int n, VectorView<int> index);
void sort_r(VectorView<const float> values, int n, VectorView<int> index);

// Sorts the texts in ascending order of their character codes, a shorter text counting as
// padded with blanks.
void sort_strings(VectorView<std::string> list);
// One partitioning step of sort_strings around a copy of list(1): afterwards list(1 ..
// marker-1) <= list(marker .. n).
void partition(VectorView<std::string> list, int& marker);
