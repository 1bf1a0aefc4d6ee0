#include "patterns/ancla_angular.h"

#include <cmath>

float ancla_angular(float x, float zero, float sycos, float sysin, std::optional<int> tof_flag) {
  if (tof_flag) return zero;
  // pi and 1/360 as the single-precision constants the refinement program uses, so that the
  // shifted x values match the ones it wrote; the sum itself is taken in double.
  constexpr float pi = 3.1415927f;
  constexpr float one_over_360 = 0.0027777778f;
  const double theta = static_cast<double>(x) * static_cast<double>(pi) *
                       static_cast<double>(one_over_360);
  return static_cast<float>(static_cast<double>(zero) +
                            static_cast<double>(sycos) * std::cos(theta) +
                            static_cast<double>(sysin) * std::sin(theta));
}
