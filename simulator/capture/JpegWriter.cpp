#include "simulator/capture/JpegWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include <algorithm>
#include <cstddef>

#include "common/files/Files.h"
#include "common/text/SystemError.h"
#include "simulator/capture/PictureCheck.h"

namespace capture {
namespace {

// libjpeg's default error exit ends the process. Ours jumps back to the
// compressing function, which then reports through its return value; no C++
// object lives between the jump and its target.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void ExitToCaller(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->message);
  std::longjmp(errors->jump, 1);
}

// Warnings change nothing in the file; the default prints them to stderr.
void IgnoreMessage(j_common_ptr) {}

// Plain data only: the output buffer is malloc'ed by libjpeg's memory
// destination and owned by the caller, who frees it in every case.
bool Compress(const RgbImage& image, int quality, unsigned char** out, unsigned long* size,
              JpegErrors& errors) {
  jpeg_compress_struct cinfo;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = ExitToCaller;
  errors.manager.output_message = IgnoreMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, out, size);
  cinfo.image_width = static_cast<JDIMENSION>(image.Width);
  cinfo.image_height = static_cast<JDIMENSION>(image.Height);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);  // baseline tables
  jpeg_start_compress(&cinfo, TRUE);
  const std::size_t rowBytes = std::size_t{cinfo.image_width} * 3;
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg reads the rows through a non-const pointer but never writes them.
    JSAMPROW row = const_cast<JSAMPLE*>(image.Pixels.data() + cinfo.next_scanline * rowBytes);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

std::string EncodeJpeg(const RgbImage& image, int quality) {
  RequirePixels(image, "JPEG");
  JpegErrors errors{};
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = Compress(image, std::clamp(quality, 1, 100), &buffer, &size, errors);
  std::string bytes;
  if (ok && buffer != nullptr) bytes.assign(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  if (!ok) throw SystemError(errors.message);
  return bytes;
}

void SaveJpeg(const std::string& path, const RgbImage& image, int quality) {
  files::WriteFileReplacing(path, EncodeJpeg(image, quality));
}

}  // namespace capture
