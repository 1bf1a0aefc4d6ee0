#include "app/plot_graph_refinement.h"

#include <sys/stat.h>

#include <ctime>
#include <string>
#include <string_view>

#include "app/plot_general.h"
#include "app/plot_graph_output.h"
#include "app/slot_names.h"
#include "app/suite_command.h"
#include "kit/choosers.h"
#include "kit/message_box.h"
#include "kit/opsystem.h"
#include "utilities/fixed_text.h"
#include "utilities/io_messages.h"
#include "utilities/units.h"

namespace {

constexpr int chooser_flags = kit::fd_prompt + kit::fd_keep_dir + kit::fd_check_pattern;  // 42
constexpr const char* dialog_title = "Quendrik Program";
constexpr std::size_t line_length = 256;

// A slot's name field: 250 characters, or the whole name when it is longer, since a cut path
// would name another file.
std::string slot_name(const std::string& name) { return padded_not_cut(name, 250); }

// The name without its extension: everything before the first '.' of the file-name part, so
// /work/run.1/sample.old.pcr gives /work/run.1/sample. A name without a '.' is kept whole.
std::string base_name(const std::string& path, char separator) {
  return split_at_first_dot(path, separator).name;
}

// A file is there when the name leads to a plain file (following links).
bool file_exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The second the run starts in, by the coarse clock the kernel stamps files with: the fine
// clock runs a few milliseconds ahead of it, and a profile written at once could look older.
std::time_t run_start() {
  timespec now {};
  if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return std::time(nullptr) - 1;
  return now.tv_sec;
}

// Whether the file was last written before the second the run started in. Whole seconds,
// because some file systems keep no finer times: a profile written in the run's first second
// is never taken as old.
bool written_before(const std::string& path, std::time_t start) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && info.st_mtim.tv_sec < start;
}

// What went wrong in a run, told in one box after the profile was loaded (or not found).
void tell_run_failures(int status, const std::string& loaded, bool loaded_old,
                       const std::string& looked_for) {
  std::string text;
  if (status != 0)
    text += "The refinement program ended with status " + std::to_string(status) + ".";
  if (!loaded.empty() && loaded_old)
    text += std::string(text.empty() ? "" : "\n") + "The profile \"" + loaded +
            "\" was not written by this run: it is older than the run's start.";
  if (loaded.empty())
    text += std::string(text.empty() ? "" : "\n") + "No profile was found: looked for " + looked_for + ".";
  if (!text.empty()) error_message(text);
}

enum class ControlFile { read, cannot_open, too_short };

// Reads the third line of the control file (its first 256 characters). Only a plain file is
// read, without waiting, so a pipe or device given as the control file cannot hang the program.
ControlFile read_third_line(const std::string& path, std::string& third) {
  third.clear();
  std::string text;
  if (!read_whole_file(path, text)) return ControlFile::cannot_open;
  TextInput input(std::move(text));
  std::string_view line;
  for (int k = 1; k <= 3; ++k)
    if (!input.read_line(line)) return ControlFile::too_short;
  third = line.substr(0, line_length);
  return ControlFile::read;
}

// The file chooser of the refinement run; false when the user cancelled it.
bool choose_file(const std::string& filter, std::string& path) {
  std::string name(line_length, ' ');
  kit::wselectfile2(filter, chooser_flags, name, dialog_title);
  if (kit::winfodialog(kit::exit_button) != 1) return false;
  path = trimmed(name);
  return true;
}

}  // namespace

int run_quendrik(PlotParametros& state) {
  std::string control;
  if (!choose_file("Input PCR File|*.pcr|", control)) return 0;

  std::string third;
  switch (read_third_line(control, third)) {
    case ControlFile::cannot_open:
      error_message("The control file \"" + control + "\" cannot be opened: the refinement was not run.");
      return 0;
    case ControlFile::too_short:
      error_message("The control file \"" + control +
                    "\" holds fewer than three lines: the refinement was not run.");
      return 0;
    case ControlFile::read:
      break;
  }

  // The refinement program reads the data file by the control file's name unless the control
  // file says it names its own (NPATT in column 1 of line 3) or such a data file is there;
  // otherwise the user names the data file, passed without its extension.
  const std::string base = base_name(control, directory_separator(state));
  std::vector<std::string> command = {"kelvo", base};
  if (third.compare(0, 5, "NPATT") != 0 && !file_exists(base + ".dat") && !file_exists(base + ".int")) {
    std::string data;
    if (!choose_file("Input DAT INT Files|*.dat;*.int|", data)) return 0;
    command.push_back(base_name(data, directory_separator(state)));
  }
  // Every name is its own word, passed as it is: no shell reads it.
  const std::time_t start = run_start();
  if (!start_suite_program(command, kit::ios_wait,
                           "The refinement program is looked for on PATH."))
    return 0;
  const int status = kit::ios_error_code();

  // The run's profile replaces whatever was shown.
  proc_new(state);
  state.npat = 1;
  state.cur_pattern = 1;
  state.file_names[1] = slot_name(base);
  state.file_exts[1] = "prf";
  const std::string profile = base + ".prf";
  const std::string numbered = base + "_1.prf";
  std::string loaded;
  if (file_exists(profile)) {
    loaded = profile;
  } else {
    state.file_names[1] = slot_name(base + "_1");
    if (file_exists(numbered)) loaded = numbered;
  }
  // Read before the time is looked at, so the box speaks of the file as it was read.
  if (!loaded.empty()) load_datafile(state, ChosenSlots{false, 1, 1});
  tell_run_failures(status, loaded, !loaded.empty() && written_before(loaded, start),
                    "\"" + profile + "\" and \"" + numbered + "\"");
  return loaded.empty() ? 0 : 1;
}
