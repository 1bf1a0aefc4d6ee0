/*
 * Writes the current plot to a printer, a PostScript file or a Windows Metafile by selecting a
 * hardcopy driver, opening the hardcopy, running draw_plot with the limits it is given and
 * finishing with "S". Both file exports take one path: the driver is selected, a save chooser
 * returns a name, export_file_name may change that name to fit the extension, and a file already
 * standing under a changed name is replaced only after a Yes. Printing asks for no name. The
 * metafile export first checks that this system offers its driver.
 */
#include "app/plot_graph_output.h"

#include <filesystem>
#include <system_error>

#include "app/plot_export_name.h"
#include "app/plot_graph_drawing.h"
#include "app/slot_names.h"
#include "kit/choosers.h"
#include "kit/hardcopy.h"
#include "kit/message_box.h"
#include "utilities/fixed_text.h"
#include "utilities/io_messages.h"

namespace {

// What tells the two exports apart.
struct ExportKind {
  int driver;
  const char* default_name;
  const char* dotted_extension;
  const char* bare_extension;
  const char* filter;
};

constexpr ExportKind postscript{kit::hc_driver_postscript, "tarvenel.ps", ".ps", "ps",
                                "PostScript File|*.ps|"};
constexpr ExportKind metafile{kit::hc_driver_windows_metafile, "tarvenel.wmf", ".wmf", "wmf",
                              "Tarvenel Graphic File|*.wmf|"};

bool exists(const std::string& path) {
  std::error_code ignored;
  // symlink_status, so a link whose target is gone still counts as standing; an error reported
  // through the code gives false instead of throwing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// The extension rule may turn the confirmed name into another one; a file already standing
// under that other name is replaced only when the user says so.
bool may_write(const std::string& confirmed, const std::string& file) {
  // A name that the extension rule left as it was gets no second question here.
  if (file == confirmed || !exists(file)) return true;
  kit::wmessagebox(kit::mb_yes_no, kit::mb_icon_question, 2,
                   "The file " + file + " already exists. Do you want to replace it?",
                   "Graphics File");
  // Only button 1 (Yes) lets the write go ahead; any other answer writes nothing.
  return kit::winfodialog(kit::exit_button) == 1;
}

void export_plot(const ExportKind& kind, PlotParametros& state, const PlotGraphics& pg, int n,
                 float xmin, float xmax, float ymin, float ymax) {
  kit::igrhardcopyselect(1, kind.driver);
  // A plot on black goes onto white paper.
  if (state.background_colour == 0) kit::igrhardcopyoptions(kit::hc_option_colour_mode, 2);
  // The chooser edits this name in place and starts from the kind's default name.
  std::string name = fixed_text(kind.default_name, 250);
  kit::wselectfile2(kind.filter, kit::fd_save + kit::fd_prompt, name, "Graphics File");
  // On Cancel the driver is already selected, but no hardcopy is opened and nothing is written.
  if (kit::winfodialog(kit::exit_button) != 1) return;
  const std::string confirmed = trimmed(name);
  const std::string file = export_file_name(confirmed, kind.dotted_extension, kind.bare_extension,
                                            directory_separator(state));
  if (!may_write(confirmed, file)) return;
  kit::igrhardcopy(file);
  // draw_plot runs unchanged between opening the file and "S"; callers pass the screen's view
  // limits, so the file shows the current zoom.
  draw_plot(state, pg, n, xmin, xmax, ymin, ymax);
  kit::igrhardcopy("S");
}

}  // namespace

void proc_print(PlotParametros& state, const PlotGraphics& pg, int n, float xmin, float xmax,
                float ymin, float ymax) {
  const std::string system = trimmed(state.os_name);
  // Any other os_name selects no driver here.
  if (system == "WIND") kit::igrhardcopyselect(1, kit::hc_driver_windows_printer);
  else if (system == "UNIX") kit::igrhardcopyselect(1, kit::hc_driver_postscript);
  // The driver's own default file; printing keeps the screen's colours.
  kit::igrhardcopy(" ");
  draw_plot(state, pg, n, xmin, xmax, ymin, ymax);
  kit::igrhardcopy("S");
}

void proc_ps(PlotParametros& state, const PlotGraphics& pg, int n, float xmin, float xmax,
             float ymin, float ymax) {
  export_plot(postscript, state, pg, n, xmin, xmax, ymin, ymax);
}

void proc_wmf(PlotParametros& state, const PlotGraphics& pg, int n, float xmin, float xmax,
              float ymin, float ymax) {
  if (!kit::hardcopy_driver_offered(metafile.driver)) {
    // Asking for a name and then writing nothing would look like success.
    info_message("This system cannot write Windows Metafiles: no file was written. "
                 "\"Create a Postcript file\" writes the plot to a PostScript file.");
    return;
  }
  export_plot(metafile, state, pg, n, xmin, xmax, ymin, ymax);
}
