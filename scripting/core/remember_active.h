#pragma once

#include "engine/data/json_record.h"
#include "scripting/core/remember_base.h"

namespace Velmora::Core {

// Saves whether its object is active, inactive or destroyed; a load puts it back so.
class RememberActive final : public RememberBase {
  ENGINE_COMPONENT(RememberActive)

 public:
  enum class State { Active = 0, Inactive = 1, Destroyed = 2 };
  struct Memory {
    State state = State::Active;
    static constexpr auto Fields() { return engine::JsonFields(engine::Field("state", &Memory::state)); }
  };

  // The object's own active flag when the component was created; a reset returns to it.
  bool defaultState = true;
  State state = State::Active;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  const SaveDataType& GetSaveDataType() override { return SaveDataType::Of<Memory>(); }
  SaveRecord GetSaveData() override { return Memory{state}; }
  // Only a Memory, and only while the component lives.
  void OnLoad(const SaveRecord& record) override;
  void ResetData() override;

 protected:
  void OnRememberDestroyed() override;

 private:
  void FollowActiveFlag();
};

}  // namespace Velmora::Core
