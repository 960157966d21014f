#pragma once
// The time rules of one viewer frame, without any drawing: how the plant time
// is cut to two decimals, when the plant spins, where the animation ends and
// loops, how long a frame waits. Sums and products are formed in extended
// precision and the plant time is stored as a 64-bit float after each change.
#include <cstdint>
#include <string>

#include "common/text/FormatSettings.h"

// The plant time cut to two decimals toward zero. A tolerance of 1e-9 of a
// hundredth keeps a sum that lands a hair below a hundredth (1.13 + 0.01
// gives 1.1399999...) on that hundredth, so a time step of 0.01 never stalls;
// -1.125 still gives -1.12. Times of 1e13 and beyond have no hundredths left
// and are returned as they are.
double TruncatePlantTime(double plantTime);

// "Plant Visualization at " followed by the time in the general number format.
std::string ViewerCaption(double plantTime, const FormatSettings& fs);

// Round(|1 - NodeBirthRate| x LifeCycleTime + 100), halves to even.
std::int64_t AutoSpinThreshold(double nodeBirthRate, std::int32_t lifeCycleTime);
// Strictly above the threshold the plant turns PlantTime x 360 / 40 degrees.
bool PlantSpins(double plantTime, double nodeBirthRate, std::int32_t lifeCycleTime);
float AutoSpinAngle(double plantTime);

// One time step forward (the caller skips it while paused).
double AdvancePlantTime(double plantTime, double timeStep);

// Round(|1 - NodeBirthRate| x LifeCycleTime) + 150, kept within 32 bits.
std::int32_t AnimationEndTimeFor(double nodeBirthRate, std::int32_t lifeCycleTime);

// Strictly beyond the end time the animation starts again at 1.
bool PlantTimeLoops(double plantTime, std::int32_t animationEndTime);
double LoopPlantTime(double plantTime, std::int32_t animationEndTime);

// 18 ms per step of the animation velocity; a velocity below 0 waits nothing.
std::int64_t FrameDelayMilliseconds(std::int32_t animationVelocity);
