#pragma once
// The readers behind read_prf_file (readers.h), which resets the record, reads the first two
// lines, takes line 1 as the title and hands the file on by the first four characters of those
// lines. Each returns its status: 1 failed, 0 when the record holds at least one point.
#include <string_view>

#include "patterns/plot_parametros.h"
#include "utilities/units.h"

// The older fixed-column layout, whose second line begins with "3111"; reads from line 3 on.
int read_quendrik_prf(PlotParametros& state, TextInput& input);
// The column layout: every other profile. line2 is the file's second line as 80 characters;
// the reader goes on from line 3. Every failure is shown in an "Error Message" box.
int read_special_prf(PlotParametros& state, TextInput& input, std::string_view line2);
// Profiles of other programs, recognised and not read.
int read_igor_prf(PlotParametros& state, TextInput& input);
int read_monocrys_prf(PlotParametros& state, TextInput& input);
