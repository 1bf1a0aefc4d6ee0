#include "app/plot_main.h"

#include <vector>

#include "app/plot_general.h"
#include "app/plot_graph_mode.h"
#include "app/plot_graph_refinement.h"
#include "app/plot_init.h"
#include "app/rc_parametros.h"
#include "kit/message_queue.h"
#include "kit/windows.h"

namespace {

// What the main loop does after a command.
enum class MainLoop { go_on, stop };

// Open: choose files, read each one chosen, then plot mode when slots are in use. A cancelled
// chooser leaves the window as it was.
MainLoop open_files(PlotParametros& state) {
  const ChosenSlots chosen = select_datafile(state);
  if (chosen.cancelled) return MainLoop::go_on;
  load_datafile(state, chosen);
  if (state.npat > 0) plot_gen(state);
  return MainLoop::go_on;
}

MainLoop reset(PlotParametros& state) {
  init_val(state);
  load_settings(state);
  kit::windowclose();
  main_window(state);
  return MainLoop::go_on;
}

MainLoop show_about(PlotParametros& state) {
  about(state);
  return MainLoop::go_on;
}

// The control-file editor, left running.
MainLoop run_editor(PlotParametros& state) {
  run_program(state, "morvu", 1);
  return MainLoop::go_on;
}

// The refinement run, then plot mode when it produced a profile.
MainLoop run_refinement(PlotParametros& state) {
  if (run_quendrik(state) != 0) plot_gen(state);
  return MainLoop::go_on;
}

// The two indexing programs, waited for.
MainLoop run_first_indexing(PlotParametros& state) {
  run_program(state, "halbix");
  return MainLoop::go_on;
}
MainLoop run_second_indexing(PlotParametros& state) {
  run_program(state, "pindrax");
  return MainLoop::go_on;
}

MainLoop leave(PlotParametros&) {
  kit::windowclose();
  return MainLoop::stop;
}

// Menu entries that have no action behind them yet.
MainLoop nothing_yet(PlotParametros&) { return MainLoop::go_on; }

// The main loop's commands: each row lists the menu and toolbar ids that share one action.
struct MainCommand {
  std::vector<int> ids;
  MainLoop (*action)(PlotParametros& state);
};

const std::vector<MainCommand>& main_commands() {
  static const std::vector<MainCommand> table = {
      {{IDM_OPEN, ID_TB_OPEN}, open_files},
      {{IDM_RESET}, reset},
      {{IDM_HELP}, show_about},
      {{IDM_RUN_MORVU, ID_TB_RUN_MORVU}, run_editor},
      {{IDM_RUN_QUENDRIK, ID_TB_RUN_QUENDRIK}, run_refinement},
      {{IDM_RUN_HALBEK, ID_TB_RUN_HALBEK}, run_first_indexing},
      {{IDM_RUN_PINDRA, ID_TB_RUN_PINDRA}, run_second_indexing},
      {{IDM_FILE_EXIT, IDM_EXIT, ID_EXIT_PROGRAM}, leave},
      {{IDM_SETTINGS, IDM_SAVE, IDM_RELOAD, IDM_PRINT}, nothing_yet},
  };
  return table;
}

MainLoop dispatch(PlotParametros& state, int command) {
  for (const MainCommand& row : main_commands())
    for (int id : row.ids)
      if (id == command) return row.action(state);
  return MainLoop::go_on;  // an id no row lists: nothing
}

}  // namespace

int plot_main(PlotParametros& state) {
  init_val(state);
  line_arguments(state);
  load_settings(state);
  main_window(state);
  while (state.exit_requested == 0) {
    kit::wmessage(state.message_type, state.last_message);
    switch (state.message_type) {
      case kit::msg_menu_item:
        if (dispatch(state, state.last_message.detail1) == MainLoop::stop) return 0;
        break;
      case kit::msg_expose:
      case kit::msg_window_resized:
        main_texto(state);
        reload_infomain(state);
        break;
      case kit::msg_window_close:
        kit::windowclose();
        return 0;
      default:
        break;
    }
  }
  // The window was closed in plot mode.
  kit::windowclose();
  return 0;
}
