/*
 * Builds a palette for one picture by feeding its pixels, one run at a time, into an octree. Each
 * level splits colour space by one bit of each channel, high bits first. Leaves add up channel
 * sums and pixel counts. Whenever there are more leaves than allowed, the newest inner node of the
 * deepest level that has any is merged into a leaf, and later pixels stop at that level. Freed
 * nodes are reused through a free list. The palette is the rounded mean colour of each leaf that
 * holds pixels, in tree order.
 */
#include "simulator/capture/OctreeQuantiser.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace capture {
namespace {

constexpr int kDepth = 8;  // a node at depth 8 is one exact colour

int ChildIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b, int level) {
  const int shift = 7 - level;
  // The child index is bit 7 - level of each channel, with red highest: at level 0, the colour
  // (200, 100, 50) gives bits 1, 0, 0 and so child 4.
  return (r >> shift & 1) << 2 | (g >> shift & 1) << 1 | (b >> shift & 1);
}

class Octree {
 public:
  // A limit below 8 is raised to 8, and node 0 is the root.
  explicit Octree(int maxLeaves) : maxLeaves_(std::max(maxLeaves, 8)) {
    nodes_.reserve(4096);
    reducible_.fill(-1);
    NewNode(0);
  }

  void Add(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint64_t count) {
    std::int32_t n = 0;
    for (int level = 0;; ++level) {
      // After merges a leaf can sit above depth 8, so the walk stops at the first leaf it meets
      // and the colour is added to that leaf's sums.
      if (nodes_[n].Leaf) {
        Node& leaf = nodes_[n];
        leaf.SumR += r * count;
        leaf.SumG += g * count;
        leaf.SumB += b * count;
        leaf.Count += count;
        break;
      }
      const int c = ChildIndex(r, g, b, level);
      std::int32_t child = nodes_[n].Child[c];
      if (child < 0) {
        child = NewNode(level + 1);
        nodes_[n].Child[c] = child;
      }
      n = child;
    }
    // Reduction runs after the insertion and goes on until the leaves fit the limit or no level
    // from 1 to 7 has an inner node left to merge.
    while (leaves_ > maxLeaves_ && ReduceDeepest()) {
    }
  }

  std::vector<PaletteColour> Colours() const {
    std::vector<PaletteColour> colours;
    colours.reserve(static_cast<std::size_t>(leaves_));
    Collect(0, colours);
    return colours;
  }

 private:
  struct Node {
    std::array<std::int32_t, 8> Child;
    std::uint64_t SumR, SumG, SumB, Count;
    std::int32_t NextReducible;
    bool Leaf;
  };

  std::int32_t NewNode(int level) {
    std::int32_t n;
    if (!free_.empty()) {
      n = free_.back();
      free_.pop_back();
    } else {
      n = static_cast<std::int32_t>(nodes_.size());
      nodes_.emplace_back();
    }
    Node& node = nodes_[n];
    node.Child.fill(-1);
    node.SumR = node.SumG = node.SumB = node.Count = 0;
    // A node is a leaf when it is made at or below leafLevel_, which merges move up. Inner nodes
    // other than the root go onto the reducible list of their level, newest first.
    node.Leaf = level >= leafLevel_;
    node.NextReducible = -1;
    if (node.Leaf) {
      ++leaves_;
    } else if (level > 0) {
      node.NextReducible = reducible_[level];
      reducible_[level] = n;
    }
    return n;
  }

  // Merges the children of the most recent inner node of the deepest level
  // that has any; its children are all leaves. False when only the root is left.
  bool ReduceDeepest() {
    int level = kDepth - 1;
    while (level > 0 && reducible_[level] < 0) --level;
    // The root is never on a list, so merging stops once levels 1 to 7 are all empty.
    if (level == 0) return false;
    const std::int32_t n = reducible_[level];
    reducible_[level] = nodes_[n].NextReducible;
    int children = 0;
    for (std::int32_t& c : nodes_[n].Child) {
      if (c < 0) continue;
      const Node& child = nodes_[c];
      nodes_[n].SumR += child.SumR;
      nodes_[n].SumG += child.SumG;
      nodes_[n].SumB += child.SumB;
      nodes_[n].Count += child.Count;
      free_.push_back(c);
      c = -1;
      ++children;
    }
    nodes_[n].Leaf = true;
    // Merging a node with three children turns three leaves into one, so leaves_ falls by two. A
    // single child leaves the count unchanged.
    leaves_ -= children - 1;
    // No node deeper than the merged one's children is made from now on.
    leafLevel_ = std::min(leafLevel_, level + 1);
    return true;
  }

  void Collect(std::int32_t n, std::vector<PaletteColour>& colours) const {
    const Node& node = nodes_[n];
    if (node.Leaf) {
      if (node.Count == 0) return;
      // Adding half the count rounds the mean to the nearest value: a sum of 5 over a count of 2
      // gives (5 + 1) / 2 = 3.
      const std::uint64_t half = node.Count / 2;
      colours.push_back({static_cast<std::uint8_t>((node.SumR + half) / node.Count),
                         static_cast<std::uint8_t>((node.SumG + half) / node.Count),
                         static_cast<std::uint8_t>((node.SumB + half) / node.Count)});
      return;
    }
    for (std::int32_t c : node.Child)
      if (c >= 0) Collect(c, colours);
  }

  int maxLeaves_;
  int leaves_ = 0;
  int leafLevel_ = kDepth;
  std::vector<Node> nodes_;
  std::vector<std::int32_t> free_;
  std::array<std::int32_t, kDepth> reducible_{};
};

}  // namespace

std::vector<PaletteColour> OctreeColours(const RgbImage& image, int maxColours) {
  Octree tree(maxColours);
  const std::uint8_t* p = image.Pixels.data();
  // Trailing bytes that do not make a whole pixel are ignored.
  const std::uint8_t* end = p + image.Pixels.size() / 3 * 3;
  // Runs of one colour, common in rendered frames, go into the tree at once.
  while (p < end) {
    const std::uint8_t* run = p + 3;
    while (run < end && run[0] == p[0] && run[1] == p[1] && run[2] == p[2]) run += 3;
    // The run length in pixels: four equal pixels span 12 bytes and are added with a count of 4.
    tree.Add(p[0], p[1], p[2], static_cast<std::uint64_t>(run - p) / 3);
    p = run;
  }
  return tree.Colours();
}

}  // namespace capture
