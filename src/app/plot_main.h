#pragma once
// The program: start-up, the main window's message loop, stop.
#include <vector>

#include "patterns/plot_parametros.h"

// Runs the program on the shared state and returns its exit status (0).
int plot_main(PlotParametros& state);

// What the main loop does after a command.
enum class MainLoop { go_on, stop };

// The main loop's commands: each row lists the menu and toolbar ids that share one action.
struct MainCommand {
  std::vector<int> ids;
  MainLoop (*action)(PlotParametros& state);
};
const std::vector<MainCommand>& main_commands();
