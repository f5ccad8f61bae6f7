#pragma once

#include "engine/data/json_record.h"
#include "engine/math/random.h"

namespace KORVEX {

// A range set per component. Nothing orders or checks the two ends; an unset range is (0, 0).
template <class T>
struct RangedValue {
  T min{};
  T max{};

  RangedValue() = default;
  RangedValue(T minimum, T maximum) : min(minimum), max(maximum) {}

  // From the engine's shared generator: an integer range excludes its maximum (and (5, 5)
  // yields 5), a float range includes both ends.
  T Draw() const { return engine::Random::Range(min, max); }

  static constexpr auto Fields() {
    return engine::JsonFields(engine::Field("min", &RangedValue::min), engine::Field("max", &RangedValue::max));
  }
};

using RangedInt = RangedValue<int>;
using RangedFloat = RangedValue<float>;

}  // namespace KORVEX
