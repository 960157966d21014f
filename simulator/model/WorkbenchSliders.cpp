/*
 * Holds the two pages' slider tables as fixed arrays and connects a slider's position to the
 * state. FindSlider looks up a setting by name. StoreSliderValue divides the position by the
 * setting's Divisor and writes the result through the member pointer held in the variant.
 * MirrorSliderPosition copies the raw position into SliderMirrors for the sliders that have a
 * mirror. SliderValueText formats the stored value for the texts.
 */
#include "simulator/model/WorkbenchSliders.h"

#include "common/text/Text.h"

namespace {

using S = SimulationState;
using M = SliderMirrors;
// The monostate alternative of SliderParameter, used for a slider that stores nothing.
constexpr std::monostate None{};

// Each row gives name, caption, Min, Max, Frequency, Start, Divisor, parameter, status prefix,
// mirror and value prefix; for example TrackBar10 starts at 450 with divisor 10, which is a
// petiole angle of 45.
const std::array<SliderSetting, ParameterSliderCount> kParameterSliders{{
    {"TrackBar10", "Initial value of Petiole Angle", -720, 720, 60, 450, 10, &S::PetioleAngle,
     "Petiole Angle = ", nullptr, nullptr},
    {"TrackBar19", "Stem length", 1, 300, 10, 35, 100, &S::NodeLength, "Node Length = ", &M::TrackBar19, nullptr},
    {"TrackBar20", "Node Diamter", 1, 100, 5, 10, 10, &S::NodeDiameter, "Node Diamter = ", &M::TrackBar20,
     nullptr},
    {"TrackBar21", "Node Birth Rate", 1, 100, 5, 50, 10, &S::NodeBirthRate, "Node Birth Rate = ", nullptr,
     nullptr},
    {"TrackBar22", "Petiole Length", 1, 300, 10, 25, 100, &S::PetioleLength, "Petiole Length = ",
     &M::TrackBar22, nullptr},
    {"TrackBar23", "Petiole BitAngle", -10000, 10000, 1000, 79, 100, &S::PetioleBitAngle,
     "Petiole BitAngle = ", nullptr, nullptr},
    // The two length factors show the internode diameter factor's value.
    {"TrackBar34", "Internode Reduce", 50, 500, 20, 100, 100, None, "InterNode Reduce = ", &M::TrackBar34,
     nullptr},
    {"TrackBar35", "Petiole Reduce", 50, 500, 20, 100, 100, None, "InterNode Reduce = ", &M::TrackBar35,
     nullptr},
    {"TrackBar15", "Internode Reduce", 50, 100, 2, 90, 100, None, "InterNode Reduce = ", &M::TrackBar15,
     nullptr},
    {"TrackBar16", "Petiole Reduce", 50, 100, 2, 90, 100, None, "Petiole Reduce = ", &M::TrackBar16, nullptr},
    {"TrackBar25", "Leaf Reduce", 50, 105, 2, 95, 100, None, "Leaf Reduce = ", &M::TrackBar25, nullptr},
    {"TrackBar26", "Flower Reduce", 50, 105, 2, 95, 100, None, "Flower Reduce = ", &M::TrackBar26, nullptr},
    {"TrackBar27", "Short Internod Ratio", 1, 100, 5, 10, 100, &S::ShortInternodeRatio,
     "Short Internode Ratio = ", nullptr, nullptr},
    {"TrackBar33", "Short Internode Diameter", 1, 100, 5, 80, 100, &S::ShortInternodeDiameter,
     "Short Internode Diameter = ", nullptr, nullptr},
    {"TrackBar28", "Short Petiole Ratio", 1, 100, 5, 10, 100, &S::ShortPetioleRatio, "Short Petiole Ratio = ",
     nullptr, nullptr},
    {"TrackBar32", "Short Petiole Diameter", 1, 100, 5, 80, 100, &S::ShortPetioleDiameter,
     "Short Petiole Diameter = ", nullptr, nullptr},
    {"TrackBar29", "Time Step", 1, 100, 5, 25, 100, &S::TimeStep, "Time Step Zize = ", nullptr, nullptr},
    {"TrackBar30", "Wind", 1, 30, 1, 5, 1, None, nullptr, &M::TrackBar30, nullptr},
}};

// The rows on this page carry value-label prefixes and no mirrors; for example TrackBar5 starts at
// -27 over divisor 10, which is a Y translation of -2.7.
const std::array<SliderSetting, AnimationSliderCount> kAnimationSliders{{
    {"TrackBar1", "Rotation", -1800, 1800, 100, 0, 10, &S::RotationX, "Rotation in X = ", nullptr, " X = "},
    {"TrackBar2", "Rotation", -1800, 1800, 100, 0, 10, &S::RotationY, "Rotation in Y = ", nullptr, " Y = "},
    {"TrackBar3", "Rotation", -1800, 1800, 100, 0, 10, &S::RotationZ, "Rotation in Z = ", nullptr, " Z = "},
    {"TrackBar4", "Translation", -150, 150, 15, 0, 10, &S::TranslationX, "Translation in X = ", nullptr,
     " X = "},
    {"TrackBar5", "Translation", -150, 150, 15, -27, 10, &S::TranslationY, "Translation in Y = ", nullptr,
     " Y = "},
    {"TrackBar6", "Translation", -150, 2, 7, -128, 10, &S::TranslationZ, "Translation in Z = ", nullptr,
     " Z = "},
    {"TrackBar8", "Velocity Animation", 0, 10, 1, 0, 1, &S::AnimationVelocity, "Animation Velocity = ",
     nullptr, " = "},
    {"TrackBar9", "Scale", 1, 100, 5, 5, 10, &S::PlantScale, "Plant Scalation = ", nullptr, " = "},
}};

}  // namespace

const std::array<SliderSetting, ParameterSliderCount>& ParameterPageSliders() { return kParameterSliders; }

// The Parameter page is searched before the Animation page, so the first name that matches wins,
// and a copy of its setting is returned.
std::optional<SliderSetting> FindSlider(std::string_view name) {
  for (const SliderSetting& setting : kParameterSliders)
    if (name == setting.Name) return setting;
  for (const SliderSetting& setting : kAnimationSliders)
    if (name == setting.Name) return setting;
  return std::nullopt;
}

long double StoreSliderValue(SimulationState& s, const SliderSetting& setting, std::int32_t position) {
  // Every Divisor in the tables is 1, 10 or 100, never zero; for example position 79 with divisor
  // 100 gives 0.79.
  const long double value = static_cast<long double>(position) / setting.Divisor;
  struct Store {
    SimulationState& s;
    long double value;
    // With no parameter, the computed value comes back unchanged so that the texts can still show
    // it.
    long double operator()(std::monostate) const { return value; }
    // The assignment's result is returned, so the caller sees the value after it has been narrowed
    // to float.
    long double operator()(float SimulationState::*p) const { return s.*p = static_cast<float>(value); }
    long double operator()(double SimulationState::*p) const { return s.*p = static_cast<double>(value); }
    // Whole-number parameters are stored at scale 1 only, so nothing is lost.
    long double operator()(std::int32_t SimulationState::*p) const {
      return s.*p = static_cast<std::int32_t>(value);
    }
  };
  // std::visit calls the Store overload that matches the alternative Parameter holds.
  return std::visit(Store{s, value}, setting.Parameter);
}

void MirrorSliderPosition(SimulationState& s, const SliderSetting& setting, std::int32_t position) {
  // The raw position is copied, not the divided value; a slider with no mirror leaves
  // SliderMirrors untouched.
  if (setting.Mirror != nullptr) s.Sliders.*setting.Mirror = position;
}

// The number's formatting is left to text::FloatToStr with the caller's FormatSettings.
std::string SliderValueText(long double value, const FormatSettings& fs) { return text::FloatToStr(value, fs); }
