// Names, texts, filters and the status bar.
#include <QLabel>

#include <string>
#include <vector>

#include "common/vcl/FileFilter.h"
#include "common/vcl/Naming.h"
#include "common/vcl/StatusBar.h"
#include "common/vcl/Strings.h"
#include "common/vcl/TrackBar.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

TEST(StringsTest, EveryCp1252ByteSurvivesTheRoundTrip) {
  std::string all;
  // Bytes 1 to 255; NUL is left out.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(FromQt(ToQt(all)), all);
  EXPECT_EQ(ToQt("\x80\xe9"), QString::fromUtf8("\u20ac\u00e9"));
  // A character that has a single-byte form comes back as that byte, 0x80 here, and the other two
  // come back as '?'.
  EXPECT_EQ(FromQt(QString::fromUtf8("\u20ac \u0416 \U0001F600")), "\x80 ? ?");
}

TEST(FileFilterTest, PlatformFiltersBecomeQtNameFilters) {
  struct Case {
    const char* filter;
    std::vector<std::string> qt;
  };
  // Filters are pairs of description|patterns. As the cases show, a description that already lists
  // its patterns in parentheses gets no second list, *.* becomes *, and patterns separated by ';'
  // are joined with spaces. A pair that has no patterns is dropped.
  const Case cases[] = {
      {"", {}},
      {"Bitmap files (*.bmp)|*.bmp|All (*.*)|*.*", {"Bitmap files (*.bmp)", "All (*)"}},
      {"Pictures|*.bmp;*.jpg", {"Pictures (*.bmp *.jpg)"}},
      {"Text (*.txt)|*.txt|Dangling", {"Text (*.txt)"}},
      {"|*.lsys", {"(*.lsys)"}},
      {"Nothing|", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(QtNameFilters(c.filter), c.qt) << c.filter;
}

class StatusBarTest : public VclFixture {};

TEST_F(StatusBarTest, PanelsKeepTheirTextUntilReplaced) {
  auto* bar = new StatusBar(window.get(), "StatusBar1", {300, 100, 50});
  bar->setGeometry(0, 270, 400, 25);
  Show();
  bar->SetPanelText(0, "Node Length = 0.35");
  // The wait lets pending events run before the text is read back.
  QTest::qWait(50);
  EXPECT_EQ(bar->PanelText(0), "Node Length = 0.35");
  bar->SetPanelText(0, "L-system Editor");
  // There are three panels and no panel 7: the set is ignored, and reading it gives an empty text.
  bar->SetPanelText(7, "ignored");
  EXPECT_EQ(bar->PanelText(0), "L-system Editor");
  EXPECT_EQ(bar->PanelText(1), "");
  EXPECT_EQ(bar->PanelText(7), "");
  // The panels are QLabel children, with the widths given at construction.
  const auto panels = bar->findChildren<QLabel*>();
  ASSERT_EQ(panels.size(), 3);
  EXPECT_EQ(panels[0]->width(), 300);
  EXPECT_EQ(panels[1]->width(), 100);
}

TEST(NamingTest, ControlsCarryTheirSystemNameAndAnAccessibleName) {
  QWidget form;
  // SetName sets the object name that findChild looks up; SetNames sets it and the accessible name
  // together.
  SetName(&form, "Form2");
  auto* bar = new TrackBar(&form, "TrackBar19");
  SetAccessibleName(bar, "Stem length");
  EXPECT_EQ(form.findChild<TrackBar*>("TrackBar19"), bar);
  EXPECT_EQ(bar->accessibleName(), "Stem length");
  QWidget other;
  SetNames(&other, "ScrollBox4", "Parameter page");
  EXPECT_EQ(other.objectName(), "ScrollBox4");
  EXPECT_EQ(other.accessibleName(), "Parameter page");
}

}  // namespace
}  // namespace vcl
