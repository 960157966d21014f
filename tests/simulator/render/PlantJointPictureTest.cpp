// The plant drawing leaves out what a parent hides of its child's joint, and
// nothing else: a two-node plant looks, from every side, like the same two
// segments tessellated in full by quadrics.
#include "simulator/render/PlantDrawing.h"

#include "tests/simulator/render/RenderTestSupport.h"
#include "tests/support/QuadricSegment.h"

namespace {

constexpr float kChildTurn = 30;
constexpr double kRootRadius = 0.54, kRootLength = 3;    // 0.1 x 6 x 0.9, 1.5 x 2 / 1
constexpr double kChildRadius = 0.486, kChildLength = 1.5;  // 0.1 x 6 x 0.81, 1.5 x 2 / 2

class PlantJointPictureTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    PlantNode& root = s_->Nodes[1];
    root = PlantNode{};
    root.Kind = 'I';
    root.Level = 1;
    PlantNode& child = s_->Nodes[2];
    child = PlantNode{};
    child.Kind = 'I';
    child.Parent = 1;
    child.Level = 2;
    child.Turn = kChildTurn;
    s_->NodeCount = 2;
    s_->MainStemCount = 1;
    s_->MaxLevel = 2;
    s_->InternodeGrowth = {0, 10, 0, 0};  // a growth factor of 1 at every age
    s_->Sliders.TrackBar19 = 150;         // NodeLength 1.5
    s_->Sliders.TrackBar20 = 60;          // NodeDiameter 6
    s_->PlantScale = 1;
    s_->TranslationY = 2;
  }

  static void Segment(double radius, double length) {
    DrawQuadricSegment(radius, length);
  }

  Picture Quadrics() {
    ClearFrame(*s_);
    ApplyViewTransform(*s_);
    const ColorTriple& c = s_->ColorTable[InternodeColor];
    const GLfloat colour[4] = {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, 1};
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, colour);
    glTranslatef(0, -5, 0);  // the plant's base, at PlantScale 1
    glTranslatef(0, static_cast<float>(kRootLength), 0);
    Segment(kRootRadius, kRootLength);
    glTranslatef(0, -0.075f, 0);
    glRotatef(kChildTurn, 0, 0, 1);  // age 0 before its birth: no bend
    glTranslatef(0, static_cast<float>(kChildLength), 0);
    Segment(kChildRadius, kChildLength);
    return Read();
  }

  Picture Drawn() {
    ClearFrame(*s_);
    ApplyViewTransform(*s_);
    DrawPlant(*s_, 1);
    return Read();
  }
};

TEST_F(PlantJointPictureTest, LooksLikeTheFullQuadricsFromEverySide) {
  // Among them: into the root's open base from below, and down on the joint.
  for (const double rotationX : {-80.0, -40.0, 0.0, 40.0, 80.0})
    for (const double rotationY : {0.0, 120.0}) {
      s_->RotationX = rotationX;
      s_->RotationY = rotationY;
      const Picture expected = Quadrics();
      const int covered = Covered(expected);
      EXPECT_GT(covered, 300) << rotationX << " " << rotationY;
      EXPECT_LE(Drawn().DifferingPixels(expected), covered / 100 + 2)
          << rotationX << " " << rotationY;
    }
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

}  // namespace
