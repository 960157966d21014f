// "Material" page: the colour editor's chain of scroll bars, spin edits,
// swatches and organ buttons, and the leaf texture controls with their slots.
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QLineEdit>

#include <GL/gl.h>

#include "common/vcl/Strings.h"
#include "simulator/model/LeafTextureList.h"
#include "tests/simulator/render/TestBitmaps.h"
#include "tests/simulator/ui/SylvoraFixture.h"
#include "tests/support/FocusOut.h"

namespace {

RGBColor Of(const ColorTriple& c) { return {c.R, c.G, c.B}; }

std::string Text(const RGBColor& c) {
  return std::to_string(c.R) + "," + std::to_string(c.G) + "," + std::to_string(c.B);
}

}  // namespace

class MaterialPageTest : public SylvoraFixture {
 protected:
  void SetUp() override {
    SylvoraFixture::SetUp();
    StartWithFiles();
    ClickTab(5);
  }

  RGBColor Bars() {
    TForm2& w = form2();
    return {w.ScrollBar1->Position(), w.ScrollBar2->Position(), w.ScrollBar3->Position()};
  }
  RGBColor Spins() {
    TForm2& w = form2();
    return {w.SpinEdit2->Value(), w.SpinEdit3->Value(), w.SpinEdit4->Value()};
  }
  RGBColor Entry(ColorEntry e) { return Of(state().ColorTable[e]); }

  // A user's click on an organ's radio button, on its round mark.
  static void Select(vcl::RadioButton* radio) {
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
  }
  // A user's click on one of a spin edit's arrows.
  static void Arrow(vcl::SpinEdit* spin, bool up) { QTest::keyClick(spin, up ? Qt::Key_Up : Qt::Key_Down); }
};

TEST_F(MaterialPageTest, StartsWithBarsSpinsAndSwatchesApart) {
  TForm2& w = form2();
  EXPECT_EQ(Bars(), (RGBColor{50, 150, 50}));
  EXPECT_EQ(Spins(), (RGBColor{0, 0, 0}));
  EXPECT_EQ(w.Panel15->Color(), (RGBColor{50, 200, 50}));
  EXPECT_EQ(w.Panel15->Caption(), "Color");
  EXPECT_TRUE(w.RadioButton1->Checked());
  struct Case {
    vcl::RadioButton* Radio;
    const char* Caption;
    vcl::Panel* Swatch;
    RGBColor Start;
    ColorEntry Entry;
    RGBColor EntryStart;
  };
  const Case cases[] = {
      {w.RadioButton1, "Internode", w.Panel16, {255, 155, 50}, InternodeColor, {255, 150, 50}},
      {w.RadioButton2, "Petiole", w.Panel17, {255, 155, 50}, PetioleColor, {255, 150, 50}},
      {w.RadioButton3, "Front Leaf", w.Panel18, {50, 255, 50}, FrontLeafColor, {50, 255, 50}},
      {w.RadioButton4, "Front Flower", w.Panel19, {255, 0, 128}, FrontFlowerColor, {255, 0, 128}},
      {w.RadioButton5, "Back Leaf", w.Panel20, {87, 155, 92}, BackLeafColor, {87, 155, 92}},
      {w.RadioButton6, "Back Flower", w.Panel21, {255, 200, 100}, BackFlowerColor, {255, 200, 100}},
      {w.RadioButton7, "BackGround", w.Panel22, {0, 0, 0}, BackGroundColor, {0, 0, 0}},
      {w.RadioButton8, "Land", w.Panel23, {40, 130, 40}, LandColor, {40, 130, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption);
    EXPECT_EQ(c.Radio->text().toStdString(), c.Caption);
    EXPECT_EQ(c.Swatch->Color(), c.Start);
    EXPECT_EQ(Entry(c.Entry), c.EntryStart);
    // The swatch stands to the right of its button.
    EXPECT_GE(c.Swatch->x(), c.Radio->x() + c.Radio->width());
    EXPECT_EQ(c.Swatch->y(), c.Radio->y());
  }
  // Three rows: Internode, Front Leaf, Front Flower; Petiole, Back Leaf,
  // Back Flower; BackGround, Land.
  EXPECT_EQ(w.RadioButton3->y(), w.RadioButton1->y());
  EXPECT_EQ(w.RadioButton4->y(), w.RadioButton1->y());
  EXPECT_GT(w.RadioButton2->y(), w.RadioButton1->y());
  EXPECT_EQ(w.RadioButton5->y(), w.RadioButton2->y());
  EXPECT_EQ(w.RadioButton6->y(), w.RadioButton2->y());
  EXPECT_GT(w.RadioButton7->y(), w.RadioButton2->y());
  EXPECT_EQ(w.RadioButton8->y(), w.RadioButton7->y());
}

TEST_F(MaterialPageTest, AScrollBarMixesTheColourIntoTheSelectedOrgan) {
  TForm2& w = form2();
  w.SetStatusText("before");
  QTest::keyClick(w.ScrollBar1, Qt::Key_Right);  // the first change writes Internode
  EXPECT_EQ(Spins(), (RGBColor{51, 150, 50}));
  EXPECT_EQ(w.Panel15->Color(), (RGBColor{51, 150, 50}));
  EXPECT_EQ(w.Panel16->Color(), (RGBColor{51, 150, 50}));
  EXPECT_EQ(Entry(InternodeColor), (RGBColor{51, 150, 50}));
  EXPECT_EQ(Entry(PetioleColor), (RGBColor{255, 150, 50}));
  EXPECT_EQ(w.StatusText(), "before");  // the colour editor writes no text

  // Each organ takes the colour while it is selected, and only it.
  struct Case {
    vcl::RadioButton* Radio;
    vcl::Panel* Swatch;
    ColorEntry Entry;
  };
  const Case cases[] = {
      {w.RadioButton2, w.Panel17, PetioleColor},     {w.RadioButton3, w.Panel18, FrontLeafColor},
      {w.RadioButton4, w.Panel19, FrontFlowerColor}, {w.RadioButton5, w.Panel20, BackLeafColor},
      {w.RadioButton6, w.Panel21, BackFlowerColor},  {w.RadioButton7, w.Panel22, BackGroundColor},
      {w.RadioButton8, w.Panel23, LandColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Radio->objectName().toStdString());
    Select(c.Radio);
    const ColorTableArray before = state().ColorTable;
    w.ScrollBar3->SetPosition(w.ScrollBar3->Position() == 7 ? 8 : 7);
    const RGBColor mixed = Bars();
    EXPECT_EQ(c.Swatch->Color(), mixed);
    EXPECT_EQ(Entry(c.Entry), mixed);
    for (int e = 0; e < ColorEntryCount; ++e)
      if (e != c.Entry) {
        EXPECT_EQ(Of(state().ColorTable[e]), Of(before[e])) << "entry " << e;
      }
  }
}

TEST_F(MaterialPageTest, SpinArrowsMoveTheirBarAndStopAtTheEnds) {
  TForm2& w = form2();
  // The spins start at 0 while the bars stand elsewhere: the first arrow
  // moves the red bar from 50 to 1.
  Arrow(w.SpinEdit2, true);
  EXPECT_EQ(Bars(), (RGBColor{1, 150, 50}));
  EXPECT_EQ(Spins(), (RGBColor{1, 150, 50}));
  EXPECT_EQ(Entry(InternodeColor), (RGBColor{1, 150, 50}));

  // At either end an arrow changes nothing.
  w.SpinEdit2->SetValue(0);
  w.SpinEdit4->SetValue(255);
  ASSERT_EQ(Bars(), (RGBColor{0, 150, 255}));
  ASSERT_EQ(Entry(InternodeColor), (RGBColor{0, 150, 255}));
  state().ColorTable[InternodeColor] = {9, 9, 9};  // would be rewritten by a change
  Arrow(w.SpinEdit2, false);
  Arrow(w.SpinEdit4, true);
  EXPECT_EQ(Spins(), (RGBColor{0, 150, 255}));
  EXPECT_EQ(Bars(), (RGBColor{0, 150, 255}));
  EXPECT_EQ(Entry(InternodeColor), (RGBColor{9, 9, 9}));

  // Nothing can be typed into them.
  for (vcl::SpinEdit* spin : {w.SpinEdit2, w.SpinEdit3, w.SpinEdit4}) EXPECT_FALSE(spin->EditorEnabled());
  QTest::keyClicks(w.SpinEdit3, "7");
  EXPECT_EQ(w.SpinEdit3->Value(), 150);
  EXPECT_EQ(w.ScrollBar2->Position(), 150);
}

TEST_F(MaterialPageTest, SpinsShowTheirRealValueToTheAccessibilityInterface) {
  TForm2& w = form2();
  QAccessibleValueInterface* red = QAccessible::queryAccessibleInterface(w.SpinEdit2)->valueInterface();
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->currentValue().toInt(), 0);
  EXPECT_EQ(red->minimumValue().toInt(), 0);
  EXPECT_EQ(red->maximumValue().toInt(), 255);
  red->setCurrentValue(70);  // as an arrow would: the bar and the organ follow
  EXPECT_EQ(red->currentValue().toInt(), 70);
  EXPECT_EQ(Bars(), (RGBColor{70, 150, 50}));
  EXPECT_EQ(Entry(InternodeColor), (RGBColor{70, 150, 50}));
}

TEST_F(MaterialPageTest, SelectingAnOrganLoadsItsSwatchColour) {
  TForm2& w = form2();
  // Petiole first: the bars move to its swatch (255, 155, 50).
  Select(w.RadioButton2);
  EXPECT_EQ(Bars(), (RGBColor{255, 155, 50}));
  EXPECT_EQ(Entry(PetioleColor), (RGBColor{255, 155, 50}));
  // Back to Internode: the bars show its swatch's colour already, so no bar
  // moves; the entry still takes the swatch's colour, not its default.
  Select(w.RadioButton1);
  EXPECT_TRUE(w.RadioButton1->Checked());
  EXPECT_FALSE(w.RadioButton2->Checked());
  EXPECT_EQ(Entry(InternodeColor), (RGBColor{255, 155, 50}));
  EXPECT_EQ(Spins(), (RGBColor{255, 155, 50}));
  EXPECT_EQ(w.Panel15->Color(), (RGBColor{255, 155, 50}));
}

TEST_F(MaterialPageTest, TheSwatchColourIsTakenBeforeTheFirstBarMoves) {
  TForm2& w = form2();
  // Each bar that moves writes the colour of the bars so far into the new
  // organ's swatch; the later channels must still come from its own colour.
  struct Case {
    RGBColor Bars;
    vcl::RadioButton* Radio;
    vcl::Panel* Swatch;
    ColorEntry Entry;
    RGBColor Colour;
  };
  const Case cases[] = {
      {{10, 20, 30}, w.RadioButton6, w.Panel21, BackFlowerColor, {255, 200, 100}},
      {{0, 0, 0}, w.RadioButton4, w.Panel19, FrontFlowerColor, {255, 0, 128}},
      {{1, 2, 3}, w.RadioButton8, w.Panel23, LandColor, {40, 130, 40}},
      {{40, 9, 9}, w.RadioButton5, w.Panel20, BackLeafColor, {87, 155, 92}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.Bars) + " then " + c.Radio->objectName().toStdString());
    Select(w.RadioButton7);
    w.ScrollBar1->SetPosition(c.Bars.R);
    w.ScrollBar2->SetPosition(c.Bars.G);
    w.ScrollBar3->SetPosition(c.Bars.B);
    Select(c.Radio);
    EXPECT_EQ(Bars(), c.Colour);
    EXPECT_EQ(Spins(), c.Colour);
    EXPECT_EQ(w.Panel15->Color(), c.Colour);
    EXPECT_EQ(c.Swatch->Color(), c.Colour);
    EXPECT_EQ(Entry(c.Entry), c.Colour);
  }
}

TEST_F(MaterialPageTest, ClickingTheSelectedOrganAgainRunsNothing) {
  TForm2& w = form2();
  Select(w.RadioButton1);  // selected from the start
  EXPECT_EQ(Bars(), (RGBColor{50, 150, 50}));
  EXPECT_EQ(Spins(), (RGBColor{0, 0, 0}));
  EXPECT_EQ(Entry(InternodeColor), (RGBColor{255, 150, 50}));
}

TEST_F(MaterialPageTest, TheColorSwatchOpensTheColourDialog) {
  TForm2& w = form2();
  // Cancelled right after start-up: the swatch's own colour still goes
  // through the bars to the selected organ.
  dialogs->ColorAnswers.push_back(std::nullopt);
  QTest::mouseClick(w.Panel15, Qt::LeftButton);
  EXPECT_EQ(Bars(), (RGBColor{50, 200, 50}));
  EXPECT_EQ(Spins(), (RGBColor{50, 200, 50}));
  EXPECT_EQ(w.Panel15->Color(), (RGBColor{50, 200, 50}));
  EXPECT_EQ(w.Panel16->Color(), (RGBColor{50, 200, 50}));
  EXPECT_EQ(Entry(InternodeColor), (RGBColor{50, 200, 50}));

  // Accepted: the chosen colour, for the organ selected now.
  Select(w.RadioButton7);
  dialogs->ColorAnswers.push_back(RGBColor{12, 34, 56});
  QTest::mouseClick(w.Panel15, Qt::LeftButton);
  EXPECT_EQ(w.Panel15->Color(), (RGBColor{12, 34, 56}));
  EXPECT_EQ(Entry(BackGroundColor), (RGBColor{12, 34, 56}));
  EXPECT_EQ(w.Panel22->Color(), (RGBColor{12, 34, 56}));
  EXPECT_EQ(Entry(InternodeColor), (RGBColor{50, 200, 50}));

  // A colour that the bars show already still reaches the organ.
  Select(w.RadioButton8);
  const RGBColor bars = Bars();
  dialogs->ColorAnswers.push_back(bars);
  state().ColorTable[LandColor] = {1, 1, 1};
  QTest::mouseClick(w.Panel15, Qt::LeftButton);
  EXPECT_EQ(Entry(LandColor), bars);

  // The dialog opens on the colour last accepted in it, black the first time.
  dialogs->ColorAnswers.push_back(std::nullopt);
  QTest::mouseClick(w.Panel15, Qt::LeftButton);
  EXPECT_EQ(dialogs->ColorInitials,
            (std::vector<RGBColor>{{0, 0, 0}, {0, 0, 0}, {12, 34, 56}, bars}));
}

// --- Leaf textures ---

class LeafTextureTest : public MaterialPageTest {
 protected:
  // The width of the picture in leaf texture slot k, as OpenGL holds it.
  int SlotWidth(int k) {
    EXPECT_TRUE(cube().MakeCurrent());
    glBindTexture(GL_TEXTURE_2D, state().LeafTextures[static_cast<std::size_t>(k)]);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    return width;
  }

  // A user's choice of list item `index`.
  void Choose(int index) {
    QComboBox* box = form2().ComboBox3;
    box->setCurrentIndex(index);
    emit box->activated(index);
  }

  // A picked file through "Open Leaf Texture Image".
  void Pick(const fs::path& file) {
    dialogs->FileAnswers.push_back(file.string());
    QTest::mouseClick(form2().BitBtn14, Qt::LeftButton);
  }

  void SetUp() override {
    MaterialPageTest::SetUp();
    ASSERT_TRUE(cube().MakeCurrent());
    fs::create_directories(folder / "pictures");
    for (const LeafTextureItem& item : LeafTextureItems())
      if (fs::exists(RepositoryData() / item.File)) CopyDataFile(item.File);
  }
};

TEST_F(LeafTextureTest, TheListHoldsTheBuiltInTextures) {
  TForm2& w = form2();
  EXPECT_EQ(w.ComboBox3->Text(), "Select Leaf Texture");
  EXPECT_EQ(w.ComboBox3->ItemIndex(), -1);
  ASSERT_EQ(w.ComboBox3->Count(), 15);
  EXPECT_EQ(w.ComboBox3->Item(0), "Leaf Texture 1");
  EXPECT_EQ(w.ComboBox3->Item(14), "Leaf Texture 15");
  // Every file of the list is a 24-bit picture with power-of-two sides.
  for (const LeafTextureItem& item : LeafTextureItems()) {
    SCOPED_TRACE(item.File);
    const QImage picture(vcl::PathToQt((RepositoryData() / item.File).string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width() & (picture.width() - 1), 0);
    EXPECT_EQ(picture.height() & (picture.height() - 1), 0);
    EXPECT_EQ(picture.depth(), 32);  // Qt's form of a 24-bit file
  }
}

TEST_F(LeafTextureTest, AListChoiceLoadsIntoSlotTwoAndThePictureButtonIntoTheNext) {
  WritePlainBmp(folder / "pictures" / "wide.bmp", 32, 8, Rgb24(200, 0, 0));
  WritePlainBmp(folder / "pictures" / "small.bmp", 16, 16, Rgb24(0, 0, 200));
  EXPECT_EQ(state().LeafTextureSlot, 0);  // the leaves show the ground's picture
  // The button right after start: slot 1.
  Pick(folder / "pictures" / "wide.bmp");
  EXPECT_EQ(state().LeafTextureSlot, 1);
  EXPECT_EQ(SlotWidth(1), 32);
  // The file dialog moved the current folder; the list reads from there.
  fs::current_path(folder);
  for (int times = 0; times < 3; ++times) {
    Choose(3);  // "Leaf Texture 4": leaf4.bmp
    EXPECT_EQ(state().LeafTextureSlot, 2);
    EXPECT_EQ(SlotWidth(2), 128);
  }
  EXPECT_EQ(state().CurrentDir, folder.string());
  Choose(0);  // "Leaf Texture 1" is the ground's picture, in a leaf slot
  EXPECT_EQ(state().LeafTextureSlot, 2);
  EXPECT_EQ(SlotWidth(2), 128);
  EXPECT_NE(state().LeafTextures[2], state().GroundTexture);
  // The button after a list choice: slot 3, then 4.
  Pick(folder / "pictures" / "small.bmp");
  EXPECT_EQ(state().LeafTextureSlot, 3);
  EXPECT_EQ(SlotWidth(3), 16);
  Pick(folder / "pictures" / "wide.bmp");
  EXPECT_EQ(state().LeafTextureSlot, 4);
  EXPECT_EQ(SlotWidth(4), 32);
  EXPECT_EQ(dialogs->FileRequests.back().Filter, "Bitmap files (*.bmp)|*.bmp");
}

TEST_F(LeafTextureTest, TypingIntoTheListResetsTheSlotAndLoadsNothing) {
  TForm2& w = form2();
  WritePlainBmp(folder / "pictures" / "a.bmp", 8, 8, Rgb24(0, 200, 0));
  Pick(folder / "pictures" / "a.bmp");
  Pick(folder / "pictures" / "a.bmp");
  ASSERT_EQ(state().LeafTextureSlot, 2);
  const std::uint32_t slot2 = state().LeafTextures[2];
  QTest::keyClicks(w.ComboBox3->lineEdit(), "x");
  EXPECT_EQ(state().LeafTextureSlot, 1);
  EXPECT_EQ(state().LeafTextures[2], slot2);
  // A cancelled file dialog does nothing.
  dialogs->FileAnswers.push_back(std::nullopt);
  QTest::mouseClick(w.BitBtn14, Qt::LeftButton);
  EXPECT_EQ(state().LeafTextureSlot, 1);
}

TEST_F(LeafTextureTest, ATextureNameTypedThenEnterAndTabLoadsNothingButTheArrowsOnTheClosedListDo) {
  TForm2& w = form2();
  WritePlainBmp(folder / "a.bmp", 8, 8, Rgb24(0, 200, 0));  // picked beside the list's files
  fs::current_path(folder);
  Choose(3);
  Pick(folder / "a.bmp");
  ASSERT_EQ(state().LeafTextureSlot, 3);
  // Down and Up on the closed list choose the next and the previous texture.
  for (auto [key, item] : {std::pair{Qt::Key_Down, 4}, std::pair{Qt::Key_Up, 3}}) {
    QTest::keyClick(w.ComboBox3, key);
    EXPECT_EQ(w.ComboBox3->ItemIndex(), item);
    EXPECT_EQ(state().LeafTextureSlot, 2);
    EXPECT_EQ(SlotWidth(2), 128);
    Pick(folder / "a.bmp");
    ASSERT_EQ(state().LeafTextureSlot, 3);
  }

  w.ComboBox3->lineEdit()->selectAll();
  QTest::keyClicks(w.ComboBox3->lineEdit(), "Leaf Texture 1");
  QTest::keyClick(w.ComboBox3->lineEdit(), Qt::Key_Return);
  QTest::keyClick(w.ComboBox3, Qt::Key_Tab);
  FocusOut(w.ComboBox3);
  EXPECT_EQ(state().LeafTextureSlot, 1);  // reset by the typing, then nothing loaded
  EXPECT_EQ(w.ComboBox3->ItemIndex(), -1);
  EXPECT_EQ(w.ComboBox3->Text(), "Leaf Texture 1");
  EXPECT_TRUE(dialogs->Messages().empty());
}

TEST_F(LeafTextureTest, ThePictureButtonShowsThePickedPicture) {
  TForm2& w = form2();
  const QImage before = w.BitBtn14->icon().pixmap(64).toImage();
  ASSERT_FALSE(before.isNull());
  WritePlainBmp(folder / "pictures" / "red.bmp", 64, 64, Rgb24(255, 0, 0));
  Pick(folder / "pictures" / "red.bmp");
  const QImage after = w.BitBtn14->icon().pixmap(64).toImage();
  EXPECT_EQ(after.pixelColor(32, 32), QColor(255, 0, 0));
  // A file that is no picture loads nothing and leaves the button as it was.
  std::ofstream(folder / "pictures" / "junk.bmp") << std::string(100, 'x');
  Pick(folder / "pictures" / "junk.bmp");
  EXPECT_EQ(w.BitBtn14->icon().pixmap(64).toImage(), after);
  EXPECT_TRUE(dialogs->Messages().empty());
  // One too short for a header ends the load with the error box.
  std::ofstream(folder / "pictures" / "short.bmp") << "BM";
  Pick(folder / "pictures" / "short.bmp");
  EXPECT_EQ(dialogs->Messages(), (std::vector<std::string>{"Read beyond end of file"}));
  EXPECT_EQ(w.BitBtn14->icon().pixmap(64).toImage(), after);
  // Moving over the button names it.
  MoveOver(w.BitBtn14, w.BitBtn14->rect().center());
  EXPECT_EQ(w.StatusText(), "Open Leaf Texture Image");
}

TEST_F(LeafTextureTest, SetLeafTextureShowsTheControlsAndSwitchesTexturing) {
  TForm2& w = form2();
  EXPECT_TRUE(w.CheckBox3->Checked());
  EXPECT_TRUE(state().TextureOn);
  Choose(1);
  const int slot = state().LeafTextureSlot;
  QTest::mouseClick(w.CheckBox3, Qt::LeftButton);
  EXPECT_FALSE(w.ComboBox3->isVisible());
  EXPECT_FALSE(w.BitBtn14->isVisible());
  EXPECT_FALSE(state().TextureOn);
  QTest::mouseClick(w.CheckBox3, Qt::LeftButton);
  EXPECT_TRUE(w.ComboBox3->isVisible());
  EXPECT_TRUE(w.BitBtn14->isVisible());
  EXPECT_TRUE(state().TextureOn);
  EXPECT_EQ(state().LeafTextureSlot, slot);  // nothing reloaded
}
