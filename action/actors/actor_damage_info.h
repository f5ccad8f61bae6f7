#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace KORVEX::Actors {

class QuarnActor;
class QuarnDamageHandler;

// The actor framework's own kinds of harm, for its own record below.
enum class DamageType : std::int32_t {
  None = 0,
  KillZone = 1,
  Crushing = 2,
  Piercing = 3,
  Slashing = 4,
  Bleed = 5,
  Fire = 6,
  Ice = 7,
  Acid = 8,
  Falling = 9,
};

// The framework's second hit record, with a fractional amount; made like the first (by default
// amount 1, Crushing). Hits travel as SolvaneGames::DamageInfo; this one only reaches the
// reactions that read it directly. Shared by reference like the other record.
class DamageInfo {
 public:
  DamageInfo() = default;
  DamageInfo(float amount, engine::Ref<QuarnActor> owner, engine::Ref<QuarnDamageHandler> damageHandler,
             DamageType damageType, bool isCritical)
      : type(damageType), amount(amount), owner(owner), targetHandler(damageHandler), isCritical(isCritical) {}
  DamageInfo(const DamageInfo&) = delete;
  DamageInfo& operator=(const DamageInfo&) = delete;

  // Copies every field into `target`, which keeps its identity.
  static void SetDamageInfo(const DamageInfo& source, DamageInfo& target) {
    target.type = source.type;
    target.amount = source.amount;
    target.owner = source.owner;
    target.targetHandler = source.targetHandler;
    target.isCritical = source.isCritical;
  }

  DamageType type = DamageType::Crushing;
  float amount = 1.0f;
  engine::Ref<QuarnActor> owner;
  engine::Ref<QuarnDamageHandler> targetHandler;
  bool isCritical = false;
};

}  // namespace KORVEX::Actors
