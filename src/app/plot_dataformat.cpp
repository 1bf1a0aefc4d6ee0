#include "app/plot_dataformat.h"

// Not written yet: no format is asked for.
void select_dataformat(PlotParametros&) {}
