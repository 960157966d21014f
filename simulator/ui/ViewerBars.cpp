/*
 * Creates the zoom and animation-time bars with shared step settings and links their changes to
 * handlers run under ctx.Guard. The zoom handler stores the position as State.Zoom, reports it and
 * re-projects the viewer. The time handler passes the position to TimeBarChange, which reports
 * back through callbacks for the status bar and the label.
 */
#include "simulator/ui/ViewerBars.h"

#include <string>
#include <string_view>

#include "common/text/Text.h"
#include "common/vcl/Label.h"
#include "common/vcl/Naming.h"
#include "common/vcl/TrackBar.h"
#include "simulator/model/ViewerCommands.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/TfrmCube.h"

namespace {

// Both bars move by 1 per arrow step and 2 per page.
vcl::TrackBar* CreateBar(QWidget* parent, std::string_view name, std::string_view accessible, int min,
                         int max, int frequency, int position) {
  auto* bar = new vcl::TrackBar(parent, name);
  vcl::SetAccessibleName(bar, accessible);
  bar->SetRange(min, max);
  bar->SetFrequency(frequency);
  bar->SetLineSize(1);
  bar->SetPageSize(2);
  bar->SetPosition(position);
  return bar;
}

void SetStatus(SylvoraContext& ctx, const std::string& text) {
  if (ctx.Form2 != nullptr) ctx.Form2->SetStatusText(text);
}

}  // namespace

vcl::TrackBar* CreateTrackBar7(QWidget* parent) {
  return CreateBar(parent, "TrackBar7", "Zoom", 2, 175, 10, ZoomDesignPosition);
}

vcl::TrackBar* CreateTrackBar24(QWidget* parent) {
  return CreateBar(parent, "TrackBar24", "Animation Time Bar", 1, 1000, 20, 1000);
}

void ConnectViewerBars(SylvoraContext& ctx, vcl::TrackBar* TrackBar7, vcl::Label* Label46,
                       vcl::TrackBar* TrackBar24, vcl::Label* Label52) {
  if (TrackBar7 != nullptr)
    TrackBar7->OnChange.Connect(ctx.Guard, [&ctx, TrackBar7, Label46] { TrackBar7Change(ctx, *TrackBar7, Label46); });
  if (TrackBar24 != nullptr)
    TrackBar24->OnChange.Connect(ctx.Guard,
                                 [&ctx, TrackBar24, Label52] { TrackBar24Change(ctx, *TrackBar24, Label52); });
}

void TrackBar7Change(SylvoraContext& ctx, const vcl::TrackBar& TrackBar7, vcl::Label* Label46) {
  ctx.State.Zoom = TrackBar7.Position();
  // Zoom is written first, with the text formatted by ctx.Format.
  SetStatus(ctx, "Zoom = " + text::FloatToStr(ctx.State.Zoom, ctx.Format));
  // FormResize reads the zoom bar's position again through its own lookup.
  if (ctx.frmCube != nullptr) ctx.frmCube->FormResize();
  if (Label46 != nullptr) Label46->SetCaption(" = " + text::FloatToStr(ctx.State.Zoom, ctx.Format));
}

void TrackBar24Change(SylvoraContext& ctx, const vcl::TrackBar& TrackBar24, vcl::Label* Label52) {
  // The status goes to the workbench if one exists; a null Label52 is skipped.
  TimeBarChange(
      ctx.State, TrackBar24.Position(), [&ctx](const std::string& status) { SetStatus(ctx, status); },
      [Label52](const std::string& label) {
        if (Label52 != nullptr) Label52->SetCaption(label);
      });
}
