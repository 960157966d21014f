#pragma once
// Answers a modal dialog as a user would: a timer waits for the first modal
// dialog of type T to open and runs `answer` on it. If none opens within
// 30 s, the test fails and whatever dialog is open is closed, so the modal
// call returns instead of waiting for ever.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

template <class T>
void WhenDialogOpens(std::function<void(T*)> answer) {
  auto* poll = new QTimer;
  auto* waited = new QElapsedTimer;
  waited->start();
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<T*>(modal)) {
      poll->stop();
      poll->deleteLater();
      delete waited;
      answer(dialog);
    } else if (waited->elapsed() > 30000) {
      poll->stop();
      poll->deleteLater();
      delete waited;
      ADD_FAILURE() << "no " << T::staticMetaObject.className() << " opened within 30 s";
      if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
    }
  });
  poll->start();
}
