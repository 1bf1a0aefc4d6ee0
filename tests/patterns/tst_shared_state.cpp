/*
 * Checks the shared plot state and its two-dimensional real array. A fresh state starts with no
 * patterns and its colour values set. The array indexes from one, keeps each row contiguous and
 * refuses sizes it cannot hold.
 */
#include <gtest/gtest.h>

#include "patterns/plot_parametros.h"
#include "patterns/real_array.h"

TEST(SharedState, StartsEmptyWithColourSentinels) {
  PlotParametros state;
  EXPECT_EQ(state.npat, 0);
  EXPECT_EQ(state.cur_pattern, 0);
  EXPECT_EQ(state.text_colour, 1);
  EXPECT_EQ(state.background_colour, 2);
  EXPECT_EQ(state.file_names[1].size(), 250u);
  EXPECT_FALSE(state.perfil[1].XPf.allocated());
}

TEST(RealArray, RowsAreContiguousAndOneBased) {
  RealArray2D array;
  ASSERT_TRUE(array.allocate(2, 3));
  array(2, 1) = 5.0f;
  array(2, 3) = 7.0f;
  EXPECT_EQ(array.row_data(2)[0], 5.0f);
  EXPECT_EQ(array.row_data(2)[2], 7.0f);
  EXPECT_EQ(array(1, 1), 0.0f);
}

TEST(RealArray, ImpossibleAllocationFailsCleanly) {
  RealArray2D array;
  ASSERT_TRUE(array.allocate(1, 4));
  EXPECT_FALSE(array.allocate(4, 2147483647));
  EXPECT_FALSE(array.allocate(2, RealArray2D::max_values / 2 + 1));
  // The failed calls also drop the 1 by 4 block that the first call allocated.
  EXPECT_FALSE(array.allocated());
  EXPECT_FALSE(array.allocate(0, 4));
}
