/*
 * Picks a 1-2-5 step from the range and the drawn length, places major ticks on its multiples with
 * labels, and adds minor ticks between them. choose_ticks repeats the placement, growing the step,
 * until the widest label measured by the caller fits between neighbouring ticks.
 */
#include "kit/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kit {

double nice_step(double raw) {
  // Zero, negative, NaN and infinite inputs all give 1.
  if (!(raw > 0.0) || !std::isfinite(raw)) return 1.0;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  // Example: raw 0.37 gives power 0.1; 0.1 and 0.2 are too small, so 0.5 is returned. The 1e-9
  // slack keeps a raw of 2 plus rounding noise from jumping to 5.
  for (const double mantissa : {1.0, 2.0, 5.0, 10.0})
    if (mantissa * power >= raw * (1.0 - 1e-9)) return mantissa * power;
  return 10.0 * power;
}

std::string tick_label(double value, int decimals) {
  char text[64];
  const double magnitude = std::abs(value);
  // Very large values switch to three significant digits so their labels stay short.
  if (magnitude >= 1e9) {
    std::snprintf(text, sizeof text, "%.3g", value);
  } else {
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 9), value);
  }
  std::string label = text;
  // A value that rounds to zero is written without its sign.
  if (label.find_first_not_of("-0.") == std::string::npos && label[0] == '-') label.erase(0, 1);
  return label;
}

namespace {

int decimals_for(double step) {
  // Example: step 0.05 gives log10 of -1.30, floor -2, so 2 decimals; any step of 1 or more gives
  // 0.
  return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

// The minor subdivision of a step: 5 for 1 and 5, 4 for 2.
int minor_count(double step) {
  const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
  // Example: step 0.2 has mantissa 2, so 4 minors of 0.05 each.
  return std::abs(mantissa - 2.0) < 0.5 ? 4 : 5;
}

void place(AxisTicks& ticks, double lo, double hi) {
  ticks.values.clear();
  ticks.labels.clear();
  ticks.minor_values.clear();
  const double step = ticks.step;
  const double first = std::ceil(lo / step - 1e-9);
  const double last = std::floor(hi / step + 1e-9);
  // Over 10000 ticks, or a NaN bound, leaves the values empty instead of looping.
  if (!(last - first < 10000.0)) return;
  for (double k = first; k <= last; k += 1.0) {
    double value = k * step;
    // Snaps rounding residue such as 1e-17 to an exact 0 so the label is "0".
    if (std::abs(value) < step * 1e-9) value = 0.0;
    ticks.values.push_back(value);
    ticks.labels.push_back(tick_label(value, ticks.decimals));
  }
  const int minors = minor_count(step);
  const double minor_step = step / minors;
  const double minor_first = std::ceil(lo / minor_step - 1e-9);
  const double minor_last = std::floor(hi / minor_step + 1e-9);
  if (minor_last - minor_first > 50000.0) return;
  for (double k = minor_first; k <= minor_last; k += 1.0)
    if (std::fmod(std::abs(k), static_cast<double>(minors)) != 0.0)
      ticks.minor_values.push_back(k * minor_step);
}

}  // namespace

AxisTicks choose_ticks(double lo, double hi, double length,
                       const std::function<double(const std::string&)>& label_extent,
                       double gap) {
  AxisTicks ticks;
  if (lo > hi) std::swap(lo, hi);
  const double range = hi - lo;
  if (!std::isfinite(range) || !(range > 0.0) || !(length > 0.0)) return ticks;
  // Start from a tick every 40 device units at most and widen the step until labels fit.
  ticks.step = nice_step(range * 40.0 / length);
  for (int attempt = 0; attempt < 60; ++attempt) {
    ticks.decimals = decimals_for(ticks.step);
    place(ticks, lo, hi);
    double widest = 0.0;
    for (const auto& label : ticks.labels) widest = std::max(widest, label_extent(label));
    const double spacing = ticks.step / range * length;
    // Zero or one tick is accepted at once, since no two labels can collide.
    if (spacing >= widest + gap || ticks.values.size() <= 1) return ticks;
    // Multiplying by 1.5 and rounding up moves 1 to 2, 2 to 5 and 5 to 10.
    ticks.step = nice_step(ticks.step * 1.5);
  }
  // After 60 attempts the last step is returned even if labels still overlap.
  return ticks;
}

}  // namespace kit
