#pragma once
// Answers a modal dialog as a user would: a timer waits for the first modal
// dialog of type T to open and runs `answer` on it.
#include <QApplication>
#include <QTimer>

#include <functional>

template <class T>
void WhenDialogOpens(std::function<void(T*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      answer(dialog);
    }
  });
  poll->start();
}
