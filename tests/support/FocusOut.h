#pragma once
// The focus leaving a widget as the window system reports it (a Tab away);
// sent directly, so that other programs on the same display cannot take the
// focus away mid-test.
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

inline void FocusOut(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}
