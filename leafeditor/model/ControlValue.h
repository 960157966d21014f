#pragma once
// The position of one of the editor's spin edits or track bars, with its range,
// held as a plain value so that the window only binds it to a real control.
#include <algorithm>

struct ControlValue {
  int Min = 0;
  int Max = 0;
  int Value = 0;

  // Brings `v` into the range and stores it. True when the value changed: a
  // position set by the program runs the control's change handler only then.
  bool Set(int v) {
    const int clamped = std::clamp(v, Min, std::max(Min, Max));
    if (clamped == Value) return false;
    Value = clamped;
    return true;
  }

  // A new maximum brings the value into the narrowed range; true when it moved.
  bool SetMax(int max) {
    Max = max;
    return Set(Value);
  }
};
