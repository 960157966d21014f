// "Parameter" page: the plant's organ sliders, top to bottom, each with its
// caption at the left. The compiler moves "Initial value of Petiole Angle"
// and "Node Diamter" through their change handlers.
#include <QVBoxLayout>

#include <string>

#include "common/vcl/Label.h"
#include "common/vcl/Naming.h"
#include "simulator/model/WorkbenchSliders.h"
#include "simulator/ui/TForm2.h"

namespace {

// The members of the page's sliders, in the order of the page's table.
vcl::TrackBar* TForm2::* const kMembers[ParameterSliderCount] = {
    &TForm2::TrackBar10, &TForm2::TrackBar19, &TForm2::TrackBar20, &TForm2::TrackBar21, &TForm2::TrackBar22,
    &TForm2::TrackBar23, &TForm2::TrackBar34, &TForm2::TrackBar35, &TForm2::TrackBar15, &TForm2::TrackBar16,
    &TForm2::TrackBar25, &TForm2::TrackBar26, &TForm2::TrackBar27, &TForm2::TrackBar33, &TForm2::TrackBar28,
    &TForm2::TrackBar32, &TForm2::TrackBar29, &TForm2::TrackBar30,
};

// Headings above the length and diameter factors.
struct Heading {
  const char* AboveSlider;
  const char* Name;
  const char* Caption;
};
const Heading kHeadings[] = {
    {"TrackBar34", "LengthAdjustmentLabel", "Length Adjustment"},
    {"TrackBar15", "DiameterAdjustmentLabel", "Diameter Adjustment"},
};

constexpr int kRowHeight = 36;
constexpr int kHeadingHeight = 22;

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
  for (int i = 0; i < ParameterSliderCount; ++i) {
    const SliderSetting& row = ParameterPageSliders()[static_cast<std::size_t>(i)];
    for (const Heading& heading : kHeadings) {
      if (std::string_view(heading.AboveSlider) != row.Name) continue;
      auto* label = new vcl::Label(sliders, heading.Name, heading.Caption);
      QFont bold = label->font();
      bold.setBold(true);
      label->setFont(bold);
      label->setGeometry(8, y, 200, 16);
      y += kHeadingHeight;
    }
    auto* label = new vcl::Label(sliders, std::string(row.Name) + "Label", row.Caption);
    label->setGeometry(8, y + 6, 170, 16);
    auto* bar = new vcl::TrackBar(sliders, row.Name);
    vcl::SetAccessibleName(bar, row.Caption);
    bar->setGeometry(180, y, 280, 30);
    bar->SetRange(row.Min, row.Max);
    bar->SetFrequency(row.Frequency);
    bar->SetLineSize(1);
    bar->SetPageSize(2);
    bar->SetPosition(row.Start);
    this->*kMembers[i] = bar;
    y += kRowHeight;
  }
  // Below the wind: "Leaf Arrangement", which belongs to the shape page.
  BuildLeafArrangement(sliders, y);
  sliders->setMinimumSize(464, y + kRowHeight);
  ScrollBox4->setWidget(sliders);

  const auto connect = [this](vcl::TrackBar* bar, void (TForm2::*handler)()) {
    bar->OnChange.Connect(ctx_.Guard, [this, handler] { (this->*handler)(); });
  };
  connect(TrackBar10, &TForm2::TrackBar10Change);
  connect(TrackBar19, &TForm2::TrackBar19Change);
  connect(TrackBar20, &TForm2::TrackBar20Change);
  connect(TrackBar21, &TForm2::TrackBar21Change);
  connect(TrackBar22, &TForm2::TrackBar22Change);
  connect(TrackBar23, &TForm2::TrackBar23Change);
  connect(TrackBar34, &TForm2::TrackBar15Change);
  connect(TrackBar35, &TForm2::TrackBar15Change);
  connect(TrackBar15, &TForm2::TrackBar15Change);
  connect(TrackBar16, &TForm2::TrackBar16Change);
  connect(TrackBar25, &TForm2::TrackBar25Change);
  connect(TrackBar26, &TForm2::TrackBar26Change);
  connect(TrackBar27, &TForm2::TrackBar27Change);
  connect(TrackBar33, &TForm2::TrackBar33Change);
  connect(TrackBar28, &TForm2::TrackBar28Change);
  connect(TrackBar32, &TForm2::TrackBar32Change);
  connect(TrackBar29, &TForm2::TrackBar29Change);
  // The wind has no handler: the leaf drawing reads the state's copy of its
  // position, which follows every move.
  TrackBar30->OnChange.Connect(ctx_.Guard, [this] { MirrorSlider(TrackBar30); });

  // The bare area of the scroll box is that of the widget it scrolls.
  ShowOnMouseMove(sliders, "Parameter page");
}

void TForm2::MirrorSlider(const vcl::TrackBar* bar) {
  MirrorSliderPosition(ctx_.State, *FindSlider(bar->objectName().toStdString()), bar->Position());
}

void TForm2::ParameterSliderChange(const vcl::TrackBar* bar) {
  const SliderSetting setting = *FindSlider(bar->objectName().toStdString());
  const long double value = StoreSliderValue(ctx_.State, setting, bar->Position());
  MirrorSliderPosition(ctx_.State, setting, bar->Position());
  SetStatusText(setting.StatusPrefix + SliderValueText(value, ctx_.Format));
}

void TForm2::TrackBar10Change() { ParameterSliderChange(TrackBar10); }
void TForm2::TrackBar19Change() { ParameterSliderChange(TrackBar19); }
void TForm2::TrackBar20Change() { ParameterSliderChange(TrackBar20); }
void TForm2::TrackBar21Change() { ParameterSliderChange(TrackBar21); }
void TForm2::TrackBar22Change() { ParameterSliderChange(TrackBar22); }
void TForm2::TrackBar23Change() { ParameterSliderChange(TrackBar23); }
void TForm2::TrackBar16Change() { ParameterSliderChange(TrackBar16); }
void TForm2::TrackBar25Change() { ParameterSliderChange(TrackBar25); }
void TForm2::TrackBar26Change() { ParameterSliderChange(TrackBar26); }
void TForm2::TrackBar27Change() { ParameterSliderChange(TrackBar27); }
void TForm2::TrackBar28Change() { ParameterSliderChange(TrackBar28); }
void TForm2::TrackBar29Change() { ParameterSliderChange(TrackBar29); }
void TForm2::TrackBar32Change() { ParameterSliderChange(TrackBar32); }
void TForm2::TrackBar33Change() { ParameterSliderChange(TrackBar33); }

// The handler of both length factors and of the internode diameter factor:
// whichever moved, the text shows the diameter factor's value.
void TForm2::TrackBar15Change() {
  for (const vcl::TrackBar* bar : {TrackBar34, TrackBar35, TrackBar15}) MirrorSlider(bar);
  ParameterSliderChange(TrackBar15);
}
