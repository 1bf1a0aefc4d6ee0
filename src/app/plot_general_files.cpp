#include "app/plot_general.h"

// Not written yet: Open chooses nothing and reads nothing.
void select_datafile(PlotParametros&) {}
void read_datafile(PlotParametros&) {}
void load_datafile(PlotParametros&) {}
