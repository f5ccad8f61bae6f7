#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/data/json_record.h"

class ActorAbility;

namespace KORVEX::Actors {

class QuarnActor;

// One row of a character's level-up table.
struct ActorLevelUp {
  std::int32_t maxHealth = 0;
  std::int32_t maxEnergy = 0;
  std::int32_t maxMana = 0;
  std::int32_t maxWealth = 0;
  std::int32_t baseDamage = 0;
  float baseDefense = 0;
  float baseResistance = 0;
  float maxEncumbrance = 0;
  std::int32_t additionalLives = 0;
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
  std::string avatarImage;  // an image asset's name
  float strength = 0;
  float maxStrength = 0;
  float intelligence = 0;
  float maxIntelligence = 0;
  float agility = 0;
  float maxAgility = 0;
  std::int32_t level = 0;
  std::int32_t maxLevel = 0;
  std::int32_t experience = 0;
  std::int32_t score = 0;
  std::int32_t extraLives = 0;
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
  float criticalChance = 0;
  float criticalMultiplier = 0;
  float defense = 0;
  float resistance = 0;
  float maxEncumbrance = 0;
  float encumbrance = 0;
  // For the player's actor this mirrors the credit balance.
  std::int32_t premiumCurrency = 0;
  std::string serializedInventory;
  std::vector<ActorLevelUp> levelUps;
  bool hasSeenHowToPlay = false;
  engine::Ref<QuarnActor> actor;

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
