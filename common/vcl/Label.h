#pragma once
// A text label. Mouse events (clicks): Mouse(label).
#include <QLabel>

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

 private:
  bool autoSize_ = false;
};

}  // namespace vcl
