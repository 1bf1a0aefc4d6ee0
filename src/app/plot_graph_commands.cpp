#include "app/plot_graph_output.h"

// Not written yet: New Plot, Load File and the colour dialog do nothing.
void proc_new(PlotParametros&) {}
void proc_load(PlotParametros&, float&, float&, float&, float&) {}
void proc_color(PlotParametros&) {}
