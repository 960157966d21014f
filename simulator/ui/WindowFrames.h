#pragma once
// A window manager adds frames to the main window and the viewer only once
// they are shown, so their first placement counts their inner sizes only
// and the viewer would run below the screen's bottom. When each frame first
// becomes known the workbench and the viewer are placed again from the outer
// sizes, once; later moves and sizes are the user's. Without a window
// manager there are no frames and nothing happens.
#include <QObject>

class QEvent;
class TForm1;
class TForm2;
class TfrmCube;

class WindowFrames : public QObject {
 public:
  WindowFrames(TForm1& main, TForm2& workbench, TfrmCube& viewer);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void PlaceOnceFramed();

  TForm1& main_;
  TForm2& workbench_;
  TfrmCube& viewer_;
  bool workbenchPlaced_ = false;
  bool viewerPlaced_ = false;
};
