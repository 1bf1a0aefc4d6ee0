#pragma once
// The data-format dialog: the user confirms the file name and picks the format of slot
// cur_pattern, which is then read by that row's reader.
#include "patterns/plot_parametros.h"

void select_dataformat(PlotParametros& state);
