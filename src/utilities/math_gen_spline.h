#pragma once
// The cubic interpolating spline: spline() computes the second derivatives at the knots,
// splint() evaluates the spline at a point. Knots strictly increasing.
#include "utilities/math_gen_arrays.h"

// End derivatives above 0.99e30 mean a natural end (second derivative 0). With fewer than
// two knots there is no curve: y2 is 0.
void spline(VectorView<const float> x, VectorView<const float> y, int n, float yp1, float ypn,
            VectorView<float> y2);
// The spline's value at x; outside the knots the end intervals are extended. One knot gives
// its value everywhere; none leaves y unchanged.
void splint(VectorView<const float> xa, VectorView<const float> ya, VectorView<const float> y2a,
            int n, float x, float& y);
