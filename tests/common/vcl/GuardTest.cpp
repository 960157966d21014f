// The guard around every handler, and that every control's events run in it.
#include <stdexcept>
#include <string>
#include <vector>

#include "common/text/SystemError.h"
#include "common/text/Text.h"
#include "common/vcl/Button.h"
#include "common/vcl/Form.h"
#include "common/vcl/Timer.h"
#include "common/vcl/TrackBar.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

class GuardTest : public VclFixture {};

TEST_F(GuardTest, ShowsTheErrorTextAndKeepsWhatTheHandlerChangedBefore) {
  struct Case {
    std::function<void()> fail;
    std::string shown;
  };
  // Run catches each kind of throw here: SystemError and std::runtime_error show their what()
  // text, the StrToInt failure shows its own message, and a thrown int shows a fixed text.
  const Case cases[] = {
      {[] { throw SystemError("Cannot open file /tmp/x/LsysExam.Lsys"); }, "Cannot open file /tmp/x/LsysExam.Lsys"},
      {[] { throw SystemError("Failed to Load Stream"); }, "Failed to Load Stream"},
      {[] { throw SystemError("Read beyond end of file"); }, "Read beyond end of file"},
      {[] { text::StrToInt("1,000"); }, "'1,000' is not a valid integer value"},
      {[] { throw std::runtime_error("plain library error"); }, "plain library error"},
      {[] { throw 42; }, "An unexpected error ended the operation"},
  };
  for (const Case& c : cases) {
    // The log is cleared for each case, so exactly one error dialog can be counted for it.
    dialogs.Log.clear();
    int changed = 0;
    const bool ok = guard.Run([&] {
      changed = 1;
      c.fail();
      changed = 2;
    });
    EXPECT_FALSE(ok) << c.shown;
    // changed is 1: the step before the throw stays, and the one after never runs.
    EXPECT_EQ(changed, 1) << c.shown;
    ASSERT_EQ(dialogs.Log.size(), 1u) << c.shown;
    EXPECT_EQ(dialogs.Log[0].Kind, "error");
    EXPECT_EQ(dialogs.Log[0].Text, c.shown);
  }
  // With no throw, Run returns true.
  EXPECT_TRUE(guard.Run([] {}));
}

TEST_F(GuardTest, UserEventsOfControlsRunInTheGuard) {
  auto* button = new Button(window.get(), "Button3", "Compile L-system");
  button->setGeometry(10, 10, 120, 25);
  auto* bar = new TrackBar(window.get(), "TrackBar19");
  bar->setGeometry(10, 50, 200, 40);
  bar->SetRange(1, 300);
  std::vector<std::string> done;
  // Each handler throws after recording; both entries in done show that the first throw did not
  // stop the second event.
  button->OnClick.Connect(guard, [&] {
    done.push_back("button");
    throw SystemError("Cannot create file Plant.gif");
  });
  bar->OnChange.Connect(guard, [&] {
    done.push_back("bar");
    throw SystemError("'' is not a valid floating point value");
  });
  Show();
  QTest::mouseClick(button, Qt::LeftButton);
  // One Right key moves the bar one step.
  QTest::keyClick(bar, Qt::Key_Right);
  EXPECT_EQ(done, (std::vector<std::string>{"button", "bar"}));
  EXPECT_EQ(dialogs.Messages(),
            (std::vector<std::string>{"Cannot create file Plant.gif", "'' is not a valid floating point value"}));
  EXPECT_EQ(bar->Position(), 2);  // the step itself stays done
}

TEST_F(GuardTest, ShowErrorEndsTheShowHandlerOnlyAndTheWindowIsShown) {
  Form form(nullptr, "Form2");
  std::vector<std::string> steps;
  form.OnShow.Connect(guard, [&] {
    steps.push_back("load");
    throw SystemError("Cannot open file Manual.hlp");
  });
  // The show handler's throw is caught by the guard it was connected with, so the outer Run goes
  // on to 'after show'.
  guard.Run([&] {
    form.show();
    steps.push_back("after show");
  });
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(steps, (std::vector<std::string>{"load", "after show"}));
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Cannot open file Manual.hlp"});
  form.hide();
  form.show();
  EXPECT_EQ(steps.size(), 3u);  // every show from hidden runs it again
}

TEST_F(GuardTest, TimerRunsItsHandlerInTheGuard) {
  Timer timer(nullptr, "Timer", 5);
  int ticks = 0;
  timer.OnTimer.Connect(guard, [&] {
    ++ticks;
    // The handler turns the timer off before throwing, so exactly one tick is expected.
    timer.SetEnabled(false);
    throw SystemError("Cannot create file PlantCap1/Picture.bmp");
  });
  timer.SetEnabled(true);
  // Waits up to 2000 ms for the first tick.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(dialogs.Messages(), std::vector<std::string>{"Cannot create file PlantCap1/Picture.bmp"});
}

}  // namespace
}  // namespace vcl
