#pragma once
// Plot mode: the main window while patterns are shown, with its own message loop. Returns to
// the main loop after Reset, or after a close request (exit_requested is then set).
#include "patterns/plot_parametros.h"

void plot_gen(PlotParametros& state);
