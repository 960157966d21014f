#pragma once
// A text label. Mouse events (clicks): Mouse(label).
#include <QLabel>
#include <QPointer>

#include <string>
#include <string_view>

namespace vcl {

class Label : public QLabel {
  Q_OBJECT

 public:
  Label(QWidget* parent, std::string_view name, std::string_view caption = {});

  std::string Caption() const;
  void SetCaption(std::string_view caption);
  // The label takes the width and height of its text at every caption.
  void SetAutoSize(bool on);
  // The control that this label names: its accessible name is the caption,
  // now and after every change of it.
  void SetFocusControl(QWidget* control);

 private:
  void NameFocusControl();

  bool autoSize_ = false;
  QPointer<QWidget> focusControl_;
};

}  // namespace vcl
