#pragma once
// The general mathematics library: its shared state (error flag, message, tolerance) and
// every operation, by topic.
#include "utilities/math_gen_arrays.h"
#include "utilities/math_gen_elementary.h"
#include "utilities/math_gen_state.h"
#include "utilities/math_gen_vectors.h"
#include "utilities/math_gen_sort.h"
#include "utilities/math_gen_spline.h"
#include "utilities/math_gen_swap.h"
#include "utilities/math_gen_lu.h"
#include "utilities/math_gen_eigen.h"
#include "utilities/math_gen_svd.h"
