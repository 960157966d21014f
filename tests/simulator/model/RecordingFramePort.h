#pragma once
// A frame port that records each step with the plant time it saw, and a time
// bar with the platform's rule: a maximum below the position moves the
// position down and runs the bar's change handler; a maximum below the
// minimum is ignored.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "simulator/model/FrameLoop.h"
#include "simulator/model/ViewerCommands.h"

class RecordingFramePort : public FramePort {
 public:
  explicit RecordingFramePort(SimulationState& s) : s_(s) {}

  struct Step {
    std::string name;
    double plantTime;
  };
  std::vector<Step> steps;
  std::vector<std::string> captions;
  std::vector<float> spins;
  std::vector<std::int64_t> delays;
  // The time bar as the workbench designs it.
  int barMin = 1, barMax = 1000, barPosition = 1000;
  int barHandlerRuns = 0;
  // The step that throws, as a failing capture would.
  std::string failAt;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Step& st : steps) names.push_back(st.name);
    return names;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Step& st : steps) n += st.name == name;
    return n;
  }

  void ClearAndLoadView() override { Record("clear"); }
  void DrawGround() override { Record("ground"); }
  void DrawAxes() override { Record("axes"); }
  void SetCaption(const std::string& caption) override {
    captions.push_back(caption);
    Record("caption");
  }
  void SpinPlant(float degrees) override {
    spins.push_back(degrees);
    Record("spin");
  }
  void DrawPlant(double t) override {
    Record("plant");
    steps.back().plantTime = t;
  }
  void CaptureStep() override { Record("capture"); }
  void EndCaptureAtLoop() override { Record("capture end"); }
  void Delay(std::int64_t ms) override {
    delays.push_back(ms);
    Record("delay");
  }
  void SetTimeBarMaximum(std::int32_t maximum) override {
    Record("timebar");
    if (maximum < barMin) return;
    barMax = maximum;
    if (barPosition > barMax) {
      barPosition = barMax;
      ++barHandlerRuns;
      TimeBarChange(s_, barPosition);
    }
  }
  void SwapBuffers() override { Record("swap"); }

 private:
  void Record(const std::string& name) {
    steps.push_back({name, s_.PlantTime});
    if (name == failAt) throw std::runtime_error("Cannot create file");
  }

  SimulationState& s_;
};
