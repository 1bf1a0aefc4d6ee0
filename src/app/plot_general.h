#pragma once
// Module plot_general: bringing files into the pattern slots (the file chooser, reading the
// current slot by its extension, the Open command's checks) and starting the suite's programs.
#include <string>

#include "patterns/plot_parametros.h"

// The slots one use of the file chooser filled, first..last: none when it was cancelled, or
// when no chosen name found a slot.
struct ChosenSlots {
  bool cancelled = true;
  int first = 1;
  int last = 0;
};

// The file chooser: appends the chosen names to the slots and makes the last one current.
ChosenSlots select_datafile(PlotParametros& state);
// Reads slot cur_pattern with the reader its extension selects, or through the data-format
// dialog.
void read_datafile(PlotParametros& state);
// Reads every chosen slot in turn, each the current slot while it is read, and marks a
// time-of-flight axis after each read that gives one; the last is current at the end. True
// when a chosen slot then holds points.
bool read_chosen_files(PlotParametros& state, const ChosenSlots& chosen);
// Open's loading: the profile/data mix check, the reading of the chosen slots, the status bar.
// A cancelled choice does nothing.
void load_datafile(PlotParametros& state, const ChosenSlots& chosen);

// Starts a suite program from the suite directory; flag not 0: left running, else waited for.
void run_program(PlotParametros& state, const std::string& name, int flag = 0);
