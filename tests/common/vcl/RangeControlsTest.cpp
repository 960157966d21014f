// Scroll bars, progress bars and gauges.
#include <vector>

#include "common/vcl/Gauge.h"
#include "common/vcl/ProgressBar.h"
#include "common/vcl/ScrollBar.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

class RangeControlsTest : public VclFixture {};

// Trace: the Right key moves 50 to 51 (event). SetPosition(51) is no change. SetPosition(300)
// clamps to 255 (event). A second Right at 255 moves nothing. SetRange(0, 100) pulls 255 down to
// 100 (event). SetRange(50, 10), with its minimum above its maximum, is ignored.
TEST_F(RangeControlsTest, ScrollBarRaisesOnlyOnARealChange) {
  auto* bar = new ScrollBar(window.get(), "ScrollBar1");
  bar->setGeometry(10, 10, 200, 20);
  bar->SetRange(0, 255);
  bar->SetPosition(50);
  std::vector<int> seen;
  bar->OnChange.Connect(guard, [&] { seen.push_back(bar->Position()); });
  Show();
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Right);
  bar->SetPosition(51);   // the same
  bar->SetPosition(300);  // clamped
  QTest::keyClick(bar, Qt::Key_Right);  // at the end: no change, no event
  bar->SetRange(0, 100);  // the position follows the range
  bar->SetRange(50, 10);  // ignored
  EXPECT_EQ(seen, (std::vector<int>{51, 255, 100}));
  EXPECT_EQ(bar->Max(), 100);
}

TEST_F(RangeControlsTest, ValuesBeyondTheRangeShowAsTheNearestEnd) {
  ProgressBar bar(nullptr, "ProgressBar1");
  Gauge gauge(nullptr, "Gauge1");
  struct Case {
    int set;
    int shown;
  };
  // Gauge is used through ProgressBar*, so both classes go through the same calls.
  for (ProgressBar* b : {&bar, static_cast<ProgressBar*>(&gauge)}) {
    // No range is set here, and the expected values clamp to 0..100, even for the largest int.
    for (const Case& c : {Case{40, 40}, Case{150, 100}, Case{2147483647, 100}, Case{-3, 0}}) {
      b->SetPosition(c.set);
      EXPECT_EQ(b->Position(), c.shown) << b->objectName().toStdString() << " " << c.set;
      EXPECT_EQ(b->value(), c.shown);
    }
  }
  // The gauge's text is the clamped position as a percentage.
  gauge.SetPosition(250);
  EXPECT_EQ(gauge.text(), "100%");
}

}  // namespace
}  // namespace vcl
