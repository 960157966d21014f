// A program of its own: it replaces the global operator new to count the
// allocations of a warm plant frame.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/BenchPlant.h"
#include "bench/BenchScene.h"
#include "simulator/render/PlantDrawing.h"
#include "simulator/render/ViewSetup.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The benchmark plant, about 5000 organs with leaves and flowers: the first
// two frames may allocate (the lists grow, the renderer compiles its
// shaders); from the third on the kept lists serve.
TEST(PlantDrawingAllocation, WarmFramesOfALargePlantAllocateNothing) {
  BenchScene scene = OpenBenchScene(320, 240);
  ASSERT_EQ(scene.Problem, "");
  SimulationState& s = *scene.State;
  ASSERT_GE(s.NodeCount, 4000);
  PlantFrameLists lists;
  long warm = 0;
  for (int frame = 1; frame <= 5; ++frame) {
    ClearFrame(s);
    ApplyViewTransform(s);
    if (frame >= 3) counting = true;
    DrawPlant(s, kBenchPlantTime, lists);
    counting = false;
    glFinish();
    if (frame >= 3) warm += allocations.exchange(0);
  }
  EXPECT_EQ(warm, 0);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Lists kept from a larger plant serve a smaller one, and the other way
// round, without a stale child.
TEST(PlantDrawingAllocation, KeptListsFollowThePlantAsItChanges) {
  BenchScene scene = OpenBenchScene(64, 64);
  ASSERT_EQ(scene.Problem, "");
  SimulationState& s = *scene.State;
  const int full = s.NodeCount;
  PlantFrameLists lists;
  for (const int count : {full, 3, 1, full}) {
    s.NodeCount = count;
    DrawPlant(s, kBenchPlantTime, lists);
    for (int n = 1; n <= count; ++n)
      for (const int c : lists.Children.Of(n)) {
        ASSERT_LE(c, count);
        ASSERT_EQ(s.Nodes[c].Parent, n);
      }
    EXPECT_TRUE(lists.Children.Of(count + 1).empty());
    EXPECT_EQ(lists.Matrices.Depth(), 1u);
  }
}

}  // namespace
