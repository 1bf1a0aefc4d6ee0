#pragma once
// The commands of plot mode that act on the whole plot: printing, PostScript and metafile
// export, New Plot, Load File and the colour dialog.
#include "app/plot_graph_state.h"
#include "patterns/plot_parametros.h"

// n and the limits are handed on to draw_plot unchanged.
void proc_print(PlotParametros& state, const PlotGraphics& pg, int n, float xmin, float xmax,
                float ymin, float ymax);
void proc_ps(PlotParametros& state, const PlotGraphics& pg, int n, float xmin, float xmax,
             float ymin, float ymax);
void proc_wmf(PlotParametros& state, const PlotGraphics& pg, int n, float xmin, float xmax,
              float ymin, float ymax);

// Back to the initial values, an empty status bar and an empty window.
void proc_new(PlotParametros& state);
// Asks for files and reads every one chosen. When one of them gave points: true, with the
// extents of all patterns; otherwise (the chooser cancelled, every read failed) false, with
// the limits as they were.
bool proc_load(PlotParametros& state, float& xmin, float& xmax, float& ymin, float& ymax);
// The colour dialog, until OK or Cancel.
void proc_color(PlotParametros& state);
