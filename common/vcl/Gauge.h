#pragma once
// A gauge: a progress bar that shows its percentage as text and fills in
// its own colour; a value above the maximum shows as full (100%).
#include <string_view>

#include "common/dialog/DialogService.h"
#include "common/vcl/ProgressBar.h"

namespace vcl {

class Gauge : public ProgressBar {
  Q_OBJECT

 public:
  Gauge(QWidget* parent, std::string_view name);

  void SetForeColor(const RGBColor& color);
};

}  // namespace vcl
