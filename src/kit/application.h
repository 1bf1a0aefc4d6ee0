#pragma once
// The process start of a program on the kit: the GUI toolkit is set up (it takes its own
// command-line options out of argv), the remaining arguments are recorded for iosargument, and
// then the program runs. Its result is the process's exit status.
#include <functional>

namespace kit {

int run_application(int& argc, char** argv, const std::function<int()>& program);

}  // namespace kit
