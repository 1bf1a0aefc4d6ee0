#include "app/plot_graph_mode.h"

// Not written yet: the start screen stays.
void plot_gen(PlotParametros&) {}
