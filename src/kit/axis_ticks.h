#pragma once
// Axis ticks from one place: a step of 1, 2 or 5 times a power of ten, ticks placed on its
// multiples inside the range, and labels written with as many decimals as the step needs.
// The step grows until the labels, measured by the caller, no longer touch.
#include <functional>
#include <string>
#include <vector>

namespace kit {

struct AxisTicks {
  double step = 0.0;                 // 0 when the range gave no ticks
  int decimals = 0;
  std::vector<double> values;        // major ticks, ascending, inside [lo, hi]
  std::vector<std::string> labels;   // one per value
  std::vector<double> minor_values;  // minor ticks between (and beside) the major ones
};

// The smallest of 1, 2, 5 x 10^k that is >= raw (raw > 0).
double nice_step(double raw);

// A tick value as text with the given decimals; never "-0".
std::string tick_label(double value, int decimals);

// Ticks for the range lo..hi (either order) drawn over length device units. label_extent
// gives a label's size along the axis; neighbouring labels keep at least gap between them.
AxisTicks choose_ticks(double lo, double hi, double length,
                       const std::function<double(const std::string&)>& label_extent,
                       double gap);

}  // namespace kit
