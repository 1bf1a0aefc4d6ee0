// The three toolbars, buttons from the left; 0 is a separator. Their pictures are in
// toolbar_images.cpp.
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"

const std::vector<kit::ToolbarResource>& toolbar_tables() {
  constexpr int bar = 0;
  static const std::vector<kit::ToolbarResource> toolbars = {
      // The main window's toolbar.
      {IDR_MAIN_TOOLBAR, 16,
       {ID_TB_OPEN, bar, ID_TB_RUN_MORVU, ID_TB_RUN_QUENDRIK, bar, ID_TB_RUN_HALBEK,
        ID_TB_RUN_PINDRA, bar, ID_EXIT_PROGRAM}},
      // Plot mode: view navigation.
      {IDR_VIEW_TOOLBAR, 16,
       {ID_GO_START, ID_PAN_LEFT, ID_PAN_RIGHT, ID_GO_END, bar, ID_PAN_UP, ID_PAN_DOWN, bar,
        ID_ZOOM_IN_X, ID_ZOOM_OUT_X, ID_FULL_X, bar, ID_ZOOM_IN_Y, ID_ZOOM_OUT_Y, ID_FULL_Y, bar,
        ID_AREA_GROW, ID_AREA_SHRINK, bar, ID_RESET_VIEW}},
      // Plot mode: commands.
      {IDR_PLOT_TOOLBAR, 16,
       {ID_NEW_PLOT, ID_LOAD_FILE, ID_SAVE_PLOT, ID_PRINT_PLOT, bar, ID_PERSPECTIVE_2D,
        ID_PERSPECTIVE_3D, bar, ID_RUN_QUENDRIK_PLOT, ID_TB_RUN_MORVU, bar, ID_SET_COLOURS,
        ID_LEGENDS, ID_LINE_TYPES, ID_SAVE_SETTINGS, bar, ID_CREATE_PS, ID_CREATE_WMF, bar,
        ID_EXIT_PROGRAM}},
  };
  return toolbars;
}
