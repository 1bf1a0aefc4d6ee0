/*
 * Maps the rows of the data-format dialog and the extensions Open sees to reader functions.
 * data_format_row and profile_format_row index the two tables from 1. route_for_extension picks a
 * route from the first two letters of an extension, and reader_for_route and unit_for_route turn
 * that route into the reader to call and the unit to open it on. A null reader means the row or
 * route reads nothing itself.
 */
#include "patterns/reader_registry.h"

#include <algorithm>
#include <array>
#include <string>

#include "patterns/readers.h"
#include "utilities/string_utilities_text.h"

namespace {

// One row a line: the list as the data-format dialog shows it, each name with its reader.
const std::array<FormatRow, data_format_rows> data_rows{{
    {"Free format", read_instrm_0_file},
    {"D1A/D2B (Rietveld-Hewat format)", read_instrm_1_file},
    {"D1B (DEC-10)", read_instrm_2_file},
    {"D1B/D20 (ILL)", read_instrm_3_file},
    {"Synchrotron (Brookhaven)", read_instrm_4a_file},
    {"Synchrotron (DBWS)", read_instrm_4b_file},
    {"Two Axis (General format)", read_instrm_5_file},
    {"D1A/D2B/K9R (Standard format)", read_instrm_6_file},
    {"D4/D20L", read_instrm_7_file},
    {"DMC ( Paul Scherrer Institut)", read_instrm_8_file},
    {"Socabim Software", read_instrm_9_file},
    {"(X,Y,Sigma) format", read_instrm_10_file},
    {"Variable time X-ray data", read_instrm_11_file},
    {"GSAS format", read_instrm_12_file},
    {"X'Celerator Philips (CSV format)", read_csv_file},
}};

// Only row 1 has a reader; the other rows are listed by name and give nullptr.
const std::array<FormatRow, profile_format_rows> profile_rows{{
    {"Quendrik", read_prf_file},
    {"Jana2000", nullptr},
    {"Rietan2000", nullptr},
    {"Debvin", nullptr},
}};

// The x-y text reader has no row in either list: only its extension reaches it.
const ReaderFunction xy_reader = read_xy_file;

}  // namespace

const FormatRow* data_format_row(int row) {
  if (row < 1 || row > data_format_rows) return nullptr;
  return &data_rows[static_cast<std::size_t>(row - 1)];
}

const FormatRow* profile_format_row(int row) {
  if (row < 1 || row > profile_format_rows) return nullptr;
  return &profile_rows[static_cast<std::size_t>(row - 1)];
}

ExtensionRoute route_for_extension(std::string_view extension) {
  // An extension shorter than two letters is compared as it stands, so "p" or an empty extension
  // routes to unknown.
  const std::string first_two = l_case(extension.substr(0, std::min<std::size_t>(extension.size(), 2)));
  if (first_two == "pr") return ExtensionRoute::profile;
  if (first_two == "xy") return ExtensionRoute::xy;
  if (first_two == "da") return ExtensionRoute::data_format_dialog;
  if (first_two == "cs") return ExtensionRoute::csv;
  return ExtensionRoute::unknown;
}

ReaderFunction reader_for_route(ExtensionRoute route) {
  switch (route) {
    case ExtensionRoute::profile: return profile_rows[0].read;
    case ExtensionRoute::xy: return xy_reader;
    // The CSV route takes the last data row, so the extension and the dialog reach the same
    // reader.
    case ExtensionRoute::csv: return data_rows[data_format_rows - 1].read;
    case ExtensionRoute::data_format_dialog:
    case ExtensionRoute::unknown: return nullptr;
  }
  return nullptr;
}

int unit_for_route(ExtensionRoute route) { return route == ExtensionRoute::profile ? 2 : 1; }
