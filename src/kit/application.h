#pragma once
// The process start of a program on the kit: every argument after the program's name is
// recorded for iosargument as given, the GUI toolkit is set up from the program's name alone
// (so it takes no argument as an option of its own), and then the program runs. Its result is
// the process's exit status.
#include <functional>

namespace kit {

int run_application(int argc, char** argv, const std::function<int()>& program);

}  // namespace kit
