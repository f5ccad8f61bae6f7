#pragma once

#include <string>

#include "scripting/core/save_record.h"

namespace Velmora::Core {

// The save contract of a component or manager with state to keep (SaveLoadManager).
class IGameSave {
 public:
  virtual ~IGameSave() = default;

  // The participant's part of its store key; unique across the game.
  virtual std::string GetUniqueName() = 0;
  // The type its stored record is read into.
  virtual const SaveDataType& GetSaveDataType() = 0;
  // The current state, or none for nothing to save.
  virtual SaveRecord GetSaveData() = 0;
  // Back to the initial state, before a load.
  virtual void ResetData() = 0;
  // Applies a loaded record (of GetSaveDataType, unless it was captured under the same name).
  virtual void OnLoad(const SaveRecord& record) = 0;

 protected:
  IGameSave() = default;
  IGameSave(const IGameSave&) = default;
  IGameSave& operator=(const IGameSave&) = default;
};

}  // namespace Velmora::Core
