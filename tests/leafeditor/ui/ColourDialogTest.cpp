// The four colours of the view, chosen with the colour dialog.
#include <functional>

#include "tests/leafeditor/ui/EditorWindowFixture.h"

namespace {

struct ColourCase {
  const char* name;
  std::function<void(TForm1&)> open;  // the button or menu item
  RGBColor ViewSettings::*field;
  RGBColor initial;
  bool filled;  // the leaf colour shows only on filled triangles
  RGBColor chosen;
  // Where the colour shows and how it is drawn there (lit or not).
  std::function<QRect(const EditorWindowTest&)> where;
  RGBColor drawn;
};

class ViewColourCases : public EditorWindowTest, public ::testing::WithParamInterface<ColourCase> {
 protected:
  void SetUp() override {
    EditorWindowTest::SetUp();
    if (GetParam().filled) {
      form->Polygon1->trigger();
      // The first filled frame draws the axes with the normal of the outlines;
      // from the next on, with the last face normal sent.
      Frame();
    }
  }
  int Shown(const QImage& frame) const {
    const RGBColor& c = GetParam().drawn;
    return Count(frame, GetParam().where(*this), c.R, c.G, c.B, 3);
  }
};

TEST_P(ViewColourCases, OkSetsTheColourAndDrawsWithIt) {
  const ColourCase& c = GetParam();
  EXPECT_EQ(form->View().*c.field, c.initial);
  EXPECT_EQ(Shown(Frame()), 0);
  dialogs.ColorAnswers.push_back(c.chosen);
  c.open(*form);
  ASSERT_EQ(dialogs.Log.size(), 1u);
  EXPECT_EQ(dialogs.Log[0].Kind, "color");
  EXPECT_EQ(form->View().*c.field, c.chosen);
  EXPECT_GT(Shown(Frame()), 0);
}

TEST_P(ViewColourCases, CancelLeavesColourAndDrawingAsTheyWere) {
  const ColourCase& c = GetParam();
  const QImage before = Frame();
  dialogs.ColorAnswers.push_back(std::nullopt);
  c.open(*form);
  EXPECT_EQ(dialogs.Log.size(), 1u);
  EXPECT_EQ(form->View().*c.field, c.initial);
  EXPECT_EQ(Frame(), before);
}

QRect Corner(const EditorWindowTest&) { return {0, 0, 4, 4}; }

QRect LeftEdge(const EditorWindowTest& t) {
  const QPoint p = t.PixelOf(-0.33, 0.75, 0);
  return {p.x() - 1, p.y(), 3, 1};
}

QRect NumberOfPoint3(const EditorWindowTest& t) { return EditorWindowTest::NumberCell(t.PixelOf(0.33, 1, 0)); }

QRect InsideFirstTriangle(const EditorWindowTest& t) { return {t.PixelOf(-0.22, 0.83, 0), QSize(1, 1)}; }

INSTANTIATE_TEST_SUITE_P(
    EachColour, ViewColourCases,
    ::testing::Values(
        // The clear colour is not lit.
        ColourCase{"Background", [](TForm1& f) { f.SetBackgroundColor1->trigger(); }, &ViewSettings::BackgroundColor,
                   {0, 0, 0}, false, {0, 0, 255}, Corner, {0, 0, 255}},
        // Outlines and numbers face the eye: full colour.
        ColourCase{"Line", [](TForm1& f) { f.Setline1->trigger(); }, &ViewSettings::LineColor, {255, 255, 255},
                   false, {255, 0, 0}, LeftEdge, {255, 0, 0}},
        ColourCase{"Point", [](TForm1& f) { f.SetPointColor1->trigger(); }, &ViewSettings::PointColor,
                   {255, 255, 0}, false, {0, 255, 255}, NumberOfPoint3, {0, 255, 255}},
        // Filled triangles face away from the light: 0.7 of the colour.
        ColourCase{"Leaf", [](TForm1& f) { f.Button3->click(); }, &ViewSettings::LeafColor, {150, 255, 150}, true,
                   {0, 0, 255}, InsideFirstTriangle, {0, 0, 178}}),
    [](const ::testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

}  // namespace
