#pragma once
// The sliders of the workbench's "Parameter" and "Animation" pages: their
// ranges, ticks and start positions (the drawing and the show sequence read
// the positions, so these are part of the system), the parameter each one
// stores, at which scale and width, and the texts its handler writes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/text/FormatSettings.h"
#include "simulator/model/SimulationState.h"

// Where a slider's value goes: nowhere, or a parameter at its own width.
using SliderParameter = std::variant<std::monostate, float SimulationState::*, double SimulationState::*,
                                     std::int32_t SimulationState::*>;

struct SliderSetting {
  const char* Name;     // "TrackBar10"
  const char* Caption;  // the label beside it, or its page heading
  std::int32_t Min, Max, Frequency, Start;
  int Divisor;                // value = position / Divisor (1, 10 or 100)
  SliderParameter Parameter;  // monostate: stores nothing
  const char* StatusPrefix;   // nullptr: no handler, no text
  // The state's copy of the position, for the sliders the drawing reads at
  // every frame; nullptr for the others.
  std::int32_t SliderMirrors::* Mirror;
  const char* ValuePrefix;  // the value label's prefix; nullptr on the "Parameter" page
};

constexpr int ParameterSliderCount = 18;
constexpr int AnimationSliderCount = 8;

// Top to bottom on the "Parameter" page.
const std::array<SliderSetting, ParameterSliderCount>& ParameterPageSliders();

// The setting of the named slider of either page; nullopt for another name.
// The "Animation" page's zoom and time bars are the viewer's
// (simulator/ui/ViewerBars.h), not here.
std::optional<SliderSetting> FindSlider(std::string_view name);

// Computes position / Divisor in extended precision, stores it into the
// setting's parameter at the parameter's width and returns the value read
// back; a setting that stores nothing returns the computed value.
long double StoreSliderValue(SimulationState& s, const SliderSetting& setting, std::int32_t position);

// Copies the position into the state's mirror of the slider, if it has one.
void MirrorSliderPosition(SimulationState& s, const SliderSetting& setting, std::int32_t position);

// The value as its texts show it: the general number format.
std::string SliderValueText(long double value, const FormatSettings& fs);
