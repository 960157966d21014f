// "Parameter" page: the plant's organ sliders, top to bottom, each with its
// caption at the left. The compiler moves "Initial value of Petiole Angle"
// and "Node Diamter" through their change handlers.
#include <QVBoxLayout>

#include "common/text/Text.h"
#include "common/vcl/Label.h"
#include "common/vcl/Naming.h"
#include "simulator/ui/TForm2.h"

namespace {

struct SliderRow {
  vcl::TrackBar* TForm2::*Member;
  const char* Name;
  const char* Caption;
  int Min, Max, Ticks, Start;
};

// Rows in page order; a slider's range, ticks and start position are part of
// the system, since start-up and the drawing read the positions.
const SliderRow kRows[] = {
    {&TForm2::TrackBar10, "TrackBar10", "Initial value of Petiole Angle", -720, 720, 60, 450},
    {&TForm2::TrackBar19, "TrackBar19", "Stem length", 1, 300, 10, 35},
    {&TForm2::TrackBar20, "TrackBar20", "Node Diamter", 1, 100, 5, 10},
    {&TForm2::TrackBar21, "TrackBar21", "Node Birth Rate", 1, 100, 5, 50},
    {&TForm2::TrackBar22, "TrackBar22", "Petiole Length", 1, 300, 10, 25},
    {&TForm2::TrackBar23, "TrackBar23", "Petiole BitAngle", -10000, 10000, 1000, 79},
    {&TForm2::TrackBar27, "TrackBar27", "Short Internod Ratio", 1, 100, 5, 10},
    {&TForm2::TrackBar33, "TrackBar33", "Short Internode Diameter", 1, 100, 5, 80},
    {&TForm2::TrackBar28, "TrackBar28", "Short Petiole Ratio", 1, 100, 5, 10},
    {&TForm2::TrackBar32, "TrackBar32", "Short Petiole Diameter", 1, 100, 5, 80},
    {&TForm2::TrackBar29, "TrackBar29", "Time Step", 1, 100, 5, 25},
};

constexpr int kRowHeight = 36;

}  // namespace

void TForm2::BuildParameterPage() {
  Panel5 = AddPageControl(PageControl4, "PageControl4", "Parameter", "Panel5", 3);

  ScrollBox4 = new QScrollArea(Panel5);
  vcl::SetName(ScrollBox4, "ScrollBox4");
  ScrollBox4->setWidgetResizable(true);
  ScrollBox4->setFrameShape(QFrame::NoFrame);
  auto* panelLayout = new QVBoxLayout(Panel5);
  panelLayout->setContentsMargins(1, 1, 1, 1);
  panelLayout->addWidget(ScrollBox4);
  auto* sliders = new QWidget;
  sliders->setObjectName("ScrollBox4Sliders");

  int y = 8;
  for (const SliderRow& row : kRows) {
    auto* label = new vcl::Label(sliders, std::string(row.Name) + "Label", row.Caption);
    label->setGeometry(8, y + 6, 170, 16);
    auto* bar = new vcl::TrackBar(sliders, row.Name);
    vcl::SetAccessibleName(bar, row.Caption);
    bar->setGeometry(180, y, 280, 30);
    bar->SetRange(row.Min, row.Max);
    bar->SetFrequency(row.Ticks);
    bar->SetLineSize(1);
    bar->SetPageSize(2);
    bar->SetPosition(row.Start);
    this->*row.Member = bar;
    y += kRowHeight;
  }
  sliders->setMinimumSize(464, y);
  ScrollBox4->setWidget(sliders);

  TrackBar10->OnChange.Connect(ctx_.Guard, [this] { TrackBar10Change(); });
  TrackBar20->OnChange.Connect(ctx_.Guard, [this] { TrackBar20Change(); });

  // The bare area of the scroll box is that of the widget it scrolls.
  ShowOnMouseMove(sliders, "Parameter page");
}

void TForm2::TrackBar10Change() {
  SimulationState& s = ctx_.State;
  s.PetioleAngle = static_cast<float>(TrackBar10->Position() / 10.0L);
  SetStatusText("Petiole Angle = " + text::FloatToStr(s.PetioleAngle, ctx_.Format));
}

void TForm2::TrackBar20Change() {
  SimulationState& s = ctx_.State;
  s.NodeDiameter = static_cast<double>(TrackBar20->Position() / 10.0L);
  s.Sliders.TrackBar20 = TrackBar20->Position();
  SetStatusText("Node Diamter = " + text::FloatToStr(s.NodeDiameter, ctx_.Format));
}
