#pragma once
// Which reader reads which file: the rows of the data-format dialog's two lists and the
// choice by extension that Open makes. One table for the program and for tarvenel-read.
#include <string_view>

#include "patterns/plot_parametros.h"
#include "utilities/units.h"

// The signature of every reader (readers.h): status 1 failed, 0 at least one point stored.
using ReaderFunction = int (*)(PlotParametros& state, TextInput& input);

struct FormatRow {
  const char* item;     // the list text, as the dialog shows it
  ReaderFunction read;  // nullptr: the row reads nothing
};

inline constexpr int data_format_rows = 15;
inline constexpr int profile_format_rows = 4;

// Row 1..15 of the instrument list ("Free format" .. "X'Celerator Philips (CSV format)");
// nullptr outside that range.
const FormatRow* data_format_row(int row);
// Row 1..4 of the refinement list: only "Quendrik" has a reader.
const FormatRow* profile_format_row(int row);

// What Open does with a file by the first two letters of its extension (any case).
enum class ExtensionRoute {
  profile,             // "pr": the profile reader, on the profile unit (2)
  xy,                  // "xy": the x-y reader, on the data unit (1)
  csv,                 // "cs": the CSV reader, on the data unit (1)
  data_format_dialog,  // "da": the user picks the format
  unknown,             // anything else: "Unknown Extension for Input Data File", then the dialog
};
ExtensionRoute route_for_extension(std::string_view extension);
// The reader of a route; nullptr for the dialog, an unknown extension or a reader not built.
ReaderFunction reader_for_route(ExtensionRoute route);
// The unit the file of a route is opened on: 2 for profiles, otherwise 1.
int unit_for_route(ExtensionRoute route);
