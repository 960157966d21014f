// The editor window: its frame, its controls in place, and the grid controls
// bound to the model.
#include <QKeyEvent>
#include <QScreen>

#include <string>

#include "tests/leafeditor/ui/EditorWindowFixture.h"
#include "tests/support/CutCaptions.h"

namespace {

using EditorWindow = EditorWindowTest;

// The window must keep a fixed 574x396 size, with its minimum equal to its maximum. Its centre
// must lie within 4 pixels, summed over x and y, of the centre of the screen's available area.
TEST_F(EditorWindow, AFixedCentredWindowWithEveryControlInPlace) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Folimar");
  EXPECT_EQ(form->size(), QSize(574, 396));
  EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "not resizable";
  const QPoint centre = form->screen()->availableGeometry().center();
  EXPECT_LE((form->geometry().center() - centre).manhattanLength(), 4);

  struct Place {
    const char* name;
    QRect rect;  // a width or height of 0 is not checked
  };
  const Place places[] = {
      {"Panel2", {8, 8, 329, 361}},   {"TrackBar1", {338, 3, 31, 372}}, {"Panel1", {368, 8, 201, 361}},
      {"Label1", {9, 377, 120, 0}},   {"Label7", {128, 376, 0, 0}},     {"Label16", {376, 376, 0, 0}},
      {"ComboBox1", {421, 371, 148, 0}}, {"RichEdit1", {48, 192, 193, 129}},
  };
  // The top-left corner is always checked; a width or height is checked only where the table gives
  // one.
  for (const Place& p : places) {
    auto* w = form->findChild<QWidget*>(p.name);
    ASSERT_NE(w, nullptr) << p.name;
    const QRect g = w->geometry();
    EXPECT_EQ(g.topLeft(), p.rect.topLeft()) << p.name;
    if (p.rect.width() > 0) {
      EXPECT_EQ(g.width(), p.rect.width()) << p.name;
    }
    if (p.rect.height() > 0) {
      EXPECT_EQ(g.height(), p.rect.height()) << p.name;
    }
  }
  // GLView fills Panel2: both are 329x361.
  EXPECT_EQ(form->GLView->parentWidget(), form->Panel2);
  EXPECT_EQ(form->GLView->size(), QSize(329, 361));
  EXPECT_FALSE(form->RichEdit1->isVisible()) << "the library is never shown";

  // Each of these controls is looked up inside the scroll box's inner widget, so a control placed
  // anywhere else fails the test.
  for (const char* name : {"SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4", "SpinEdit5", "SpinEdit6", "BitBtn1",
                           "BitBtn2", "BitBtn3", "BitBtn4", "TrackBar2", "TrackBar3", "TrackBar4", "TrackBar5",
                           "TrackBar6", "TrackBar7", "Button1", "Button2", "Button3", "Button4", "Label11"}) {
    auto* w = form->ScrollBox1->widget()->findChild<QWidget*>(name);
    ASSERT_NE(w, nullptr) << name << " in the scroll box";
    // Sliders, spin boxes and BitBtn buttons show no text of their own, so each of them must have
    // an accessible name.
    const bool captionless = qobject_cast<QAbstractSlider*>(w) != nullptr ||
                             qobject_cast<QAbstractSpinBox*>(w) != nullptr || std::string(name).starts_with("BitBtn");
    if (captionless) {
      EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
    }
  }
}

TEST_F(EditorWindow, EveryCaptionShowsWhole) {
  std::string list;
  // Every cut caption is joined into one string, so a single failure lists them all.
  for (const std::string& c : captions::CutCaptions(*form)) list += c + "\n";
  EXPECT_EQ(list, "");
}

TEST_F(EditorWindow, StartUpShowsTheModelInTheControls) {
  EXPECT_EQ(form->Label1->Caption(), ">");
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 1 (-0.33,1,0)");
  EXPECT_EQ(form->Label16->Caption(), "Edit Leaf");
  EXPECT_EQ(form->SpinEdit2->Value(), 3);
  EXPECT_EQ(form->SpinEdit3->Value(), 5);
  EXPECT_EQ(form->SpinEdit6->Value(), 2);
  EXPECT_EQ(form->SpinEdit1->Value(), 1);
  // The grid starts at 3 columns by 5 rows, so there are 15 points to select.
  EXPECT_EQ(form->SpinEdit1->MaxValue(), 15);
  // The sliders hold hundredths: -33 and 100 are point 1's x of -0.33 and y of 1.
  EXPECT_EQ(form->TrackBar2->Position(), -33);
  EXPECT_EQ(form->TrackBar3->Position(), 100);
  EXPECT_EQ(form->TrackBar4->Position(), 0);
  EXPECT_EQ(form->TrackBar7->Position(), 1);
  EXPECT_EQ(form->TrackBar1->Position(), 70);
  EXPECT_EQ(form->TrackBar1->Min(), 30);
  EXPECT_EQ(form->TrackBar1->Max(), 150);
  EXPECT_EQ(form->TrackBar1->LineSize(), 2);
  EXPECT_EQ(form->TrackBar1->PageSize(), 4);
  EXPECT_EQ(form->Button4->Caption(), "Lock");
  EXPECT_FALSE(form->ComboBox1->isEditable()) << "the leaf list takes no typing";
  EXPECT_EQ(form->ComboBox1->Count(), 0);
  // An empty log means no dialog message was shown at start-up.
  EXPECT_TRUE(dialogs.Log.empty()) << "no pixel-format message when a context is had";
}

// Traced from point 1: BitBtn3 gives 4, BitBtn4 gives 5, BitBtn2 gives 4 and BitBtn1 gives 1. At
// 1, BitBtn1 and BitBtn2 leave the selection in place, BitBtn4 gives 2, and a click on "->" gives
// 1.
TEST_F(EditorWindow, PictureButtonsAndTheArrowLabelMoveTheSelection) {
  struct Step {
    vcl::Button* TForm1::*button;  // null: a click on "->"
    int selected;
  };
  const Step steps[] = {{&TForm1::BitBtn3, 4}, {&TForm1::BitBtn4, 5}, {&TForm1::BitBtn2, 4}, {&TForm1::BitBtn1, 1},
                        {&TForm1::BitBtn1, 1}, {&TForm1::BitBtn2, 1}, {&TForm1::BitBtn4, 2}, {nullptr, 1}};
  for (const Step& step : steps) {
    if (step.button != nullptr) {
      QTest::mouseClick(form.get()->*step.button, Qt::LeftButton);
    } else {
      QTest::mouseClick(form->Label11, Qt::LeftButton);
    }
    EXPECT_EQ(form->SpinEdit1->Value(), step.selected);
    EXPECT_EQ(form->SpinEdit4->Value(), step.selected) << "LValue follows the selection";
  }
  QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 4 (-0.33,0.5,0)");
  // Point 4's y of 0.5 puts TrackBar3 at 50.
  EXPECT_EQ(form->TrackBar3->Position(), 50) << "the sliders follow the selected point";
}

// The label has no width of its own: it takes the width of its text.
TEST_F(EditorWindow, TheSelectedPointsLabelShowsItsWholeText) {
  // A chosen leaf's points are scaled into the unit range: thirds here.
  state->LeafLibrary = {"Name=Thirds", "Source=1", "Point=2 2.5 -3", "Point=0 3 0"};
  // The file dialog gets an empty answer.
  dialogs.FileAnswers.push_back(std::nullopt);
  form->OpenLeafLibrary1->trigger();
  form->ComboBox1->setCurrentIndex(0);
  // The first choice moves the sliders, which put the point on their
  // hundredths; chosen again, the point keeps its own digits.
  emit form->ComboBox1->activated(0);
  emit form->ComboBox1->activated(0);
  // Each coordinate is divided by 3: 2 / 3, 2.5 / 3 and -3 / 3. The second point, (0, 3, 0),
  // becomes (0, 1, 0).
  const std::string caption = "Control Point : 1 (0.666666666666667,0.833333333333333,-1)";
  ASSERT_EQ(form->Label7->Caption(), caption);
  // The label must be at least as wide as the pixel width of the full text in its own font.
  EXPECT_GE(form->Label7->width(), form->Label7->fontMetrics().horizontalAdvance(QString::fromStdString(caption)));
  EXPECT_EQ(form->Label7->pos(), QPoint(128, 376));
  form->BitBtn4->click();
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 2 (0,1,0)");
  EXPECT_LT(form->Label7->width(), 240) << "and narrows with a shorter text";
}

TEST_F(EditorWindow, TranslationSlidersMoveTheSelectedPointOnScreen) {
  form->BitBtn3->click();  // point 4 at (-0.33, 0.5)
  // End sends the slider to its maximum of 200, that is x = 2, and Left then takes one step to
  // 199.
  QTest::keyClick(form->TrackBar2, Qt::Key_End);
  EXPECT_EQ(form->TrackBar2->Position(), 200);
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 4 (2,0.5,0)");
  QTest::keyClick(form->TrackBar2, Qt::Key_Left);
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 4 (1.99,0.5,0)");
  const QImage frame = Frame();
  EXPECT_TRUE(Near(frame.pixel(PointPixel(1.99, 0.5)), 255, 0, 0));
  // Black at the old place shows that the point was moved, not drawn twice.
  EXPECT_TRUE(Near(frame.pixel(PointPixel(-0.33, 0.5)), 0, 0, 0)) << "the point has left its place";
}

TEST_F(EditorWindow, GridSpinsRebuildTheGridAndKeepATypedTextWhileTyping) {
  // Up goes from 3 to 5 columns, so the count stays odd. With 5 rows that gives 25 points, and
  // SpinEdit6 goes from 2 to 3, matching (columns + 1) / 2 in both cases.
  QTest::keyClick(form->SpinEdit2, Qt::Key_Up);
  EXPECT_EQ(form->SpinEdit2->Value(), 5);
  EXPECT_EQ(state->GridPointCount, 25);
  EXPECT_EQ(form->SpinEdit1->MaxValue(), 25);
  EXPECT_EQ(form->SpinEdit6->Value(), 3);

  // Typing "11" over the text: the "1" on the way counts as the smallest
  // grid, and the box keeps the typed text until the user leaves it.
  QTest::keyClick(form->SpinEdit2, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form->SpinEdit2, "1");
  EXPECT_EQ(form->SpinEdit2->Text(), "1");
  EXPECT_EQ(state->GridColumns, 3);
  QTest::keyClicks(form->SpinEdit2, "1");
  EXPECT_EQ(state->GridColumns, 11);
  // With 11 columns and 5 rows there are 55 points.
  EXPECT_EQ(state->GridPointCount, 55);

  // An even count typed and confirmed shows the grid's own count.
  QTest::keyClick(form->SpinEdit2, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(form->SpinEdit2, "8");
  // The typed 8 builds 7 columns at once, while the box keeps "8" until Return.
  EXPECT_EQ(state->GridColumns, 7);
  EXPECT_EQ(form->SpinEdit2->Text(), "8");
  QTest::keyClick(form->SpinEdit2, Qt::Key_Return);
  EXPECT_EQ(form->SpinEdit2->Text(), "7");
}

TEST_F(EditorWindow, LockDisablesTheScaleSlidersAndSetMovesAPoint) {
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  EXPECT_EQ(form->Button4->Caption(), "UnLock");
  // Locking disables only TrackBar5 to TrackBar7.
  for (vcl::TrackBar* bar : {form->TrackBar5, form->TrackBar6, form->TrackBar7}) EXPECT_FALSE(bar->isEnabled());
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  EXPECT_EQ(form->Button4->Caption(), "Lock");
  for (vcl::TrackBar* bar : {form->TrackBar5, form->TrackBar6, form->TrackBar7}) EXPECT_TRUE(bar->isEnabled());

  form->SpinEdit5->SetValue(15);
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  // Point 15 lies at (0.33, -1): column (15 - 1) % 3 = 2 and row (15 - 1) / 3 = 4.
  EXPECT_EQ(form->Label7->Caption(), "Control Point : 1 (0.33,-1,0)");
}

}  // namespace
