#pragma once
// The name an export writes to: the name chosen in the save dialog with the export's
// extension put in place of whatever extension it had.
#include <string>

// With no '.' in the file-name part, dotted_extension (".ps") is appended after the last
// non-blank character, the whole cut at 250 characters (but never into the chosen name
// itself). Otherwise the name is kept up to and including the first '.' of its file-name part
// and bare_extension ("ps") follows: plot.eps and a.b.c become plot.ps and a.ps. A '.' in a
// directory never counts.
std::string export_file_name(const std::string& chosen, const std::string& dotted_extension,
                             const std::string& bare_extension, char separator);
