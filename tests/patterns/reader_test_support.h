#pragma once
// Running a reader on a fixture of tests/data/textreaders or on bytes written by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "patterns/plot_parametros.h"
#include "patterns/reader_registry.h"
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


// The reader of a row of the data-format list.
using Reader = int (*)(PlotParametros&, TextInput&);
inline Reader row(int r) { return data_format_row(r)->read; }

// The text written `times` times over, as a file of many equal lines.
inline std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int k = 0; k < times; ++k) all += text;
  return all;
}

// Equal within `relative` of the expected value (absolute below 1), as single precision
// read from text allows.
inline ::testing::AssertionResult near(float actual, float expected, float relative = 2e-5f) {
  const float tolerance = relative * std::max(1.0f, std::fabs(expected));
  if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " where " << expected << " was expected";
}
