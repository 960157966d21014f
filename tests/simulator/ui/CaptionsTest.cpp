// Every caption of the simulator's three windows shows whole, on every page
// the main window's tabs choose, in both modes of the Component page.
#include <QCoreApplication>

#include <set>

#include "tests/simulator/ui/SylvoraFixture.h"
#include "tests/support/CutCaptions.h"

namespace {

class CaptionsTest : public SylvoraFixture {
 protected:
  void Look(const QWidget& window) {
    QCoreApplication::processEvents();  // the pages' layouts place their buttons
    for (const std::string& c : captions::CutCaptions(window)) cut.insert(window.objectName().toStdString() + "." + c);
  }
  std::set<std::string> cut;
};

TEST_F(CaptionsTest, EveryPageShowsItsCaptionsWhole) {
  StartWithFiles();
  for (int tab = 0; tab < 8; ++tab) {
    ClickTab(tab);
    Look(form1());
    Look(form2());
  }
  ClickTab(2);
  QTest::mouseClick(form2().RadioButton9, Qt::LeftButton);  // leaf mode's captions
  Look(form2());
  Look(cube());
  std::string list;
  for (const std::string& c : cut) list += c + "\n";
  EXPECT_TRUE(cut.empty()) << list;
}

}  // namespace
