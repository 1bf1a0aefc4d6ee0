#pragma once
// The angular shift of a refinement profile: the profile readers subtract it from every x
// value and every excluded-region limit (corrected = x - ancla_angular(x, ...)).
#include <optional>

// With the time-of-flight flag present only the zero shift applies, whatever x and the two
// coefficients are. Otherwise x is a 2theta in degrees and the shift is
// zero + sycos cos(theta) + sysin sin(theta).
float ancla_angular(float x, float zero, float sycos, float sysin,
                    std::optional<int> tof_flag = std::nullopt);
