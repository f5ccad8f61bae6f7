#include "action/buff_display.h"

#include "action/player_buff_meter.h"

std::shared_ptr<BuffData> BuffDisplay::HasBuff(BuffTypes buffType) const {
  for (const engine::Ref<PlayerBuffMeter>& meter : GetComponentsInChildren<PlayerBuffMeter>()) {
    if (meter->buffData() && meter->buffData()->buffType == buffType) return meter->buffData();
  }
  return nullptr;
}
