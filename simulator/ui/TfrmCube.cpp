#include "simulator/ui/TfrmCube.h"

#include <QVBoxLayout>

#include "common/vcl/Naming.h"
#include "simulator/model/SimulationStartUp.h"
#include "simulator/ui/Screen.h"
#include "simulator/ui/TForm1.h"
#include "simulator/ui/TForm2.h"

TfrmCube::TfrmCube(SylvoraContext& ctx) : vcl::Form(nullptr, "frmCube"), ctx_(ctx) {
  ctx_.frmCube = this;
  setWindowTitle("Tree Visualization");
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(silver);
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel1 = new vcl::Panel(this, "Panel1");
  vcl::SetAccessibleName(Panel1, "Plant view");
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->SetColor({0, 0, 0});
  Panel1->setCursor(Qt::PointingHandCursor);
  layout->addWidget(Panel1);

  OnShow.Connect(ctx_.Guard, [this] { FormShow(); });
  ctx_.Guard.Run([this] { FormCreate(); });
}

void TfrmCube::FormCreate() {
  const QRect screen = ui::ScreenRect();
  const int top = ctx_.Form1->frameGeometry().height();
  const QRect workbench = ctx_.Form2->frameGeometry();
  move(workbench.width(), top);
  resize(screen.width() - workbench.width(), workbench.height());
  ApplyViewerCreate(ctx_.State);
}

void TfrmCube::FormShow() { ApplyViewerShow(ctx_.State); }
