/*
 * Builds and evaluates a cubic interpolating spline. spline solves a tridiagonal system for the
 * second derivatives at the knots and writes them into y2. splint reads the knots, values and
 * those derivatives to give the value at one point. Each call cuts n to its shortest array, so the
 * two agree only when given the same n and arrays.
 */
#include "utilities/math_gen_spline.h"

#include <algorithm>
#include <vector>

namespace {
// Threshold for end derivatives: a value above it, such as 1e30, selects a natural end.
constexpr float natural_end = 0.99e30f;
}

void spline(VectorView<const float> x, VectorView<const float> y, int n, float yp1, float ypn,
            VectorView<float> y2) {
  n = std::min({n, x.size(), y.size(), y2.size()});
  if (n < 2) {
    for (int i = 1; i <= n; ++i) y2(i) = 0.0f;
    return;
  }
  // Holds the forward sweep's reduced right-hand sides while y2 holds its multipliers, until the
  // back substitution at the end turns y2 into the derivatives.
  std::vector<float> work(static_cast<std::size_t>(n));
  const auto u = [&work](int i) -> float& { return work[static_cast<std::size_t>(i - 1)]; };

  if (yp1 > natural_end) {
    y2(1) = 0.0f;
    u(1) = 0.0f;
  } else {
    y2(1) = -0.5f;
    u(1) = (3.0f / (x(2) - x(1))) * ((y(2) - y(1)) / (x(2) - x(1)) - yp1);
  }
  for (int i = 2; i <= n - 1; ++i) {
    const float sig = (x(i) - x(i - 1)) / (x(i + 1) - x(i - 1));
    const float p = sig * y2(i - 1) + 2.0f;
    y2(i) = (sig - 1.0f) / p;
    const float slopes = (y(i + 1) - y(i)) / (x(i + 1) - x(i)) - (y(i) - y(i - 1)) / (x(i) - x(i - 1));
    u(i) = (6.0f * slopes / (x(i + 1) - x(i - 1)) - sig * u(i - 1)) / p;
  }
  float qn = 0.0f;
  float un = 0.0f;
  // A natural last end leaves qn = un = 0, which makes y2(n) exactly 0.
  if (!(ypn > natural_end)) {
    qn = 0.5f;
    un = (3.0f / (x(n) - x(n - 1))) * (ypn - (y(n) - y(n - 1)) / (x(n) - x(n - 1)));
  }
  y2(n) = (un - qn * u(n - 1)) / (qn * y2(n - 1) + 1.0f);
  for (int k = n - 1; k >= 1; --k) y2(k) = y2(k) * y2(k + 1) + u(k);
}

void splint(VectorView<const float> xa, VectorView<const float> ya, VectorView<const float> y2a,
            int n, float x, float& y) {
  n = std::min({n, xa.size(), ya.size(), y2a.size()});
  if (n <= 0) return;
  if (n == 1) {
    y = ya(1);
    return;
  }
  int klo = 1;
  int khi = n;
  // Bisection keeps xa(klo) <= x < xa(khi) for inner x. An x below xa(1) keeps klo = 1 and one
  // above xa(n) keeps khi = n, so the end interval's cubic is extended.
  while (khi - klo > 1) {
    const int k = (khi + klo) / 2;
    if (x >= xa(k))
      klo = k;
    else
      khi = k;
  }
  const float h = xa(khi) - xa(klo);
  const float a = (xa(khi) - x) / h;
  const float b = (x - xa(klo)) / h;
  const float curvature = (a * a * a - a) * y2a(klo) + (b * b * b - b) * y2a(khi);
  y = a * ya(klo) + b * ya(khi) + curvature * (h * h) * 0.16666667f;
}
