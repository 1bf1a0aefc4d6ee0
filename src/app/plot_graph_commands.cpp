#include "app/plot_general.h"
#include "app/plot_graph_output.h"
#include "app/plot_init.h"
#include "kit/graphics.h"

void proc_new(PlotParametros& state) {
  init_val(state);
  load_settings(state);
  reload_infomain(state);
  // The bitmap is cleared too: an expose copies it back, and it must not bring the old plot
  // back into a window the user has just emptied.
  kit::igrselect(kit::target_bitmap, state.plot_bitmap);
  kit::igrareaclear();
  kit::igrselect(kit::target_window);
  kit::igrareaclear();
}

bool proc_load(PlotParametros& state, float& xmin, float& xmax, float& ymin, float& ymax) {
  if (!read_chosen_files(state, select_datafile(state))) return false;
  const PlotLimits extents = pattern_extents(state, state.npat);
  xmin = extents.xmin;
  xmax = extents.xmax;
  ymin = extents.ymin;
  ymax = extents.ymax;
  return true;
}
