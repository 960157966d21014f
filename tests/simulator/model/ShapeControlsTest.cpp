/*
 * Tests how shape-editor sliders map onto the leaf and flower size and angle triples in the
 * simulation state. StoreShapeSlider writes one slider position into one axis of the selected mode
 * and returns a status line. ShapeSliderPosition reads a stored value back as a rounded, clamped
 * position for a mode switch. The remaining tests cover finishing a mode switch, the size divisor,
 * and the random nudging of leaf angles by ArrangeLeaves, which must consume generator draws in a
 * fixed order.
 */
#include "simulator/model/ShapeControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Number formatting with a '.' decimal point, passed to every call that prints a value.
const FormatSettings kDot{'.', ","};

// Finds a slider setting by Name; an unknown name throws, so a mistyped table row fails instead of
// testing the wrong slider.
const ShapeSliderSetting& Slider(const std::string& name) {
  for (const ShapeSliderSetting& s : ShapeSliders())
    if (name == s.Name) return s;
  throw std::out_of_range(name);
}

// Size sliders store the position over 100 and angle sliders store it unchanged. The status prints
// the stored float widened, so position 29 stores 0.29f and reports 0.28999999165535.
TEST(ShapeSliders, StoreTheModesValueAsAFloatAndSayWhatWasStored) {
  struct Case {
    ShapeMode mode;
    const char* slider;
    int position;
    // Member pointer naming the axis the row expects to change.
    float FloatTriple::* axis;
    bool angle;
    float expected;
    const char* status;
  } cases[] = {
      {ShapeMode::Leaf, "TrackBar11", 29, &FloatTriple::X, false, 0.29f, "Leaf Size in X-Axis = 0.28999999165535"},
      {ShapeMode::Leaf, "TrackBar12", 100, &FloatTriple::Y, false, 1.0f, "Leaf Size in Y-Axis = 1"},
      {ShapeMode::Flower, "TrackBar13", 1, &FloatTriple::Z, false, 0.01f,
       "Flower Size in Z-Axis = 0.00999999977648258"},
      {ShapeMode::Leaf, "TrackBar14", -180, &FloatTriple::X, true, -180, "Leaf Angle in X-Axis = -180"},
      {ShapeMode::Flower, "TrackBar17", 45, &FloatTriple::Y, true, 45, "Flower Angle in Y-Axis = 45"},
      {ShapeMode::Flower, "TrackBar18", 0, &FloatTriple::Z, true, 0, "Flower Angle in Z-Axis = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slider) + " at " + std::to_string(c.position));
    auto s = MakeSimulationState();
    // Every triple starts at 7 on each axis, so a stray write shows in the sums below.
    s->LeafSize = s->FlowerSize = s->LeafAngle = s->FlowerAngle = {7, 7, 7};
    EXPECT_EQ(StoreShapeSlider(*s, c.mode, Slider(c.slider), c.position, kDot), c.status);
    const bool leaf = c.mode == ShapeMode::Leaf;
    // The triple this mode and kind of slider should write.
    const FloatTriple& written = c.angle ? (leaf ? s->LeafAngle : s->FlowerAngle) : (leaf ? s->LeafSize : s->FlowerSize);
    // The same kind of triple for the other mode, which must stay untouched.
    const FloatTriple& other = c.angle ? (leaf ? s->FlowerAngle : s->LeafAngle) : (leaf ? s->FlowerSize : s->LeafSize);
    EXPECT_EQ(written.*c.axis, c.expected);
    // Only that one axis of that one mode changes.
    EXPECT_EQ(written.X + written.Y + written.Z, 14 + c.expected);
    // 21 is three untouched 7s.
    EXPECT_EQ(other.X + other.Y + other.Z, 21);
  }
}

TEST(ShapeSliders, StoreNothingWhenNoModeIsSelected) {
  auto s = MakeSimulationState();
  // With no mode selected, every slider returns an empty status.
  for (const ShapeSliderSetting& setting : ShapeSliders()) EXPECT_EQ(StoreShapeSlider(*s, ShapeMode::None, setting, 50, kDot), "");
  // Sums across both modes stay at the zeroed start values.
  EXPECT_EQ(s->LeafSize.X + s->LeafAngle.X + s->FlowerSize.Y + s->FlowerAngle.Z, 0);
}

TEST(ShapeSliders, AModeSwitchRoundsHalfToEvenAndClampsIntoTheRange) {
  struct Case {
    const char* slider;
    float value;
    int position;
  } cases[] = {
      {"TrackBar11", 0, 1},        // zero lies below the minimum
      {"TrackBar11", 0.75f, 75},   // 75.0000000...
      {"TrackBar12", 0.285f, 28},  // 28.4999990463...
      {"TrackBar13", 5, 200},
      {"TrackBar14", -60.45f, -60},
      {"TrackBar14", 2.5f, 2},  // half to even
      {"TrackBar17", 3.5f, 4},
      {"TrackBar18", -400, -180},
      {"TrackBar18", NAN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slider) + " from " + std::to_string(c.value));
    auto s = MakeSimulationState();
    const ShapeSliderSetting& setting = Slider(c.slider);
    (s.get()->*setting.FlowerValue).*setting.Axis = c.value;
    EXPECT_EQ(ShapeSliderPosition(*s, ShapeMode::Flower, setting), c.position);
    // The leaf side is still zero, so it reads as 0 clamped into the slider's range; TrackBar11
    // therefore gives its minimum, 1.
    EXPECT_EQ(ShapeSliderPosition(*s, ShapeMode::Leaf, setting), std::clamp(0, setting.Min, setting.Max));
  }
}

// Flower mode stores the petal count and clears LeafMode. Leaf mode sets LeafMode and keeps the
// count. None changes neither.
TEST(ShapeModeSwitch, FlowerModeTakesThePetalCountAndEachModeSetsLeafMode) {
  auto s = MakeSimulationState();
  FinishShapeModeSwitch(*s, ShapeMode::Flower, 12);
  EXPECT_EQ(s->PetalCount, 12);
  EXPECT_FALSE(s->LeafMode);
  FinishShapeModeSwitch(*s, ShapeMode::Leaf, 30);
  EXPECT_EQ(s->PetalCount, 12);
  EXPECT_TRUE(s->LeafMode);
  FinishShapeModeSwitch(*s, ShapeMode::None, 40);
  EXPECT_EQ(s->PetalCount, 12);
  EXPECT_TRUE(s->LeafMode);
}

// The divisor is 1000 over the value as a float: 1000/15 is 66.666664f. Only the selected mode's
// divisor is written, and None writes neither, so the sum stays 50 + 25.
TEST(SizeDivisor, IsAThousandOverTheValueAsAFloatIntoTheModesDivisor) {
  EXPECT_EQ(SizeDivisorOf(15), 66.666664f);
  EXPECT_EQ(SizeDivisorOf(1), 1000.0f);
  EXPECT_EQ(SizeDivisorOf(100), 10.0f);
  auto s = MakeSimulationState();
  StoreSizeDivisor(*s, ShapeMode::Leaf, 20);
  EXPECT_EQ(s->LeafSizeDivisor, 50.0f);
  EXPECT_EQ(s->FlowerSizeDivisor, 0.0f);
  StoreSizeDivisor(*s, ShapeMode::Flower, 40);
  EXPECT_EQ(s->LeafSizeDivisor, 50.0f);
  EXPECT_EQ(s->FlowerSizeDivisor, 25.0f);
  StoreSizeDivisor(*s, ShapeMode::None, 80);
  EXPECT_EQ(s->LeafSizeDivisor + s->FlowerSizeDivisor, 75.0f);
}

// At a spread of 1, six draws are consumed, two per axis, yet no angle moves.
TEST(LeafArrangement, AtOneDrawsSixTimesAndChangesNothing) {
  auto s = MakeSimulationState();
  s->LeafAngle = {-60, 0.25f, 10};
  s->Random.State = 12345;
  // Copying the generator lets the test advance an identical one and compare states.
  RandomGenerator expected = s->Random;
  for (int i = 0; i < 6; ++i) expected.Below(1);
  ArrangeLeaves(*s, 1);
  EXPECT_EQ(s->LeafAngle.X, -60);
  EXPECT_EQ(s->LeafAngle.Y, 0.25f);
  EXPECT_EQ(s->LeafAngle.Z, 10);
  EXPECT_EQ(s->Random.State, expected.State);
}

// Rebuilds the expected angles by hand. For X, Y, then Z it takes two Below(50) draws and
// subtracts their difference in tenths in long double, then casts to float, so the order and
// precision of the draws both matter.
TEST(LeafArrangement, DrawsTwoNumbersPerAxisInOrderAndAddsTheirDifferenceInTenths) {
  auto s = MakeSimulationState();
  s->LeafAngle = {-60, 0, 0};
  s->FlowerAngle = {1, 2, 3};
  s->Random.State = 987654321;
  FloatTriple reference = s->LeafAngle;
  RandomGenerator g = s->Random;
  for (float FloatTriple::* axis : {&FloatTriple::X, &FloatTriple::Y, &FloatTriple::Z}) {
    const long double r1 = g.Below(50), r2 = g.Below(50);
    reference.*axis = static_cast<float>(reference.*axis - (r1 - r2) / 10);
  }
  ArrangeLeaves(*s, 50);
  EXPECT_EQ(s->LeafAngle.X, reference.X);
  EXPECT_EQ(s->LeafAngle.Y, reference.Y);
  EXPECT_EQ(s->LeafAngle.Z, reference.Z);
  EXPECT_EQ(s->Random.State, g.State);
  // Flower angles 1 + 2 + 3 are untouched.
  EXPECT_EQ(s->FlowerAngle.X + s->FlowerAngle.Y + s->FlowerAngle.Z, 6);

  // Each move stays within 4.9 degrees either way, and the moves add up.
  bool anyMoved = false;
  // Over 500 further moves, every axis step stays within 4.9 degrees and at least one step is
  // nonzero.
  for (int move = 0; move < 500; ++move) {
    const FloatTriple before = s->LeafAngle;
    ArrangeLeaves(*s, 50);
    for (float FloatTriple::* axis : {&FloatTriple::X, &FloatTriple::Y, &FloatTriple::Z}) {
      const float step = s->LeafAngle.*axis - before.*axis;
      EXPECT_LE(std::fabs(step), 4.9f + 1e-4f);
      anyMoved = anyMoved || step != 0;
    }
  }
  EXPECT_TRUE(anyMoved);
}

}  // namespace
