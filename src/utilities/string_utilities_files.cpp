#include "utilities/string_utilities_files.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "utilities/string_utilities_errors.h"
#include "utilities/string_utilities_text.h"
#include "utilities/units.h"

void get_logunit(int& unit) {
  for (unit = 1; unit <= max_logical_unit; ++unit)
    if (!unit_connected(unit)) return;
  unit = -1;
}

namespace {

bool file_exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Runs walk over the file's lines from its start: on the unit it is connected to for reading
// (rewound before and after), or on a free unit connected for the walk and closed after it.
// An output file is flushed first and read from disk. False when the file cannot be read.
bool walk_file(const std::string& path, const std::function<void(TextInput&)>& walk) {
  const int connected = unit_of_file(path);
  if (TextInput* input = connected ? unit_input(connected) : nullptr) {
    input->rewind();
    walk(*input);
    input->rewind();
    return true;
  }
  if (TextOutput* output = connected ? unit_output(connected) : nullptr) output->flush();
  int unit = -1;
  get_logunit(unit);
  if (unit < 0 || !open_input_unit(unit, path)) return false;
  walk(*unit_input(unit));
  close_unit(unit);
  return true;
}

}  // namespace

void number_lines(const std::string& path, int& count) {
  count = 0;
  if (!file_exists(path)) return;
  walk_file(path, [&](TextInput& input) {
    std::string_view line;
    while (input.read_line(line)) ++count;
  });
}

void reading_lines(const std::string& path, int n, std::span<std::string> lines) {
  init_err_string();
  const auto wanted = static_cast<std::size_t>(std::clamp<long>(n, 0, static_cast<long>(lines.size())));
  bool short_file = false;
  const bool read = file_exists(path) && walk_file(path, [&](TextInput& input) {
    std::string_view line;
    for (std::size_t i = 0; i < wanted; ++i) {
      if (input.read_line(line)) {
        assign_fixed(lines[i], line);
      } else {
        assign_fixed(lines[i], "");
        short_file = true;
      }
    }
  });
  if (!read)
    set_err_string("Not exist the file");
  else if (short_file)
    set_err_string("End of file reached in READING_LINES");
}
