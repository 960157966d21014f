#pragma once
// A one-line text box (the platform's edit and mask edit without a mask).
#include <QLineEdit>

#include <string>
#include <string_view>

namespace vcl {

class Edit : public QLineEdit {
  Q_OBJECT

 public:
  Edit(QWidget* parent, std::string_view name);

  std::string Text() const;
  void SetText(std::string_view text);  // shown from its first character
};

}  // namespace vcl
