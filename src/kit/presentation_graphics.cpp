#include "kit/presentation_graphics.h"

#include <cmath>

#include "kit/presentation_state.h"

namespace kit {

namespace detail {

PresentationState& presentation() {
  static PresentationState the_state;
  return the_state;
}

}  // namespace detail

using detail::presentation;

void ipgarea(float x1, float y1, float x2, float y2) {
  detail::PresentationState& p = presentation();
  auto lower_ok = [](float v) { return v >= 0.0f && v < 1.0f; };
  auto upper_ok = [](float v) { return v > 0.0f && v <= 1.0f; };
  if (lower_ok(x1)) p.area_x1 = x1;
  if (lower_ok(y1)) p.area_y1 = y1;
  if (upper_ok(x2)) p.area_x2 = x2;
  if (upper_ok(y2)) p.area_y2 = y2;
}

void ipgcliprectangle(const std::string& option) {
  presentation().clip = !option.empty() && (option[0] == 'P' || option[0] == 'p');
}

void ipgunits(float x1, float y1, float x2, float y2) {
  detail::PresentationState& p = presentation();
  p.ux1 = x1;
  p.uy1 = y1;
  p.ux2 = x2;
  p.uy2 = y2;
}

void ipgunitsz(float z1, float z2) {
  presentation().uz1 = z1;
  presentation().uz2 = z2;
}

namespace {

// A zero or non-finite span of units would divide by zero; such units map everything onto
// the lower edge instead.
double fraction(double v, double lo, double hi) {
  const double span = hi - lo;
  if (!(std::isfinite(span) && span != 0.0)) return 0.0;
  return (v - lo) / span;
}

}  // namespace

void ipgunitstogrunits(float x, float y, float& graphics_x, float& graphics_y) {
  const detail::PresentationState& p = presentation();
  graphics_x = static_cast<float>(p.area_x1 + fraction(x, p.ux1, p.ux2) * (p.area_x2 - p.area_x1));
  graphics_y = static_cast<float>(p.area_y1 + fraction(y, p.uy1, p.uy2) * (p.area_y2 - p.area_y1));
}

void ipgunitsfromgrunits(float graphics_x, float graphics_y, float& x, float& y) {
  const detail::PresentationState& p = presentation();
  x = static_cast<float>(p.ux1 + fraction(graphics_x, p.area_x1, p.area_x2) * (p.ux2 - p.ux1));
  y = static_cast<float>(p.uy1 + fraction(graphics_y, p.area_y1, p.area_y2) * (p.uy2 - p.uy1));
}

}  // namespace kit
