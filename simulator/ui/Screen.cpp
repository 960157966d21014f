/*
 * Returns the primary screen's whole geometry, or 1024 x 768 when Qt reports no screen.
 */
#include "simulator/ui/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

QRect ScreenRect() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

}  // namespace ui
