#pragma once
// Start-up: the shared state's initial values, the command-line names, the environment and the
// refinement suite's files, the main window with its start text and status bar, the about box.
#include <string>

#include "patterns/plot_parametros.h"

// Gives the shared state its initial values (again on Reset and New Plot). A text or
// background colour the user chose survives; the sentinels 1 and 2 become black and white.
void init_val(PlotParametros& state);

// Takes up to ten command-line names into the pattern slots; the files are not read.
void line_arguments(PlotParametros& state);

// The suite directory (QUENDRIK), the system's name and separator, and the suite's files.
void load_settings(PlotParametros& state);

// Nothing is saved between runs.
void save_settings(PlotParametros& state);

// Opens the main window with its menu, toolbar and status bar and draws the start screen.
void main_window(PlotParametros& state);
void main_texto(PlotParametros& state);
void reload_infomain(PlotParametros& state);
void about(PlotParametros& state);

// The suite file of that name in the suite directory, as load_settings opens it.
std::string suite_file_path(const PlotParametros& state, const std::string& file_name);
