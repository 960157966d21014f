// Values read and set through the accessibility interface, as a screen
// reader or an automation tool does: a value set that way is the user's.
#include <QAccessible>
#include <QAccessibleValueInterface>

#include <functional>
#include <string>
#include <vector>

#include "common/vcl/ScrollBar.h"
#include "common/vcl/SpinEdit.h"
#include "common/text/SystemError.h"
#include "common/vcl/TrackBar.h"
#include "tests/common/vcl/VclFixture.h"

namespace vcl {
namespace {

class AccessibleValueTest : public VclFixture {
 protected:
  // Gives null when the control has no accessible interface or that interface has no value part;
  // the caller asserts it is not null.
  static QAccessibleValueInterface* ValueOf(QWidget* control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
    return a != nullptr ? a->valueInterface() : nullptr;
  }
};

TEST_F(AccessibleValueTest, ReadsTheRealValueAndRangeAndASetRunsTheHandler) {
  auto* track = new TrackBar(window.get(), "TrackBar7");
  track->SetRange(2, 175);
  track->SetPosition(51);
  auto* scroll = new ScrollBar(window.get(), "ScrollBar1");
  scroll->SetRange(0, 255);
  scroll->SetPosition(150);
  auto* spin = new SpinEdit(window.get(), "SpinEdit2");
  spin->SetRange(0, 255);
  spin->SetValue(70);
  spin->SetEditorEnabled(false);  // typing is off; the arrows and this still work
  spin->setGeometry(10, 100, 80, 24);

  struct Case {
    QWidget* control;
    std::function<int()> value;
    int start, min, max;
  };
  const Case cases[] = {
      {track, [&] { return track->Position(); }, 51, 2, 175},
      {scroll, [&] { return scroll->Position(); }, 150, 0, 255},
      {spin, [&] { return spin->Value(); }, 70, 0, 255},
  };
  std::vector<std::string> seen;
  // Each control gets a handler that logs 'name=value' and throws once the value reaches the
  // maximum; c is captured by value.
  auto record = [&seen](const Case& c) {
    return [&seen, c] {
      seen.push_back(c.control->objectName().toStdString() + "=" + std::to_string(c.value()));
      if (c.value() == c.max) throw SystemError("handler failed");  // stops at the guard: a user's event
    };
  };
  track->OnChange.Connect(guard, record(cases[0]));
  scroll->OnChange.Connect(guard, record(cases[1]));
  spin->OnChange.Connect(guard, record(cases[2]));
  Show();

  for (const Case& c : cases) {
    const std::string name = c.control->objectName().toStdString();
    SCOPED_TRACE(name);
    QAccessibleValueInterface* v = ValueOf(c.control);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentValue().toInt(), c.start);
    EXPECT_EQ(v->minimumValue().toInt(), c.min);
    EXPECT_EQ(v->maximumValue().toInt(), c.max);

    seen.clear();
    // A set through the interface must move the control and raise OnChange, as a user's change
    // does.
    v->setCurrentValue(100);
    EXPECT_EQ(c.value(), 100);
    EXPECT_EQ(v->currentValue().toInt(), 100);
    v->setCurrentValue(100000);  // brought into the range
    EXPECT_EQ(c.value(), c.max);
    // -5 is below every minimum here, so it is brought up to c.min; seen then holds 100, the
    // maximum and the minimum, in that order.
    v->setCurrentValue(-5);
    EXPECT_EQ(seen, (std::vector<std::string>{name + "=100", name + "=" + std::to_string(c.max),
                                              name + "=" + std::to_string(c.min)}));
  }
  // One message per control, from the set that reached its maximum.
  EXPECT_EQ(dialogs.Messages(), (std::vector<std::string>(3, "handler failed")));
}

}  // namespace
}  // namespace vcl
