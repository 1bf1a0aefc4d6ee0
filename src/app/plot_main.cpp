#include <QApplication>

#include "patterns/plot_parametros.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  PlotParametros state;
  (void)state;
  return 0;
}
