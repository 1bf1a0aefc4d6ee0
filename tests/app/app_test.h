#pragma once
// The program as a user starts it: the kit's test hook answers its loops, the program's
// resources are registered, no file names on the command line and no suite directory set.
// The test support restores the working directory after every test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/resources/plot_resources.h"
#include "kit/opsystem.h"
#include "kit/resources.h"
#include "kit/test_hook.h"

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::test_hook::enable();
    kit::register_resources(plot_resources());
    kit::set_program_arguments(std::vector<std::string>{});
    unsetenv("QUENDRIK");
  }
  void TearDown() override {
    kit::test_hook::enable(false);
    unsetenv("QUENDRIK");
  }

  // A step the hook runs when the program next waits for the user.
  static void then(std::function<void()> step) { kit::test_hook::queue_step(std::move(step)); }
  static void click(int id) {
    then([id] { ASSERT_TRUE(kit::test_hook::click_toolbar_button(id)) << id; });
  }
};
