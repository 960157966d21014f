// "Animation" page: view rotation and translation with their crosses of step
// buttons, zoom, animation speed, plant scale, the animation time bar with
// "Play" and "Pause", and the capture controls below them. Each heading has
// a value label to its right that shows the last slider moved under it.
#include <string>

#include "common/vcl/Label.h"
#include "common/vcl/Naming.h"
#include "simulator/model/WorkbenchSliders.h"
#include "simulator/ui/ButtonPictures.h"
#include "simulator/ui/TForm2.h"
#include "simulator/ui/ViewerBars.h"

namespace {

constexpr int kLeft = 8;
constexpr int kSliderWidth = 185;
// The time bar spans two slider widths less 10: 2 × 185 − 10 = 360. This leaves Play at x 8 + 360
// + 4 = 372 and Pause at 418 on the same row.
constexpr int kTimeBarWidth = 2 * kSliderWidth - 10;
constexpr int kSliderHeight = 30;
constexpr int kButtonSide = 28;

// A heading with its (empty) value label to the right.
vcl::Label* AddHeading(QWidget* page, int y, std::string_view name, std::string_view caption,
                       std::string_view valueName) {
  auto* heading = new vcl::Label(page, name, caption);
  heading->setGeometry(kLeft, y, 120, 16);
  auto* value = new vcl::Label(page, valueName);
  vcl::SetAccessibleName(value, std::string(caption) + " value");
  // The value label starts 4 pixels after the 120-wide heading, at kLeft + 124 = 132.
  value->setGeometry(kLeft + 124, y, 120, 16);
  return value;
}

vcl::TrackBar* AddSlider(QWidget* page, std::string_view name, std::string_view accessible, int y,
                         int width = kSliderWidth) {
  // The name must be one that FindSlider knows, since its result is dereferenced as it stands. The
  // range, tick frequency and start come from the setting, while the line and page steps are
  // always 1 and 2.
  const SliderSetting setting = *FindSlider(name);
  auto* bar = new vcl::TrackBar(page, name);
  vcl::SetAccessibleName(bar, accessible);
  bar->setGeometry(kLeft, y, width, kSliderHeight);
  bar->SetRange(setting.Min, setting.Max);
  bar->SetFrequency(setting.Frequency);
  bar->SetLineSize(1);
  bar->SetPageSize(2);
  bar->SetPosition(setting.Start);
  return bar;
}

// A cross of four picture buttons around (x, y): up, down, left, right.
void AddCross(QWidget* page, int x, int y, vcl::Button* (&buttons)[4], const char* const (&names)[4],
              const char* const (&accessible)[4], QPixmap (*picture)(PictureDirection)) {
  const PictureDirection directions[4] = {PictureDirection::Up, PictureDirection::Down, PictureDirection::Left,
                                          PictureDirection::Right};
  // Up and down sit one button side above and below the centre, and left and right one side to
  // either side; the centre cell stays empty. With crossX = 8 + 185 + 30 + 28 = 251 and y = 56, up
  // is at (251, 28) and down at (251, 84).
  const QPoint places[4] = {{x, y - kButtonSide}, {x, y + kButtonSide}, {x - kButtonSide, y},
                            {x + kButtonSide, y}};
  for (int i = 0; i < 4; ++i) {
    auto* button = new vcl::Button(page, names[i]);
    vcl::SetAccessibleName(button, accessible[i]);
    button->setGeometry(places[i].x(), places[i].y(), kButtonSide, kButtonSide);
    button->setIconSize(QSize(StepPictureSize, StepPictureSize));
    button->setIcon(picture(directions[i]));
    buttons[i] = button;
  }
}

void Step(vcl::TrackBar* bar, int step) { bar->SetPosition(bar->Position() + step); }

}  // namespace

void TForm2::BuildAnimationPage() {
  // Tab 4 is this page's slot in pageControls_; Panel6 is also the parent of the capture group
  // built below.
  Panel6 = AddPageControl(PageControl5, "PageControl5", "Animation", "Panel6", 4);

  // The crosses stand to the right of the middle slider of their three.
  const int crossX = kLeft + kSliderWidth + 30 + kButtonSide;

  // AddHeading returns the value label, not the heading; Label44 is shared by all three rotation
  // sliders.
  Label44 = AddHeading(Panel6, 8, "RotationHeading", "Rotation", "Label44");
  TrackBar1 = AddSlider(Panel6, "TrackBar1", "Rotation in X", 26);
  TrackBar2 = AddSlider(Panel6, "TrackBar2", "Rotation in Y", 56);
  TrackBar3 = AddSlider(Panel6, "TrackBar3", "Rotation in Z", 86);
  vcl::Button* rotation[4];
  // Up and down step the Y rotation and left and right the Z rotation, with left stepping up; the
  // X rotation has no buttons.
  AddCross(Panel6, crossX, 56, rotation, {"BitBtn1", "BitBtn3", "BitBtn2", "BitBtn4"},
           {"Rotate up", "Rotate down", "Rotate left", "Rotate right"}, &ArrowPicture);
  BitBtn1 = rotation[0];
  BitBtn3 = rotation[1];
  BitBtn2 = rotation[2];
  BitBtn4 = rotation[3];

  Label45 = AddHeading(Panel6, 124, "TranslationHeading", "Translation", "Label45");
  TrackBar4 = AddSlider(Panel6, "TrackBar4", "Translation in X", 142);
  TrackBar5 = AddSlider(Panel6, "TrackBar5", "Translation in Y", 172);
  TrackBar6 = AddSlider(Panel6, "TrackBar6", "Translation in Z", 202);
  vcl::Button* translation[4];
  // Up and down step TrackBar5 and left and right step TrackBar4; unlike the rotation cross, left
  // steps down and right steps up.
  AddCross(Panel6, crossX, 172, translation, {"BitBtn5", "BitBtn7", "BitBtn6", "BitBtn8"},
           {"Move up", "Move down", "Move left", "Move right"}, &HandPicture);
  BitBtn5 = translation[0];
  BitBtn7 = translation[1];
  BitBtn6 = translation[2];
  BitBtn8 = translation[3];

  Label46 = AddHeading(Panel6, 240, "ZoomHeading", "Zoom", "Label46");
  // Zoom and the time bar come from their own creators rather than AddSlider. Their change
  // handlers are wired by ConnectViewerBars, not by the connect calls below.
  TrackBar7 = CreateTrackBar7(Panel6);
  TrackBar7->setGeometry(kLeft, 258, kSliderWidth, kSliderHeight);

  Label47 = AddHeading(Panel6, 296, "VelocityHeading", "Velocity Animation", "Label47");
  TrackBar8 = AddSlider(Panel6, "TrackBar8", "Velocity Animation", 314);

  Label48 = AddHeading(Panel6, 352, "ScaleHeading", "Scale", "Label48");
  TrackBar9 = AddSlider(Panel6, "TrackBar9", "Scale", 370);

  Label52 = AddHeading(Panel6, 408, "TimeBarHeading", "Animation Time Bar", "Label52");
  TrackBar24 = CreateTrackBar24(Panel6);
  TrackBar24->setGeometry(kLeft, 426, kTimeBarWidth, kSliderHeight);
  BitBtn12 = new vcl::Button(Panel6, "BitBtn12", "Play");
  BitBtn12->setGeometry(kLeft + kTimeBarWidth + 4, 426, 44, 26);
  BitBtn13 = new vcl::Button(Panel6, "BitBtn13", "Pause");
  BitBtn13->setGeometry(kLeft + kTimeBarWidth + 50, 426, 44, 26);

  // The capture group starts at y 480, below the time bar row at 426 and its 30-pixel height.
  BuildCaptureGroup(480);

  vcl::Guard& guard = ctx_.Guard;
  // Each handler is a TForm2 member pointer called on this, connected through the same guard as
  // the rest of the page.
  const auto connect = [this, &guard](vcl::TrackBar* bar, void (TForm2::*handler)()) {
    bar->OnChange.Connect(guard, [this, handler] { (this->*handler)(); });
  };
  connect(TrackBar1, &TForm2::TrackBar1Change);
  connect(TrackBar2, &TForm2::TrackBar2Change);
  connect(TrackBar3, &TForm2::TrackBar3Change);
  connect(TrackBar4, &TForm2::TrackBar4Change);
  connect(TrackBar5, &TForm2::TrackBar5Change);
  connect(TrackBar6, &TForm2::TrackBar6Change);
  connect(TrackBar8, &TForm2::TrackBar8Change);
  connect(TrackBar9, &TForm2::TrackBar9Change);
  ConnectViewerBars(ctx_, TrackBar7, Label46, TrackBar24, Label52);
  const auto click = [this, &guard](vcl::Button* button, void (TForm2::*handler)()) {
    button->OnClick.Connect(guard, [this, handler] { (this->*handler)(); });
  };
  click(BitBtn1, &TForm2::BitBtn1Click);
  click(BitBtn2, &TForm2::BitBtn2Click);
  click(BitBtn3, &TForm2::BitBtn3Click);
  click(BitBtn4, &TForm2::BitBtn4Click);
  click(BitBtn5, &TForm2::BitBtn5Click);
  click(BitBtn6, &TForm2::BitBtn6Click);
  click(BitBtn7, &TForm2::BitBtn7Click);
  click(BitBtn8, &TForm2::BitBtn8Click);
  click(BitBtn12, &TForm2::BitBtn12Click);
  click(BitBtn13, &TForm2::BitBtn13Click);

  // Mouse moves over Panel6 set the status text to the page name.
  ShowOnMouseMove(Panel6, "Animation page");
}

void TForm2::AnimationSliderChange(const vcl::TrackBar* bar, vcl::Label* valueLabel) {
  // The setting is found by the bar's object name, which AddSlider gave it from the same name. The
  // stored value is formatted once and used for both the status bar and the heading's value label,
  // each with its own prefix.
  const SliderSetting setting = *FindSlider(bar->objectName().toStdString());
  const std::string value = SliderValueText(StoreSliderValue(ctx_.State, setting, bar->Position()), ctx_.Format);
  SetStatusText(setting.StatusPrefix + value);
  valueLabel->SetCaption(setting.ValuePrefix + value);
}

void TForm2::TrackBar1Change() { AnimationSliderChange(TrackBar1, Label44); }
void TForm2::TrackBar2Change() { AnimationSliderChange(TrackBar2, Label44); }
void TForm2::TrackBar3Change() { AnimationSliderChange(TrackBar3, Label44); }
void TForm2::TrackBar4Change() { AnimationSliderChange(TrackBar4, Label45); }
void TForm2::TrackBar5Change() { AnimationSliderChange(TrackBar5, Label45); }
void TForm2::TrackBar6Change() { AnimationSliderChange(TrackBar6, Label45); }
void TForm2::TrackBar8Change() { AnimationSliderChange(TrackBar8, Label47); }
void TForm2::TrackBar9Change() { AnimationSliderChange(TrackBar9, Label48); }

// Each step moves its slider by one position; the slider clamps it and runs
// its handler only when the position changed, so nothing happens at the ends.
void TForm2::BitBtn1Click() { Step(TrackBar2, +1); }
void TForm2::BitBtn3Click() { Step(TrackBar2, -1); }
void TForm2::BitBtn2Click() { Step(TrackBar3, +1); }
void TForm2::BitBtn4Click() { Step(TrackBar3, -1); }
void TForm2::BitBtn5Click() { Step(TrackBar5, +1); }
void TForm2::BitBtn7Click() { Step(TrackBar5, -1); }
void TForm2::BitBtn6Click() { Step(TrackBar4, -1); }
void TForm2::BitBtn8Click() { Step(TrackBar4, +1); }

// Play and Pause only set the state's Paused flag; nothing is redrawn here.
void TForm2::BitBtn12Click() { ctx_.State.Paused = false; }
void TForm2::BitBtn13Click() { ctx_.State.Paused = true; }
