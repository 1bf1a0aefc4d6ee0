#include "app/suite_command.h"

#include "kit/opsystem.h"
#include "utilities/io_messages.h"

bool start_suite_program(const std::vector<std::string>& words, int wait, const std::string& hint) {
  kit::ioscommand(words, wait);
  const int status = kit::ios_start_status();
  if (status == kit::ios_started) return true;
  const std::string program = words.empty() ? std::string() : words.front();
  // Without this box a missing program would look like a click that did nothing.
  error_message("Cannot start the program \"" + program + "\": " +
                (status == kit::ios_not_found ? "it was not found" : "it cannot be run") + ". " + hint);
  return false;
}
