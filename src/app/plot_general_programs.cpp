#include "app/plot_general.h"
#include "app/suite_command.h"
#include "kit/opsystem.h"
#include "utilities/fixed_text.h"

void run_program(PlotParametros& state, const std::string& name, int flag) {
  const std::string program_name = trimmed(name);
  if (program_name.empty()) return;
  // From the suite directory when QUENDRIK names one, else by bare name on PATH. The path is
  // one word whatever it holds (blanks, quotes, $ ...): no shell reads it. It is not cut to the
  // command's 250 characters either, since a cut path would name another program.
  const std::string suite_dir = trimmed(state.suite_dir);
  const std::string program =
      suite_dir.empty() ? program_name : suite_dir + trimmed(state.dir_separator) + program_name;
  // The editor (flag set) runs on beside us; the indexing programs are waited for.
  start_suite_program({program}, flag != 0 ? 0 : kit::ios_wait,
                      suite_dir.empty()
                          ? "Set QUENDRIK to the suite's directory, or put its programs on PATH."
                          : "Check that QUENDRIK names the suite's directory.");
}
