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

// Starts a plot of nsets data sets of nvalues points each. option 1 makes it a perspective
// (XYZ) plot; type and the fifth value are accepted for the record. The data-set calls that
// follow draw sets 1, 2, ... in turn.
void ipgnewplot1(int type, int nsets, int nvalues, int option = 0, int fifth = 0);

// The look of one data set: marker_mode 0 draws a line only, any other value a line with a
// marker at every point; line_mode other than 0 leaves the line out. An omitted marker colour
// (-1) is the line colour. fill is accepted for the record.
void ipgstyle(int set, int fill, int marker_mode, int line_mode, rgb_colour line_colour,
              rgb_colour marker_colour = -1);
// The set's marker symbol. Every symbol is drawn as a '+' scaled with the character height.
void ipgmarker(int set, int symbol);

// Draws the next data set from x and y (at most nvalues points).
void ipgxypairs(std::span<const float> x, std::span<const float> y);
// Draws the next set of a perspective plot: x along the depth axis, y across, z upwards.
void ipgxyztriplets(std::span<const float> x, std::span<const float> y, std::span<const float> z);

// The y data values between which the x scale stands; the scale is drawn at the lower one,
// kept inside the plot area.
void ipgxtickpos1(float y1, float y2);

// Scales: option letters "T" ticks, "N" numbers. Tick values step by 1, 2 or 5 times a power
// of ten, as far apart as the numbers need.
void ipgxscale(const std::string& options);
void ipgyscaleleft(const std::string& options);
void ipgzscale(const std::string& options);

// Axis labels: "R" at the right end, "C" centred on the label position, "9" or "V" reading
// upwards. The positions are fractions along the axis (0.5 unless set after ipgnewplot1).
void ipgxlabel(const std::string& text, const std::string& options);
void ipgylabelleft(const std::string& text, const std::string& options);
void ipgzlabelleft(const std::string& text, const std::string& options);
void ipgxlabelpos(float position);
void ipgylabelpos(float position);
void ipgzlabelpos(float position);

// Frame around the plot area; title above it.
void ipgborder();
void ipgtitle(const std::string& title);

// The three axes of a perspective plot (the x and y axes of a flat one).
void ipgaxes();
// The viewing angles of the perspective plot, in degrees.
void ipgrotation(float degrees);
void ipgelevation(float degrees);

// A legend box in the upper right corner of the plot area: one key per text, showing the line
// and marker of set 1, 2, ... ; an empty text skips its key. options " " means none.
void ipgkeyall(const std::vector<std::string>& texts, const std::string& options);
// One key for the set, its sample starting at (x, y) in fractions of the plot area.
void ipgkeysingle(int set, float x, float y, const std::string& text);

}  // namespace kit
