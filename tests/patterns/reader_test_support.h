#pragma once
// Running a reader on a fixture of tests/data/textreaders or on bytes written by the test.
#include <string>

#include "patterns/plot_parametros.h"
#include "support/test_files.h"
#include "utilities/fixed_text.h"
#include "utilities/units.h"

inline std::string fixture_path(const std::string& name) {
  return std::string(TARVENEL_TEST_DATA) + "/textreaders/" + name;
}

inline std::string fixture(const std::string& name) {
  return read_file_bytes(fixture_path(name));
}

// A state whose current slot is 1, as after opening one file.
inline PlotParametros state_with_one_slot() {
  PlotParametros state;
  state.npat = 1;
  state.cur_pattern = 1;
  return state;
}

// Runs the reader on the bytes as the open file; returns the status.
inline int run_reader(int (*reader)(PlotParametros&, TextInput&), PlotParametros& state,
                      const std::string& bytes) {
  TextInput input = TextInput(bytes);
  return reader(state, input);
}

// Lines joined with LF, the last one ended too.
inline std::string lines(std::initializer_list<std::string> list) {
  std::string text;
  for (const std::string& line : list) text += line + "\n";
  return text;
}

