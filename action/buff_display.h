#pragma once

#include <memory>

#include "action/buff_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// The HUD's container of buff meters, which are its descendants. While enabled it answers each
// buff a pick-up applies with that buff's meter from the pools, placed under `buffGrid` (its own
// transform without one) and started there; a meter of a buff already running refreshes that one.
class BuffDisplay : public engine::Behaviour {
  ENGINE_COMPONENT(BuffDisplay)

 public:
  engine::Ref<engine::Transform> buffGrid;

  // The buff of the first active meter below, in hierarchy order, whose buff is of that type.
  std::shared_ptr<BuffData> HasBuff(BuffTypes buffType) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnApplyBuff(std::shared_ptr<BuffData> buff);
};
