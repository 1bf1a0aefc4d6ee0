#pragma once
// A slot's file name as the slots keep it: the name without its extension in file_names (250
// characters) and the lower-case extension in file_exts (3). The file is opened by the name, a
// '.' and the extension.
#include <cstddef>
#include <string>
#include <string_view>

#include "patterns/plot_parametros.h"

inline constexpr std::size_t file_name_length = 250;
inline constexpr std::size_t file_extension_length = 3;

// The separator the system names ('/' until start-up has asked).
char directory_separator(const PlotParametros& state);

// Puts a file name into the slot, split at the last '.' of its file-name part (a dotted
// directory never splits it); a name without a '.' gets a blank extension. A name or an
// extension longer than its field is kept whole, never cut: a cut name is another file's.
void store_slot_name(PlotParametros& state, int slot, std::string_view file_name);

// The name the slot's file is opened by: its name, then a '.' and its extension when it has
// one (a file without an extension is opened by its name alone).
std::string slot_file_name(const PlotParametros& state, int slot);

// False when the slot's name is longer than its field: such a file is refused at its open.
bool slot_name_fits(const PlotParametros& state, int slot);
