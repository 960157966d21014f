#pragma once
// Tabs with a page each. OnChange runs after the user selects another tab;
// a selection by code raises nothing.
#include <QTabWidget>

#include <string_view>

#include "common/vcl/Event.h"

namespace vcl {

class PageControl : public QTabWidget {
  Q_OBJECT

 public:
  PageControl(QWidget* parent, std::string_view name);

  // A new page (the platform's tab sheet) named `sheetName`, with its caption.
  QWidget* AddPage(std::string_view sheetName, std::string_view caption);

  int TabIndex() const { return currentIndex(); }
  void SetTabIndex(int index);

  Event<> OnChange;

 private:
  bool byCode_ = false;
};

}  // namespace vcl
