#include "simulator/render/Textures.h"

#include <GL/gl.h>

#include "simulator/model/BitmapReader.h"

namespace {

// Whether OpenGL takes a level-0 RGBA picture of this size.
bool TextureSizeAccepted(std::int32_t width, std::int32_t height) {
  glTexImage2D(GL_PROXY_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  GLint acceptedWidth = 0;
  glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &acceptedWidth);
  return acceptedWidth != 0;
}

// Makes a new texture name into `name`, binds it with the wrap and filter
// settings, and uploads the file's picture when it is one.
void LoadTexture(std::uint32_t& name, const std::string& fileName) {
  // The new name first, so that it can never be the one given up.
  GLuint made = 0;
  glGenTextures(1, &made);
  if (name != 0) {
    const GLuint old = name;
    glDeleteTextures(1, &old);
  }
  name = made;
  glBindTexture(GL_TEXTURE_2D, made);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  const std::optional<RgbaImage> image = ReadBitmapRGBA(fileName);
  if (!image || !TextureSizeAccepted(image->Width, image->Height)) return;
  glTexImage2D(GL_TEXTURE_2D, 0, 4, image->Width, image->Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image->Pixels.data());
}

}  // namespace

void LoadGroundTexture(SimulationState& s, const std::string& fileName) {
  LoadTexture(s.GroundTexture, fileName);
}

void LoadLeafTexture(SimulationState& s, const std::string& fileName) {
  if (s.LeafTextureSlot < 0) s.LeafTextureSlot = 0;
  if (s.LeafTextureSlot < LeafTextureSlotCount) ++s.LeafTextureSlot;
  LoadTexture(s.LeafTextures[s.LeafTextureSlot], fileName);
}
