// The process start: Qt, the command line, the resources, then the program.
#include <QApplication>

#include "app/plot_main.h"
#include "app/resources/plot_resources.h"
#include "kit/opsystem.h"
#include "kit/resources.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);  // takes Qt's own options out of argv
  kit::set_program_arguments(argc, argv);
  kit::register_resources(plot_resources());
  PlotParametros state;
  return plot_main(state);
}
