/*
 * Watches the main window and the viewer for moves, resizes and shows, and checks at each one
 * whether the window manager's frame has arrived. The workbench is placed first, from the main
 * window's outer height, and the viewer only after that, once each.
 */
#include "simulator/ui/WindowFrames.h"

#include <QEvent>

#include "simulator/ui/TForm1.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"

namespace {

bool Framed(const QWidget& w) { return w.isVisible() && w.frameGeometry().size() != w.size(); }

}  // namespace

WindowFrames::WindowFrames(TForm1& main, TForm2& workbench, TfrmCube& viewer)
    : main_(main), workbench_(workbench), viewer_(viewer) {
  main_.installEventFilter(this);
  viewer_.installEventFilter(this);
}

// A frame arrives with the window manager's move of the window into it.
bool WindowFrames::eventFilter(QObject*, QEvent* e) {
  if (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show) PlaceOnceFramed();
  // Returning false passes every event on to the watched window unchanged.
  return false;
}

void WindowFrames::PlaceOnceFramed() {
  if (!workbenchPlaced_ && Framed(main_)) {
    workbenchPlaced_ = true;
    workbench_.PlaceBelowMainWindow();
  }
  if (!viewerPlaced_ && workbenchPlaced_ && Framed(viewer_)) {
    viewerPlaced_ = true;
    viewer_.PlaceBesideWorkbench();
  }
}
