#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/data_file_reading.h"
#include "app/plot_dataformat.h"
#include "app/plot_general.h"
#include "app/plot_init.h"
#include "app/slot_names.h"
#include "kit/choosers.h"
#include "kit/message_box.h"
#include "patterns/reader_registry.h"
#include "utilities/fixed_text.h"
#include "utilities/io_messages.h"

namespace {

constexpr const char* data_file_filter = "Input Data File|*.dat;*.csv|Rietveld File|*.prf|";
constexpr const char* chooser_title = "Tarvenel Program";

// The chooser's answer as bare names: one path loses its directory; several come as the
// directory, a NUL and the names separated by NULs, and the directory is dropped. The chooser
// made that directory the working directory, so the bare names open from there.
std::vector<std::string> chosen_names(const std::string& answer, char separator) {
  std::vector<std::string> names;
  const auto first_nul = answer.find('\0');
  if (first_nul == std::string::npos) {
    const std::string name(file_name_part(answer, separator));
    if (!trimmed(name).empty()) names.push_back(name);
    return names;
  }
  std::string_view rest = std::string_view(answer).substr(first_nul + 1);
  while (!rest.empty()) {
    const auto nul = rest.find('\0');
    const std::string_view name = rest.substr(0, nul);
    if (!trimmed(name).empty()) names.emplace_back(name);
    if (nul == std::string_view::npos) break;
    rest = rest.substr(nul + 1);
  }
  return names;
}

}  // namespace

ChosenSlots select_datafile(PlotParametros& state) {
  std::string answer(file_name_length, ' ');
  kit::wselectfile2(data_file_filter, kit::fd_prompt + kit::fd_keep_dir + kit::fd_multi_select + kit::fd_check_pattern,
                    answer, chooser_title);
  if (kit::winfodialog(kit::exit_button) != 1) return {};

  // Only the names chosen now are split: the earlier slots keep their names and extensions.
  // Names beyond the last slot are not taken, and the user is told which.
  const char separator = directory_separator(state);
  const std::vector<std::string> names = chosen_names(answer, separator);
  std::string left_out;
  int added = 0;
  for (const std::string& name : names) {
    if (state.npat >= max_patterns) {
      left_out += "\n" + trimmed(name);
      continue;
    }
    ++state.npat;
    ++added;
    store_slot_name(state, state.npat, name);
  }
  // When no name found a slot, no slot is current: loading must not read an old slot again in
  // their place.
  state.cur_pattern = added > 0 || names.empty() ? state.npat : 0;
  if (!left_out.empty())
    error_message("At most " + std::to_string(max_patterns) +
                  " patterns can be loaded. These files were not added:" + left_out);
  return {false, state.npat - added + 1, state.npat};
}

void read_datafile(PlotParametros& state) {
  const int slot = state.cur_pattern;
  if (slot < 1 || slot > state.npat) return;
  const std::string file_name = slot_file_name(state, slot);
  const bool fits = slot_name_fits(state, slot);
  const ExtensionRoute route = route_for_extension(trimmed(state.file_exts[slot]));
  switch (route) {
    case ExtensionRoute::profile:
      read_file_on_unit(state, file_name, fits, profile_unit, reader_for_route(route),
                        "Problems opening the Rietveld file : " + file_name);
      break;
    case ExtensionRoute::xy:
    case ExtensionRoute::csv:
      read_file_on_unit(state, file_name, fits, data_unit, reader_for_route(route),
                        "Problems opening the Data file ");
      break;
    case ExtensionRoute::data_format_dialog:
      select_dataformat(state);
      break;
    case ExtensionRoute::unknown:
      error_message("Unknown Extension for Input Data File");
      select_dataformat(state);
      break;
  }
}

bool read_chosen_files(PlotParametros& state, const ChosenSlots& chosen) {
  bool points = false;
  for (int slot = std::max(chosen.first, 1); slot <= chosen.last && slot <= state.npat; ++slot) {
    state.cur_pattern = slot;
    read_datafile(state);
    // Past 180 the x values cannot be angles: they are times of flight.
    const pattern_profile& record = state.perfil[slot];
    if (record.npts >= 1 && record.XPf.rows() >= 1 && record.XPf.points() >= record.npts &&
        record.XPf(1, record.npts) > 180.0f)
      state.tof_axis = 1;
    if (record.npts > 0) points = true;
  }
  return points;
}

void load_datafile(PlotParametros& state, const ChosenSlots& chosen) {
  if (chosen.cancelled || state.npat <= 0) return;
  int profiles = 0;
  int others = 0;
  for (int i = 1; i <= state.npat && i <= max_patterns; ++i)
    (trimmed(state.file_exts[i]) == "prf" ? profiles : others) += 1;
  if (profiles > 0 && others > 0) {
    error_message(" More than one type of data were selected");
    return;
  }
  read_chosen_files(state, chosen);
  reload_infomain(state);
}
