#pragma once
// The standard modal choosers: files and colours. After each, winfodialog(exit_button) is 1
// when the user chose (OK) and 2 when they cancelled.
#include <string>

#include "kit/messages.h"

namespace kit {

// Flags of wselectfile2, summed.
enum : int {
  fd_save = 1,           // a save dialog (else an open dialog)
  fd_prompt = 2,         // open: the file must exist; save: confirm replacing a file
  fd_keep_dir = 8,       // the chosen file's directory becomes the working directory
  fd_multi_select = 16,  // several files may be chosen
  fd_check_pattern = 32, // accepted; a typed name is taken as typed, no extension added
};

// filter: pairs of description and patterns, each followed by '|'
// ("Input Data File|*.dat;*.csv|Rietveld File|*.prf|"). name: the proposed name; on OK one
// chosen file as its full path, or several as the directory, NUL, name, NUL, name ... On
// cancel the name is left as it was. A name typed into a chooser that takes one file is that
// name, quotes and all; the multi-select chooser reads "a" "b" as two names.
void wselectfile2(const std::string& filter, int flags, std::string& name, const std::string& title);

// The colour chooser, starting from colour; on OK colour holds the choice.
void wselectcolour1(rgb_colour& colour);

}  // namespace kit
