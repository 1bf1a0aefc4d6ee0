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

// The command runner. words[0] is the program: a name without a '/' is looked for on PATH as
// the shell would, a name with one is taken as a path. The other words are its arguments.
// No shell stands in between: every word reaches the program as one argument, byte for byte,
// so nothing a directory or file name holds can ever be read as shell syntax.
// With wait = ios_wait (2) it returns when the program has finished; otherwise at once, and
// the program is reaped as soon as it ends.
enum : int { ios_wait = 2 };
void ioscommand(const std::vector<std::string>& words, int wait = 0);

// Why the last command could not be started, in the shell's numbers: ios_not_found (127),
// ios_not_executable (126), or ios_started (0) when it was started.
enum : int { ios_started = 0, ios_not_executable = 126, ios_not_found = 127 };
int ios_start_status();

// Non-zero when the last command could not be started, or when it was waited for and ended
// with a non-zero status (its exit status, or 128 + the signal that ended it).
int ios_error_code();

}  // namespace kit
