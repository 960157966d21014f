/*
 * Tests the ground and leaf texture loaders against a live GL context from RenderTest. Each test
 * writes BMP files into a folder of its own, loads them into the simulation state, and reads level
 * 0 back from GL with ImageOf. The tests cover the pixel order and sampling settings, and files
 * that are refused or cut short, which still leave a named texture with no image. They also cover
 * the leaf slot counter, which advances up to LeafTextureSlotCount and then keeps reusing the last
 * slot, deleting the texture that slot held.
 */
#include "simulator/render/Textures.h"

#include <filesystem>
#include <string>
#include <vector>

#include "common/text/SystemError.h"
#include "tests/simulator/render/RenderTestSupport.h"
#include "tests/simulator/render/TestBitmaps.h"

namespace {

namespace fs = std::filesystem;

class TexturesTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The folder is named after the running test, and remove_all clears what an earlier run left
    // there, so tests never read each other's files.
    dir_ = fs::path(::testing::TempDir()) /
           ("textures_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  struct Level0 {
    GLint width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
  };
  // Binds the texture and leaves it bound. A texture with no image reports width 0, which leaves
  // the buffer empty, so glGetTexImage is skipped.
  static Level0 ImageOf(std::uint32_t texture) {
    glBindTexture(GL_TEXTURE_2D, texture);
    Level0 image;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &image.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &image.height);
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    if (!image.rgba.empty()) {
      // Rows are read back with no padding between them, matching the width * height * 4 buffer.
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    }
    return image;
  }

  fs::path dir_;
};

// The picture's top row is the texture's first row, R, G, B in that order,
// alpha 0; repeat wrapping, linear magnification, nearest minification.
TEST_F(TexturesTest, GroundTextureHoldsThePictureTopRowFirst) {
  // Pixel (x, y) gets green 100 + y, so finding green 100 in texture row 0 shows the picture's top
  // row was uploaded first.
  WriteBmp(dir_ / "g.bmp", {4, 2}, [](int x, int y) { return Rgb24(10 + x, 100 + y, 200); });
  LoadGroundTexture(*s_, File("g.bmp"));
  ASSERT_NE(s_->GroundTexture, 0u);
  // Loading the ground texture leaves the leaf slot counter at 0.
  EXPECT_EQ(s_->LeafTextureSlot, 0);
  const Level0 image = ImageOf(s_->GroundTexture);
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const std::uint8_t* p = &image.rgba[(y * 4 + x) * 4];
      EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}),
                (std::vector<int>{10 + x, 100 + y, 200, 0}))
          << x << ", " << y;
    }
  GLint value = 0;
  const std::pair<GLenum, GLint> parameters[] = {{GL_TEXTURE_WRAP_S, GL_REPEAT},
                                                 {GL_TEXTURE_WRAP_T, GL_REPEAT},
                                                 {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                                                 {GL_TEXTURE_MIN_FILTER, GL_NEAREST}};
  for (const auto& [name, expected] : parameters) {
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    EXPECT_EQ(value, expected) << name;
  }
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// A file that is refused still gets its texture name, bound, but no image.
TEST_F(TexturesTest, RefusedFilesUploadNothing) {
  struct Case {
    const char* name;
    BmpLayout layout;
    bool write = true;
  };
  // The missing file is never written. The last case's width of 40000 is more than the GL texture
  // size limit the test name refers to.
  const Case cases[] = {
      {"missing.bmp", {}, false},
      {"signature.bmp", {.signature = false}},
      {"eight-bit.bmp", {.bitsPerPixel = 8}},
      {"compressed.bmp", {.compression = 1}},
      {"wider-than-opengl-takes.bmp", {.width = 40000, .height = 1}},
  };
  for (const Case& c : cases) {
    if (c.write) WriteBmp(dir_ / c.name, c.layout, [](int, int) { return Rgb24(1, 2, 3); });
    // A fresh state for each case, so the ground name and leaf slot start over every time.
    auto s = MakeSimulationState();
    LoadGroundTexture(*s, File(c.name));
    EXPECT_NE(s->GroundTexture, 0u) << c.name;
    GLint bound = 0;
    // Read before ImageOf, which binds the texture itself, so this checks the binding the loader
    // left.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<std::uint32_t>(bound), s->GroundTexture) << c.name;
    EXPECT_EQ(ImageOf(s->GroundTexture).width, 0) << c.name;

    LoadLeafTexture(*s, File(c.name));
    EXPECT_EQ(s->LeafTextureSlot, 1) << c.name << ": the slot still advances";
    EXPECT_NE(s->LeafTextures[1], 0u) << c.name;
    EXPECT_EQ(ImageOf(s->LeafTextures[1]).width, 0) << c.name;
    EXPECT_EQ(GlErrors(), std::vector<GLenum>{}) << c.name;
  }
}

TEST_F(TexturesTest, AFileCutShortReportsAndUploadsNothing) {
  // A 4-by-4 picture needs 4 rows of 12 bytes, 48 in all. Keeping 54 + 20 bytes leaves the header
  // whole and the pixels cut off partway through.
  WriteBmp(dir_ / "short.bmp", {.width = 4, .height = 4, .keepBytes = 54 + 20},
           [](int, int) { return Rgb24(9, 9, 9); });
  try {
    LoadLeafTexture(*s_, File("short.bmp"));
    // Reached only if the load returns without throwing.
    FAIL() << "no error";
  } catch (const SystemError& e) {
    EXPECT_STREQ(e.what(), "Read beyond end of file");
  }
  EXPECT_EQ(s_->LeafTextureSlot, 1);
  EXPECT_NE(s_->LeafTextures[1], 0u);
  EXPECT_EQ(ImageOf(s_->LeafTextures[1]).width, 0);
}

// Slot 1 then 2 and on; past slot 10 the newest picture lands in slot 10,
// and nothing past the table is written.
TEST_F(TexturesTest, LeafSlotsAdvanceAndStopAtTheLastSlot) {
  // Leaf k is plain red 10k, which tells each slot's picture apart. Twelve loads go two past the
  // last slot.
  for (int k = 1; k <= 12; ++k)
    WritePlainBmp(dir_ / ("leaf" + std::to_string(k) + ".bmp"), 2, 2, Rgb24(k * 10, 0, 0));
  // The ground texture and the colour table are kept to check that the leaf loads leave them
  // unchanged.
  LoadGroundTexture(*s_, File("leaf1.bmp"));
  const std::uint32_t ground = s_->GroundTexture;
  const ColorTableArray colours = s_->ColorTable;
  std::vector<std::uint32_t> names;
  for (int k = 1; k <= 12; ++k) {
    LoadLeafTexture(*s_, File("leaf" + std::to_string(k) + ".bmp"));
    // Loads 11 and 12 stay at slot LeafTextureSlotCount instead of moving past the table.
    EXPECT_EQ(s_->LeafTextureSlot, std::min(k, LeafTextureSlotCount)) << "load " << k;
    // names[9], names[10] and names[11] are the textures from loads 10, 11 and 12, all of which
    // went into slot 10.
    names.push_back(s_->LeafTextures[s_->LeafTextureSlot]);
  }
  for (int slot = 1; slot <= 9; ++slot) {
    const Level0 image = ImageOf(s_->LeafTextures[slot]);
    ASSERT_EQ(image.width, 2) << slot;
    // The first byte is red, and slot k holds leaf k, whose red is 10k.
    EXPECT_EQ(image.rgba[0], slot * 10) << slot;
  }
  const Level0 last = ImageOf(s_->LeafTextures[10]);
  ASSERT_EQ(last.width, 2);
  EXPECT_EQ(last.rgba[0], 120) << "slot 10 shows the newest picture";
  // A slot loaded again gives up the texture it held.
  EXPECT_FALSE(glIsTexture(names[9]));
  // The textures from loads 10 and 11 no longer exist: each was deleted when slot 10 was loaded
  // again.
  EXPECT_FALSE(glIsTexture(names[10]));
  EXPECT_TRUE(glIsTexture(names[11]));
  EXPECT_EQ(s_->GroundTexture, ground);
  EXPECT_EQ(ImageOf(ground).rgba[0], 10);
  EXPECT_EQ(s_->ColorTable[InternodeColor].R, colours[InternodeColor].R);
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// A choice in the texture list resets the slot to 1 before it loads, so the
// list's pictures always land in slot 2.
TEST_F(TexturesTest, LoadingFromSlotOneFillsSlotTwo) {
  WritePlainBmp(dir_ / "a.bmp", 2, 2, Rgb24(0, 77, 0));
  for (int i = 0; i < 3; ++i) {
    // Setting the slot back before each load means every load lands in slot 2.
    s_->LeafTextureSlot = 1;
    LoadLeafTexture(*s_, File("a.bmp"));
    EXPECT_EQ(s_->LeafTextureSlot, 2);
    EXPECT_EQ(ImageOf(s_->LeafTextures[2]).rgba[1], 77);
  }
  // Slot 1 never receives a texture, because a load that starts from slot 1 advances to slot 2
  // first.
  EXPECT_EQ(s_->LeafTextures[1], 0u);
}

}  // namespace
