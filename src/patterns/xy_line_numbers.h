#pragma once
// The numbers of one x-y data line as getnum counts them, fast on the common shapes.
#include <array>
#include <string_view>

// getnum's count and first three values for the line (at most its first 80 characters), with
// tabs read as blanks. Lines of up to three plain decimals (an optional minus, digits and a
// point, seven or eight significant digits) are read here directly; every other line goes to
// getnum itself, so the count and the values are always getnum's.
int xy_line_numbers(std::string_view line, std::array<float, 3>& values);
