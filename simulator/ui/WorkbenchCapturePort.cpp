/*
 * Answers the capture session's requests from the windows. With no viewer open, the grab returns
 * the port's own default-constructed image, which lives as long as the port, so the returned
 * reference stays valid.
 */
#include "simulator/ui/WorkbenchCapturePort.h"

#include "simulator/ui/RgbPictures.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"

const RgbImage& WorkbenchCapturePort::GrabViewerBitmap() {
  return ctx_.frmCube != nullptr ? ctx_.frmCube->GrabViewerBitmap() : none_;
}

void WorkbenchCapturePort::ShowPreview(const RgbImage& frame) {
  ctx_.Form2->Image8->SetPicture(ToQImage(frame));
}

void WorkbenchCapturePort::SetGauge(int percent) { ctx_.Form2->Gauge1->SetPosition(percent); }

int WorkbenchCapturePort::AnimationDelay() { return ctx_.Form2->SpinEdit11->Value(); }

int WorkbenchCapturePort::JpegQuality() { return ctx_.Form2->SpinEdit12->Value(); }
