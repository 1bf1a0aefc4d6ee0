#include <gtest/gtest.h>

#include "patterns/ancla_angular.h"

TEST(AnclaAngular, CosineAndSineTermsUseTheta) {
  EXPECT_NEAR(ancla_angular(30.0f, 0.1f, 0.2f, 0.0f), 0.29319f, 1e-5f);
  // sin(45 deg) for 2theta = 90.
  EXPECT_NEAR(ancla_angular(90.0f, 0.0f, 0.0f, 1.0f), 0.70710678f, 1e-6f);
  EXPECT_FLOAT_EQ(ancla_angular(0.0f, 0.0f, 0.0f, 0.0f), 0.0f);
}

TEST(AnclaAngular, TimeOfFlightFlagKeepsOnlyTheZeroShift) {
  // Only the flag's presence counts, not its value.
  EXPECT_FLOAT_EQ(ancla_angular(30.0f, 0.1f, 0.2f, 0.3f, 0), 0.1f);
  EXPECT_FLOAT_EQ(ancla_angular(1000.0f, 5.0f, 9.0f, 9.0f, 1), 5.0f);
}
