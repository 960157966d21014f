#pragma once
// The built-in leaf textures of the "Material" page's texture list: item
// captions and the files they load from the current folder.
#include <array>

struct LeafTextureItem {
  const char* Caption;
  const char* File;
};

constexpr int LeafTextureItemCount = 15;

const std::array<LeafTextureItem, LeafTextureItemCount>& LeafTextureItems();
