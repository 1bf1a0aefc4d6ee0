// tarvenel-read: reads one file with one reader into a pattern record, with no window, and
// prints what the record holds. For trying readers on real files.
//
//   tarvenel-read --format N|prf|ext [--points] FILE
//
// N is a row 1..15 of the data-format list, prf the profile reader, ext the choice by the
// file's extension that Open makes. Prints `status`, `npts`, `xmin`, `xmax`, `ymin`, `ymax`
// and `title` lines, then with --points one line a point: index, x and every row of YPf.
// Exits 0 whatever the file holds (the status line tells); 2 on a wrong command line.
// Nothing here builds a widget: messages a reader would show in a box are printed by the
// message layer itself when the program runs without a window.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "patterns/plot_parametros.h"
#include "patterns/reader_frame.h"
#include "patterns/reader_registry.h"
#include "utilities/fixed_text.h"
#include "utilities/units.h"

namespace {

std::string number(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The extension as the loading code takes it: up to three characters after the last '.'.
std::string extension_of(std::string_view path) {
  return split_at_last_dot(path).extension.substr(0, 3);
}

int usage() {
  std::fputs("usage: tarvenel-read --format N|prf|ext [--points] FILE\n"
             "  N    a row 1..15 of the data-format list\n"
             "  prf  the refinement profile reader\n"
             "  ext  choose by the file's extension, as Open does\n",
             stderr);
  return 2;
}

void print_record(const pattern_profile& record, int status, bool points) {
  std::printf("status %d\n", status);
  std::printf("npts %d\n", record.npts);
  std::printf("xmin %s\n", number(record.xmin).c_str());
  std::printf("xmax %s\n", number(record.xmax).c_str());
  std::printf("ymin %s\n", number(record.ymin).c_str());
  std::printf("ymax %s\n", number(record.ymax).c_str());
  std::printf("title %s\n", trimmed(record.title).c_str());
  if (!points) return;
  const int n = std::min({record.npts, record.XPf.points(), record.YPf.points()});
  for (int i = 1; i <= n; ++i) {
    std::string line = std::to_string(i) + ' ' + number(record.XPf(1, i));
    for (int row = 1; row <= record.YPf.rows(); ++row) line += ' ' + number(record.YPf(row, i));
    std::puts(line.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string format;
  std::string path;
  bool points = false;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg == "--format" && k + 1 < argc) {
      format = argv[++k];
    } else if (arg == "--points") {
      points = true;
    } else if (!arg.empty() && arg[0] != '-' && path.empty()) {
      path = arg;
    } else {
      return usage();
    }
  }
  if (format.empty() || path.empty()) return usage();

  ReaderFunction reader = nullptr;
  int unit = 1;  // data files on unit 1, profiles on unit 2, as the program opens them
  std::string why;
  if (format == "prf") {
    reader = profile_format_row(1)->read;
    unit = 2;
  } else if (format == "ext") {
    const std::string extension = extension_of(path);
    const ExtensionRoute route = route_for_extension(extension);
    reader = reader_for_route(route);
    unit = unit_for_route(route);
    if (route == ExtensionRoute::data_format_dialog || route == ExtensionRoute::unknown)
      why = "the extension '" + extension + "' needs the data-format list: use --format N";
  } else {
    int row = 0;
    const auto parsed = std::from_chars(format.data(), format.data() + format.size(), row);
    if (parsed.ec != std::errc() || parsed.ptr != format.data() + format.size() || !data_format_row(row))
      return usage();
    reader = data_format_row(row)->read;
  }
  if (!reader && why.empty()) why = "no reader is built for this format yet";

  PlotParametros state;
  state.npat = 1;
  state.cur_pattern = 1;
  int status = 1;
  if (!why.empty()) {
    std::fprintf(stderr, "tarvenel-read: %s\n", why.c_str());
  } else {
    // A file the memory cannot hold, at the open or in the reader, is one that cannot be
    // opened: the same line and status 1, never an abort.
    bool opened = false;
    try {
      opened = open_input_unit(unit, path);
      if (opened) status = reader(state, *unit_input(unit));
    } catch (const std::bad_alloc&) {
      opened = false;
      status = 1;
      reset_record(state.perfil[1]);
    }
    close_unit(unit);
    if (!opened) std::fprintf(stderr, "tarvenel-read: cannot open %s\n", path.c_str());
    // A count beyond the limit, or memory that ran out, is no fault of the file: say which.
    const std::string_view cause = room_shortfall_cause(room_shortfall());
    if (opened && state.perfil[1].npts <= 0 && !cause.empty())
      std::fprintf(stderr, "tarvenel-read: %s could not be read: %.*s\n", path.c_str(),
                   static_cast<int>(cause.size()), cause.data());
  }
  print_record(state.perfil[1], status, points);
  return 0;
}
