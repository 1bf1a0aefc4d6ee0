#include "patterns/reader_registry.h"

#include <array>
#include <cctype>
#include <string>

#include "patterns/readers.h"

namespace {

// One row a line pair, so that filling in one reader never touches its neighbour's line.
const std::array<FormatRow, data_format_rows> data_rows{{
    {"Free format",
     read_instrm_0_file},
    {"D1A/D2B (Rietveld-Hewat format)",
     read_instrm_1_file},
    {"D1B (DEC-10)",
     read_instrm_2_file},
    {"D1B/D20 (ILL)",
     read_instrm_3_file},
    {"Synchrotron (Brookhaven)",
     read_instrm_4a_file},
    {"Synchrotron (DBWS)",
     read_instrm_4b_file},
    {"Two Axis (General format)",
     read_instrm_5_file},
    {"D1A/D2B/K9R (Standard format)",
     read_instrm_6_file},
    {"D4/D20L",
     read_instrm_7_file},
    {"DMC ( Paul Scherrer Institut)",
     read_instrm_8_file},
    {"Socabim Software",
     read_instrm_9_file},
    {"(X,Y,Sigma) format",
     read_instrm_10_file},
    {"Variable time X-ray data",
     read_instrm_11_file},
    {"GSAS format",
     read_instrm_12_file},
    {"X'Celerator Philips (CSV format)",
     read_csv_file},
}};

const std::array<FormatRow, profile_format_rows> profile_rows{{
    {"Quendrik",
     read_prf_file},
    {"Jana2000", nullptr},
    {"Rietan2000", nullptr},
    {"Debvin", nullptr},
}};

// The x-y text reader has no row in either list: only its extension reaches it.
const ReaderFunction xy_reader =
    read_xy_file;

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
  std::string first_two;
  for (char c : extension.substr(0, 2)) first_two.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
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
    case ExtensionRoute::csv: return data_rows[data_format_rows - 1].read;
    case ExtensionRoute::data_format_dialog:
    case ExtensionRoute::unknown: return nullptr;
  }
  return nullptr;
}

int unit_for_route(ExtensionRoute route) { return route == ExtensionRoute::profile ? 2 : 1; }
