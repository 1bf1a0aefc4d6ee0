/*
 * Prepares the shared state before and during the main window's life. init_val blanks the
 * fixed-width slot fields and sets the colours. line_arguments fills slots from the command line.
 * load_settings reads the QUENDRIK directory and probes two suite files through the file helpers
 * in the anonymous namespace. main_window opens the window and then calls main_texto and
 * reload_infomain, which redraw the start text and the status bar. Callers run init_val before
 * load_settings, so each start or reset begins from blank fields.
 */
#include "app/plot_init.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "app/rc_parametros.h"
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/opsystem.h"
#include "kit/presentation_graphics.h"
#include "kit/windows.h"
#include "utilities/fixed_text.h"

namespace {

// Opens a suite file for reading as the program's open with status old does: only a file that
// exists. Anything but a plain file (a directory, a pipe that would block) counts as missing.
int open_suite_file(const std::string& path) {
  // O_NONBLOCK lets a FIFO with no writer return at once instead of blocking the open; fstat then
  // rejects it anyway. O_CLOEXEC keeps the descriptor out of any program started by exec.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The first line of the file, at most length characters of it; false when there is none.
bool read_first_line(int fd, std::size_t length, std::string& line) {
  line.clear();
  char c = 0;
  bool any = false;
  // The file is read one byte at a time, so nothing past the first line is consumed. A '\r' is
  // dropped and does not count toward length, so a line ending in CRLF gives the same text as one
  // ending in LF.
  while (line.size() < length) {
    const ssize_t got = ::read(fd, &c, 1);
    if (got != 1 || c == '\n') {
      // A first line that is only "\n" still counts as a line (true, empty text). An empty file,
      // or a failed read, gives false.
      any = any || got == 1;
      break;
    }
    any = true;
    if (c != '\r') line += c;
  }
  return any;
}

}  // namespace

void init_val(PlotParametros& state) {
  state.exit_requested = 0;
  state.tof_axis = 0;
  for (int i = 1; i <= max_patterns; ++i) {
    // The names are fixed-width fields of 250 blanks and the extensions 3 blanks. The trimmed
    // comparisons elsewhere rely on this padding.
    state.file_names[i] = std::string(250, ' ');
    state.file_exts[i] = std::string(3, ' ');
    state.file_spellings[i].clear();
  }
  state.npat = 0;
  state.cur_pattern = 0;
  for (int i = 1; i <= max_patterns; ++i) {
    pattern_profile& record = state.perfil[i];
    record.title = std::string(80, ' ');
    record.scale_tag = std::string(4, ' ');
    record.npts = 0;
    record.xmin = record.xmax = record.ymin = record.ymax = 0.0f;
    record.lambda = {0.0f, 0.0f};
    record.XPf.release();
    record.YPf.release();
  }
  if (state.text_colour == 1) state.text_colour = 0;
  if (state.background_colour == 2) state.background_colour = 16777215;
  // Index 0 is a placeholder that is never copied. Slots 1..6 get distinct colours and slots 7..10
  // get 0. Both colour sets [1] and [2] start identical.
  constexpr std::array<rgb_colour, max_patterns + 1> defaults = {
      0, 255, 16711680, 65280, 16711935, 16776960, 65535, 0, 0, 0, 0};
  for (int i = 1; i <= max_patterns; ++i) {
    state.pattern_colours[1][i] = defaults[i];
    state.pattern_colours[2][i] = defaults[i];
  }
}

void line_arguments(PlotParametros& state) {
  for (int i = 1; i <= max_patterns; ++i) {
    state.file_names[i] = std::string(250, ' ');
    state.file_exts[i] = std::string(3, ' ');
  }
  // Only the first max_patterns arguments are taken, and argument 0 is never read. npat becomes
  // this clamped count even when an argument is blank.
  const int n = std::clamp(kit::infoopsystem(kit::os_argument_count), 0, max_patterns);
  const char separator = static_cast<char>(kit::infoopsystem(kit::os_separator));
  for (int i = 1; i <= n; ++i) {
    std::string argument;
    kit::iosargument(i, argument);
    argument = trimmed(fixed_text(argument, 250));
    // For example, "/data/run.dat.gz" with '/' gives the name part "run.dat.gz". Splitting at the
    // first dot gives the name "run" and the extension "dat.gz", which is lower-cased and then cut
    // to three characters: "dat".
    const NameAndExtension split = split_at_first_dot(file_name_part(argument, separator));
    state.file_names[i] = fixed_text(split.name, 250);
    state.file_exts[i] = fixed_text(lower_case_extension(split.extension), 3);
  }
  state.npat = n;
}

std::string suite_file_path(const PlotParametros& state, const std::string& file_name) {
  // With a blank suite_dir this would give just the separator and the name. load_settings returns
  // before that can happen.
  return trimmed(state.suite_dir) + trimmed(state.dir_separator) + file_name;
}

void load_settings(PlotParametros& state) {
  std::string value;
  kit::iosvariable("QUENDRIK", value);
  // A directory longer than the field is kept whole: cutting it would name another directory.
  state.suite_dir = padded_not_cut(value, 180);
  state.os_name = kit::infoopsystem(kit::os_type) == kit::os_code_windows ? "WIND" : "UNIX";
  state.dir_separator = std::string(1, static_cast<char>(kit::infoopsystem(kit::os_separator)));
  state.spare_dir = std::string(180, ' ');
  state.dirfile_line = std::string(180, ' ');
  // With QUENDRIK unset or blank, no suite file is opened, and the copy and docs fields stay
  // blank.
  if (len_trim(state.suite_dir) == 0) {
    state.suite_dir_copy = std::string(180, ' ');
    state.docs_dir = std::string(180, ' ');
    return;
  }
  const std::string directory = trimmed(state.suite_dir);
  state.suite_dir_copy = padded_not_cut(directory, 180);
  const std::string docs = directory + state.dir_separator + "docs";
  state.docs_dir = directory.size() > 180 ? docs : fixed_text(docs, 180);

  const int directory_file = open_suite_file(suite_file_path(state, "tarvenel.dir"));
  // A missing tarvenel.dir leaves dirfile_line blank, and tarvenel.set is then not even probed.
  if (directory_file < 0) return;
  std::string line;
  if (read_first_line(directory_file, 180, line)) state.dirfile_line = fixed_text(line, 180);
  ::close(directory_file);

  // The settings file is only opened and closed: nothing is read from it.
  const int settings_file = open_suite_file(suite_file_path(state, "tarvenel.set"));
  if (settings_file >= 0) ::close(settings_file);
}

void save_settings(PlotParametros&) {}

void main_window(PlotParametros& state) {
  kit::winitialise(" ");
  // winitialise must come before any window call. The colour model and the start text follow the
  // open, because they draw into that window.
  kit::windowopen2(39, IDR_MAIN_MENU, {IDR_MAIN_TOOLBAR, 0, 0, 0}, "Tarvenel Program");
  kit::windowstatusbarparts(5, {4500, 1500, 1500, 1500, -1});
  kit::igrcolourmodel(24);
  main_texto(state);
  // Index 0 is unused; [1..4] are x1, y1, x2, y2 as fractions of the window. These values leave a
  // margin of 0.15 on every side.
  state.plot_area = {0.0f, 0.15f, 0.15f, 0.85f, 0.85f};
  kit::ipgarea(state.plot_area[1], state.plot_area[2], state.plot_area[3], state.plot_area[4]);
  kit::ipgcliprectangle("P");
  reload_infomain(state);
}

void main_texto(PlotParametros& state) {
  kit::igrareaclear();
  kit::igrcolour("Blue");
  kit::igrcharfont(103);
  kit::igrcharstyle(3);
  kit::igrcharsize(0.03f, 0.1f);
  kit::igrcharout(0.5f, 0.6f, "Ravindel, ");
  kit::igrcharout(0.5f, 0.5f, "a graphic tool for Powder Diffraction");
  kit::igrcolour("Red");
  kit::igrcharfont(101);
  kit::igrcharstyle(1);
  kit::igrcharsize(0.015f, 0.05f);
  kit::igrcharout(0.5f, 0.3f, "(Qt version: beta 0.10)");
  kit::igrcharstyle(0);
  // After the blue and red start text, the user's text colour is restored so that later text is
  // drawn in it.
  kit::igrcolourn(state.text_colour);
}

void reload_infomain(PlotParametros& state) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[16] = {};
  // The date has the form mm/dd/yy, eight characters, which fit the 16-byte buffer with room to
  // spare.
  std::strftime(date, sizeof date, "%m/%d/%y", &local);
  const std::string today = fixed_text(date, 15);

  std::string line(150, ' ');
  for (int i = 1; i <= state.npat && i <= max_patterns; ++i)
    line = fixed_text(trimmed(line) + " " + trimmed(state.file_names[i]), 150);
  // Parts 1 and 5 of the five parts set in main_window: the file names on the left, the date on
  // the right.
  kit::windowoutstatusbar(1, line);
  kit::windowoutstatusbar(5, today);
}

void about(PlotParametros&) {
  kit::wdialogload(IDD_ABOUT);
  kit::wdialogshow(-1, -1, 0, kit::dlg_modal);
}
