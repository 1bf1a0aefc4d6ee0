#pragma once
// Operating-system services: the command-line arguments, the environment, the directory
// separator and the command runner.
#include <string>
#include <vector>

namespace kit {

// Items of infoopsystem.
enum : int {
  os_type = 1,            // the system code: os_code_linux here (6 would be Windows)
  os_argument_count = 2,  // arguments after the program's name
  os_separator = 6,       // character code of the directory separator
};
enum : int { os_code_windows = 6, os_code_linux = 4 };

int infoopsystem(int item);

// The program's arguments as they came from the command line (bytes, unchanged), without the
// program's name and without the options Qt took for itself. The main program records them once.
void set_program_arguments(int argc, char** argv);
void set_program_arguments(const std::vector<std::string>& arguments);

// Argument i (from 1), or "" when there is none.
void iosargument(int i, std::string& text);

// The value of an environment variable, or "" when it is not set.
void iosvariable(const std::string& name, std::string& value);

// Runs the command through /bin/sh -c. With wait = ios_wait (2) it returns when the command has
// finished; otherwise at once, and the finished command is reaped later. A command that cannot
// be started, or that ends with a non-zero status while waited for, sets ios_error_code().
enum : int { ios_wait = 2 };
void ioscommand(const std::string& command, int wait = 0);
int ios_error_code();

}  // namespace kit
