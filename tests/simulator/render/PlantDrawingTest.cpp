#include "simulator/render/PlantDrawing.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/simulator/render/RenderTestSupport.h"

namespace {

struct NodeSpec {
  char kind;
  int parent;
  int level;
  float turn = 0;
  float roll = 0;
  bool leaf = false;
  bool flower = false;
};

// A growth function whose value is `size` x 30 at every age (slope 0).
GrowthCurve Constant(double size) { return {0, size * 10, 0, 0}; }

class PlantDrawingTest : public RenderTest {
 protected:
  void SetPlant(const std::vector<NodeSpec>& nodes, int mainStem) {
    int maxLevel = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      PlantNode& n = s_->Nodes[i + 1];
      n = PlantNode{};
      n.Kind = nodes[i].kind;
      n.Parent = nodes[i].parent;
      n.Level = nodes[i].level;
      n.Turn = nodes[i].turn;
      n.Roll = nodes[i].roll;
      n.HasLeaf = nodes[i].leaf;
      n.HasFlower = nodes[i].flower;
      maxLevel = std::max(maxLevel, nodes[i].level);
    }
    s_->NodeCount = static_cast<int>(nodes.size());
    s_->MainStemCount = mainStem;
    s_->MaxLevel = maxLevel;
  }

  // A main stem of `count` internodes, each child turned by `turn`.
  void SetMainStem(int count, float turn) {
    std::vector<NodeSpec> nodes;
    for (int k = 1; k <= count; ++k) nodes.push_back({'I', k - 1, k, k == 1 ? 0 : turn});
    SetPlant(nodes, count);
  }

  Picture PlantFrame(double t) {
    ClearFrame(*s_);
    ApplyViewTransform(*s_);
    DrawPlant(*s_, t);
    return Read();
  }


  // OpenGL's own model-view := the view, then the plant's scale and offset:
  // the frame of node 1's base, for working out where things must appear.
  void LoadPlantBase() {
    ApplyViewTransform(*s_);
    glScalef(s_->PlantScale, s_->PlantScale, s_->PlantScale);
    glTranslatef(0, -5, 0);
  }
};

// Some lit shade of a stem, anywhere in the 3 x 3 pixels around a point.
bool StemNear(const Picture& p, const WindowPoint& w, bool (*hue)(const Rgb&) = Stemlike) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (hue(p.At(w.px() + dx, w.py() + dy))) return true;
  return false;
}

TEST_F(PlantDrawingTest, APlantAppearsAndGrowsOnceItsGrowthFunctionIsStored) {
  SetMainStem(5, 0.02f);
  s_->Sliders.TrackBar20 = 30;  // a stem a few pixels wide
  s_->PlantScale = 1;
  s_->TranslationY = 2;
  s_->TranslationZ = -10;
  // At program start every growth function is 0: nothing shows at any time.
  EXPECT_EQ(Covered(PlantFrame(60)), 0);

  s_->InternodeGrowth = {0, 5, 0.5, 20};
  const int atZero = Covered(PlantFrame(0));
  const int atThirty = Covered(PlantFrame(30));
  const Picture grown = PlantFrame(60);
  EXPECT_EQ(atZero, 0) << "at age 0 the logistic term is 1 / (1 + e^10)";
  EXPECT_GT(atThirty, 250);
  EXPECT_GT(Covered(grown), atThirty * 5 / 4);
  // The stem rises from the plant's base at the ground's centre.
  LoadPlantBase();
  const WindowPoint base = Project(0, 0.3, 0);
  EXPECT_TRUE(StemNear(grown, base)) << grown.At(base.px(), base.py());
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// Before its birth an organ is drawn at its age-0 size, not at size 0, and
// every time up to the first birth gives that same picture.
TEST_F(PlantDrawingTest, BeforeBirthTheOrgansShowTheirAgeZeroSize) {
  SetMainStem(5, 0.02f);
  s_->Sliders.TrackBar20 = 30;
  s_->InternodeGrowth = {0, 5, 0.1, 5};  // age 0: 30 / (1 + e^0.5) / 30 = 0.38
  s_->PlantScale = 1;
  s_->TranslationY = 2;
  s_->TranslationZ = -10;
  const Picture early = PlantFrame(1);
  EXPECT_GT(Covered(early), 120);
  EXPECT_EQ(early.DifferingPixels(PlantFrame(8)), 0) << "node 1 is born at 1 x 5 + 3";
  EXPECT_GT(Covered(PlantFrame(40)), Covered(early));
}

TEST_F(PlantDrawingTest, SlidersTakeEffectAtTheNextFrame) {
  SetMainStem(5, 0.02f);
  s_->InternodeGrowth = Constant(1);
  s_->Sliders.TrackBar20 = 20;
  const int plain = Covered(PlantFrame(50));
  struct Case {
    const char* name;
    int SliderMirrors::*slider;
    int position;
    bool more;
  };
  const Case cases[] = {{"diameter", &SliderMirrors::TrackBar20, 40, true},
                        {"diameter reduce", &SliderMirrors::TrackBar15, 50, false},
                        {"stem length", &SliderMirrors::TrackBar19, 60, true},
                        {"length reduce", &SliderMirrors::TrackBar34, 60, false}};
  for (const Case& c : cases) {
    const SliderMirrors before = s_->Sliders;
    s_->Sliders.*c.slider = c.position;
    const int changed = Covered(PlantFrame(50));
    if (c.more)
      EXPECT_GT(changed, plain + 20) << c.name;
    else
      EXPECT_LT(changed, plain - 20) << c.name;
    s_->Sliders = before;
  }
}

TEST_F(PlantDrawingTest, EmptyTablesAndOrphansDrawNothing) {
  s_->InternodeGrowth = Constant(1);
  s_->Sliders.TrackBar20 = 30;
  SetPlant({}, 0);
  EXPECT_EQ(Covered(PlantFrame(20)), 0);

  SetPlant({{'I', 0, 1}}, 1);
  const Picture alone = PlantFrame(20);
  EXPECT_GT(Covered(alone), 0);
  // Node 2 has no parent: however big, it is in no child list.
  SetPlant({{'I', 0, 1}, {'I', 0, 1, 40}}, 1);
  EXPECT_EQ(PlantFrame(20).DifferingPixels(alone), 0);
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
  // Level 0 makes MaxLevel / Level infinite: degenerate geometry, no harm.
  SetPlant({{'I', 0, 0}, {'I', 1, 1, 20}}, 1);
  PlantFrame(20);
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
}

// Twenty levels need 42 entries of OpenGL's 32-entry stack if pushed there.
// Every joint of a curling stem lies where the chain of its transforms puts
// it, worked out on OpenGL's matrix without any push.
TEST_F(PlantDrawingTest, TwentyLevelsDrawEveryJointInPlace) {
  constexpr int kLevels = 20;
  constexpr float kTurn = 7;
  SetMainStem(kLevels, kTurn);
  s_->InternodeGrowth = Constant(1);  // gI = 1 at every age
  s_->Sliders.TrackBar19 = 12;        // NodeLength 0.12
  s_->Sliders.TrackBar20 = 20;        // NodeDiameter 2
  s_->Sliders.TrackBar15 = 100;       // no thinning with depth
  s_->TranslationY = -1;
  s_->TranslationZ = -10;
  const double t = 1;  // before every birth: age 0, so no bend

  glMatrixMode(GL_MODELVIEW);
  GLint depthBefore = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
  const Picture p = PlantFrame(t);
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
  GLint depthAfter = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
  EXPECT_EQ(depthAfter, depthBefore);

  LoadPlantBase();
  std::vector<WindowPoint> joints;
  for (int level = 1; level <= kLevels; ++level) {
    glTranslatef(0, static_cast<float>(0.12 * kLevels / level), 0);
    joints.push_back(Project(0, 0, 0));
    glTranslatef(0, -0.075f, 0);
    glRotatef(kTurn, 0, 0, 1);
  }
  for (int level = 1; level <= kLevels; ++level)
    EXPECT_TRUE(StemNear(p, joints[level - 1]))
        << "joint " << level << " at " << joints[level - 1].x << ", " << joints[level - 1].y;
  // The stem curls to the left (positive turns); its mirror image is empty.
  const WindowPoint tip = joints.back();
  ASSERT_LT(tip.x, kCanvas / 2 - 20);
  EXPECT_EQ(p.At(kCanvas - tip.px(), tip.py()), Rgb{});

  // The same picture with all but two entries of OpenGL's stack taken.
  GLint maxDepth = 0;
  glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &maxDepth);
  for (int i = 1; i < maxDepth - 2; ++i) glPushMatrix();
  EXPECT_EQ(PlantFrame(t).DifferingPixels(p), 0);
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
  for (int i = 1; i < maxDepth - 2; ++i) glPopMatrix();
}

TEST_F(PlantDrawingTest, DrawPlantLeavesTheModelViewMatrixAsItFoundIt) {
  SetMainStem(6, 10);
  s_->InternodeGrowth = Constant(1);
  s_->Nodes[3].HasLeaf = true;
  s_->Nodes[4].HasFlower = true;
  s_->Nodes[4].Turn = -5;
  ApplyViewTransform(*s_);
  glRotatef(33, 0, 1, 0);
  GLfloat before[16], after[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, before);
  DrawPlant(*s_, 40);
  glGetFloatv(GL_MODELVIEW_MATRIX, after);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(before[i], after[i]) << i;
}

// Twelve petioles on one internode, fanned round: all twelve are drawn, the
// two beyond the ten child slots included, each in the petiole colour.
TEST_F(PlantDrawingTest, EveryChildIsDrawnEvenBeyondTenOfOneNode) {
  std::vector<NodeSpec> nodes = {{'I', 0, 1}};
  std::vector<float> turns;
  for (int k = 0; k < 12; ++k) {
    turns.push_back(-165.0f + 30.0f * k);
    nodes.push_back({'P', 1, 2, turns.back()});
  }
  SetPlant(nodes, 1);
  s_->InternodeGrowth = Constant(1);
  s_->PetioleGrowth = Constant(1);
  s_->PetioleBitAngle = 0;
  s_->ColorTable[PetioleColor] = {50, 50, 255};
  s_->Sliders.TrackBar22 = 150;  // PetioleLength 1.5
  s_->Sliders.TrackBar20 = 30;
  s_->TranslationY = 1;
  s_->TranslationZ = -8;
  const Picture p = PlantFrame(1);
  EXPECT_EQ(GlErrors(), std::vector<GLenum>{});
  EXPECT_EQ(s_->Nodes[1].ChildCount, MaxChildren);

  const double internode = 0.35 * 2 / 1;  // NodeLength x M / L
  const double petiole = 1.5 * 2 / 2;
  for (std::size_t k = 0; k < turns.size(); ++k) {
    LoadPlantBase();
    glTranslatef(0, static_cast<float>(internode - 0.075), 0);
    glRotatef(turns[k], 0, 0, 1);
    const WindowPoint w = Project(0, 0.8 * petiole, 0);
    EXPECT_TRUE(StemNear(p, w, Bluish)) << "child " << k + 2 << " turned " << turns[k] << ": "
                                        << p.At(w.px(), w.py());
  }
}

// A leaf or flower turns its node's frame, and its children grow in the
// turned frame; a leaf also moves them out by its offset.
TEST_F(PlantDrawingTest, LeafAndFlowerOrientationStaysInForceForTheChildren) {
  struct Case {
    const char* name;
    bool leaf, flower;
    float turn, roll;
  };
  const Case cases[] = {
      {"no organ", false, false, -1, 1},      {"leaf, turn < 0", true, false, -1, 0},
      {"leaf, turn > 0", true, false, 1, 0},  {"leaf, turn > 0, roll", true, false, 1, 1},
      {"flower, turn < 0, roll", false, true, -1, 1},
  };
  s_->InternodeGrowth = Constant(1);
  s_->Sliders.TrackBar20 = 20;
  s_->Sliders.TrackBar19 = 50;
  s_->RotationX = 25;
  s_->RotationY = 40;
  s_->PlantScale = 1;
  s_->TranslationY = 4;
  s_->TranslationZ = -6;
  const float childTurn = 50;
  const double base = 0.5 * 2 / 1, child = 0.5 * 2 / 2;
  const double offset = 0.095 * 2 * 0.9;  // NodeDiameter x gI x dI
  std::vector<WindowPoint> tips;
  for (const Case& c : cases) {
    SetPlant({{'I', 0, 1, c.turn, c.roll, c.leaf, c.flower}, {'I', 1, 2, childTurn}}, 1);
    const Picture p = PlantFrame(1);
    LoadPlantBase();
    glTranslatef(0, static_cast<float>(base), 0);
    if (c.leaf || c.flower) {
      if (c.turn < 0) {
        glRotatef(135, 1, 0, 0);
        glRotatef(-90, 0, 1, 0);
        glRotatef(135, 0, 0, 1);
      } else {
        glRotatef(-60, 1, 0, 0);
        glRotatef(90, 0, 1, 0);
        glRotatef(60, 0, 0, 1);
      }
      if (c.roll > 0) glRotatef(180, 0, 1, 0);
    }
    if (c.leaf) glTranslatef(0, static_cast<float>(offset), 0);
    glTranslatef(0, -0.075f, 0);
    glRotatef(childTurn, 0, 0, 1);
    tips.push_back(Project(0, 0.9 * child, 0));
    EXPECT_TRUE(StemNear(p, tips.back())) << c.name;
    if (tips.size() > 1) {
      const WindowPoint& plain = tips.front();
      EXPECT_FALSE(StemNear(p, plain)) << c.name << ": the child must have turned away";
    }
  }
}

}  // namespace
