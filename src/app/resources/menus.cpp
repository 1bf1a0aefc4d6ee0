// Menu 30001, the main window's menu: no accelerators, nothing checked or greyed at start.
#include "app/rc_parametros.h"
#include "app/resources/plot_resources.h"

// The first number in each row is its depth. Rows at 0 sit on the menu bar, and rows at 1 belong
// to the nearest depth-0 popup above them. So Open through the first Exit drop down from File, the
// four Run items drop down from External Applications, and Settings, Help and the last Exit are
// bare bar commands.
const std::vector<kit::MenuResource>& menu_tables() {
  using enum kit::MenuItemKind;
  // Built once on the first call; the returned reference stays valid for the rest of the program.
  // Separator rows carry id 0 and empty texts.
  static const std::vector<kit::MenuResource> menus = {
      {IDR_MAIN_MENU,
       {
           {0, popup, IDM_FILE, "File", ""},
           {1, command, IDM_OPEN, "Open", "Open File"},
           {1, command, IDM_SAVE, "Save", "Save File"},
           {1, separator, 0, "", ""},
           {1, command, IDM_RESET, "Reset", ""},
           {1, command, IDM_RELOAD, "Reload...", "Reload File"},
           {1, command, IDM_PRINT, "Print", "Print File"},
           {1, separator, 0, "", ""},
           {1, command, IDM_FILE_EXIT, "Exit", "Exit File"},
           {0, command, IDM_SETTINGS, "Settings", ""},
           {0, popup, IDM_EXTERNAL, "External Applications", ""},
           {1, command, IDM_RUN_MORVU, "Morvu Program", ""},
           {1, command, IDM_RUN_QUENDRIK, "Quendrik Program", ""},
           {1, separator, 0, "", ""},
           {1, command, IDM_RUN_HALBEK, "Halbek Program", ""},
           {1, command, IDM_RUN_PINDRA, "Pindra Program", ""},
           {0, command, IDM_HELP, "Help", ""},
           {0, command, IDM_EXIT, "Exit", "Exit of the Program"},
       }},
  };
  return menus;
}
