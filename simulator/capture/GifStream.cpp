/*
 * Produces GIF bytes in memory through giflib: one-frame files, the image blocks cut from such a
 * file, a file start with an optional endless-loop extension, and graphic control extensions
 * carrying a delay. Each writer appends to a string through a callback; giflib errors and sides
 * outside 1 to 65535 become SystemError. One-frame files carry no global colour table, which is
 * the layout ImageBlocksOf relies on.
 */
#include "simulator/capture/GifStream.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "common/text/SystemError.h"

namespace capture {
namespace {

constexpr int kMaxSide = 65535;
constexpr std::size_t kHeaderAndScreenBytes = 6 + 7;

// giflib's output callback: UserData is the string given to EGifOpen, and returning the full
// length tells giflib every byte was taken.
int AppendToString(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(data),
                                                    static_cast<std::size_t>(length));
  return length;
}

[[noreturn]] void Fail(int code) {
  const char* text = GifErrorString(code);
  throw SystemError(std::string("GIF: ") + (text != nullptr ? text : "error"));
}

// An open giflib writer into a string; closing writes the trailer.
class GifWriter {
 public:
  explicit GifWriter(std::string& out) {
    int error = 0;
    gif_ = EGifOpen(&out, AppendToString, &error);
    if (gif_ == nullptr) Fail(error);
    // Forces the GIF89a header, the version that defines the extensions written here.
    EGifSetGifVersion(gif_, true);
  }
  ~GifWriter() {
    if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
  }
  GifWriter(const GifWriter&) = delete;
  GifWriter& operator=(const GifWriter&) = delete;

  GifFileType* operator->() const { return gif_; }
  GifFileType* get() const { return gif_; }

  void Check(int result) const {
    if (result == GIF_ERROR) Fail(gif_->Error);
  }
  // gif_ is cleared first so the destructor does not close again, even when Fail throws; only the
  // destructor, run while an exception unwinds, closes without reporting errors.
  void Close() {
    int error = 0;
    GifFileType* gif = gif_;
    gif_ = nullptr;
    if (EGifCloseFile(gif, &error) == GIF_ERROR) Fail(error);
  }

 private:
  GifFileType* gif_ = nullptr;
};

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// giflib wants a table of 2, 4, ... 256 entries; the ones past the palette
// are black and no pixel uses them.
std::unique_ptr<ColorMapObject, MapDeleter> ColourTable(const std::vector<PaletteColour>& palette) {
  // For example 20 static and 236 optimised colours give 256; 70 colours give 128, the last 58 of
  // them black.
  int size = 2;
  while (size < static_cast<int>(palette.size())) size *= 2;
  std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < palette.size() && i < colours.size(); ++i)
    colours[i] = GifColorType{palette[i].R, palette[i].G, palette[i].B};
  std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(size, colours.data()));
  if (!map) Fail(E_GIF_ERR_NOT_ENOUGH_MEM);
  return map;
}

void RequireGifSize(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    throw SystemError("GIF: a picture of " + std::to_string(width) + " x " +
                      std::to_string(height) + " pixels cannot be written");
}

}  // namespace

std::string EncodeGifFile(const IndexedFrame& frame) {
  RequireGifSize(frame.Width, frame.Height);
  std::string out;
  GifWriter gif(out);
  // A null map means no global colour table, so the image descriptor follows the 13 header bytes;
  // the palette goes in the image's local table.
  gif.Check(EGifPutScreenDesc(gif.get(), frame.Width, frame.Height, 8, 0, nullptr));
  const auto table = ColourTable(frame.Palette);
  gif.Check(EGifPutImageDesc(gif.get(), 0, 0, frame.Width, frame.Height, false, table.get()));
  // giflib takes rows through a non-const pointer but only reads them.
  auto* row = const_cast<GifPixelType*>(frame.Indices.data());
  // Indices must hold Width x Height entries; each row starts Width entries after the one before.
  for (int y = 0; y < frame.Height; ++y, row += frame.Width)
    gif.Check(EGifPutLine(gif.get(), row, frame.Width));
  gif.Close();
  return out;
}

std::string ImageBlocksOf(const std::string& gifFile) {
  const std::size_t start = kHeaderAndScreenBytes;  // no global table: the image follows
  // Needs a byte past the first 13, the image separator ',' there and the trailer last; the result
  // runs from the separator up to, not including, the trailer.
  if (gifFile.size() < start + 1 || gifFile[start] != ',' || gifFile.back() != kGifTrailer)
    throw SystemError("GIF: unexpected encoder output");
  return gifFile.substr(start, gifFile.size() - 1 - start);
}

std::string GifFileStart(int width, int height, bool loopForever) {
  RequireGifSize(width, height);
  std::string out;
  GifWriter gif(out);
  gif.Check(EGifPutScreenDesc(gif.get(), width, height, 8, 0, nullptr));
  if (loopForever) {
    static const GifByteType kName[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType kLoop[] = {1, 0, 0};  // sub-block 1, loop count 0: for ever
    gif.Check(EGifPutExtensionLeader(gif.get(), APPLICATION_EXT_FUNC_CODE));
    gif.Check(EGifPutExtensionBlock(gif.get(), sizeof kName, kName));
    gif.Check(EGifPutExtensionBlock(gif.get(), sizeof kLoop, kLoop));
    gif.Check(EGifPutExtensionTrailer(gif.get()));
  }
  gif.Close();
  out.pop_back();  // the trailer, written by the close
  return out;
}

std::string GraphicControlExtension(std::uint16_t delayHundredths) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSAL_UNSPECIFIED;
  control.UserInputFlag = false;
  control.DelayTime = delayHundredths;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType body[4];
  EGifGCBToExtension(&control, body);
  // The extension introducer '!', the graphic control label and block size 4, then giflib's 4-byte
  // body: 8 bytes in all with the terminator.
  std::string bytes = {'!', static_cast<char>(GRAPHICS_EXT_FUNC_CODE), 4};
  bytes.append(reinterpret_cast<const char*>(body), sizeof body);
  bytes.push_back('\0');  // block terminator
  return bytes;
}

}  // namespace capture
