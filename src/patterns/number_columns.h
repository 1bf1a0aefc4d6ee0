#pragma once
// The number of blank-separated fields of a line: the column-layout profile reader and the
// Socabim reader tell their line layouts apart by it.
#include <string_view>

// Counts the runs of non-blank characters. Only the blank (code 32) separates fields: a tab is
// an ordinary character, so "1<tab>2" is one field. A blank line has 0 fields.
int number_columns(std::string_view line);
