// "Animation" page: so far the plant scale slider and the capture format
// buttons that the workbench's creation and show sequence read.
#include "common/vcl/Label.h"
#include "common/vcl/Naming.h"
#include "simulator/ui/TForm2.h"

void TForm2::BuildAnimationPage() {
  Panel6 = AddPageControl(PageControl5, "PageControl5", "Animation", "Panel6", 4);

  auto* scaleHeading = new vcl::Label(Panel6, "ScaleHeading", "Scale");
  scaleHeading->setGeometry(8, 300, 120, 16);
  TrackBar9 = new vcl::TrackBar(Panel6, "TrackBar9");
  vcl::SetAccessibleName(TrackBar9, "Scale");
  TrackBar9->setGeometry(8, 318, 300, 30);
  TrackBar9->SetRange(1, 100);
  TrackBar9->SetFrequency(5);
  TrackBar9->SetLineSize(1);
  TrackBar9->SetPageSize(2);
  TrackBar9->SetPosition(5);

  CaptureGroup = new QGroupBox("Capture Image", Panel6);
  vcl::SetName(CaptureGroup, "CaptureGroup");
  CaptureGroup->setGeometry(8, 480, 462, 220);
  RadioButton11 = new vcl::RadioButton(CaptureGroup, "RadioButton11", "Jpeg Format");
  RadioButton11->setGeometry(8, 24, 180, 20);
  RadioButton12 = new vcl::RadioButton(CaptureGroup, "RadioButton12", "Gif Format (256 Colors)");
  RadioButton12->setGeometry(8, 46, 180, 20);
  RadioButton11->SetChecked(true);

  ShowOnMouseMove(Panel6, "Animation page");
}
