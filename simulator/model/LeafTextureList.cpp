/*
 * Holds the fixed table of fifteen leaf-texture captions and file names, in list order.
 */
#include "simulator/model/LeafTextureList.h"

namespace {

// The first item is the ground's grass picture.
const std::array<LeafTextureItem, LeafTextureItemCount> kItems{{
    {"Leaf Texture 1", "grass1.bmp"},
    {"Leaf Texture 2", "leaf.bmp"},
    {"Leaf Texture 3", "leaf3.bmp"},
    {"Leaf Texture 4", "leaf4.bmp"},
    {"Leaf Texture 5", "leaf5.bmp"},
    {"Leaf Texture 6", "leaf6.bmp"},
    {"Leaf Texture 7", "leaf7.bmp"},
    {"Leaf Texture 8", "leaf8.bmp"},
    {"Leaf Texture 9", "leaf9.bmp"},
    {"Leaf Texture 10", "leaf10.bmp"},
    {"Leaf Texture 11", "leaf11.bmp"},
    {"Leaf Texture 12", "soybean1.bmp"},
    {"Leaf Texture 13", "rubber1.bmp"},
    {"Leaf Texture 14", "rubber2.bmp"},
    {"Leaf Texture 15", "rubber3.bmp"},
}};

}  // namespace

// Returns the same static array on every call, so callers can index it 0 to 14 in the order the
// list shows.
const std::array<LeafTextureItem, LeafTextureItemCount>& LeafTextureItems() { return kItems; }
