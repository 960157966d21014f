#pragma once
// A compiler port that records every effect in order, with two sliders that
// behave like the workbench's: a position set by program is clamped into the
// range, and the change handler runs only when the position changes. The
// handlers store what the workbench's handlers store.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "simulator/model/CompilerPort.h"
#include "simulator/model/SimulationState.h"

class FakeCompilerPort : public CompilerPort {
 public:
  explicit FakeCompilerPort(SimulationState& s) : s_(s) {}

  std::vector<std::string> Events;  // "kind:value", in order
  std::int32_t TrackBar10 = 450;   // -720..720
  std::int32_t TrackBar20 = 10;    // 1..100
  std::string Log, Report, Name;
  LogColor Color = LogColor::Black;
  std::vector<std::string> Editor;
  std::vector<std::string> Messages;  // message boxes and error boxes, in order
  std::vector<int> ProgressValues;

  void SetCursor(CompilerCursor c) override {
    Events.push_back(c == CompilerCursor::Hourglass ? "cursor:hourglass" : "cursor:default");
  }
  void SetProgress(int p) override {
    ProgressValues.push_back(p);
    Events.push_back("progress:" + std::to_string(p));
  }
  void SetReportText(const std::string& t) override {
    Report = t;
    Events.push_back("report:" + t);
  }
  void SetLogColor(LogColor c) override {
    Color = c;
    Events.push_back(c == LogColor::Black ? "logcolor:black" : "logcolor:red");
  }
  void SetLogText(const std::string& t) override {
    Log = t;
    Events.push_back("log:" + t);
  }
  void SetSystemName(const std::string& n) override {
    Name = n;
    Events.push_back("name:" + n);
  }
  void SetTrackBar10Position(std::int32_t p) override {
    const std::int32_t clamped = std::clamp<std::int32_t>(p, -720, 720);
    if (clamped == TrackBar10) return;
    TrackBar10 = clamped;
    s_.PetioleAngle = static_cast<float>(clamped / 10.0L);
    Events.push_back("TrackBar10Change:" + std::to_string(clamped));
  }
  void SetTrackBar20Position(std::int32_t p) override {
    const std::int32_t clamped = std::clamp<std::int32_t>(p, 1, 100);
    if (clamped == TrackBar20) return;
    TrackBar20 = clamped;
    s_.NodeDiameter = static_cast<double>(clamped / 10.0L);
    s_.Sliders.TrackBar20 = clamped;
    Events.push_back("TrackBar20Change:" + std::to_string(clamped));
  }
  void SetEditorLines(const std::vector<std::string>& lines) override {
    Editor = lines;
    std::string joined;
    for (const auto& l : lines) joined += l + "|";
    Events.push_back("editor:" + joined);
  }
  void ShowMessage(const std::string& t) override {
    Messages.push_back(t);
    Events.push_back("message:" + t);
  }
  void ShowError(const std::string& t) override {
    Messages.push_back(t);
    Events.push_back("error:" + t);
  }

 private:
  SimulationState& s_;
};
