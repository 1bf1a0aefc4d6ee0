#pragma once
// Small pieces the instrument readers share on top of the reader frame: whole lines read as
// fixed-length texts, left-adjusting, number splitting of a header line and the allocation
// of an instrument record.
#include <span>
#include <string>
#include <string_view>

#include "patterns/plot_parametros.h"
#include "utilities/units.h"

// The next line as a text of `width` characters (layout A into a buffer of that length):
// cut, or padded with blanks. False at the end of the input.
bool read_text_line(TextInput& input, std::string& text, std::size_t width);
// The same line without its padding: the first `width` characters as a view into the input.
// For a line that is only split into words, where the blanks past its end change nothing and
// copying them out would cost more than the line.
bool read_line_cut(TextInput& input, std::string_view& line, std::size_t width);

// The text with its leading blanks moved to the end (the length is kept).
std::string left_adjusted(std::string_view text);

// Columns first..last of a text, counted from 1; blanks where the text is shorter.
std::string columns(std::string_view text, std::size_t first, std::size_t last);

// After a fixed-column read of `count` items, `per_line` to a line of `width` columns each:
// whether one of the items on the last line read stands wholly in blank columns (or beyond the
// line's end). Blanks read as zeros, so such an item is a point no file holds: the data ended
// early, inside their last line. (An item the line cuts short shows in the read's
// last_line_short.)
bool items_blank_on_last_line(TextInput& input, int count, int per_line, std::size_t width);

// True when the text holds nothing but blanks and tabs.
bool is_blank(std::string_view text);

// getnum with tabs read as blanks: files written by other programs often separate their
// columns with tabs, and getnum alone would refuse those lines.
void getnum_columns(std::string_view line, std::span<float> values, std::span<int> integers,
                    int& count);

// XPf (1, points) and YPf (2, points), and npts = points; false (npts 0, nothing allocated)
// when the memory is not to be had.
bool allocate_instrument(pattern_profile& record, int points);
