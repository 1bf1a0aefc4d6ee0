#include "app/plot_graph_output.h"

// Not written yet: printing and export write nothing.
void proc_print(PlotParametros&, const PlotGraphics&, int, float, float, float, float) {}
void proc_ps(PlotParametros&, const PlotGraphics&, int, float, float, float, float) {}
void proc_wmf(PlotParametros&, const PlotGraphics&, int, float, float, float, float) {}
