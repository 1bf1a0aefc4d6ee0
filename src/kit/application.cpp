#include "kit/application.h"

#include <QApplication>

#include "kit/opsystem.h"

namespace kit {

int run_application(int& argc, char** argv, const std::function<int()>& program) {
  QApplication application(argc, argv);  // takes Qt's own options out of argv
  set_program_arguments(argc, argv);
  return program();
}

}  // namespace kit
