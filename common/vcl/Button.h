#pragma once
// A push button, with or without a picture. OnClick runs on a click or on
// Space/Enter while it has the focus.
#include <QPushButton>

#include <string>
#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class Button : public QPushButton {
  Q_OBJECT

 public:
  Button(QWidget* parent, std::string_view name, std::string_view caption = {});

  std::string Caption() const;
  void SetCaption(std::string_view caption);

  Event<> OnClick;
};

}  // namespace vcl
