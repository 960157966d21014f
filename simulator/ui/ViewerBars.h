#pragma once
// The two sliders of the workbench's "Animation" page that the viewer drives
// or reads: the zoom bar TrackBar7 (re-projects the viewer) and the animation
// time bar TrackBar24 (whose maximum every frame sets). The page creates and
// places them with their value labels and connects them here.
#include "simulator/ui/SylvoraContext.h"

class QWidget;
namespace vcl {
class Label;
class TrackBar;
}

// The bars with their design settings: TrackBar7 2..175, ticks every 10, at
// 51; TrackBar24 1..1000, ticks every 20, at 1000.
vcl::TrackBar* CreateTrackBar7(QWidget* parent);
vcl::TrackBar* CreateTrackBar24(QWidget* parent);

// Runs the handlers below on every change of the bars, under the guard.
// The labels may be null.
void ConnectViewerBars(SylvoraContext& ctx, vcl::TrackBar* TrackBar7, vcl::Label* Label46,
                       vcl::TrackBar* TrackBar24, vcl::Label* Label52);

// TForm2.TrackBar7Change: Zoom := the position, "Zoom = " in the status bar,
// the viewer re-projects, then Label46.
void TrackBar7Change(SylvoraContext& ctx, const vcl::TrackBar& TrackBar7, vcl::Label* Label46);
// TForm2.TrackBar24Change: end time and plant time := the position,
// "Animation Time = " in the status bar, Label52, then the viewer pauses.
void TrackBar24Change(SylvoraContext& ctx, const vcl::TrackBar& TrackBar24, vcl::Label* Label52);

// The zoom bar's design position, for a viewer that has no zoom bar to read.
constexpr int ZoomDesignPosition = 51;
