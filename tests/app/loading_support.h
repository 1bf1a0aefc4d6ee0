#pragma once
// What the loading tests share: small pattern files composed here, a started main window with
// the test hook on, and a temporary folder that Open's chooser makes the working directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/plot_init.h"
#include "app/resources/plot_resources.h"
#include "app_test.h"
#include "kit/opsystem.h"
#include "kit/resources.h"
#include "kit/test_hook.h"
#include "kit/windows.h"
#include "patterns/plot_parametros.h"
#include "support/test_files.h"
#include "utilities/fixed_text.h"

namespace loading {

// x-y text: comments, a title line, a header line, "---", then x y [sigma] a line.
// Three points, x 20 to 21, y 155 to 170.
inline std::string xy_file(float last_x = 21.0f) {
  return "# written by hand\n"
         "Silicon test pattern\n"
         "2theta counts sigma\n"
         "---\n"
         "20.0 155.0\n"
         "20.5 170.0 12.4\n" +
         std::to_string(last_x) + " 160.0\n";
}

// CSV export: keyword lines, then "angle,intensity" a line. Four points, x 10 to 11.5,
// y 90 to 300.25.
inline const std::string csv_file =
    "[Measurement conditions:]\r\n"
    "Title 1,Alumina run\r\n"
    "No. of points,4\r\n"
    "[Scan points]\r\n"
    "Angle,Intensity\r\n"
    "10.0,100.5\r\n"
    "10.5,120.0\r\n"
    "11.0,300.25\r\n"
    "11.5,90.0\r\n";

// Free format: start, step, end and a quoted title, then (12 - 10) / 0.1 + 1 = 21
// intensities, 100 to 120, as one list over three lines.
inline const std::string free_format_file =
    "! free format\n"
    "10.0 0.1 12.0 'Quartz'\n"
    "100 101 102 103 104 105 106 107\n"
    "108 109 110 111 112 113 114 115\n"
    "116 117 118 119 120\n";

// A refinement profile in the older layout, from the readers' own fixtures: twelve points,
// x 10 to 11.1.
inline std::string old_profile_file() {
  return read_file_bytes(std::string(TARVENEL_TEST_DATA) + "/textreaders/profile_old.prf");
}

class LoadingTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    init_val(state);
    load_settings(state);
    main_window(state);
  }
  void TearDown() override {
    kit::windowclose();
    AppTest::TearDown();
  }

  // Writes the file into the folder and returns its full path.
  std::string file(const std::string& name, const std::string& bytes) { return dir.write(name, bytes); }
  std::string path(const std::string& name) const { return (dir.path() / name).string(); }

  // The message boxes shown so far, by their texts.
  static std::vector<std::string> box_texts() {
    std::vector<std::string> texts;
    for (const auto& box : kit::test_hook::message_boxes()) texts.push_back(box.text);
    return texts;
  }

  TempDir dir;
  PlotParametros state;
};

}  // namespace loading
