#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/data/json_record.h"

namespace SolvaneGames {
class DamageInfo;
}

namespace KORVEX::Actors {

class ActorAbility;
class QuarnActor;

// One row of a character's level-up table; -1 leaves a value as it is. The table is carried with
// the record and its text form; nothing applies it yet.
struct ActorLevelUp {
  std::int32_t maxHealth = -1;
  std::int32_t maxEnergy = -1;
  std::int32_t maxMana = -1;
  std::int32_t maxWealth = -1;
  std::int32_t baseDamage = -1;
  float baseDefense = -1;
  float baseResistance = -1;
  float maxEncumbrance = -1;
  std::int32_t additionalLives = -1;
  std::vector<std::shared_ptr<ActorAbility>> newAbilities;

  static constexpr auto Fields() {
    using engine::Field;
    return engine::JsonFields(
        Field("maxHealth", &ActorLevelUp::maxHealth), Field("maxEnergy", &ActorLevelUp::maxEnergy),
        Field("maxMana", &ActorLevelUp::maxMana), Field("maxWealth", &ActorLevelUp::maxWealth),
        Field("baseDamage", &ActorLevelUp::baseDamage), Field("baseDefense", &ActorLevelUp::baseDefense),
        Field("baseResistance", &ActorLevelUp::baseResistance), Field("maxEncumbrance", &ActorLevelUp::maxEncumbrance),
        Field("additionalLives", &ActorLevelUp::additionalLives),
        engine::ReferenceField("newAbilities", &ActorLevelUp::newAbilities));
  }
};

// The data asset of a character. Templates are shared; each actor plays on a named copy, a new
// and independent asset. The public fields in this order are the stored character record.
class ActorCharacterData : public engine::DataAsset {
 public:
  using CharLevelUps = ActorLevelUp;

  // Set by SaveCharacterData; not part of the stored record.
  bool saveLocalDataOnClose = false;
  std::string avatarImage;  // an image asset's name
  float strength = 0;
  float maxStrength = 0;
  float intelligence = 0;
  float maxIntelligence = 0;
  float agility = 0;
  float maxAgility = 0;
  std::int32_t level = 0;
  std::int32_t maxLevel = 0;
  // The points a computer-controlled character is worth to the player who kills it.
  std::int32_t experience = -1;
  std::int32_t score = 0;
  // Lives beyond the current one.
  std::int32_t extraLives = 2;
  float health = 0;
  float maxHealth = 0;
  float shield = 0;
  float maxShield = 0;
  float energy = 0;
  float maxEnergy = 0;
  float mana = 0;
  float maxMana = 0;
  float baseDamage = 0;
  float armor = 0;
  float maxArmor = 0;
  float criticalChance = 0;  // 0 to 1
  float criticalMultiplier = 0;
  float defense = 0;     // 0 to 1: the chance that an ability's hit is evaded
  float resistance = 0;  // 0 to 1: damage is divided by resistance + 1
  float maxEncumbrance = 0;
  float encumbrance = 0;
  // For the player's actor this mirrors the credit balance.
  std::int32_t premiumCurrency = 0;
  std::string serializedInventory;
  std::vector<ActorLevelUp> levelUps;
  bool hasSeenHowToPlay = false;
  engine::Ref<QuarnActor> actor;

  // Full health, energy and mana, no score and always two extra lives.
  void ResetCharacterStats();
  // Neither clamps the count.
  void AddExtraLives(std::int32_t amount) { extraLives += amount; }
  void SubtractExtraLife(std::int32_t amount) { extraLives -= amount; }
  // Not below 0.
  void TakeMana(std::int32_t amount);
  // Each adds the amount and keeps the value between 0 and its maximum; the health answers its
  // new value.
  float ApplyHealth(float amount);
  void ApplyEnergy(float amount);
  void ApplyMana(float amount);
  void SaveCharacterData() { saveLocalDataOnClose = true; }
  // The damage step: a Death hit adds the maximum health, any other is mitigated by the
  // resistance; the owner's reactions see (and may change) the signed amount, then the health
  // loses its absolute value.
  void TakeDamage(SolvaneGames::DamageInfo& damageInfo);

  // A new independent asset with this one's values under another name.
  std::shared_ptr<ActorCharacterData> NamedCopy(std::string copyName) const {
    auto copy = std::make_shared<ActorCharacterData>(*this);
    copy->name = std::move(copyName);
    return copy;
  }

  static constexpr auto Fields() {
    using C = ActorCharacterData;
    using engine::Field;
    return engine::JsonFields(
        engine::ReferenceField("avatarImage", &C::avatarImage), Field("strength", &C::strength),
        Field("maxStrength", &C::maxStrength), Field("intelligence", &C::intelligence),
        Field("maxIntelligence", &C::maxIntelligence), Field("agility", &C::agility),
        Field("maxAgility", &C::maxAgility), Field("level", &C::level), Field("maxLevel", &C::maxLevel),
        Field("experience", &C::experience), Field("score", &C::score), Field("extraLives", &C::extraLives),
        Field("health", &C::health), Field("maxHealth", &C::maxHealth), Field("shield", &C::shield),
        Field("maxShield", &C::maxShield), Field("energy", &C::energy), Field("maxEnergy", &C::maxEnergy),
        Field("mana", &C::mana), Field("maxMana", &C::maxMana), Field("baseDamage", &C::baseDamage),
        Field("armor", &C::armor), Field("maxArmor", &C::maxArmor), Field("criticalChance", &C::criticalChance),
        Field("criticalMultiplier", &C::criticalMultiplier), Field("defense", &C::defense),
        Field("resistance", &C::resistance), Field("maxEncumbrance", &C::maxEncumbrance),
        Field("encumbrance", &C::encumbrance), Field("premiumCurrency", &C::premiumCurrency),
        Field("serializedInventory", &C::serializedInventory), Field("levelUps", &C::levelUps),
        Field("hasSeenHowToPlay", &C::hasSeenHowToPlay), engine::ReferenceField("actor", &C::actor));
  }
};

}  // namespace KORVEX::Actors
