/*
 * Puts the capture's files on the disk: the folder through POSIX calls, the pictures through the
 * bitmap, JPEG and GIF writers, failures raised as SystemError.
 */
#include <sys/stat.h>

#include <cerrno>

#include "common/files/Files.h"
#include "common/text/MessageText.h"
#include "common/text/SystemError.h"
#include "simulator/capture/CapturePorts.h"
#include "simulator/capture/JpegWriter.h"
#include "simulator/model/BitmapWriter.h"

namespace capture {

namespace {

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat, unlike stat above, also finds a link that points nowhere, so such a link is reported as
// in the way.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

void DiskCaptureFiles::MakeFolder(const std::string& path) {
  if (IsFolder(path)) return;
  if (Exists(path))
    throw SystemError("Cannot create folder " + text::PathForMessage(path) + ": a file of that name is in the way");
  // EEXIST with a folder now in place means it appeared after the checks, which is accepted; a
  // missing parent fails, since only one level is made.
  if (::mkdir(path.c_str(), 0777) != 0 && !(errno == EEXIST && IsFolder(path)))
    throw SystemError("Cannot create folder " + text::PathForMessage(path));
}

void DiskCaptureFiles::SaveBitmap(const std::string& path, const RgbImage& frame) { SaveBitmap24(path, frame); }

void DiskCaptureFiles::SaveJpeg(const std::string& path, const RgbImage& frame, int quality) {
  capture::SaveJpeg(path, frame, quality);
}

void DiskCaptureFiles::SaveGif(const std::string& path, const GifFrame& frame) {
  files::WriteFileReplacing(path, frame.SingleFrameFile());
}

void DiskCaptureFiles::SaveAnimation(const std::string& path, const GifAnimation& animation) {
  animation.Save(path);
}

}  // namespace capture
