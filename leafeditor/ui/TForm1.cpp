#include "leafeditor/ui/TForm1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>

#include "leafeditor/model/ControlGrid.h"
#include "leafeditor/model/PointDisplay.h"

TForm1::TForm1(EditorState& state, DialogService& dialogs, const FormatSettings& format)
    : vcl::Form(nullptr, "Form1"), state_(state), dialogs_(dialogs), format_(format), guard_(dialogs) {
  setWindowTitle("Folimar");
  // The window's places were made for a narrow 8-point face.
  QFont face;
  face.setFamilies({"MS Sans Serif", "DejaVu Sans Condensed", "Liberation Sans Narrow"});
  face.setPointSize(8);
  setFont(face);
  setFixedSize(574, 396);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  CreateControls();
  ConnectHandlers();
  guard_.Run([this] { FormCreate(); });
}

TForm1::~TForm1() {
  // The controls go first: while they are deleted their events may still reach
  // handlers, which use the members below.
  const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  qDeleteAll(controls);
}

// The rendering context and the font are made when the view is first shown
// (CreateContext); the rest of the start-up needs no context.
void TForm1::FormCreate() {
  view_ = ViewSettings{};
  StartEditor(state_);
  Render();
}

// Qt makes the view's context when the window is first shown. The platform's
// pixel-format messages have no counterpart when that works; they tell the
// user when no context could be had.
void TForm1::FormShow() {
  if (contextChecked_) return;
  contextChecked_ = true;
  if (GLView->isValid()) return;
  // No context of the asked-for format at all, or one that the view could
  // not take.
  QOpenGLContext probe;
  probe.setFormat(QSurfaceFormat::defaultFormat());
  dialogs_.MessageBox(probe.create() ? "SetPixelFormat failed." : "ChoosePixelFormat failed.", "Error",
                      MessageIcon::Error);
}

void TForm1::Render() { Draw(nullptr); }

void TForm1::Draw(QWidget* typing) {
  FollowSelection(state_);
  ShowGridControls(typing);
  Label7->SetCaption(ControlPointLabel(state_, format_));
  GLView->update();
}
