#pragma once

#include "engine/data/json_record.h"
#include "engine/math/vector.h"
#include "scripting/core/remember_base.h"

namespace Velmora::Core {

// Saves its object's world position and rotation and its local scale.
class RememberTransform final : public RememberBase {
  ENGINE_COMPONENT(RememberTransform)

 public:
  struct Memory {
    engine::Vector3 position;
    engine::Quaternion rotation;
    engine::Vector3 scale;
    static constexpr auto Fields() {
      return engine::JsonFields(engine::Field("position", &Memory::position),
                                engine::Field("rotation", &Memory::rotation), engine::Field("scale", &Memory::scale));
    }
  };

  bool rememberPosition = true;
  bool rememberRotation = true;
  bool rememberScale = true;

  const SaveDataType& GetSaveDataType() override { return SaveDataType::Of<Memory>(); }
  SaveRecord GetSaveData() override;
  // Only a Memory, and only while the component lives; each part as its flag says.
  void OnLoad(const SaveRecord& record) override;
  void ResetData() override {}
};

}  // namespace Velmora::Core
