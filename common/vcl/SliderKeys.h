#pragma once
#include <QAbstractSlider>

#include <optional>

namespace vcl {

// The platform's keys for track bars and scroll bars: left and up step down,
// right and down step up, page up steps a page down, page down a page up, Home
// and End go to the ends. Other keys are left to Qt.
std::optional<QAbstractSlider::SliderAction> PlatformSliderAction(int key);

}  // namespace vcl
