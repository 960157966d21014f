/*
 * Test doubles for the capture, recording what happens instead of drawing or writing. FakeWindows
 * returns a flat image on each grab, with a new shade each time, so a saved frame can be traced
 * back to its grab. RecordingFiles reduces each save to its kind, its bare file name and one
 * number, and throws SystemError at a chosen file or folder, as a failing disk would.
 */
#include "tests/simulator/capture/CaptureFakes.h"

#include <algorithm>

#include "common/text/SystemError.h"

namespace capture_test {

// The count goes up before the fill, so the first grab has Shade(1). The returned reference points
// into grab_ and is replaced by the next grab.
const RgbImage& FakeWindows::GrabViewerBitmap() {
  ++Grabs;
  grab_ = RgbImage(GrabWidth, GrabHeight);
  std::fill(grab_.Pixels.begin(), grab_.Pixels.end(), Shade(Grabs));
  return grab_;
}

namespace {

// With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole path is kept.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// An empty frame is recorded as -1, since it has no grey.
int GreyOf(const RgbImage& frame) { return frame.Pixels.empty() ? -1 : frame.Pixels[0]; }

}  // namespace

void RecordingFiles::Record(const std::string& kind, const std::string& path, int detail) {
  // The throw comes before the push, so a failed file never appears in Files.
  if (!FailAt.empty() && NameOf(path) == FailAt) throw SystemError("Cannot create file " + path);
  Files.push_back({kind, NameOf(path), detail});
}

void RecordingFiles::MakeFolder(const std::string& path) {
  if (path == FailFolder) throw SystemError("Cannot create folder " + path);
  Folders.push_back(path);
}

void RecordingFiles::SaveBitmap(const std::string& path, const RgbImage& frame) {
  Record("bmp", path, GreyOf(frame));
}

void RecordingFiles::SaveJpeg(const std::string& path, const RgbImage&, int quality) {
  Record("jpg", path, quality);
}

void RecordingFiles::SaveGif(const std::string& path, const capture::GifFrame& frame) {
  Record("gif", path, frame.Width());
}

void RecordingFiles::SaveAnimation(const std::string& path, const capture::GifAnimation& animation) {
  Record("animation", path, animation.FrameCount());
}

std::vector<std::string> RecordingFiles::Names() const {
  std::vector<std::string> names;
  for (const Written& w : Files) names.push_back(w.Name);
  return names;
}

std::vector<std::string> RecordingFiles::Names(const std::string& kind) const {
  std::vector<std::string> names;
  for (const Written& w : Files)
    if (w.Kind == kind) names.push_back(w.Name);
  return names;
}

}  // namespace capture_test
