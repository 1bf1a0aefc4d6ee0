#pragma once
// The one shared state of the program: the ten pattern slots with their records, the
// reflections of a loaded refinement profile, plot settings and colours, the flags that steer
// the loops, the last kit message and the environment found at start-up.
//
// It is plain data. One instance lives for the whole run (app/plot_main owns it); every
// procedure of the readers and of the application gets a reference to it, so each test can
// build its own. init_val (app) gives it its initial values and is run again by Reset and
// New Plot.
#include <array>
#include <string>
#include <vector>

#include "kit/messages.h"
#include "patterns/real_array.h"

inline constexpr int max_patterns = 10;

// One loaded pattern.
struct pattern_profile {
  std::string title = std::string(80, ' ');  // 80 characters, blank-padded
  std::string scale_tag = std::string(4, ' ');  // "ANGL" or "TOF " after a column-layout profile
  int npts = 0;
  float xmin = 0.0f, xmax = 0.0f;  // extents of row 1 of XPf
  float ymin = 0.0f, ymax = 0.0f;  // extents of row 1 of YPf (lowered below a difference curve)
  std::array<float, 2> lambda{0.0f, 0.0f};
  RealArray2D XPf;  // (1, npts) or (3, npts) for profiles
  RealArray2D YPf;  // (2, npts) instruments and x-y, (1, npts) CSV, (3, npts) profiles
};

// One Bragg reflection of a refinement profile.
struct reflection {
  // bits 24..31: 8 v + 1 for the reader's phase value v; 16..23 h + 128; 8..15 k + 128;
  // 0..7 l + 128.
  int hkl_code = 0;
  int phase = 0;            // from 1; sets the height of the reflection's tick
  float position = 0.0f;    // x as the profile file gives it, never shifted
  std::string hkl_label;    // "(" h k l in four columns each ")"; 20 characters
};

struct PlotParametros {
  int message_type = 0;
  gui_message last_message;

  std::string os_name = std::string(4, ' ');      // "WIND" or "UNIX"
  std::string dir_separator = " ";
  std::string suite_dir = std::string(180, ' ');  // the suite directory, blank when unset
  std::string docs_dir = std::string(180, ' ');
  std::string suite_dir_copy = std::string(180, ' ');
  std::string spare_dir = std::string(180, ' ');
  std::string dirfile_line = std::string(180, ' ');

  int npat = 0;         // slots in use, 0..max_patterns
  int cur_pattern = 0;  // the only record a reader fills; 0 when none

  // Indexed from 1: perfil[1] .. perfil[max_patterns]; element 0 is unused.
  std::array<pattern_profile, max_patterns + 1> perfil;

  int nphase = 0;
  int nrefl = 0;
  std::array<float, 11> excl_min{};  // excluded regions 1..10, after the angular shift
  std::array<float, 11> excl_max{};

  // Indexed from 1 like perfil: a base name (250 characters) and a lower-case extension (3).
  std::array<std::string, max_patterns + 1> file_names;
  std::array<std::string, max_patterns + 1> file_exts;
  // The slot's file name as the file itself spells it ("Run1.DAT" for the name "Run1" and the
  // extension "dat"): the extension is kept lower-case for comparisons, but on disk "run1.dat"
  // is another file. Used only while it still matches the slot's name and extension; empty
  // when the slot was filled some other way, which then opens the name and extension.
  std::array<std::string, max_patterns + 1> file_spellings;

  int exit_requested = 0;
  int tof_axis = 0;
  int plot_bitmap = 0;

  // pattern_colours[kind][slot]: kind 1 line, 2 marker; slot 1..max_patterns.
  std::array<std::array<rgb_colour, max_patterns + 1>, 3> pattern_colours{};
  float diff_offset = 0.0f;
  std::array<float, 5> plot_area{0.0f, 0.15f, 0.15f, 0.85f, 0.85f};  // [1..4]: x1 y1 x2 y2

  std::vector<reflection> refl;  // refl[0] .. refl[nrefl - 1] are reflections 1..nrefl

  // The values at load are sentinels: init_val replaces them only while they are still there,
  // so a colour the user chose survives Reset and New Plot.
  rgb_colour text_colour = 1;
  rgb_colour background_colour = 2;

  PlotParametros() {
    file_names.fill(std::string(250, ' '));
    file_exts.fill(std::string(3, ' '));
  }
};
