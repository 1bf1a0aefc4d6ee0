#pragma once
// The kit's presentation graphics: a plot area on the target, data units, scales with ticks and
// numbers, labels, title, frame, XY and XYZ data sets with lines and markers, the perspective
// view and keys. Drawn on the current target with the graphics room's colour and text size.
#include <span>
#include <string>
#include <vector>

#include "kit/messages.h"

namespace kit {

// The plot area as fractions of the target. A left or lower edge is taken only in [0, 1), a
// right or upper edge only in (0, 1]; another value leaves that edge as it was.
void ipgarea(float x1, float y1, float x2, float y2);
// "P": data sets are clipped to the plot area; "N": nothing is clipped.
void ipgcliprectangle(const std::string& option);

// Data units: x1..x2 across the plot area, y1..y2 up it; z for the perspective view.
void ipgunits(float x1, float y1, float x2, float y2);
void ipgunitsz(float z1, float z2);

// Data units to graphics units and back, through the plot area and the units in force.
void ipgunitstogrunits(float x, float y, float& graphics_x, float& graphics_y);
void ipgunitsfromgrunits(float graphics_x, float graphics_y, float& x, float& y);

}  // namespace kit
