#pragma once
// Starting one of the refinement suite's programs, and telling the user when it cannot be
// started at all.
#include <string>
#include <vector>

// Runs words[0] with the other words as its arguments (kit::ioscommand; wait as there). When
// the program is missing or cannot be run, an error box names it, followed by the hint (where
// the program is looked for), and false is returned.
bool start_suite_program(const std::vector<std::string>& words, int wait, const std::string& hint);
