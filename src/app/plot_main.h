#pragma once
// The program: start-up, the main window's message loop, stop.
#include "patterns/plot_parametros.h"

// Runs the program on the shared state and returns its exit status (0).
int plot_main(PlotParametros& state);
