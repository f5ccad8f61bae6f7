#pragma once

#include "engine/ui/range_control.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum (0 and 1 by default), optionally whole numbers.
class Slider : public RangeControl {
  ENGINE_COMPONENT(Slider)

 public:
  Slider() : RangeControl(0.0f, 1.0f) {}

  // Drawn by a renderer: the filled part and the handle.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  float minValue() const { return range().min(); }
  float maxValue() const { return range().max(); }
  // A new limit re-fits the value, notifying when that changes it.
  void SetMinValue(float min) { Notify(range().SetRange(min, range().max())); }
  void SetMaxValue(float max) { Notify(range().SetRange(range().min(), max)); }
  bool wholeNumbers() const { return range().wholeNumbers(); }
  void SetWholeNumbers(bool on) { Notify(range().SetWholeNumbers(on)); }
  float normalizedValue() const { return range().normalized(); }
  void SetNormalizedValue(float normalized) { Notify(range().SetNormalized(normalized)); }
};

}  // namespace engine
