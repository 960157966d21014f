#pragma once
// Writes 24-bit uncompressed BMP files (bottom-up rows, BGR, 4-byte padded),
// the format ReadBitmapRGBA reads back.
#include <string>

#include "simulator/model/RgbImage.h"

// The whole file's bytes. An empty picture gives a valid header with no rows.
std::string EncodeBitmap24(const RgbImage& image);

// Replaces the file whole or not at all; throws SystemError
// "Cannot create file <path>" when it cannot.
void SaveBitmap24(const std::string& path, const RgbImage& image);
