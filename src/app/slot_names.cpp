/*
 * Keeps a file name in a numbered slot as three fields: a padded name, a padded lower-case
 * extension, and the trimmed spelling as given. slot_file_name returns that spelling only while it
 * still splits into the stored name and extension; otherwise it rebuilds the name from the two
 * fields. Slots outside 1..max_patterns are ignored on store and give an empty name or false.
 */
#include "app/slot_names.h"

#include "utilities/fixed_text.h"

namespace {

// Extensions are compared lower-case and whole: "data" stays "data", so the name opened is the
// file's own.
std::string slot_extension(std::string_view extension) {
  // npos as the length limit keeps the extension whole.
  return lower_case_extension(extension, std::string_view::npos);
}

}  // namespace

char directory_separator(const PlotParametros& state) {
  const std::string& separator = state.dir_separator;
  // An empty separator, or one starting with a blank, falls back to '/'.
  return separator.empty() || separator[0] == ' ' ? '/' : separator[0];
}

void store_slot_name(PlotParametros& state, int slot, std::string_view file_name) {
  if (slot < 1 || slot > max_patterns) return;
  const auto split = split_at_last_dot(file_name, directory_separator(state));
  state.file_names[slot] = padded_not_cut(split.name, file_name_length);
  state.file_exts[slot] = padded_not_cut(slot_extension(split.extension), file_extension_length);
  // Keeps the original case: "Run.DAT" stores the name "Run", the extension "dat" and the spelling
  // "Run.DAT".
  state.file_spellings[slot] = trimmed(file_name);
}

std::string slot_file_name(const PlotParametros& state, int slot) {
  if (slot < 1 || slot > max_patterns) return {};
  const std::string name = trimmed(state.file_names[slot]);
  const std::string extension = trimmed(state.file_exts[slot]);
  const std::string& spelled = state.file_spellings[slot];
  if (!spelled.empty()) {
    const auto split = split_at_last_dot(spelled, directory_separator(state));
    // With the example above, the result is "Run.DAT". If the extension field is changed to "xyz",
    // the spelling no longer matches and "Run.xyz" is built instead.
    if (split.name == name && slot_extension(split.extension) == extension) return spelled;
  }
  return extension.empty() ? name : name + '.' + extension;
}

bool slot_name_fits(const PlotParametros& state, int slot) {
  return slot >= 1 && slot <= max_patterns && trimmed(state.file_names[slot]).size() <= file_name_length;
}
