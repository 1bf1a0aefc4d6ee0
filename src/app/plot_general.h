#pragma once
// Module plot_general: bringing files into the pattern slots (the file chooser, reading the
// current slot by its extension, the Open command's checks) and starting the suite's programs.
#include <string>

#include "patterns/plot_parametros.h"

// The file chooser: appends the chosen names to the slots and makes the last one current.
void select_datafile(PlotParametros& state);
// Reads slot cur_pattern with the reader its extension selects, or through the data-format
// dialog.
void read_datafile(PlotParametros& state);
// Open's loading: the profile/data mix check, read_datafile, the time-of-flight test, the
// status bar.
void load_datafile(PlotParametros& state);

// Starts a suite program from the suite directory; flag not 0: left running, else waited for.
void run_program(PlotParametros& state, const std::string& name, int flag = 0);
