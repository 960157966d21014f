#include "simulator/ui/WorkbenchCapturePort.h"

#include <QImage>

#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"

const RgbImage& WorkbenchCapturePort::GrabViewerBitmap() {
  return ctx_.frmCube != nullptr ? ctx_.frmCube->GrabViewerBitmap() : none_;
}

void WorkbenchCapturePort::ShowPreview(const RgbImage& frame) {
  const QImage view(frame.Pixels.data(), frame.Width, frame.Height, frame.Width * 3, QImage::Format_RGB888);
  ctx_.Form2->Image8->SetPicture(view.copy());
}

void WorkbenchCapturePort::SetGauge(int percent) { ctx_.Form2->Gauge1->SetPosition(percent); }

int WorkbenchCapturePort::AnimationDelay() { return ctx_.Form2->SpinEdit11->Value(); }

int WorkbenchCapturePort::JpegQuality() { return ctx_.Form2->SpinEdit12->Value(); }
