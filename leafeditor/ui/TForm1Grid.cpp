// The grid's controls: each handler passes the control's value to the model,
// then shows the model's values in the controls and, where the model changed
// what is drawn, draws.
#include <QLineEdit>
#include <QScopedValueRollback>

#include "leafeditor/model/GridCommands.h"
#include "leafeditor/ui/TForm1.h"

namespace {

// The range is set first, so the new value is taken against the new bounds, not the old ones; the
// spin being typed into gets only its range and keeps its text.
void ShowSpin(vcl::SpinEdit* spin, const ControlValue& value, QWidget* typing) {
  spin->SetRange(value.Min, value.Max);
  if (spin != typing) spin->SetValue(value.Value);
}

}  // namespace

void TForm1::ConnectHandlers() {
  // Events raised while the model's values are being shown are the model's own
  // doing: it has already run what the handlers would.
  const auto bind = [this](auto& event, auto handler) {
    // Each handler is connected through guard_ and skipped while showing_ is set; the variadic
    // lambda drops whatever arguments the event passes, and handler is a member pointer called on
    // this.
    event.Connect(guard_, [this, handler](auto...) {
      if (!showing_) (this->*handler)();
    });
  };
  bind(SpinEdit1->OnChange, &TForm1::SpinEdit1Change);
  bind(SpinEdit2->OnChange, &TForm1::SpinEdit2Change);
  bind(SpinEdit3->OnChange, &TForm1::SpinEdit3Change);
  bind(SpinEdit4->OnChange, &TForm1::SpinEdit4Change);
  bind(SpinEdit5->OnChange, &TForm1::SpinEdit5Change);
  bind(SpinEdit6->OnChange, &TForm1::SpinEdit6Change);
  // A spin left with a text that the model changed shows the model's value.
  for (vcl::SpinEdit* spin : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5, SpinEdit6}) {
    // Called with no typing spin, ShowGridControls rewrites every spin, including the one just
    // left, so a text the model clamped or adjusted is replaced by the model's value.
    connect(spin, &QAbstractSpinBox::editingFinished, this, [this] { guard_.Run([this] { ShowGridControls(); }); });
  }

  // command is a plain function pointer to a model command; each arrow button runs it on the state
  // and then Render.
  const auto selection = [this](vcl::Button* button, void (*command)(EditorState&)) {
    button->OnClick.Connect(guard_, [this, command] {
      command(state_);
      Render();
    });
  };
  selection(BitBtn1, SelectUp);
  selection(BitBtn2, SelectLeft);
  selection(BitBtn3, SelectDown);
  selection(BitBtn4, SelectRight);
  // A click on the "->" label does the same as the up arrow.
  vcl::Mouse(Label11)->OnClick.Connect(guard_, [this] {
    SelectUp(state_);
    Render();
  });

  // The sliders test showing_ inline instead of going through bind, because their handlers need
  // the axis and the bar; ShowGridControls sets all six positions, which would otherwise run the
  // commands again.
  const auto translation = [this](vcl::TrackBar* bar, Axis axis) {
    bar->OnChange.Connect(guard_, [this, bar, axis] {
      if (!showing_) TranslationChange(axis, bar);
    });
  };
  translation(TrackBar2, Axis::X);
  translation(TrackBar3, Axis::Y);
  translation(TrackBar4, Axis::Z);
  const auto scale = [this](vcl::TrackBar* bar, Axis axis) {
    bar->OnChange.Connect(guard_, [this, bar, axis] {
      if (!showing_) ScaleChange(axis, bar);
    });
  };
  scale(TrackBar5, Axis::X);
  scale(TrackBar6, Axis::Y);
  scale(TrackBar7, Axis::Z);

  Button1->OnClick.Connect(guard_, [this] { DefaultValueClick(state_); });
  bind(Button4->OnClick, &TForm1::Button4Click);
  bind(Button2->OnClick, &TForm1::Button2Click);
  Button3->OnClick.Connect(guard_, [this] { ColourClick(ViewColour::Leaf); });
  NewGrid1->OnClick.Connect(guard_, [this] {
    NewGrid(state_);
    Render();
  });

  // The view, its menu and the library.
  GLView->OnCreateContext.Connect(guard_, [this] { CreateContext(); });
  GLView->OnPaint.Connect(guard_, [this] { PaintView(); });
  vcl::MouseEvents* mouse = vcl::Mouse(GLView);
  mouse->OnMouseDown.Connect(guard_, [this](vcl::MouseButton, vcl::ShiftState, int x, int y) { GLMouseDown(x, y); });
  mouse->OnMouseMove.Connect(guard_, [this](vcl::ShiftState shift, int x, int y) {
    // Moves turn the view only with the left button held, while down and up are taken for any
    // button.
    if (shift.Left) GLMouseMove(x, y);
  });
  mouse->OnMouseUp.Connect(guard_, [this](vcl::MouseButton, vcl::ShiftState, int x, int y) { GLMouseUp(x, y); });
  // The zoom changes no model value; it only redraws.
  TrackBar1->OnChange.Connect(guard_, [this] { Render(); });

  const auto displaySwitch = [this](vcl::MenuItem* item, DisplaySwitch which) {
    item->OnClick.Connect(guard_, [this, item, which] { SwitchClick(item, which); });
  };
  displaySwitch(Polygon1, DisplaySwitch::Polygon);
  displaySwitch(UseNormal1, DisplaySwitch::UseNormal);
  displaySwitch(XYZAxis1, DisplaySwitch::XYZAxis);
  displaySwitch(HideLeafAxis1, DisplaySwitch::LeafAxis);
  displaySwitch(HidePointNumber1, DisplaySwitch::PointNumber);
  SetBackgroundColor1->OnClick.Connect(guard_, [this] { ColourClick(ViewColour::Background); });
  Setline1->OnClick.Connect(guard_, [this] { ColourClick(ViewColour::Line); });
  SetPointColor1->OnClick.Connect(guard_, [this] { ColourClick(ViewColour::Point); });

  bind(SavetoLeafLibrary1->OnClick, &TForm1::SavetoLeafLibrary1Click);
  bind(OpenLeafLibrary1->OnClick, &TForm1::OpenLeafLibrary1Click);
  bind(ClearLibrary1->OnClick, &TForm1::ClearLibrary1Click);
  bind(ComboBox1->OnChange, &TForm1::ComboBox1Change);

  Form::OnShow.Connect(guard_, [this] { FormShow(); });
}

void TForm1::AfterSpinChange(vcl::SpinEdit* spin, bool redraw) {
  // Text the user has typed and not yet left (focus loss or Enter) stays as
  // typed; arrows and code write the text anew, which clears the mark.
  const auto* box = spin->findChild<QLineEdit*>();
  // A spin whose line edit cannot be found counts as not being typed into, so its text is
  // rewritten.
  QWidget* typing = box != nullptr && box->isModified() ? spin : nullptr;
  // Column, row, selection and source point change what is drawn; LValue and RValue only pick the
  // points for Set, so those two refresh only the controls.
  if (redraw) {
    Draw(typing);
  } else {
    ShowGridControls(typing);
  }
}

void TForm1::SpinEdit1Change() {
  ChangeSelection(state_, SpinEdit1->Value());
  AfterSpinChange(SpinEdit1, true);
}

void TForm1::SpinEdit2Change() {
  ChangeGridColumns(state_, SpinEdit2->Value());
  AfterSpinChange(SpinEdit2, true);
}

void TForm1::SpinEdit3Change() {
  ChangeGridRows(state_, SpinEdit3->Value());
  AfterSpinChange(SpinEdit3, true);
}

void TForm1::SpinEdit4Change() {
  ChangeLValue(state_, SpinEdit4->Value());
  AfterSpinChange(SpinEdit4, false);
}

void TForm1::SpinEdit5Change() {
  ChangeRValue(state_, SpinEdit5->Value());
  AfterSpinChange(SpinEdit5, false);
}

void TForm1::SpinEdit6Change() {
  ChangeSourcePoint(state_, SpinEdit6->Value());
  AfterSpinChange(SpinEdit6, true);
}

void TForm1::TranslationChange(Axis axis, vcl::TrackBar* bar) {
  MoveTranslationSlider(state_, axis, bar->Position());
  Render();
}

void TForm1::ScaleChange(Axis axis, vcl::TrackBar* bar) {
  MoveScaleSlider(state_, axis, bar->Position());
  Render();
}

void TForm1::Button4Click() {
  // The lock changes which scale sliders are enabled and the button's caption, not the drawing, so
  // only the controls are refreshed.
  ToggleScaleLock(state_);
  ShowGridControls();
}

void TForm1::Button2Click() {
  SetPointClick(state_);
  Render();
}

void TForm1::ShowGridControls(QWidget* typing) {
  // showing_ goes back to its previous value on leaving, also when a setter throws, so a failure
  // cannot leave every handler switched off; a nested call also leaves it set.
  QScopedValueRollback<bool> scope(showing_, true);
  ShowSpin(SpinEdit2, state_.SpinEdit2, typing);
  ShowSpin(SpinEdit3, state_.SpinEdit3, typing);
  ShowSpin(SpinEdit6, state_.SpinEdit6, typing);
  ShowSpin(SpinEdit1, state_.SpinEdit1, typing);
  ShowSpin(SpinEdit4, state_.SpinEdit4, typing);
  ShowSpin(SpinEdit5, state_.SpinEdit5, typing);
  TrackBar2->SetPosition(state_.TrackBar2.Value);
  TrackBar3->SetPosition(state_.TrackBar3.Value);
  TrackBar4->SetPosition(state_.TrackBar4.Value);
  TrackBar5->SetPosition(state_.TrackBar5.Value);
  TrackBar6->SetPosition(state_.TrackBar6.Value);
  TrackBar7->SetPosition(state_.TrackBar7.Value);
  // The three scale sliders are enabled or disabled together, following the lock.
  const bool scaleEnabled = ScaleSlidersEnabled(state_);
  for (vcl::TrackBar* bar : {TrackBar5, TrackBar6, TrackBar7}) bar->setEnabled(scaleEnabled);
  Button4->SetCaption(state_.Button4Caption);
}
