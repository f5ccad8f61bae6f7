#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace KORVEX::Actors {
class QuarnActor;
class QuarnDamageHandler;
}  // namespace KORVEX::Actors

namespace SolvaneGames {

// Stored as a 32-bit integer. Crush, Pierce and Slash make hit sounds; Death kills outright.
enum class DamageType : std::int32_t {
  Acid = 0,
  Bleed = 1,
  Crush = 2,
  Death = 3,
  Electric = 4,
  Fire = 5,
  Freeze = 6,
  Pierce = 7,
  Slash = 8,
};

// One hit. Shared by reference: the component that creates a record keeps it, and a record passed
// through a channel is the same object, which handlers write into while the raise runs.
class DamageInfo {
 public:
  DamageInfo() = default;
  DamageInfo(std::int32_t amount, engine::Ref<KORVEX::Actors::QuarnActor> owner,
             engine::Ref<KORVEX::Actors::QuarnDamageHandler> damageHandler, DamageType damageType, bool isCritical)
      : owner(owner), amount(amount), type(damageType), targetHandler(damageHandler), isCritical(isCritical) {}
  DamageInfo(const DamageInfo&) = delete;
  DamageInfo& operator=(const DamageInfo&) = delete;

  // Copies every field into `target`, which keeps its identity.
  static void SetDamageInfo(const DamageInfo& source, DamageInfo& target) {
    target.owner = source.owner;
    target.amount = source.amount;
    target.type = source.type;
    target.targetHandler = source.targetHandler;
    target.isCritical = source.isCritical;
  }

  engine::Ref<KORVEX::Actors::QuarnActor> owner;
  std::int32_t amount = 1;
  DamageType type = DamageType::Crush;
  // The one handler that must react to this record; may be absent.
  engine::Ref<KORVEX::Actors::QuarnDamageHandler> targetHandler;
  bool isCritical = false;
};

}  // namespace SolvaneGames
