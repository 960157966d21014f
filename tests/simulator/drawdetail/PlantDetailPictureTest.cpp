// The benchmark plant drawn by size on screen against the plain drawing, which
// tessellates every organ in full, from several views: the pictures agree
// and our frame sends far fewer triangles.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>

#include "bench/BenchPlant.h"
#include "bench/BenchScene.h"
#include "bench/FrameComparison.h"
#include "bench/PlainPlantDrawing.h"
#include "bench/TriangleQuery.h"
#include "tests/support/QuadricSegment.h"
#include "simulator/render/PlantDrawing.h"
#include "simulator/render/Textures.h"
#include "simulator/render/ViewSetup.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

struct View {
  const char* name;
  double translationY, translationZ, rotationX, rotationY, zoom;
};

class PlantDetailPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = OpenBenchScene(kWidth, kHeight);
    ASSERT_EQ(scene_.Problem, "");
    query_ = std::make_unique<TriangleQuery>();
    // A warm-up frame, so that both drawings start from the material state
    // (the surfaces' specular colour) that a running viewer has.
    DrawFrame(false);
  }

  void Look(const View& v) {
    SimulationState& s = *scene_.State;
    s.TranslationY = v.translationY;
    s.TranslationZ = v.translationZ;
    s.RotationX = v.rotationX;
    s.RotationY = v.rotationY;
    Reproject(v.zoom, kWidth, kHeight);
  }

  void ExpectPicturesAgree(const char* name) {
    const auto plain = DrawFrame(false);
    const auto ours = DrawFrame(true);
    const FrameDifference d = CompareFrames(plain, ours, 3);
    EXPECT_LE(d.Differing, d.Pixels / 100) << name << ": " << DescribeDifference(d, 3);
    EXPECT_LE(d.BeyondTolerance, d.Pixels / 1000) << name << ": " << DescribeDifference(d, 3);
  }

  // The frame's picture and the triangles it sent (-1: not counted).
  std::vector<std::uint8_t> DrawFrame(bool ours, long long* triangles = nullptr) {
    SimulationState& s = *scene_.State;
    ClearFrame(s);
    ApplyViewTransform(s);
    if (triangles) query_->Begin();
    long long quads = 0;
    if (ours)
      DrawPlant(s, kBenchPlantTime, lists_);
    else
      quads = DrawPlainPlant(s, kBenchPlantTime, lists_.Clock) * kQuadricSegmentQuads;
    if (triangles) *triangles = query_->End(quads);
    return scene_.Canvas->Read();
  }

  BenchScene scene_;
  std::unique_ptr<TriangleQuery> query_;
  PlantFrameLists lists_;
};

// The benchmark's own view first; then nearer, farther, from above and from
// the side, and zoomed in, where the segments are a few pixels wide; far and
// far away, where leaves and petals are drawn coarser.
TEST_F(PlantDetailPictureTest, PicturesAgreeWithTheFullTessellationFromEveryView) {
  const double zoom = scene_.State->Zoom;
  const View views[] = {
      {"benchmark", -3, -14, 0, 0, zoom}, {"nearer", -1, -6, 0, 0, zoom},
      {"farther", -3, -30, 0, 0, zoom},   {"from above", -1, -14, 60, 30, zoom},
      {"from the side", -3, -14, 10, 90, zoom}, {"zoomed in", -5, -14, 0, 45, 15},
      {"far", -3, -60, 0, 0, zoom},       {"far away", -3, -120, 0, 0, zoom},
  };
  for (const View& v : views) {
    Look(v);
    ExpectPicturesAgree(v.name);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

std::uint32_t FixedClock() { return 12'345'678; }

// Textured leaves turned by the wind, the coarse meshes' texture coordinates
// and the back pass's one coordinate showing; one fixed clock gives both
// drawings the same turns.
TEST_F(PlantDetailPictureTest, TexturedLeavesInTheWindAgreeWithTheFullTessellation) {
  SimulationState& s = *scene_.State;
  LoadLeafTexture(s, SYLVORA_SOURCE_DIR "/data/leaf.bmp");
  s.TextureOn = true;
  s.Sliders.TrackBar30 = 5;
  lists_.Clock = FixedClock;
  const double zoom = s.Zoom;
  const View views[] = {{"benchmark", -3, -14, 0, 0, zoom}, {"nearer", -1, -6, 20, 60, zoom}};
  for (const View& v : views) {
    Look(v);
    DrawFrame(false);  // the texture's first use
    ExpectPicturesAgree(v.name);
  }
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Ours sends every leaf and flower triangle once, in the winding that faces
// the eye, which is already a sixth of the plain triangles; the stems add
// little.
TEST_F(PlantDetailPictureTest, TheBenchmarkViewSendsAtMostAFifthOfThePlainTriangles) {
  long long plain = 0, ours = 0;
  DrawFrame(false, &plain);
  DrawFrame(true, &ours);
  if (plain < 0) GTEST_SKIP() << "no primitives query";
  EXPECT_GT(plain, 4'000'000);
  EXPECT_LE(ours * 100, plain * 20) << ours << " of " << plain;
  // What the drawing counts of its leaves and petals is part of what it sent.
  EXPECT_GT(lists_.LeafTriangles, 0);
  EXPECT_GT(lists_.PetalTriangles, 0);
  EXPECT_LT(lists_.LeafTriangles + lists_.PetalTriangles, ours);
}

// Far away, where a leaf spans a few pixels, coarse leaves and petals bring
// the frame to 7 % of the plain triangles; the full meshes would send a
// quarter.
TEST_F(PlantDetailPictureTest, AFarAwayPlantSendsAtMostSevenPercentOfThePlainTriangles) {
  Look({"far away", -3, -120, 0, 0, scene_.State->Zoom});
  long long plain = 0, ours = 0;
  DrawFrame(false, &plain);
  DrawFrame(true, &ours);
  if (plain < 0) GTEST_SKIP() << "no primitives query";
  EXPECT_GT(plain, 4'000'000);
  EXPECT_LE(ours * 100, plain * 7) << ours << " of " << plain << ", leaves "
                                    << lists_.LeafTriangles << ", petals "
                                    << lists_.PetalTriangles;
}

}  // namespace
