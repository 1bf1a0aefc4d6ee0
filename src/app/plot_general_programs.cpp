#include "app/plot_general.h"

// Not written yet: no program is started.
void run_program(PlotParametros&, const std::string&, int) {}
