#pragma once
// The capture's windows and disk as the capture tests watch them, and the
// viewer's frame running the capture step.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "simulator/capture/CaptureSession.h"
#include "simulator/model/FrameLoop.h"

namespace capture_test {

// A viewer panel whose every grab is one flat colour, a new one each time.
class FakeWindows : public capture::CaptureWindows {
 public:
  int GrabWidth = 12, GrabHeight = 9;  // 0: a panel too small to grab
  int Delay = 3, Quality = 80;
  int Grabs = 0, Previews = 0;
  std::vector<int> Gauge;

  // The colour of the n-th grab, from 1.
  static std::uint8_t Shade(int n) { return static_cast<std::uint8_t>(n * 37 % 256); }

  const RgbImage& GrabViewerBitmap() override;
  void ShowPreview(const RgbImage&) override { ++Previews; }
  void SetGauge(int percent) override { Gauge.push_back(percent); }
  int AnimationDelay() override { return Delay; }
  int JpegQuality() override { return Quality; }

 private:
  RgbImage grab_;
};

// Records every file by its name in the folder; throws as a full disk would
// at the file named FailAt, and at the folder FailFolder.
class RecordingFiles : public capture::CaptureFiles {
 public:
  struct Written {
    std::string Kind;  // "bmp", "jpg", "gif", "animation"
    std::string Name;
    int Detail = 0;    // grey of a bitmap, JPEG quality, width of a GIF, frames of an animation
    friend bool operator==(const Written&, const Written&) = default;
    friend void PrintTo(const Written& w, std::ostream* os) { *os << w.Kind << " " << w.Name << " " << w.Detail; }
  };
  std::vector<std::string> Folders;
  std::vector<Written> Files;
  std::string FailAt;
  std::string FailFolder;

  void MakeFolder(const std::string& path) override;
  void SaveBitmap(const std::string& path, const RgbImage& frame) override;
  void SaveJpeg(const std::string& path, const RgbImage& frame, int quality) override;
  void SaveGif(const std::string& path, const capture::GifFrame& frame) override;
  void SaveAnimation(const std::string& path, const capture::GifAnimation& animation) override;

  std::vector<std::string> Names() const;
  // The written files' names of one kind, in order.
  std::vector<std::string> Names(const std::string& kind) const;

 private:
  void Record(const std::string& kind, const std::string& path, int detail);
};

// The frame's steps around the session's capture steps, drawing nothing.
class CaptureFramePort : public FramePort {
 public:
  explicit CaptureFramePort(capture::CaptureSession& session) : session_(session) {}
  void ClearAndLoadView() override {}
  void DrawGround() override {}
  void DrawAxes() override {}
  void SetCaption(const std::string&) override {}
  void SpinPlant(float) override {}
  void DrawPlant(double) override {}
  void CaptureStep() override { session_.Step(); }
  void EndCaptureAtLoop() override { session_.EndAtLoop(); }
  void Delay(std::int64_t) override {}
  void SetTimeBarMaximum(std::int32_t) override {}
  void SwapBuffers() override {}

 private:
  capture::CaptureSession& session_;
};

}  // namespace capture_test
