#pragma once
// The frame every reader runs in: the record it fills, its reset, the allocation of XPf and
// YPf in the shape of the file kind, the usual point count and x grid, the usual clamp, the
// title and, at the end, the status and extents.
//
// A reader is int reader(PlotParametros&, TextInput&): status 1 failed, 0 when the record
// holds at least one point (reader_registry.h).
#include <string_view>

#include "patterns/plot_parametros.h"
#include "patterns/real_array.h"
#include "utilities/units.h"

// The largest point count a reader accepts: three rows of it still fit a RealArray2D.
inline constexpr int max_points = static_cast<int>(RealArray2D::max_values / 3);

// Why the last read found no room for its points, where the file itself may be sound: a count
// beyond max_points, or arrays the memory could not give. The checks below note it and
// reset_record clears it, so it speaks of the read that last reset a record; "no points"
// would name the wrong cause, and the program and tarvenel-read name this one instead.
enum class RoomShortfall { none, too_many_points, not_enough_memory };
RoomShortfall room_shortfall();
// The cause as the program's box and tarvenel-read give it after "could not be read: "; empty
// for none.
constexpr std::string_view room_shortfall_cause(RoomShortfall shortfall) {
  switch (shortfall) {
    case RoomShortfall::too_many_points: return "too many points for Tarvenel to hold";
    case RoomShortfall::not_enough_memory: return "not enough memory";
    case RoomShortfall::none: break;
  }
  return {};
}
// Whether a point count is at most max_points; when not, too_many_points is noted.
bool within_point_limit(double count);

// Record cur_pattern of perfil; nullptr when no slot is current (a reader then fails).
pattern_profile* current_record(PlotParametros& state);

// Title all blanks, npts and extents 0, XPf and then YPf released; no shortfall noted.
void reset_record(pattern_profile& record);

// Row layouts of XPf and YPf by kind of file.
enum class RecordShape {
  instrument,  // XPf (1, n), YPf (2, n): intensity and an uncertainty term
  xy,          // XPf (1, n), YPf (2, n)
  csv,         // XPf (1, n), YPf (1, n)
  profile,     // XPf (3, n), YPf (3, n): observed, calculated, difference
};
// Allocates both arrays (zeros) for `points` points; false, with both released, when the
// count is not 1..max_points or the memory is not to be had (either is noted).
bool allocate_record(pattern_profile& record, RecordShape shape, int points);

// INT((end - start)/step + 1.5) in single precision, cut toward zero (start 10, step 0.05,
// end 120 give 2201). 0 when the count is zero or negative, the step 0, a value not finite or
// the count beyond max_points (noted): the read then fails.
int point_count(float start, float step, float end);

// Whether the rest of the input can back `count` values before anything is allocated for
// them. Fixed-column data give at most values_per_line values a line (a short line pads with
// blanks, so even an empty line gives them); a free-format list needs at least two bytes a
// value (a digit and a separator). Counts up to min_checked_count always pass, so a file that
// merely ends early still gets its record allocated and fails in the data read as usual.
inline constexpr long long min_checked_count = 65536;
bool count_backed_by_lines(const TextInput& input, long long count, long long values_per_line);
bool count_backed_by_list(const TextInput& input, long long count);

// XPf(1, i) = start + (i - 1) step for i = 1..npts, each point from its index in single
// precision (never by adding the step up).
void fill_x_grid(pattern_profile& record, float start, float step);
// Whether every x of that grid for `points` points is a finite single-precision number: a
// start or step near the largest real would make infinite x values, so such a header fails
// before any point is made. The first and the last x are the extremes of the grid.
bool x_grid_fits(float start, float step, long long points);

// The usual clamp: a value not greater than 1.0E-5 becomes 1.0.
inline float clamp_small(float value) { return value <= 1.0e-5f ? 1.0f : value; }
void clamp_row(RealArray2D& array, int row, int points);

// A title that is not all blanks becomes the record's title (80 characters, cut or padded).
void set_title(pattern_profile& record, std::string_view title);

// The frame's last step, and the promise behind status 0: the record holds at least one
// point, every x and every drawn y of its npts points is a finite number, and the extents are
// finite, in order and hold every point. A record that breaks it is not one a plot can use:
// the status stays 1 and the extents 0, whatever the reader did before.
//
// With npts at least 1 and rows 1 of XPf and YPf finite: status 0 and the extents of those
// rows over the npts points.
void finish_record(pattern_profile& record, int& status);
// The same for a refinement profile, whose reader has set the extents itself: all three rows
// of XPf and YPf are drawn, and diff_offset with them. Where the x extents the reader gives
// (from the file's header, or its first and last point) do not hold every point, they become
// those of the points; a y extent that leaves a point of row 1 outside is moved out to it.
void finish_profile(pattern_profile& record, float diff_offset, int& status);
