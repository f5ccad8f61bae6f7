#pragma once

#include "engine/ui/range_control.h"

namespace engine {

class RectTransform;

// A scroll position from 0 to 1 with a handle covering `size` of the track.
class Scrollbar : public RangeControl {
  ENGINE_COMPONENT(Scrollbar)

 public:
  Scrollbar() : RangeControl(0.0f, 1.0f) {}

  Ref<RectTransform> handleRect;

  float size() const { return size_; }
  // Kept within 0..1.
  void SetSize(float size);
  int numberOfSteps() const { return range().numberOfSteps(); }
  // 0 or 1 scroll freely; n > 1 snaps the value to n positions.
  void SetNumberOfSteps(int steps) { Notify(range().SetNumberOfSteps(steps)); }

 private:
  float size_ = 0.2f;
};

}  // namespace engine
