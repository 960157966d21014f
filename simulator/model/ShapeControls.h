#pragma once
// The size, scale and angle controls of the "Component" page, which act on
// the leaf or on the flower depending on the selected mode, and the "Leaf
// Arrangement" jitter of the "Parameter" page.
#include <array>
#include <cstdint>
#include <string>

#include "common/text/FormatSettings.h"
#include "simulator/model/SimulationState.h"

// Which of "Leaf Surface" and "Flower Surface" is selected; None when
// neither is, and then the handlers change nothing.
enum class ShapeMode { None, Leaf, Flower };

// One of the six scale and angle sliders.
struct ShapeSliderSetting {
  const char* Name;       // "TrackBar11"
  const char* AxisLabel;  // "X-Axis"
  std::int32_t Min, Max, Frequency, Start;
  int Divisor;  // value = position / Divisor
  FloatTriple SimulationState::* LeafValue;
  FloatTriple SimulationState::* FlowerValue;
  float FloatTriple::* Axis;
  const char* LeafText;    // "Leaf Size in X-Axis = "
  const char* FlowerText;  // "Flower Size in X-Axis = "
};

constexpr int ShapeSliderCount = 6;

// The outline previews, Image6 and Image7, in pixels.
constexpr int PreviewWidth = 185;
constexpr int PreviewHeight = 153;

// TrackBar11, 12, 13 (scale X, Y, Z), then TrackBar14, 17, 18 (angle X, Y, Z):
// the order in which a mode switch sets them.
const std::array<ShapeSliderSetting, ShapeSliderCount>& ShapeSliders();

// The captions of Label16, Label22, Label28 and Label32 in a mode.
struct ShapeModeCaptions {
  const char* SelectType;  // "Select Leaf Type"
  const char* Size;        // "Leaf Size"
  const char* Scale;       // "Leaf Scale"
  const char* Angle;       // "Leaf Angle"
};
ShapeModeCaptions CaptionsOf(ShapeMode mode);

// A slider's change: position / Divisor stored as a 32-bit float into the
// mode's value, and the status text with the stored value. "" in mode None,
// which stores nothing.
std::string StoreShapeSlider(SimulationState& s, ShapeMode mode, const ShapeSliderSetting& setting,
                             std::int32_t position, const FormatSettings& fs);

// Where a mode switch puts the slider: the mode's value times Divisor,
// rounded half to even and brought into the slider's range.
std::int32_t ShapeSliderPosition(const SimulationState& s, ShapeMode mode, const ShapeSliderSetting& setting);

// The end of a mode switch: the petal count from SpinEdit6 in flower mode,
// then LeafMode.
void FinishShapeModeSwitch(SimulationState& s, ShapeMode mode, std::int32_t spinEdit6Value);

// SpinEdit5, "Leaf Size": the mode's divisor := 1000 / value, 32-bit.
float SizeDivisorOf(std::int32_t spinEdit5Value);
void StoreSizeDivisor(SimulationState& s, ShapeMode mode, std::int32_t spinEdit5Value);

// "Leaf Arrangement" at position p: for the X, the Y and then the Z angle of
// LeafAngle, r1 := Random(p), r2 := Random(p), angle -= (r1 - r2) / 10.
void ArrangeLeaves(SimulationState& s, std::int32_t position);
