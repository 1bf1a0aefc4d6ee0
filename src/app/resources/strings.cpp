// The string table: the tooltip of the toolbar button with the same id (the view toolbar's
// buttons have none).
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"

// Every button of the main and command toolbars has an entry here. ID_TB_RUN_MORVU and
// ID_EXIT_PROGRAM sit on both of those toolbars and so share one text.
const std::vector<kit::StringResource>& string_table() {
  // Built once on the first call; the returned reference stays valid for the rest of the program.
  static const std::vector<kit::StringResource> strings = {
      {ID_NEW_PLOT, "New Plot"},
      {ID_LOAD_FILE, "Load File"},
      {ID_SAVE_PLOT, "Save Plot"},
      {ID_PRINT_PLOT, "Print Plot"},
      {ID_PERSPECTIVE_2D, "Perspective 2D"},
      {ID_PERSPECTIVE_3D, "Perspective 3D"},
      {ID_SET_COLOURS, "Setting Colours"},
      {ID_LEGENDS, "Legends"},
      {ID_TB_RUN_HALBEK, "Run Halbek Program"},
      {ID_TB_OPEN, "Open File"},
      {ID_LINE_TYPES, "Defining types for lines"},
      {ID_CREATE_PS, "Create a Postcript file"},
      {ID_CREATE_WMF, "Create a Windows Metafile"},
      {ID_EXIT_PROGRAM, "Exit of Program"},
      {ID_SAVE_SETTINGS, "Save Settings"},
      {ID_RUN_QUENDRIK_PLOT, "Run Quendrik"},
      {ID_TB_RUN_MORVU, "Run Morvu Program"},
      {ID_TB_RUN_QUENDRIK, "Run Quendrik Program"},
      {ID_TB_RUN_PINDRA, "Run PINDRA Program"},
  };
  return strings;
}
