#include "simulator/capture/CaptureSession.h"

#include <utility>

#include "common/text/Cp1252.h"
#include "common/text/Text.h"
#include "simulator/model/ViewerCommands.h"

namespace capture {

CaptureSession::CaptureSession(SimulationState& s, CaptureWindows& windows, CaptureFiles& files,
                               DialogService& dialogs, const FormatSettings& fs)
    : s_(s), windows_(windows), files_(files), dialogs_(dialogs), fs_(fs) {}

void CaptureSession::CaptureNow(std::int32_t startFrame, std::int32_t endFrame, const std::string& currentDir) {
  windows_.SetGauge(0);
  s_.CaptureStartFrame = startFrame;
  s_.CaptureEndFrame = endFrame;
  s_.CurrentDir = currentDir;
  const std::string name =
      dialogs_.InputQuery("Input Folder Name", "Prompt", kDefaultFolderName).value_or(kDefaultFolderName);
  // The name is a text of ours; the file system's names are UTF-8.
  const std::string folder = s_.CurrentDir + "/" + text::Utf8FromCp1252(name);
  try {
    files_.MakeFolder(folder);
  } catch (...) {
    s_.Capturing = false;
    objects_.reset();
    throw;
  }
  s_.CaptureFolder = folder;
  s_.PlantTime = static_cast<double>(startFrame) - 2;
  s_.Capturing = true;
  s_.Busy = false;
  s_.Paused = false;
  objects_.emplace();
}

void CaptureSession::StopCapture() { s_.Capturing = false; }

bool CaptureSession::Rearm() {
  if (!objects_) return false;
  ViewerRearmCapture(s_);
  return true;
}

void CaptureSession::Step() {
  const double t = s_.PlantTime;
  if (t < s_.CaptureStartFrame) return;
  if (t > s_.CaptureEndFrame) {
    // A time that steps past the end frame without landing on it completes
    // the capture with the frames it has; that frame is not captured.
    if (s_.Capturing && CapturedFrames() > 0) {
      Complete();
    } else {
      s_.Capturing = false;
    }
    return;
  }
  if (s_.Capturing && objects_) CaptureFrame(t);
}

void CaptureSession::EndAtLoop() {
  if (!s_.Capturing) return;
  if (CapturedFrames() > 0) {
    Complete();
    return;
  }
  s_.Capturing = false;
  objects_.reset();
  // A start frame inside the animation was reached; only grabs of a panel
  // too small to grab can have left nothing, and the message would be false.
  if (s_.CaptureStartFrame > s_.AnimationEndTime) {
    dialogs_.ShowMessage(NothingCapturedText(s_.AnimationEndTime, s_.CaptureStartFrame));
  }
}

void CaptureSession::CaptureFrame(double t) {
  const RgbImage& frame = windows_.GrabViewerBitmap();
  if (frame.Width <= 0 || frame.Height <= 0) return;  // a panel too small to grab
  windows_.ShowPreview(frame);
  files_.SaveBitmap(InFolder("Picture.bmp"), frame);
  if (s_.JpegFormat) files_.SaveJpeg(FramePath("Picture", t, ".jpg"), frame, windows_.JpegQuality());
  if (s_.GifFormat) {
    // Reduced and encoded once for its files and the animation.
    GifFrame encoded(frame);
    files_.SaveGif(FramePath("Pict", t, ".GIF"), encoded);
    if (t == s_.CaptureStartFrame) files_.SaveGif(InFolder("Plant.gif"), encoded);
    objects_->Animation.AddFrame(std::move(encoded), windows_.AnimationDelay());
  } else {
    objects_->Animation.AddFrame(frame, windows_.AnimationDelay());
  }

  const long double s = s_.CaptureStartFrame;
  const long double e = s_.CaptureEndFrame;
  windows_.SetGauge(e == s ? 100 : static_cast<int>(text::RoundHalfEven((t - s) / (e - s) * 100)));

  if (++objects_->GifSaveCounter == 10) {
    files_.SaveAnimation(InFolder("PlantTmp.gif"), objects_->Animation);
    objects_->GifSaveCounter = 1;
  }
  if (t == s_.CaptureEndFrame) Complete();
}

// In the order of the original steps: the box shows while Capturing is still
// set, and the gauge reaches 100 once it is closed.
void CaptureSession::Complete() {
  files_.SaveAnimation(InFolder("Plant.gif"), objects_->Animation);
  objects_.reset();
  dialogs_.ShowMessage(kCaptureCompleted);
  s_.Capturing = false;
  windows_.SetGauge(100);
}

std::string CaptureSession::FramePath(const char* prefix, double t, const char* extension) const {
  return s_.CaptureFolder + "/" + prefix + text::Utf8FromCp1252(text::FloatToStr(t, fs_)) + extension;
}

std::string CaptureSession::InFolder(const char* name) const { return s_.CaptureFolder + "/" + name; }

std::string NothingCapturedText(std::int32_t animationEndTime, std::int32_t startFrame) {
  return "Nothing was captured: the animation ends at " + text::IntToStr(animationEndTime) +
         ", before the start frame " + text::IntToStr(startFrame) + ".";
}

void RadioButton11Click(SimulationState& s, bool jpegSelected) {
  s.JpegFormat = jpegSelected;
  s.GifFormat = false;
}

void RadioButton12Click(SimulationState& s, bool gifSelected) {
  s.GifFormat = gifSelected;
  s.JpegFormat = false;
}

}  // namespace capture
