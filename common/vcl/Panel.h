#pragma once
// A framed area that holds other controls, with an optional centred caption
// and a face colour (the colour swatches). Mouse events: Mouse(panel).
#include <QFrame>

#include <string>
#include <string_view>

#include "common/dialog/DialogService.h"

namespace vcl {

class Panel : public QFrame {
  Q_OBJECT

 public:
  Panel(QWidget* parent, std::string_view name, std::string_view caption = {});

  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  RGBColor Color() const { return color_; }
  void SetColor(const RGBColor& color);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::string caption_;
  RGBColor color_{192, 192, 192};
  bool colored_ = false;
};

}  // namespace vcl
