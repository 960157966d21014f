#pragma once
// A shown window to put controls on, the scripted dialogs and the guard.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "common/vcl/Guard.h"
#include "tests/support/FocusOut.h"
#include "tests/support/ScriptedDialogService.h"

class VclFixture : public ::testing::Test {
 protected:
  VclFixture() : window(std::make_unique<QWidget>()) { window->resize(400, 300); }

  // Shows the window once its controls are placed, so that mouse input hits them.
  void Show() {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // A move without a button, delivered as the window system would: to the
  // control under the pointer, passed on to its parents from there. (QTest
  // would move the display's real pointer, which other programs share.)
  static void MoveOver(QWidget* top, QPoint pos) {
    QWidget* target = top->childAt(pos);
    if (target == nullptr) target = top;
    const QPoint local = target->mapFrom(top, pos);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
  }

  ScriptedDialogService dialogs;
  vcl::Guard guard{dialogs};
  std::unique_ptr<QWidget> window;
};
