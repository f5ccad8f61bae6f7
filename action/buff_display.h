#pragma once

#include <memory>

#include "action/buff_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"

// The HUD's container of buff meters, which are its descendants.
class BuffDisplay : public engine::Behaviour {
  ENGINE_COMPONENT(BuffDisplay)

 public:
  // The buff of the first active meter below, in hierarchy order, whose buff is of that type.
  std::shared_ptr<BuffData> HasBuff(BuffTypes buffType) const;
};
