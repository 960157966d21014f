#pragma once
// The screen the three windows share (the whole screen, as the windows'
// placement rules count it, not the desktop's work area).
#include <QRect>

namespace ui {

QRect ScreenRect();

}  // namespace ui
