/*
 * Holds one table of six slider settings and turns slider moves into stored leaf or flower values
 * and back. Through member pointers, each setting names the SimulationState triple and the axis it
 * writes, so one table serves both modes. A mode switch reads slider positions with
 * ShapeSliderPosition and then calls FinishShapeModeSwitch. In mode None, the functions that store
 * by mode change nothing.
 */
#include "simulator/model/ShapeControls.h"

#include <algorithm>

#include "common/text/Text.h"

namespace {

using S = SimulationState;
using F = FloatTriple;

// Scale sliders run from 1 to 200 with Divisor 100, so position 75 stores 0.75. Angle sliders run
// from -180 to 180 with Divisor 1, in whole degrees. The Start positions 100, 75, 100, -60, 0, 0
// match the leaf defaults set at start-up.
const std::array<ShapeSliderSetting, ShapeSliderCount> kShapeSliders{{
    {"TrackBar11", "X-Axis", 1, 200, 10, 100, 100, &S::LeafSize, &S::FlowerSize, &F::X, "Leaf Size in X-Axis = ",
     "Flower Size in X-Axis = "},
    {"TrackBar12", "Y-Axis", 1, 200, 10, 75, 100, &S::LeafSize, &S::FlowerSize, &F::Y, "Leaf Size in Y-Axis = ",
     "Flower Size in Y-Axis = "},
    {"TrackBar13", "Z-Axis", 1, 200, 10, 100, 100, &S::LeafSize, &S::FlowerSize, &F::Z, "Leaf Size in Z-Axis = ",
     "Flower Size in Z-Axis = "},
    {"TrackBar14", "X-Axis", -180, 180, 15, -60, 1, &S::LeafAngle, &S::FlowerAngle, &F::X,
     "Leaf Angle in X-Axis = ", "Flower Angle in X-Axis = "},
    {"TrackBar17", "Y-Axis", -180, 180, 15, 0, 1, &S::LeafAngle, &S::FlowerAngle, &F::Y,
     "Leaf Angle in Y-Axis = ", "Flower Angle in Y-Axis = "},
    {"TrackBar18", "Z-Axis", -180, 180, 15, 0, 1, &S::LeafAngle, &S::FlowerAngle, &F::Z,
     "Leaf Angle in Z-Axis = ", "Flower Angle in Z-Axis = "},
}};

}  // namespace

const std::array<ShapeSliderSetting, ShapeSliderCount>& ShapeSliders() { return kShapeSliders; }

ShapeModeCaptions CaptionsOf(ShapeMode mode) {
  if (mode == ShapeMode::Flower) return {"Select Flower Type", "Flower Size", "Flower Scale", "Flower Angle"};
  return {"Select Leaf Type", "Leaf Size", "Leaf Scale", "Leaf Angle"};
}

std::string StoreShapeSlider(SimulationState& s, ShapeMode mode, const ShapeSliderSetting& setting,
                             std::int32_t position, const FormatSettings& fs) {
  if (mode == ShapeMode::None) return "";
  // Member pointers pick the field: in leaf mode, setting.LeafValue (for example &S::LeafSize) and
  // then setting.Axis (for example &F::Y) give s.LeafSize.Y.
  FloatTriple& triple = s.*(mode == ShapeMode::Leaf ? setting.LeafValue : setting.FlowerValue);
  float& value = triple.*setting.Axis;
  value = static_cast<float>(static_cast<long double>(position) / setting.Divisor);
  return std::string(mode == ShapeMode::Leaf ? setting.LeafText : setting.FlowerText) +
         text::FloatToStr(value, fs);
}

std::int32_t ShapeSliderPosition(const SimulationState& s, ShapeMode mode, const ShapeSliderSetting& setting) {
  // Any mode but Flower reads the leaf value, so mode None gives the leaf position. For example,
  // LeafAngle.X = -60 with Divisor 1 gives -60, and a LeafSize.X of 2.5 gives 250, clamped to 200.
  const FloatTriple& triple = s.*(mode == ShapeMode::Flower ? setting.FlowerValue : setting.LeafValue);
  const std::int64_t rounded =
      text::RoundHalfEven(static_cast<long double>(triple.*setting.Axis) * setting.Divisor);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(rounded, setting.Min, setting.Max));
}

void FinishShapeModeSwitch(SimulationState& s, ShapeMode mode, std::int32_t spinEdit6Value) {
  if (mode == ShapeMode::None) return;
  if (mode == ShapeMode::Flower) s.PetalCount = spinEdit6Value;
  s.LeafMode = mode == ShapeMode::Leaf;
}

float SizeDivisorOf(std::int32_t spinEdit5Value) {
  return static_cast<float>(1000.0L / static_cast<long double>(spinEdit5Value));
}

void StoreSizeDivisor(SimulationState& s, ShapeMode mode, std::int32_t spinEdit5Value) {
  if (mode == ShapeMode::Leaf) s.LeafSizeDivisor = SizeDivisorOf(spinEdit5Value);
  else if (mode == ShapeMode::Flower) s.FlowerSizeDivisor = SizeDivisorOf(spinEdit5Value);
}

void ArrangeLeaves(SimulationState& s, std::int32_t position) {
  const auto below = static_cast<std::uint32_t>(std::max(position, 0));
  for (float FloatTriple::* axis : {&F::X, &F::Y, &F::Z}) {
    // The difference is taken in signed 64 bits, so an r2 above r1 raises the angle instead of
    // wrapping. The six draws come in the fixed order X, Y, Z and advance the shared generator.
    const auto r1 = static_cast<std::int64_t>(s.Random.Below(below));
    const auto r2 = static_cast<std::int64_t>(s.Random.Below(below));
    float& angle = s.LeafAngle.*axis;
    angle = static_cast<float>(angle - static_cast<long double>(r1 - r2) / 10);
  }
}
