/*
 * Computes the viewer's frame-time rules as pure functions of the plant time and the growth
 * settings. BirthSpan, |1 - rate| times the life-cycle time in long double, feeds both the spin
 * threshold and the animation end time. Rounding goes through text::RoundHalfEven. Truncating,
 * advancing and looping each return a double, which the caller stores back.
 */
#include "simulator/model/FrameTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/text/Text.h"

namespace {

// Hundredths beyond this are below the resolution of a double anyway.
constexpr long double kNoHundredthsLeft = 1e13L;
// Added to the value in hundredths, so it shifts the time itself by 1e-11.
constexpr long double kTolerance = 1e-9L;

// Saturates at the int32 limits instead of wrapping.
std::int32_t ClampToInt32(std::int64_t v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

long double BirthSpan(double nodeBirthRate, std::int32_t lifeCycleTime) {
  return std::fabs(1.0L - nodeBirthRate) * lifeCycleTime;
}

}  // namespace

double TruncatePlantTime(double plantTime) {
  const long double t = plantTime;
  // NaN and infinities also pass through unchanged.
  if (!std::isfinite(t) || std::fabs(t) >= kNoHundredthsLeft) return plantTime;
  const long double hundredths = t * 100.0L;
  // The nudge goes away from zero, so truncation toward zero keeps a hundredth that the sum barely
  // missed: 113.9999999 becomes 114.0000000001 and then 114.
  const long double nudged = hundredths >= 0 ? hundredths + kTolerance : hundredths - kTolerance;
  return static_cast<double>(static_cast<long double>(text::Trunc(nudged)) / 100.0L);
}

std::string ViewerCaption(double plantTime, const FormatSettings& fs) {
  return "Plant Visualization at " + text::FloatToStr(plantTime, fs);
}

std::int64_t AutoSpinThreshold(double nodeBirthRate, std::int32_t lifeCycleTime) {
  // With rate 0.5 and a life cycle of 200, the span is 100 and the threshold 200.
  return text::RoundHalfEven(BirthSpan(nodeBirthRate, lifeCycleTime) + 100.0L);
}

bool PlantSpins(double plantTime, double nodeBirthRate, std::int32_t lifeCycleTime) {
  return static_cast<long double>(plantTime) >
         static_cast<long double>(AutoSpinThreshold(nodeBirthRate, lifeCycleTime));
}

float AutoSpinAngle(double plantTime) {
  // Forty time units make one full turn; time 10 gives 90 degrees.
  return static_cast<float>(plantTime * 360.0L / 40.0L);
}

double AdvancePlantTime(double plantTime, double timeStep) {
  return static_cast<double>(static_cast<long double>(plantTime) + timeStep);
}

std::int32_t AnimationEndTimeFor(double nodeBirthRate, std::int32_t lifeCycleTime) {
  const std::int64_t span = text::RoundHalfEven(BirthSpan(nodeBirthRate, lifeCycleTime));
  // The span is capped at the int32 maximum before 150 is added, and the clamp keeps the sum
  // within 32 bits; a span of 100 gives an end time of 250.
  return ClampToInt32(std::min<std::int64_t>(span, std::numeric_limits<std::int32_t>::max()) + 150);
}

bool PlantTimeLoops(double plantTime, std::int32_t animationEndTime) { return plantTime > animationEndTime; }

double LoopPlantTime(double plantTime, std::int32_t animationEndTime) {
  // The time goes back to 1, not 0. At the end time itself it stays.
  return PlantTimeLoops(plantTime, animationEndTime) ? 1.0 : plantTime;
}

std::int64_t FrameDelayMilliseconds(std::int32_t animationVelocity) {
  // A velocity of 3 waits 54 ms; a velocity of 0 also waits nothing.
  return animationVelocity > 0 ? 18LL * animationVelocity : 0;
}
