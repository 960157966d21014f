#pragma once
// Reads GIF files back with giflib's decoder, for the tests.
#include <cstdint>
#include <string>
#include <vector>

#include "simulator/capture/OctreeQuantiser.h"
#include "simulator/model/RgbImage.h"

namespace capture_test {

struct DecodedFrame {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int ColourCount = 0;  // entries of the frame's own colour table, 0 for none
  bool HasLoopExtension = false;
  int LoopCount = -1;
  bool HasControl = false;
  int Delay = -1, Disposal = -1, TransparentIndex = -2;
  bool UserInput = false;
  bool LoopBeforeControl = false;
  int ExtensionCount = 0;  // extension records before the frame, continuations included
  RgbImage Picture;        // the frame's pixels through its colour table
};

struct DecodedGif {
  std::string Problem;  // empty when giflib read the whole file
  std::string Version;  // "GIF87a" or "GIF89a"
  int ScreenWidth = 0, ScreenHeight = 0;
  bool HasGlobalColourTable = false;
  std::vector<DecodedFrame> Frames;
};

DecodedGif DecodeGif(const std::string& bytes);

}  // namespace capture_test
