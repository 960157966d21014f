/*
 * Builds the viewer window: a panel filling the form, a one-second repaint timer, a pop-up menu
 * and a single-shot frame timer that keeps drawing frames. Mouse, menu, timer and panel events
 * reach their handlers through ctx_.Guard, and most handlers forward to viewer commands on
 * ctx_.State. Nothing draws until the panel has a context. ContextCreated then sets up the drawing
 * and starts FrameTick, which paints and schedules the next tick. Each frame is drawn by
 * PaintFrame through port_, which reaches the workbench's capture through ctx_.Form2.
 */
#include "simulator/ui/TfrmCube.h"

#include <QVBoxLayout>

#include <GL/gl.h>

#include "common/vcl/Naming.h"
#include "common/vcl/TrackBar.h"
#include "simulator/model/FrameLoop.h"
#include "simulator/model/SimulationStartUp.h"
#include "simulator/model/ViewerCommands.h"
#include "simulator/render/Textures.h"
#include "simulator/render/ViewSetup.h"
#include "simulator/ui/Screen.h"
#include "simulator/ui/TForm1.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/ViewerBars.h"
#include "simulator/ui/ViewerFramePort.h"

namespace {

// While the viewer is busy (or has no context yet) it looks again this often
// whether it may draw.
constexpr int kBusyPollMs = 15;

}  // namespace

TfrmCube::TfrmCube(SylvoraContext& ctx) : vcl::Form(nullptr, "frmCube"), ctx_(ctx) {
  // Published in the context so other forms, such as the zoom bar's handler, reach this viewer;
  // FormDestroy clears it only while it still points here.
  ctx_.frmCube = this;
  setWindowTitle("Tree Visualization");
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel1 = new ViewerPanel(this);
  layout->addWidget(Panel1);

  Timer = new vcl::Timer(this, "Timer", 1000);
  PopupMenu1 = new vcl::PopupMenu(this, "PopupMenu1");
  Start1 = PopupMenu1->AddItem("Start1", "Start");
  Stop1 = PopupMenu1->AddItem("Stop1", "Stop");
  Reset1 = PopupMenu1->AddItem("Reset1", "Reset");
  ShowXYZAxis1 = PopupMenu1->AddItem("ShowXYZAxis1", "Show X-Y-Z Axis");
  Capture1 = PopupMenu1->AddItem("Capture1", "Capture");
  Exit1 = PopupMenu1->AddItem("Exit1", "Exit");
  // The menu comes after the right button's release is handled, so that a
  // right-button drag turns the view first.
  PopupMenu1->AttachTo(Panel1);

  // Form2 is checked at each call, so a capture step with no workbench does nothing.
  CaptureStep = [this] {
    if (ctx_.Form2 != nullptr) ctx_.Form2->Capture().Step();
  };
  const auto captureEndAtLoop = [this] {
    if (ctx_.Form2 != nullptr) ctx_.Form2->Capture().EndAtLoop();
  };
  // The time bar is looked up through a lambda at each use, so it follows ctx_.Form2 and may be
  // null.
  port_ = std::make_unique<ViewerFramePort>(ctx_.State, Font, *this, *Panel1, [this] { return TimeBar(); },
                                            CaptureStep, captureEndAtLoop, presented_);

  // Single-shot: each FrameTick schedules the next, so at most one tick is pending, and start() on
  // a running timer restarts it.
  frameTimer_.setSingleShot(true);
  connect(&frameTimer_, &QTimer::timeout, this, [this] { FrameTick(); });

  vcl::Guard& g = ctx_.Guard;
  OnShow.Connect(g, [this] { FormShow(); });
  Timer->OnTimer.Connect(g, [this] { TimerTimer(); });
  vcl::MouseEvents* mouse = vcl::Mouse(Panel1);
  mouse->OnMouseDown.Connect(g, [this](vcl::MouseButton b, vcl::ShiftState s, int x, int y) {
    Panel1MouseDown(b, s, x, y);
  });
  mouse->OnMouseMove.Connect(g, [this](vcl::ShiftState s, int x, int y) { Panel1MouseMove(s, x, y); });
  mouse->OnMouseUp.Connect(g, [this](vcl::MouseButton b, vcl::ShiftState s, int x, int y) {
    Panel1MouseUp(b, s, x, y);
  });
  mouse->OnDblClick.Connect(g, [this] { Panel1DblClick(); });
  Start1->OnClick.Connect(g, [this] { Start1Click(); });
  Stop1->OnClick.Connect(g, [this] { Stop1Click(); });
  Reset1->OnClick.Connect(g, [this] { ResetClick(); });
  ShowXYZAxis1->OnClick.Connect(g, [this] { ShowXYZAxis1Click(); });
  Capture1->OnClick.Connect(g, [this] { Capture1Click(); });
  Exit1->OnClick.Connect(g, [this] { Exit1Click(); });
  // The panel's callbacks go through the guard like the connected handlers.
  Panel1->OnContextCreated = [this] { ctx_.Guard.Run([this] { ContextCreated(); }); };
  Panel1->OnFramebufferResized = [this] { ctx_.Guard.Run([this] { FormResize(); }); };

  // Runs last, so every handler is connected before placement and the repaint timer start.
  ctx_.Guard.Run([this] { FormCreate(); });
}

TfrmCube::~TfrmCube() { FormDestroy(); }

void TfrmCube::PlaceBesideWorkbench() {
  const QRect screen = ui::ScreenRect();
  const int top = ctx_.Form1->frameGeometry().height();
  const QRect workbench = ctx_.Form2->frameGeometry();
  // Outer sizes: a frame, once known, takes its part of them.
  const QSize frame = frameGeometry().size() - size();
  move(workbench.width(), top);
  // With a 1920-wide screen, a 600x700 workbench and a 10x30 frame: x = 600, width 1920 - 600 - 10
  // = 1310, height 700 - 30 = 670.
  resize(screen.width() - workbench.width() - frame.width(), workbench.height() - frame.height());
}

void TfrmCube::FormCreate() {
  PlaceBesideWorkbench();
  ApplyViewerCreate(ctx_.State);
  Timer->SetEnabled(true);
}

// The context comes with the panel's first show, which start-up brings about
// before any user action, so the drawing set-up is done before anything
// draws or loads a texture.
void TfrmCube::ContextCreated() {
  InitGL();
  Font.MakeFontLists();
  glEnable(GL_TEXTURE_2D);
  LoadGroundTexture(ctx_.State, "grass1.bmp");
  // Drawing is possible now, so the frame loop starts at once.
  ScheduleFrame(0);
}

void TfrmCube::FormShow() {
  ApplyViewerShow(ctx_.State);
  ScheduleFrame(0);
}

void TfrmCube::FormResize() {
  vcl::TrackBar* zoom = ZoomBar();
  // Without a workbench the zoom falls back to the design position.
  ApplyViewerResize(ctx_.State, zoom != nullptr ? zoom->Position() : ZoomDesignPosition);
  // Before the context exists only the state is updated; the projection is not applied.
  if (MakeCurrent()) Reproject(ctx_.State.Zoom, Panel1->PixelWidth(), Panel1->PixelHeight());
  Panel1->update();
  if (ctx_.Form1 != nullptr) ctx_.Form1->update();
  if (ctx_.Form2 != nullptr) ctx_.Form2->update();
}

void TfrmCube::FormDestroy() {
  // Both timers stop so no tick reaches the panel after destruction.
  Timer->SetEnabled(false);
  frameTimer_.stop();
  if (ctx_.frmCube == this) ctx_.frmCube = nullptr;
}

bool TfrmCube::MakeCurrent() {
  if (!Panel1->HasContext()) return false;
  Panel1->makeCurrent();
  return true;
}

void TfrmCube::WMPaint() {
  if (!MakeCurrent()) return;
  // Run under the guard so a failing frame is handled there.
  ctx_.Guard.Run([this] { PaintFrame(ctx_.State, *port_, ctx_.Format); });
}

void TfrmCube::TimerTimer() {
  Panel1->update();
  // Restarts a frame loop that stopped, for example while hidden, within a second of the window
  // being usable again.
  if (!frameTimer_.isActive()) ScheduleFrame(0);
}

void TfrmCube::ScheduleFrame(int milliseconds) { frameTimer_.start(milliseconds); }

// A hidden or minimised viewer gets no paint requests and so draws nothing;
// its show handler or its restore starts the frames again.
void TfrmCube::FrameTick() {
  if (!isVisible() || isMinimized()) return;
  if (Panel1->HasContext()) WMPaint();
  // While Busy or without a context the next look comes after 15 ms; otherwise after 0 ms, as soon
  // as the event loop is idle.
  ScheduleFrame(ctx_.State.Busy || !Panel1->HasContext() ? kBusyPollMs : 0);
}

void TfrmCube::changeEvent(QEvent* e) {
  vcl::Form::changeEvent(e);
  // Restoring from minimised resumes the frame loop that FrameTick stopped.
  if (e->type() == QEvent::WindowStateChange && !isMinimized() && !frameTimer_.isActive()) ScheduleFrame(0);
}

void TfrmCube::Panel1MouseDown(vcl::MouseButton, vcl::ShiftState, int x, int y) {
  ViewerMouseDown(ctx_.State, x, y);
}

void TfrmCube::Panel1MouseMove(vcl::ShiftState shift, int x, int y) {
  // A held button makes MouseMoveFrames draw, which needs the context; a plain move goes on
  // without one.
  const bool drawing = shift.Left || shift.Right;
  if (drawing && !MakeCurrent()) return;
  // The status text is set only when MouseMoveFrames returns true and a workbench exists.
  if (MouseMoveFrames(ctx_.State, *port_, ctx_.Format, shift.Left, shift.Right, x, y) && ctx_.Form2 != nullptr)
    ctx_.Form2->SetStatusText("Plant Visualization");
}

void TfrmCube::Panel1MouseUp(vcl::MouseButton, vcl::ShiftState, int, int) { ViewerMouseUp(ctx_.State); }

void TfrmCube::Panel1DblClick() {
  // The returned state picks maximised or normal.
  if (ViewerToggleMaximized(ctx_.State)) {
    showMaximized();
  } else {
    showNormal();
  }
}

void TfrmCube::Start1Click() {
  ViewerStart(ctx_.State);
  // A frame is scheduled at once instead of waiting for the next tick.
  ScheduleFrame(0);
}

void TfrmCube::Stop1Click() { ViewerStop(ctx_.State); }

void TfrmCube::ResetClick() { ViewerReset(ctx_.State); }

void TfrmCube::ShowXYZAxis1Click() { ViewerToggleAxes(ctx_.State); }

// Without the objects of a "Capture Now" (none yet, or a capture completed)
// there is nothing to re-arm.
void TfrmCube::Capture1Click() {
  // The frame is kept only after Rearm succeeds.
  if (ctx_.Form2 != nullptr && ctx_.Form2->Capture().Rearm()) KeepPresentedFrame();
}

const RgbImage& TfrmCube::GrabViewerBitmap() {
  // Sized by the panel's current pixel size.
  return presented_.Grab(Panel1->PixelWidth(), Panel1->PixelHeight());
}

void TfrmCube::KeepPresentedFrame() {
  // Keeping reads from the context, so without one nothing is kept.
  if (MakeCurrent()) presented_.Keep(*Panel1);
}

void TfrmCube::Exit1Click() {
  ViewerExit(ctx_.State);
  // The viewer's exit command runs before the program is ended.
  ctx_.Terminate();
}

vcl::TrackBar* TfrmCube::TimeBar() { return ctx_.Form2 != nullptr ? ctx_.Form2->TrackBar24 : nullptr; }

vcl::TrackBar* TfrmCube::ZoomBar() { return ctx_.Form2 != nullptr ? ctx_.Form2->TrackBar7 : nullptr; }
