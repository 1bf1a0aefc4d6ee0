#include "app/plot_graph_refinement.h"

// Not written yet: no refinement is run.
int run_quendrik(PlotParametros&) { return 0; }
