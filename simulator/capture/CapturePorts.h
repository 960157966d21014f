#pragma once
// What a capture asks of the windows and of the disk, so that its steps run
// without a window and a test can watch every file it writes.
#include <string>

#include "simulator/capture/GifWriter.h"
#include "simulator/model/RgbImage.h"

namespace capture {

// The workbench's capture controls and the viewer's panel.
class CaptureWindows {
 public:
  virtual ~CaptureWindows() = default;
  // A fresh grab of the viewer's panel as it was last presented (GrabRegion);
  // empty when the panel is too small to give one.
  virtual const RgbImage& GrabViewerBitmap() = 0;
  virtual void ShowPreview(const RgbImage& frame) = 0;  // Image8
  virtual void SetGauge(int percent) = 0;               // Gauge1
  virtual int AnimationDelay() = 0;  // SpinEdit11, hundredths of a second
  virtual int JpegQuality() = 0;     // SpinEdit12
};

// Every file a capture makes. Each save replaces its file whole or throws
// SystemError with the text for the user.
class CaptureFiles {
 public:
  virtual ~CaptureFiles() = default;
  // Makes the folder (one level) unless it is one already.
  virtual void MakeFolder(const std::string& path) = 0;
  virtual void SaveBitmap(const std::string& path, const RgbImage& frame) = 0;
  virtual void SaveJpeg(const std::string& path, const RgbImage& frame, int quality) = 0;
  virtual void SaveGif(const std::string& path, const GifFrame& frame) = 0;
  virtual void SaveAnimation(const std::string& path, const GifAnimation& animation) = 0;
};

// The files on the disk, through the capture writers.
class DiskCaptureFiles : public CaptureFiles {
 public:
  // Throws "Cannot create folder <path>" when the folder cannot be made,
  // and a text of its own when a file of that name is in the way.
  void MakeFolder(const std::string& path) override;
  void SaveBitmap(const std::string& path, const RgbImage& frame) override;
  void SaveJpeg(const std::string& path, const RgbImage& frame, int quality) override;
  void SaveGif(const std::string& path, const GifFrame& frame) override;
  void SaveAnimation(const std::string& path, const GifAnimation& animation) override;
};

}  // namespace capture
