#pragma once
// Texture objects from 24-bit BMP files, in the current rendering context.
//
// A file that ReadBitmapRGBA refuses, or a picture larger than OpenGL takes,
// uploads nothing: the texture name is still made and bound, and with no
// image it textures nothing, so the surfaces show their material colour. A
// file that ends early throws SystemError "Read beyond end of file" after the
// name is made, and uploads nothing either.
#include <string>

#include "simulator/model/SimulationState.h"

// Loads the file into a new GroundTexture. LeafTextureSlot does not change.
void LoadGroundTexture(SimulationState& s, const std::string& fileName);

// Advances LeafTextureSlot and loads the file into that slot's new texture.
// Past the last slot, slot 10 is loaded again, so the newest picture is still
// the one the leaves show. A slot loaded again gives up its earlier texture.
void LoadLeafTexture(SimulationState& s, const std::string& fileName);
