#pragma once
// The drawing of plot mode: the 2D overlay of all patterns, the perspective view, the profile
// view of a refinement (observed, calculated, difference, Bragg ticks) and the legend. Each
// view draws into the off-screen bitmap and copies it to the window; printing and PostScript
// run the same drawing while the kit's hardcopy is open.
#include "app/plot_graph_state.h"
#include "patterns/plot_parametros.h"

// Every caller passes n = npat and the four view limits.
void draw_plot(const PlotParametros& pp, const PlotGraphics& pg, int n, float xmin, float xmax,
               float ymin, float ymax);
void draw_plotdat_2d(const PlotParametros& pp, const PlotGraphics& pg, int n, float xmin,
                     float xmax, float ymin, float ymax);
void draw_plotprf(const PlotParametros& pp, const PlotGraphics& pg, int n, float xmin,
                  float xmax, float ymin, float ymax);
void draw_plotdat_3d(const PlotParametros& pp, const PlotGraphics& pg, int n, float xmin,
                     float xmax, float ymin, float ymax);

// (255 - r, 255 - g, 255 - b).
rgb_colour inverse_color(rgb_colour c);
// True when every channel differs by less than 6.
bool similar_color(rgb_colour c1, rgb_colour c2);
