#pragma once
// The refinement run: a control file chosen by the user, the refinement program waited for,
// then the profile it wrote loaded into slot 1.
#include "patterns/plot_parametros.h"

// 1 when the profile file looked for last exists (and was loaded), else 0.
int run_quendrik(PlotParametros& state);
