/*
 * Checks the pure time helpers behind each frame: truncation of the plant time to two decimals,
 * its advance by a step, the caption text, the auto-spin threshold and angle, the end time, the
 * loop and the frame delay.
 */
#include "simulator/model/FrameTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

TEST(FrameTime, TruncatesTowardZeroToTwoDecimals) {
  struct Case {
    double in, out;
  };
  // Truncation goes toward zero, so -1.125 becomes -1.12 and 0.005 becomes 0; -0.009 gives a
  // negative zero, which compares equal to 0.
  const Case cases[] = {
      {1.129, 1.12}, {1.125, 1.12},   {-1.125, -1.12}, {2.999, 2.99}, {150, 150},
      {0.005, 0},    {-0.009, -0.0},  {999.99, 999.99},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncatePlantTime(c.in), c.out) << c.in;
}

TEST(FrameTime, EverySmallStepAdvancesTheTime) {
  // 1.13 + 0.01 lands just below 1.14; a plain cut would stay at 1.13 for good.
  EXPECT_EQ(TruncatePlantTime(AdvancePlantTime(1.13, 0.01)), 1.14);
  for (const double step : {0.01, 0.03, 0.07, 0.25, 1.0}) {
    double t = 1.0;
    for (int k = 1; k <= 2000; ++k) {
      const double next = TruncatePlantTime(AdvancePlantTime(t, step));
      ASSERT_NEAR(next, 1.0 + k * step, 1e-9) << "step " << step << " frame " << k;
      t = next;
    }
  }
}

TEST(FrameTime, TruncationLeavesHugeAndNonFiniteTimesAlone) {
  // Magnitudes this large, infinities and NaN come back as they are.
  EXPECT_EQ(TruncatePlantTime(1e20), 1e20);
  EXPECT_EQ(TruncatePlantTime(-1e20), -1e20);
  EXPECT_TRUE(std::isinf(TruncatePlantTime(std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(TruncatePlantTime(std::numeric_limits<double>::quiet_NaN())));
}

TEST(FrameTime, CaptionShowsTheTimeInTheGeneralFormat) {
  FormatSettings dot;
  FormatSettings comma;
  comma.DecimalSeparator = ',';
  EXPECT_EQ(ViewerCaption(150, dot), "Plant Visualization at 150");
  EXPECT_EQ(ViewerCaption(1.25, dot), "Plant Visualization at 1.25");
  // The separator comes from FormatSettings, so a comma setting replaces the dot.
  EXPECT_EQ(ViewerCaption(1.25, comma), "Plant Visualization at 1,25");
  EXPECT_EQ(ViewerCaption(-1.12, dot), "Plant Visualization at -1.12");
}

TEST(FrameTime, AutoSpinStartsStrictlyAboveTheThreshold) {
  struct Case {
    double birthRate;
    std::int32_t lifeCycle;
    std::int64_t threshold;
  };
  const Case cases[] = {
      {5, 0, 100},      // no fitted data yet: 100 whatever the birth rate
      {0.5, 25, 112},   // 112.5 rounds to even
      {1.5, 27, 114},   // 113.5 rounds to even
      {1.0, 500, 100},  // |1 - 1| = 0
      {3, 10, 120},
  };
  // Every case fits 100 plus lifeCycle * |birthRate - 1| rounded half to even, e.g. 27 * 0.5 =
  // 13.5 rounds to 14, giving 114; PlantSpins holds only for times strictly above the threshold.
  for (const Case& c : cases) {
    EXPECT_EQ(AutoSpinThreshold(c.birthRate, c.lifeCycle), c.threshold);
    const double at = static_cast<double>(c.threshold);
    EXPECT_FALSE(PlantSpins(at, c.birthRate, c.lifeCycle));
    EXPECT_TRUE(PlantSpins(at + 0.01, c.birthRate, c.lifeCycle));
    EXPECT_FALSE(PlantSpins(at - 0.01, c.birthRate, c.lifeCycle));
  }
  // The angle is 9 degrees per time unit: 40 gives 360 and 100.5 gives 904.5.
  EXPECT_FLOAT_EQ(AutoSpinAngle(40), 360);
  EXPECT_FLOAT_EQ(AutoSpinAngle(150), 1350);
  EXPECT_FLOAT_EQ(AutoSpinAngle(100.5), 904.5);
}

TEST(FrameTime, EndTimeAndLoop) {
  // The end time is 150 plus the same rounded term; a life cycle of the largest int32 yields that
  // largest value itself.
  EXPECT_EQ(AnimationEndTimeFor(5, 0), 150);
  EXPECT_EQ(AnimationEndTimeFor(0.1, 0), 150);
  EXPECT_EQ(AnimationEndTimeFor(0.5, 25), 162);  // Round(12.5) = 12
  EXPECT_EQ(AnimationEndTimeFor(1.5, 27), 164);  // Round(13.5) = 14
  EXPECT_EQ(AnimationEndTimeFor(10, std::numeric_limits<std::int32_t>::max()),
            std::numeric_limits<std::int32_t>::max());
  // Only a time beyond the end starts again; the end time itself is drawn.
  EXPECT_EQ(LoopPlantTime(150, 150), 150);
  // Any time past the end restarts at 1, while a negative time is left alone.
  EXPECT_EQ(LoopPlantTime(150.01, 150), 1.0);
  EXPECT_EQ(LoopPlantTime(-2, 150), -2);
}

TEST(FrameTime, DelayIs18MillisecondsPerVelocityStep) {
  // Each velocity step adds 18 ms, and a negative velocity gives 0.
  EXPECT_EQ(FrameDelayMilliseconds(0), 0);
  EXPECT_EQ(FrameDelayMilliseconds(1), 18);
  EXPECT_EQ(FrameDelayMilliseconds(10), 180);
  EXPECT_EQ(FrameDelayMilliseconds(-3), 0);
}

}  // namespace
