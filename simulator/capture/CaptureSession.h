#pragma once
// The capture of the viewer's frames: "Capture Now", "Stop Capture", the
// format radio buttons, the viewer's pop-up item "Capture", and the capture
// step that the frame runs after it has advanced the plant time.
//
// The capture's objects (the animation and its save counter) are made by
// "Capture Now" and released when a capture completes, when the animation
// loops before anything was captured, when another "Capture Now" replaces
// them, or when "Capture Now" cannot make its folder.
// The grabbed frame itself goes to the animation and to the one-frame GIF;
// "Picture.bmp" is written from it as well.
#include <cstdint>
#include <optional>
#include <string>

#include "common/dialog/DialogService.h"
#include "common/text/FormatSettings.h"
#include "simulator/capture/CapturePorts.h"
#include "simulator/capture/GifWriter.h"
#include "simulator/model/SimulationState.h"

namespace capture {

inline constexpr char kDefaultFolderName[] = "PlantCap1";
inline constexpr char kCaptureCompleted[] = "Capture Completed.";

// "Nothing was captured: the animation ends at 150, before the start frame 200."
std::string NothingCapturedText(std::int32_t animationEndTime, std::int32_t startFrame);

class CaptureSession {
 public:
  CaptureSession(SimulationState& s, CaptureWindows& windows, CaptureFiles& files, DialogService& dialogs,
                 const FormatSettings& fs);

  // "Capture Now" with the start and end frames of SpinEdit7 and SpinEdit8:
  // gauge 0, the frames and CurrentDir stored, the folder name asked (Cancel
  // gives "PlantCap1"), the folder CurrentDir + "/" + name made, then the
  // capture armed from start - 2 with new objects, Busy and Paused cleared.
  // A folder that cannot be made throws SystemError before anything is
  // armed, after stopping a running capture and releasing its objects.
  void CaptureNow(std::int32_t startFrame, std::int32_t endFrame, const std::string& currentDir);

  // "Stop Capture": Capturing cleared; the objects stay for "Capture".
  void StopCapture();

  // The pop-up item "Capture": PlantTime := start - 1 and Capturing, with the
  // folder and objects of the last "Capture Now"; nothing when there are no
  // objects. Returns whether it re-armed.
  bool Rearm();

  // The capture step, with the plant time already advanced. An error in a
  // sub-step propagates and leaves Capturing and the objects as they are.
  void Step();

  // The frame's time loops back to 1 with the capture armed, after that
  // frame's capture step: the end frame lies beyond the animation, which
  // would otherwise be captured again in every cycle. A capture with frames
  // completes as at its end frame; one without ends, with NothingCapturedText
  // when the start frame lies beyond the animation's end.
  void EndAtLoop();

  bool HasObjects() const { return objects_.has_value(); }
  // Frames in the animation so far; 0 without objects.
  int CapturedFrames() const { return objects_ ? objects_->Animation.FrameCount() : 0; }

 private:
  struct Objects {
    GifAnimation Animation;
    int GifSaveCounter = 0;
  };

  void CaptureFrame(double t);
  void Complete();
  std::string FramePath(const char* prefix, double t, const char* extension) const;
  std::string InFolder(const char* name) const;

  SimulationState& s_;
  CaptureWindows& windows_;
  CaptureFiles& files_;
  DialogService& dialogs_;
  const FormatSettings& fs_;
  std::optional<Objects> objects_;
};

// The format radio buttons' click handlers: each sets its own flag from its
// selection and clears the other one.
void RadioButton11Click(SimulationState& s, bool jpegSelected);
void RadioButton12Click(SimulationState& s, bool gifSelected);

}  // namespace capture
