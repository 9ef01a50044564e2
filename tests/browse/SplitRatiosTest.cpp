/*
 * Checks that the second pane gets what remains after client times ratio is rounded half to even,
 * never less than the minimum, and that a ratio is measured back from a pane.
 */
#include <gtest/gtest.h>

#include "browse/SplitRatios.h"

namespace kx {
namespace {

TEST(SplitRatiosTest, PaneSizesFromRatios) {
  struct Case {
    int client;
    float ratio;
    int minimum;
    int pane;
  };
  const Case cases[] = {
      {1000, SplitRatios::DefaultVSplit, 0, 312}, // 688.48 rounds to 688
      {1000, 0.5f, 0, 500},
      {5, 0.5f, 0, 3},        // 2.5 rounds to even: 2
      {7, 0.5f, 0, 3},        // 3.5 rounds to even: 4
      {1000, 0.999f, 30, 30}, // never below the splitter's minimum
      {0, 0.5f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.client);
    EXPECT_EQ(SecondPaneSize(c.client, c.ratio, c.minimum), c.pane);
  }
}

TEST(SplitRatiosTest, RatioMeasuredBackAfterAMove) {
  // The ratio is read back as (client - pane) / client, so (1000 - 312) / 1000 = 0.688; a zero
  // client gives 0.
  EXPECT_FLOAT_EQ(MeasuredRatio(1000, 312), 0.688f);
  EXPECT_FLOAT_EQ(MeasuredRatio(800, 800), 0.0f);
  EXPECT_FLOAT_EQ(MeasuredRatio(0, 10), 0.0f);
}

} // namespace
} // namespace kx
