#pragma once
// Input that takes the window system's way into a widget, through its
// window, as a user's does: Qt turns a right press into a context-menu
// request on this path only. The menu key comes from the X server itself.
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace window_input {

inline QPoint InWindow(QWidget* target, QPoint at) { return target->mapTo(target->window(), at); }

inline void Press(QWidget* target, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(target->window()->windowHandle(), button, {}, InWindow(target, at));
}

inline void Release(QWidget* target, Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(target->window()->windowHandle(), button, {}, InWindow(target, at));
}

inline void KeyClick(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(target->window()->windowHandle(), key, modifiers);
}

// Gives the target's window the X input focus and the target the focus.
inline bool Focus(QWidget* target) {
  target->window()->activateWindow();
  if (!QTest::qWaitForWindowActive(target->window())) return false;
  target->setFocus(Qt::OtherFocusReason);
  return target->hasFocus();
}

// Waits until the widget shows (QTRY_VERIFY would fail unseen by gtest).
inline bool ShowsSoon(QWidget* widget) { return QTest::qWaitFor([widget] { return widget->isVisible(); }, 3000); }

// Closes the menu the test opened and waits until it is gone.
inline bool Close(QWidget* menu) {
  menu->close();
  return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 3000);
}

inline bool HasMenuKeyTool() { return !QStandardPaths::findExecutable("xdotool").isEmpty(); }

// The keyboard's menu key pressed on the display by xdotool; false when it
// failed or did not end within 20 s (it is then killed).
inline bool PressMenuKeyOnDisplay() {
  QProcess tool;
  tool.start("xdotool", {"key", "Menu"});
  if (!tool.waitForFinished(20000)) {
    tool.kill();
    tool.waitForFinished();
    return false;
  }
  return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

}  // namespace window_input
