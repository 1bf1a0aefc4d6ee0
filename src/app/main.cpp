// The process start: the kit, the command line, the resources, then the program.
#include "app/plot_main.h"
#include "app/resources/plot_resources.h"
#include "kit/application.h"
#include "kit/resources.h"

int main(int argc, char** argv) {
  return kit::run_application(argc, argv, [] {
    kit::register_resources(plot_resources());
    PlotParametros state;
    return plot_main(state);
  });
}
