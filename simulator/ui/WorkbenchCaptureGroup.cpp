// The "Capture Image" group of the "Animation" page: the per-frame format,
// the start and end frames, the animation delay, the colour bits and the JPEG
// quality, "Capture Now" and "Stop Capture", the progress gauge and the
// preview of the last grabbed frame.
#include "common/dialog/CurrentFolder.h"
#include "common/vcl/Naming.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"
#include "simulator/ui/WorkbenchCapturePort.h"

namespace {

vcl::SpinEdit* AddSpin(QWidget* group, std::string_view name, std::string_view accessible, int x, int y,
                       int min, int max, int value) {
  auto* spin = new vcl::SpinEdit(group, name);
  vcl::SetAccessibleName(spin, accessible);
  // Every spin in the group is 52 by 22 at the given place.
  spin->setGeometry(x, y, 52, 22);
  spin->SetRange(min, max);
  spin->SetValue(value);
  return spin;
}

void AddLabel(QWidget* group, std::string_view name, std::string_view caption, int x, int y, int width) {
  auto* label = new vcl::Label(group, name, caption);
  // Labels are shifted 3 pixels below the row's y, which the spins use as it stands.
  label->setGeometry(x, y + 3, width, 16);
}

}  // namespace

void TForm2::BuildCaptureGroup(int top) {
  CaptureGroup = new QGroupBox("Capture Image", Panel6);
  vcl::SetName(CaptureGroup, "CaptureGroup");
  CaptureGroup->setGeometry(8, top, 462, 196);

  RadioButton11 = new vcl::RadioButton(CaptureGroup, "RadioButton11", "Jpeg Format");
  RadioButton11->setGeometry(8, 20, 170, 20);
  RadioButton12 = new vcl::RadioButton(CaptureGroup, "RadioButton12", "Gif Format (256 Colors)");
  RadioButton12->setGeometry(8, 42, 170, 20);
  RadioButton11->SetChecked(true);

  AddLabel(CaptureGroup, "StartFrameLabel", "Start Frame", 190, 18, 70);
  // Start frame runs 0 to 500 and end frame 0 to 1000, both starting at 1. Both are read only when
  // "Capture Now" is clicked.
  SpinEdit7 = AddSpin(CaptureGroup, "SpinEdit7", "Start Frame", 262, 18, 0, 500, 1);
  AddLabel(CaptureGroup, "EndFrameLabel", "End Frame", 190, 44, 70);
  SpinEdit8 = AddSpin(CaptureGroup, "SpinEdit8", "End Frame", 262, 44, 0, 1000, 1);

  AddLabel(CaptureGroup, "DelayLabel", "Animation Delay(x10 mS)", 8, 72, 140);
  // The delay counts tens of milliseconds, as its caption says: the start value 3 means 30 ms. It
  // is read through the capture port at each frame, so a change during a capture takes effect on
  // the next frame.
  SpinEdit11 = AddSpin(CaptureGroup, "SpinEdit11", "Animation Delay(x10 mS)", 150, 72, 1, 100, 3);
  AddLabel(CaptureGroup, "BitsForLabel", "for", 210, 72, 20);
  SpinEdit13 = AddSpin(CaptureGroup, "SpinEdit13", "Bits", 232, 72, 3, 8, 6);
  AddLabel(CaptureGroup, "BitsLabel", "Bits", 288, 72, 30);
  AddLabel(CaptureGroup, "JpegLabel", "Jpeg Compression (%)", 8, 98, 140);
  SpinEdit12 = AddSpin(CaptureGroup, "SpinEdit12", "Jpeg Compression (%)", 150, 98, 0, 100, 80);
  AddLabel(CaptureGroup, "JpegHintLabel", "(100% for Hight Quality)", 210, 98, 150);

  BitBtn10 = new vcl::Button(CaptureGroup, "BitBtn10", "Capture Now");
  BitBtn10->setGeometry(8, 128, 100, 26);
  BitBtn11 = new vcl::Button(CaptureGroup, "BitBtn11", "Stop Capture");
  BitBtn11->setGeometry(114, 128, 100, 26);

  AddLabel(CaptureGroup, "ProgressLabel", "Capture Progress", 8, 162, 100);
  Gauge1 = new vcl::Gauge(CaptureGroup, "Gauge1");
  vcl::SetAccessibleName(Gauge1, "Capture Progress");
  Gauge1->setGeometry(110, 164, 200, 18);
  // The gauge runs 0 to 100, the percent range that the capture port's SetGauge passes on.
  Gauge1->SetRange(0, 100);
  Gauge1->SetPosition(0);
  Gauge1->SetForeColor({0, 0, 255});

  auto* previewFrame = new QFrame(CaptureGroup);
  previewFrame->setObjectName("Image8Frame");
  previewFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
  previewFrame->setGeometry(340, 18, 112, 86);
  Image8 = new vcl::Image(previewFrame, "Image8");
  vcl::SetAccessibleName(Image8, "Captured frame");
  Image8->setGeometry(2, 2, 108, 82);
  // Stretch scales each preview to the 108 × 82 image inside its 2-pixel border.
  Image8->SetStretch(true);

  captureWindows_ = std::make_unique<WorkbenchCapturePort>(ctx_);
  captureFiles_ = std::make_unique<capture::DiskCaptureFiles>();
  // The session takes the port and the file writer by reference, so both are made before it.
  capture_ = std::make_unique<capture::CaptureSession>(ctx_.State, *captureWindows_, *captureFiles_,
                                                       ctx_.Dialogs, ctx_.Format);

  vcl::Guard& guard = ctx_.Guard;
  RadioButton11->OnClick.Connect(guard, [this] { RadioButton11Click(); });
  RadioButton12->OnClick.Connect(guard, [this] { RadioButton12Click(); });
  BitBtn10->OnClick.Connect(guard, [this] { BitBtn10Click(); });
  BitBtn11->OnClick.Connect(guard, [this] { BitBtn11Click(); });
}

void TForm2::BitBtn10Click() {
  // The frame numbers come from the spins at the moment of the click, and the folder comes from
  // CurrentFolderOrDot.
  capture_->CaptureNow(SpinEdit7->Value(), SpinEdit8->Value(), CurrentFolderOrDot());
  // The viewer is told to keep its presented frames only when it exists; without a viewer, the
  // call to the session still runs.
  if (ctx_.frmCube != nullptr) ctx_.frmCube->KeepPresentedFrame();
}

void TForm2::BitBtn11Click() { capture_->StopCapture(); }

// The button's checked state is passed as it stands after the click, and the model decides what
// that means.
void TForm2::RadioButton11Click() { capture::RadioButton11Click(ctx_.State, RadioButton11->Checked()); }

void TForm2::RadioButton12Click() { capture::RadioButton12Click(ctx_.State, RadioButton12->Checked()); }
