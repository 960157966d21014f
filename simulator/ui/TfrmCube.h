#pragma once
// The viewer window ("Tree Visualization"), to the right of the workbench.
// It owns the program's one OpenGL rendering context in its panel and runs
// the animation: whenever the event loop is idle and the viewer is not Busy,
// it draws one frame of the plant at PlantTime and advances that time. The
// mouse turns the view; the panel's pop-up menu starts, stops and resets the
// animation, shows the axes, re-arms a capture and ends the program.
#include <QTimer>

#include <functional>
#include <memory>

#include "common/glfont/BitmapFont.h"
#include "common/vcl/Form.h"
#include "common/vcl/Mouse.h"
#include "common/vcl/PopupMenu.h"
#include "common/vcl/Timer.h"
#include "simulator/ui/PresentedFrame.h"
#include "simulator/ui/SylvoraContext.h"
#include "simulator/ui/ViewerPanel.h"

class ViewerFramePort;
namespace vcl {
class TrackBar;
}

class TfrmCube : public vcl::Form {
  Q_OBJECT

 public:
  // Runs FormCreate; the main window and the workbench must exist already.
  explicit TfrmCube(SylvoraContext& ctx);
  ~TfrmCube() override;

  ViewerPanel* Panel1 = nullptr;  // the drawing panel
  vcl::Timer* Timer = nullptr;    // every second the panel is repainted
  vcl::PopupMenu* PopupMenu1 = nullptr;
  vcl::MenuItem* Start1 = nullptr;
  vcl::MenuItem* Stop1 = nullptr;
  vcl::MenuItem* Reset1 = nullptr;
  vcl::MenuItem* ShowXYZAxis1 = nullptr;
  vcl::MenuItem* Capture1 = nullptr;
  vcl::MenuItem* Exit1 = nullptr;
  BitmapFont Font;  // the axis letters, built in the viewer's context

  // Per frame, after the plant time has advanced and before the frame is
  // shown, with the context current: the workbench's capture step.
  std::function<void()> CaptureStep;

  // The grab of the panel as the last frame presented it: (W - 5) x (H - 5)
  // of a panel W x H; empty for a panel below 6 pixels either way.
  const RgbImage& GrabViewerBitmap();
  // Takes the frame that the panel shows now as the one presented, for a
  // capture being armed between frames.
  void KeepPresentedFrame();

  // Makes the program's one rendering context current, for the workbench's
  // texture loading and shape preparation too. The context exists from the
  // viewer's first show on; before that this returns false and nothing may
  // be drawn or loaded.
  bool MakeCurrent();

  void FormCreate();
  // Right of the workbench and below the main window, to the screen's right
  // edge, as high as the workbench (outer sizes). Again once a window
  // manager's frames are known.
  void PlaceBesideWorkbench();
  void FormShow();
  // Re-projection: Zoom from the zoom bar, perspective and viewport over the
  // panel. Runs at each size change and from the zoom bar's handler.
  void FormResize();
  void FormDestroy();
  // The paint request: one frame unless Busy (its errors are shown and leave
  // Busy set). The frame loop calls it whenever the event loop is idle.
  void WMPaint();
  void TimerTimer();

  void Panel1MouseDown(vcl::MouseButton button, vcl::ShiftState shift, int x, int y);
  void Panel1MouseMove(vcl::ShiftState shift, int x, int y);
  void Panel1MouseUp(vcl::MouseButton button, vcl::ShiftState shift, int x, int y);
  void Panel1DblClick();

  void Start1Click();
  void Stop1Click();
  void ResetClick();
  void ShowXYZAxis1Click();
  void Capture1Click();
  void Exit1Click();

 protected:
  void changeEvent(QEvent* e) override;

 private:
  // The drawing part of FormCreate, once the context exists.
  void ContextCreated();
  void ScheduleFrame(int milliseconds);
  void FrameTick();
  vcl::TrackBar* TimeBar();
  vcl::TrackBar* ZoomBar();

  SylvoraContext& ctx_;
  QTimer frameTimer_;
  PresentedFrame presented_;
  std::unique_ptr<ViewerFramePort> port_;
};
