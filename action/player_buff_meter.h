#pragma once

#include <cstdint>
#include <memory>

#include "action/buff_data.h"
#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

// A pooled on-screen meter that counts one buff down second by second, raising the buff channels
// on game time. Meters of all running buffs are siblings under one parent, and a second meter of a
// buff already running refreshes that one instead of running itself. Disabling a meter ends its
// countdown at once, without a removeBuff.
class PlayerBuffMeter : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerBuffMeter)

 public:
  // The bar, filled 0 to 1 by the remaining time.
  engine::Ref<engine::Image> timeIndicator;
  // 1 to 10: how fast the bar follows the remaining time.
  std::int32_t lerpSpeed = 8;

  const std::shared_ptr<BuffData>& buffData() const { return buffData_; }
  // Seconds; -1 while idle.
  float timeRemaining() const { return timeRemaining_; }

  // Remembers the parent whose children are the sibling meters.
  void Initialize();
  void SetBuffData(std::shared_ptr<BuffData> buff) { buffData_ = std::move(buff); }
  // Back to the buff's full duration (a refresh never adds up).
  void ResetTimeRemaining();
  // Idle, bar full, back to the pool.
  void Despawn();

  void Update() override;

 private:
  static void RegisterMembers(engine::MemberTable& table);

  // The "ApplyBuff" message; its argument is ignored.
  void ApplyBuff();
  engine::Routine ApplyBuffEffect(std::shared_ptr<BuffData> buff);

  std::shared_ptr<BuffData> buffData_;
  engine::Ref<engine::Transform> parent_;
  float timeRemaining_ = -1.0f;
};
