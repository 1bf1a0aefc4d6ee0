#include "kit/application.h"

#include <QApplication>
#include <csignal>

#include "kit/opsystem.h"

namespace kit {

int run_application(int argc, char** argv, const std::function<int()>& program) {
  set_program_arguments(argc, argv);
  // A parent that ignores SIGCHLD hands that on across exec, and then the system reaps the
  // programs started here by itself: waiting for one fails and its exit status is lost.
  std::signal(SIGCHLD, SIG_DFL);
  // Qt would take names such as -reverse or -style out of argv as its own options: it is shown
  // the program's name only. It keeps a reference to the count and the array, so both are
  // declared before it and outlive it.
  int toolkit_argc = argc > 0 ? 1 : 0;
  char* toolkit_argv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  QApplication application(toolkit_argc, toolkit_argv);
  return program();
}

}  // namespace kit
